#include "waitcond/condition_reader.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "catalog/condition_forms.h"
#include "catalog/io_forms.h"
#include "model/param_entries.h"
#include "model/services.h"
#include "text/failure.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "waitcond/condition_layout.h"
#include "waitcond/long_texts.h"
#include "waitcond/operand_modes.h"

namespace deravidedoz {
namespace {

/// Without a file there is no date to go by, so the templates are built every time. The date is noted last: a reload
/// that breaks down is tried again at the next opening.
void ReloadEwfDefinitions(ConditionState& state) {
    const auto date = state.Files->GetFileDate(EwfUserListPath(state));
    if (date && date == state.EwfUserListStamp) return;
    InitIlfEwfOperand(state);
    InitIlfEwfTerm(state);
    state.EwfUserListStamp = date;
}

std::vector<int> EntryNumbers(std::string_view params) {
    std::vector<int> numbers;
    for (const ParamEntry& entry : ScanEntries(params)) {
        if (!entry.HasColon()) throw Failure("fold entry without a number");
        numbers.push_back(entry.Number());
    }
    return numbers;
}

/// The entry numbers of the fold that the form writes.
std::vector<int> StoredPositions(const CInlineForm& form) {
    std::vector<int> positions;
    for (int position = 1; position <= form.count(); ++position) {
        if (!form.Field(position)->Is<CStaticField>()) positions.push_back(position);
    }
    return positions;
}

/// The number of operands in each term. A fold does not store the brackets, so each is a gap in the entry numbers.
std::vector<int> SplitEwfFoldParams(const std::vector<int>& numbers) {
    std::vector<int> operandCounts;
    std::optional<std::size_t> termStart;
    for (std::size_t entry = 1; entry < numbers.size(); ++entry) {
        if (numbers[entry] == numbers[entry - 1] + 1) continue;
        if (termStart) {
            operandCounts.push_back(OperandsIn(static_cast<int>(entry - *termStart)));
            termStart.reset();
        } else {
            termStart = entry;
        }
    }
    return operandCounts;
}

/// Fails unless the form then has a field for each entry and an entry for each field.
void BuildEwfFromParams(ConditionState& state, std::string_view params) {
    const std::vector<int> numbers = EntryNumbers(params);
    const std::vector<int> operandCounts = SplitEwfFoldParams(numbers);
    if (std::ranges::count(operandCounts, 0) > 0) throw Failure("term without an operand");
    if (std::reduce(operandCounts.begin(), operandCounts.end()) > kMaxOperands) throw Failure("too many operands");

    for (std::size_t term = 0; term < operandCounts.size(); ++term) {
        if (term > 0) AppendEwfTerm(state);
        for (int operands = 1; operands < operandCounts[term]; ++operands) AppendEwfOperand(state);
    }
    if (numbers != StoredPositions(*state.CurrentIlf)) throw Failure("the fold's entries are no condition");
}

bool IsNotInEwfUserList(const ConditionState& state, std::string_view name) {
    return std::ranges::find(state.EwfUserList, name) == state.EwfUserList.end();
}

/// The list's own spelling of a stored kind. Where the user list has several, the exact one wins.
std::optional<std::string> MatchEwfListItem(const ConditionState& state, const CListField& list,
                                            std::string_view stored) {
    if (!IsNotInEwfUserList(state, stored)) return std::string(stored);
    const std::optional<int> position = list.PositionOf(stored);
    if (!position) return std::nullopt;
    return list.Items.At(*position).Value;
}

void SelectSystemKind(const ConditionState& state, const Operand& operand, std::string_view kind) {
    operand.kind.SetValue(kind);
    SetEwfOperandMax(state, operand);
}

std::string_view StoredValue(std::string_view params, const Operand& operand, Operand::Offset field) {
    return GetFoldParamValue(params, operand.PositionOf(field)).value_or("");
}

std::optional<std::string_view> StoredValueOf(std::string_view params, const CInlineForm& form, std::string_view key) {
    return GetFoldParamValue(params, form.PositionOf(key));
}

void RestoreKind(ConditionState& state, const Operand& operand, std::string_view params) {
    const std::string_view stored = StoredValue(params, operand, Operand::kKind);
    const std::optional<std::string> kind = MatchEwfListItem(state, operand.kind, stored);
    if (!kind) {
        RefuseListEntry(state, stored);
    } else if (IsNotInEwfUserList(state, *kind)) {
        SelectSystemKind(state, operand, *kind);
    } else {
        SetUserMode(state, operand);
        operand.kind.SetValue(*kind);
    }
}

/// A word that the soft keys cannot set would go into the condition as it stands: as broken code, or, in an
/// operand's negation, as a NOT that nobody asked for.
bool HoldsOnlyItsOwnWords(const CInlineForm& form) {
    for (int position = kFirstTermPosition; position <= form.count(); ++position) {
        const CField& field = *form.Field(position);
        const std::string word = ToUpper(Trim(field.GetValue()));
        if (IsOneOf(field.SKB(), condition_skb::kOperandOperator, condition_skb::kTermOperator) &&
            std::ranges::find(kOperators, word) == kOperators.end()) {
            return false;
        }
        if (IsOneOf(field.SKB(), condition_skb::kOperandNot, condition_skb::kTermNot) && !IsOneOf(word, "", kNot)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void OpenCondition(ConditionState& state) {
    const Checked<CInlineForm> previous = state.CurrentIlf;
    Attempt([&] { ReloadEwfDefinitions(state); });
    InitIlfEwf(state);

    const auto fresh = state.IlfCatalog.At(kConditionKeyword);
    fresh->FileName(previous->FileName());
    fresh->LineNo = previous->LineNo;
    state.CurrentIlf = fresh;
}

void FillCondition(ConditionState& state, std::string_view params) {
    if (!Guarded(state, [&] { BuildEwfFromParams(state, params); })) return;

    // The kinds go first: each sets the maximum to which its number is clamped.
    const Checked<CInlineForm> form = state.CurrentIlf;
    for (const Operand& operand : Operands(*form)) {
        RestoreKind(state, operand, params);
        if (state.Failed()) return;
    }
    // A number that its kind cannot hold would be another signal.
    if (const auto unheld = form->SetParams(params)) RefuseListEntry(state, *unheld);
    if (state.Failed()) return;
    const auto& cont = form->Get<CListField>(kConditionCont);
    if (const auto stored = StoredValueOf(params, *form, kConditionCont); stored && !cont.PositionOf(Trim(*stored))) {
        RefuseListEntry(state, *stored);
        return;
    }
    if (!HoldsOnlyItsOwnWords(*form)) {
        SetLastError(state, Status::Failed);
        return;
    }
    RefreshEwfLongTexts(state);
}

void ConvertWaitForToEwf(ConditionState& state) {
    const Checked<CInlineForm> plain = state.CurrentIlf;
    OpenCondition(state);

    CInlineForm& form = *state.CurrentIlf;
    const Operand operand = Operands(form).at(0);
    if (plain->ValueOf("IN_STATE") == "FALSE") operand.negation.Value(kNot);
    SelectSystemKind(state, operand, plain->ValueOf("IN_OUT") == "1" ? "$OUT" : "$IN");
    operand.number.Value(plain->Get<CNumberField>("IN_NO").Value());
    form.Get(kConditionCont).SetValue(plain->ValueOf("IN_CONT") == "CONTINUE" ? "CONTINUE" : "");
    SetFocus(form, operand.PositionOf(Operand::kNumber));
    ReadEwfLongText(state, operand);
}

}  // namespace deravidedoz
