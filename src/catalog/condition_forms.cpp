#include "catalog/condition_forms.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "catalog/definitions.h"
#include "model/inline_form.h"
#include "model/services.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr int kMaxUserOperands = 64;
constexpr std::size_t kUserOperandBuffer = 25;
constexpr std::size_t kMonitorBuffer = 6;

struct SystemKind {
    std::string_view value;
    std::string_view display;
    int IoRangeSizes::*count;
};

constexpr std::array<SystemKind, 5> kSystemKinds{{
    {"$IN", "IN", &IoRangeSizes::NumOut},
    {"$OUT", "OUT", &IoRangeSizes::NumOut},
    {"$CYCFLAG", "CYCFLAG", &IoRangeSizes::CycFlagCount},
    {"$TIMER_FLAG", "TIMER", &IoRangeSizes::TimerCount},
    {"$FLAG", "FLAG", &IoRangeSizes::FlagCount},
}};

/// A fold stores an operand by its bare name. A comma would end the entry, a control character would come back as a
/// blank, and a variable named like a system kind would be taken for every stored signal of that kind, whatever its
/// letter case.
bool CanBeReadBack(std::string_view name) {
    return !Contains(name, ",") && OneLine(name) == name &&
           std::ranges::none_of(kSystemKinds,
                                [name](const SystemKind& kind) { return EqualsIgnoreCase(kind.value, name); });
}

/// A read that breaks down leaves the earlier list in place.
void ReadEwfUserList(CatalogState& state) {
    const std::string path = EwfUserListPath(state);
    const auto file = state.Services.CreateIniFile();

    std::vector<std::string> names;
    for (int item = 1; item <= kMaxUserOperands; ++item) {
        const std::string name = file->GetProfileString("USERLIST", Concat("Item", item), "", kUserOperandBuffer, path);
        if (IsBlank(name)) break;
        if (CanBeReadBack(Trim(name))) names.emplace_back(Trim(name));
    }
    const std::string monitor = file->GetProfileString("USERMONITOR", "MONITOR", "", kMonitorBuffer, path);

    state.EwfUserList = std::move(names);
    state.EwfUserMonitor = !EqualsIgnoreCase(monitor, "FALSE");
}

void FillKindList(const CatalogState& state, CListField& list, bool offerSystemKinds) {
    list.Delete();
    for (const SystemKind& kind : kSystemKinds) {
        list.Add(
            {.Value = std::string(kind.value), .Disp = std::string(kind.display), .Access = ShownIf(offerSystemKinds)});
    }
    const int firstUserEntry = list.count() + 1;
    for (const std::string& name : state.EwfUserList) {
        list.Add({.Value = name, .Disp = name, .Access = ShownIf(!offerSystemKinds)});
    }
    list.pos(offerSystemKinds ? 1 : firstUserEntry);
    list.SKB(offerSystemKinds ? condition_skb::kSystemKind : condition_skb::kUserKind);
}

void AddFieldsOf(const CatalogState& state, std::string_view source, CInlineForm& form) {
    for (const auto& field : state.IlfCatalog.At(source)->Fields()) form.AddField(field->Copy());
}

void FileConditionForm(CatalogState& state, std::string_view keyword, std::shared_ptr<CInlineForm> form) {
    RemoveFormsByKeyword(state, {keyword});
    DefineForm(state, std::move(form), {.group = kIoGroup, .keyword = keyword, .skb = kSimpleSkb, .defField = 2});
}

}  // namespace

void InitIlfEwfOperand(CatalogState& state) {
    ReadEwfUserList(state);
    CListField kinds(state);
    FillEwfSysList(state, kinds);

    auto form = NewForm(state);
    form->AddFree("", {.shortcut = "Not", .skb = condition_skb::kOperandNot, .enableASCII = false});
    form->AddList(std::move(kinds), {.shortcut = "Var", .cbf = callback::kFormChanged});
    form->AddNumber(1, {.min = 1,
                        .max = state.Io.NumOut,
                        .step = 1,
                        .shortcut = "No#",
                        .cbf = callback::kFormChanged,
                        .skb = kSimpleSkb});
    form->AddFree("", {.skb = condition_skb::kLongText, .enableASCII = false});
    FileConditionForm(state, kOperandTemplate, std::move(form));
}

void InitIlfEwfTerm(CatalogState& state) {
    auto form = NewForm(state);
    form->AddFree("", {.shortcut = "Not", .skb = condition_skb::kTermNot, .enableASCII = false});
    form->AddStatic(" ( ", {.skb = condition_skb::kOpeningBracket});
    AddFieldsOf(state, kOperandTemplate, *form);
    form->AddStatic(" ) ", {.skb = condition_skb::kClosingBracket});
    FileConditionForm(state, kTermTemplate, std::move(form));
}

void InitIlfEwf(CatalogState& state) {
    auto form = NewForm(state);
    form->AddStatic("WAIT FOR ", {.key = "EWF_STATIC"});
    AddFieldsOf(state, kTermTemplate, *form);
    form->AddList(FillListCont(CListField(state)),
                  {.pos = 1, .shortcut = "Cont", .key = kConditionCont, .skb = kSimpleSkb});
    FileConditionForm(state, kConditionKeyword, std::move(form));
}

std::string EwfUserListPath(CatalogState& state) {
    return state.Files->GetBaseDirectory() + R"(ZEDEZUD\INIT\WAIT_UserList.ini)";
}

void FillEwfSysList(CatalogState& state, CListField& list) {
    state.EwfOperandMaxList.Clear();
    for (const SystemKind& kind : kSystemKinds) state.EwfOperandMaxList.Add(state.Io.*kind.count, kind.value);
    FillKindList(state, list, true);
}

void FillEwfOwnerList(const CatalogState& state, CListField& list) {
    FillKindList(state, list, false);
}

}  // namespace deravidedoz
