#include "model/helpers.h"

#include <algorithm>
#include <vector>

#include "model/inline_form.h"
#include "model/services.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {

std::unique_ptr<HostStructValue> ParseStruct(ModelState& state, std::string_view aggregate) {
    auto value = state.Services.CreateStructValue();
    if (!value->Parse(aggregate)) return nullptr;
    return value;
}

std::string GetStructMemberOrDefault(ModelState& state, HostStructValue& value, std::string_view key,
                                     std::string_view fallback, MemberDefault options) {
    auto member = value.GetMember(Concat(key, "[]"));
    // A record that an earlier edit left behind may name what can never be declared.
    if (member && options.namesVariable && !IsBlank(*member) && !IsVariableName(state.Tools->NormalizeName(*member))) {
        member.reset();
    }
    if (!member || (options.emptyTakesDefault && IsBlank(*member))) {
        member = options.namesVariable ? ReadSettingName(state, key, fallback)
                                       : ReadSetting(state, key, "Default", fallback);
    }
    return state.Tools->NormalizeName(*member);
}

std::string FormatStructLiteral(ModelState& state, std::string_view aggregate,
                                std::initializer_list<std::string_view> members) {
    const auto value = ParseStruct(state, aggregate);
    if (!value) return {};
    std::vector<std::string> pieces;
    for (const auto name : members) {
        const auto member = value->GetMember(name);
        if (!member) return {};
        pieces.push_back(Concat(name, ' ', *member));
    }
    return Concat('{', Join(pieces, ","), '}');
}

std::optional<std::string> MergeStructValue(ModelState& state, std::string_view aggregate, std::string_view members) {
    const auto value = ParseStruct(state, aggregate);
    if (!value) return std::nullopt;
    value->Merge(members);
    return value->Format();
}

bool IsVariableName(std::string_view name) {
    return !name.empty() && Length(name) <= NameMaxLen && IsValidIdentifier(name);
}

bool IsValidIdentifier(std::string_view name) {
    return std::ranges::all_of(
        name, [](char c) { return (ToUpper(c) >= 'A' && ToUpper(c) <= 'Z') || IsDigit(c) || c == '_'; });
}

std::optional<std::int32_t> GetTrailingNumber(std::string_view name) {
    const auto stemEnd = name.find_last_not_of("0123456789");
    if (stemEnd == std::string_view::npos) return std::nullopt;
    return ToInt32(name.substr(stemEnd + 1));
}

std::string_view ExtractEnclosed(std::string_view text, std::string_view pair) {
    if (pair.empty()) return {};
    text = Trim(text);
    const auto first = text.find(pair.front());
    const auto last = text.rfind(pair.back());
    if (last == std::string_view::npos || last <= first) return {};
    return text.substr(first, last - first + 1);
}

int GetVarArraySize(ModelState& state, std::string_view name, std::string_view separator, int offset) {
    const auto value = state.Client->GetVar(name);
    if (!value) return 0;
    const auto pieces = std::ssize(state.Services.CreateTokenizer()->Split(*value, separator));
    return pieces == 0 ? 0 : Narrow<std::int16_t>(pieces + offset);
}

bool AnyVariableTrue(ModelState& state, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) {
        const auto value = Attempted([&] { return state.Client->GetVar(name); });
        return value && ParseBool(*value).value_or(false);
    });
}

bool IsSwitchedOn(ModelState& state, std::string_view name) {
    return EqualsIgnoreCase(state.Client->GetVar(name).value_or(""), "TRUE");
}

std::string FrameNameSuffix(ModelState& state, std::string_view kind, std::string_view number) {
    const auto names = ReadControllerText(state, Concat(kind, "_NAME[,]")).value_or("");
    // A tab is a blank in the display, and so is trimmed like one.
    const auto name = Displayed(state.Tools->GetArrayElement(names, ToInt16(number)));
    return IsBlank(name) ? "" : Concat(':', Trim(name));
}

std::string TorqueMonLabel(const ModelState& state) {
    constexpr std::string_view kUsualLabel = "CD";
    const auto label = Displayed(ReadSetting(state, "TM_LABEL", "Default", kUsualLabel));
    return label.empty() ? std::string(kUsualLabel) : label;
}

std::optional<std::string> GetEnabledFieldValue(const ModelState& state, std::string_view key) {
    const CField* field = state.CurrentIlf->FieldByKey(key);
    if (field == nullptr) return std::nullopt;
    return field->Enable() ? field->GetValue() : "";
}

}  // namespace deravidedoz
