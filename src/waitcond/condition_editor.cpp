/*
 * Turns soft keys and changed fields into edits of the open condition. Both entry points start
 * from the field that has the focus, and a key acts only where that field carries a matching
 * soft-key bar. Inserting and deleting go to the layout functions and a change between signal and
 * user variable to the operand modes; toggling and the renewal of dependent fields are done here.
 * The callback reports a changed form only when a key has acted.
 */
#include "waitcond/condition_editor.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "catalog/condition_forms.h"
#include "model/services.h"
#include "text/strings.h"
#include "waitcond/condition_layout.h"
#include "waitcond/long_texts.h"
#include "waitcond/operand_modes.h"

namespace deravidedoz {
namespace {

constexpr Message kTooManyOperands{"MaximumNumbersOfOperandsReached", 0, kApplication};
constexpr Message kEmptyUserList{"NoUserListAvailable", 31, kApplication};
constexpr Message kNoUserListFile{"NoIniFileAvailable", 32, kApplication};

/// The field that has the focus, if any has.
class Focus {
public:
    // The position is read once, here, so an object is good only until fields are inserted or
    // removed.
    explicit Focus(const CInlineForm& form) : form_(form), position_(FocusPosition(form)) {}

    /// Whether the field has one of these soft-key bars.
    bool IsOn(const auto&... bars) const { return position_ != 0 && IsOneOf(Field().SKB(), bars...); }
    bool IsOnNumber() const { return position_ != 0 && Field().Is<CNumberField>(); }

    int Position() const { return position_; }
    CField& Field() const { return Require(form_.Field(position_)); }
    Operand OwningOperand() const { return OperandAround(form_, position_); }

private:
    const CInlineForm& form_;
    int position_;
};

// Each soft key answers whether it has acted.

bool ToggleOperator(const Focus& focus) {
    if (!focus.IsOn(condition_skb::kOperandOperator, condition_skb::kTermOperator)) return false;
    auto op = std::ranges::find(kOperators, ToUpper(Trim(focus.Field().GetValue())));
    // Steps to the next operator and wraps around: a stored " or " is matched as OR and becomes
    // EXOR, and EXOR becomes AND. A word outside the list stays as it is.
    if (op != kOperators.end()) focus.Field().SetValue(++op == kOperators.end() ? kOperators.front() : *op);
    return true;
}

bool ToggleNot(const Focus& focus) {
    if (!focus.IsOn(condition_skb::kOperandNot, condition_skb::kTermNot)) return false;
    // A NOT of blanks is none, so the key sets it like an empty one.
    focus.Field().SetValue(Negates(focus.Field()) ? "" : kNot);
    return true;
}

// The limit covers the whole condition, not one term. A new term brings one operand along, so the
// same test serves both insertions: at 11 operands there is room, at 12 there is only the message.
bool HasRoomForOperand(ConditionState& state) {
    if (std::ssize(Operands(*state.CurrentIlf)) < kMaxOperands) return true;
    Notify(state, kTooManyOperands);
    return false;
}

// An operand starts with its NOT field, so the focused position is also the one to insert before.
bool InsertOperand(ConditionState& state, const Focus& focus, std::string_view op) {
    if (!HasRoomForOperand(state) || !focus.IsOn(condition_skb::kOperandNot)) return false;
    AddEwfOperand(state, focus.Position(), op);
    return true;
}

bool InsertTerm(ConditionState& state, const Focus& focus, std::string_view op) {
    if (!HasRoomForOperand(state) || !focus.IsOn(condition_skb::kTermNot)) return false;
    AddEwfTerm(state, focus.Position(), op);
    return true;
}

// Works from the operator in front of the operand. The first operand of a term has none there, so
// this key cannot empty a term; RemoveTerm spares the first term in the same way.
bool RemoveOperand(ConditionState& state, const Focus& focus) {
    if (!focus.IsOn(condition_skb::kOperandOperator)) return false;
    DeleteEwfOperand(state, focus.Position());
    return true;
}

bool RemoveTerm(ConditionState& state, const Focus& focus) {
    if (!focus.IsOn(condition_skb::kTermOperator)) return false;
    DeleteEwfTerm(state, focus.Position());
    return true;
}

// The loaded list decides; the file matters only for the choice of message. If asking for its date
// breaks down, the flag is still false and the operator is told that there is no file.
bool HasUserList(ConditionState& state) {
    if (!state.EwfUserList.empty()) return true;
    bool fileExists = false;
    Attempt([&] { fileExists = state.Files->GetFileDate(EwfUserListPath(state)).has_value(); });
    Notify(state, fileExists ? kEmptyUserList : kNoUserListFile);
    return false;
}

bool SwitchToUserList(ConditionState& state, const Focus& focus) {
    if (!HasUserList(state) || !focus.IsOn(condition_skb::kSystemKind)) return false;
    SetUserMode(state, focus.OwningOperand());
    return true;
}

bool SwitchToSystemList(ConditionState& state, const Focus& focus) {
    if (!focus.IsOn(condition_skb::kUserKind)) return false;
    const Operand operand = focus.OwningOperand();
    SetSystemMode(state, operand);
    ReadEwfLongText(state, operand);
    return true;
}

bool UnlockLongText(const Focus& focus) {
    if (!focus.IsOn(condition_skb::kLongText)) return false;
    // FollowSignal goes by this flag too: once it is set, a changed kind or number has the long
    // text read anew.
    focus.Field().EnableASCII = true;
    return true;
}

bool RunSoftKey(ConditionState& state, std::string_view word) {
    const Focus focus(*state.CurrentIlf);
    for (const std::string_view op : kOperators) {
        if (word == Concat(op, "_OP")) return InsertOperand(state, focus, op);
        if (word == Concat(op, "_TERM")) return InsertTerm(state, focus, op);
    }
    if (word == "DEL_OP") return RemoveOperand(state, focus);
    if (word == "DEL_TERM") return RemoveTerm(state, focus);
    if (word == "TOGGLE_OP") return ToggleOperator(focus);
    if (word == "TOGGLE_NOT") return ToggleNot(focus);
    if (word == "OWNER_LIST") return SwitchToUserList(state, focus);
    if (word == "SYS_LIST") return SwitchToSystemList(state, focus);
    if (word == "LONG_TEXT") return UnlockLongText(focus);
    return false;
}

/// A read-only long text follows with the refresh. One that is being edited would be stored for the new signal.
void FollowSignal(ConditionState& state, const Operand& operand) {
    if (operand.text.EnableASCII) ReadEwfLongText(state, operand);
}

}  // namespace

std::int32_t HandleEwfModulProc(ConditionState& state, std::string_view word) {
    // RunSoftKey relies on this test, since it uses the current form without asking whether there
    // is one.
    if (!state.CurrentIlf || state.CurrentIlf->Keyword != kConditionKeyword) return callback::kNone;
    if (!RunSoftKey(state, word)) return callback::kNone;
    state.ModulProcActive = true;
    return callback::kFormChanged;
}

void HandleChangedEwfField(ConditionState& state) {
    const Focus focus(*state.CurrentIlf);
    if (focus.IsOn(condition_skb::kUserKind)) {
        // The comparison was written for the variable chosen before, so it must not be applied to
        // the new one.
        focus.OwningOperand().text.Value("");
    } else if (focus.IsOn(condition_skb::kSystemKind)) {
        const Operand operand = focus.OwningOperand();
        // The order counts: the number returns to 1 so that none carries over from the former
        // kind, then the new kind's maximum is set, and the text comes last because it depends on
        // both kind and number.
        operand.number.Value(1);
        SetEwfOperandMax(state, operand);
        FollowSignal(state, operand);
    } else if (focus.IsOnNumber()) {
        FollowSignal(state, focus.OwningOperand());
    }
}

}  // namespace deravidedoz
