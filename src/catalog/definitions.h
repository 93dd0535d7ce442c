#pragma once

#include <memory>
#include <string_view>

#include "catalog/catalog_state.h"
#include "model/inline_form.h"

namespace deravidedoz {

// What the definitions of all families share.

inline constexpr std::string_view kMotionGroup = "Moves";
inline constexpr std::string_view kIoGroup = "I/O";
inline constexpr std::string_view kCoopGroup = "COOP";
inline constexpr std::string_view kSimpleGroup = "SIMPLE";

inline constexpr std::string_view kSimpleSkb = "SIMPLE_SKB";
inline constexpr std::string_view kModSimpleSkb = "MOD_SIMPLE_SKB";

/// The callback flags of a list that chooses between forms.
inline constexpr std::int32_t kSwitchesForm = callback::kFormChanged | callback::kFormFilled;

std::shared_ptr<CInlineForm> NewForm(ModelState& state);
/// Fails when the key is taken.
void FileForm(ModelState& state, std::string_view key, std::shared_ptr<CInlineForm> form);
/// The form takes the place of the catalogue's entry, and becomes the current form.
void ReplaceForm(ModelState& state, std::string_view key, std::shared_ptr<CInlineForm> form);

/// Gives the form its identity and files it, under its variant unless a key is given. Its bar for an existing line
/// is the one for a new line with "MOD_" in front, unless the identity names one.
void DefineForm(ModelState& state, std::shared_ptr<CInlineForm> form, FormIdentity identity, std::string_view key = {});

// The basic value lists. Each appends its two entries.
CListField FillListTrueFalse(CListField list);
CListField FillListOnOff(CListField list);
CListField FillListOnOffSym(CListField list);
CListField FillListCont(CListField list);

}  // namespace deravidedoz
