#pragma once

#include <string>
#include <string_view>

#include "catalog/catalog_state.h"
#include "model/list_field.h"

namespace deravidedoz {

// The keywords of the extended WAIT FOR and of the two templates that it grows from. Each is also the catalogue key.
inline constexpr std::string_view kConditionKeyword = "EXT_WAIT_FOR";
inline constexpr std::string_view kTermTemplate = "EXT_WAIT_FOR_TERM";
inline constexpr std::string_view kOperandTemplate = "EXT_WAIT_FOR_X";

inline constexpr std::string_view kConditionCont = "EWF_CONT";

/// The fields of a condition have no keys. What a field is can be told from its soft-key bar.
namespace condition_skb {
inline constexpr std::string_view kTermNot = "EWF_NOT_TERM_SKB";
inline constexpr std::string_view kOpeningBracket = "EWF_BRACKET_OPENED";
inline constexpr std::string_view kOperandNot = "EWF_NOT_OP_SKB";
inline constexpr std::string_view kSystemKind = "EWF_SYS_LIST_SKB";
inline constexpr std::string_view kUserKind = "EWF_OWNER_LIST_SKB";
inline constexpr std::string_view kLongText = "EWF_TEXT_SKB";
inline constexpr std::string_view kComparison = "EWF_FREE_SKB";
inline constexpr std::string_view kOperandOperator = "EWF_OPERAND_SKB";
inline constexpr std::string_view kClosingBracket = "EWF_BRACKET_CLOSED";
inline constexpr std::string_view kTermOperator = "EWF_TERM_SKB";
}  // namespace condition_skb

// Each form is built from the one before it. It replaces its catalogue entry, which stays when the definition fails.

/// Reads the user list first.
void InitIlfEwfOperand(CatalogState& state);
void InitIlfEwfTerm(CatalogState& state);
void InitIlfEwf(CatalogState& state);

std::string EwfUserListPath(CatalogState& state);

// An operand's kind list always holds the system kinds and then the user's variables. These two fill it anew, offer
// one of the sets and select the first entry of that.

void FillEwfSysList(CatalogState& state, CListField& list);
void FillEwfOwnerList(const CatalogState& state, CListField& list);

}  // namespace deravidedoz
