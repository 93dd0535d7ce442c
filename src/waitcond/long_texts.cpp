#include "waitcond/long_texts.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "model/services.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr Message kCommaInLongText{"CommaSignInLongTextNotAllowed", 31};

struct DatabaseEntry {
    std::string_view section;
    std::string key;
};

struct OwnSection {
    std::string_view kind;
    std::string_view section;
    std::string_view keyPrefix;
};

constexpr std::array<OwnSection, 3> kOwnSections{{
    {"CYCFLAG", "Notice", "NoticeText"},
    {"FLAG", "Flag", "FlagText"},
    {"TIMER", "Timer", "TimerText"},
}};

/// Inputs and outputs share their entries with the forms OUT and WAIT FOR.
DatabaseEntry EntryOf(const Operand& operand) {
    const std::string kind = operand.kind.GetDisplay();
    const auto own = std::ranges::find(kOwnSections, kind, &OwnSection::kind);
    if (own != kOwnSections.end()) return {own->section, Concat(own->keyPrefix, operand.number.Value())};
    return {"IO", Concat(kind, '_', operand.number.Value())};
}

/// The text goes into the fold line, where a comma would end its entry and a line break the line.
std::string EWF_GetConString(ConditionState& state, const DatabaseEntry& entry) {
    std::string text = ReadConfigText(state, entry.section, entry.key).value_or("");
    if (Contains(text, ",")) ShowMessage(state, kCommaInLongText, "EWF_GetConString");
    std::ranges::replace(text, ',', ' ');
    return text;
}

/// A text that the database refuses does not hold up the instruction.
void SetEwfLongText(ConditionState& state, const DatabaseEntry& entry, std::string_view text) {
    state.Services.Config().SetConfigString(text, entry.section, entry.key);
}

}  // namespace

void ReadEwfLongText(ConditionState& state, const Operand& operand) {
    // While the read may still break down the text is read-only, or another signal's name could be stored for this one.
    const bool editable = std::exchange(operand.text.EnableASCII, false);
    operand.text.Value(EWF_GetConString(state, EntryOf(operand)));
    operand.text.EnableASCII = editable;
}

void RefreshEwfLongTexts(ConditionState& state) {
    for (const Operand& operand : Operands(*state.CurrentIlf)) {
        if (!operand.IsUserOperand() && !operand.text.EnableASCII) ReadEwfLongText(state, operand);
    }
}

void StoreEwfLongTexts(ConditionState& state) {
    for (const Operand& operand : Operands(*state.CurrentIlf)) {
        if (operand.IsUserOperand() || !operand.text.EnableASCII) continue;
        SetEwfLongText(state, EntryOf(operand), operand.text.Value());
        operand.text.EnableASCII = false;
    }
}

}  // namespace deravidedoz
