#include "catalog/coop_forms.h"

#include <ranges>
#include <utility>

#include "catalog/definitions.h"
#include "catalog/motion_lists.h"
#include "model/services.h"
#include "program/coop.h"
#include "program/frame_list.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kUsualDataSet = "SYNCDAT";
constexpr int kWorkspaces = 32;

/// The table begins with this controller.
auto Partners(const CatalogState& state) {
    return state.CoopControllers | std::views::drop(1);
}

void AddPartnerSwitch(CatalogState& state, CGroup& group, const CoopControllerRec& partner) {
    CListField choice(state);
    choice.AddItem("0", "FALSE");
    choice.AddItem("1", "TRUE");
    const auto name = Trim(IsBlank(partner.Name) ? partner.IpAddr : partner.Name);
    group.AddParamFull(CParam::ValueList(state, std::move(choice),
                                         {.shortcut = Concat(ReadAutoPrefix(state), partner.Index),
                                          .key = Concat("SYNC_", partner.Index)}),
                       {.name = Concat('[', name, ']'), .var = Concat('C', partner.Index)});
}

void AddNoPartnerNotice(CatalogState& state, CGroup& group) {
    const auto notice = ReadLanguageText(state, kPackageModule, "NoControllerConfigured");
    CListField choice(state);
    choice.AddItem("0", notice);
    group.AddParamFull(CParam::ValueList(state, std::move(choice), {.shortcut = "R#", .key = "Sync_"}),
                       {.name = notice, .var = "C0"});
}

/// Decides who names the data sets, and leaves the first name in the settings for the fields to start with.
void InitDataSetNaming(CatalogState& state) {
    state.SyncAutoName = !EqualsIgnoreCase(Trim(ReadSetting(state, kSyncListField, "AutoName", "True")), "FALSE");
    const auto automaticName = ReadAutoPrefix(state) + "1";
    if (state.SyncAutoName) {
        WriteSetting(state, kSyncListField, "Default", automaticName);
    } else if (ReadSetting(state, kSyncListField, "Default", kUsualDataSet) == automaticName) {
        WriteSetting(state, kSyncListField, "Default", kUsualDataSet);
    }
}

void AddSyncClause(const CatalogState& state, CInlineForm& form) {
    form.AddFree("", {.key = "SYNC_STRING"});
    form.AddStatic("->");
    form.AddParamList(kUsualDataSet, "SyncList",
                      {.shortcut = "Coop#",
                       .key = kSyncListField,
                       .cbf = callback::kHasParamList,
                       .enableASCII = !state.SyncAutoName});
}

std::shared_ptr<CInlineForm> NewSynchronForm(CatalogState& state, std::string_view title) {
    auto form = NewForm(state);
    form->AddStatic(title);
    form->AddStatic(" ", {.access = PRM_DEF::Hidden});
    return form;
}

std::shared_ptr<CInlineForm> NewRemoteForm(CatalogState& state, std::string_view title) {
    CListField controllers(state);
    FillRemoteControllerList(state, controllers);
    auto form = NewForm(state);
    form->AddStatic(title);
    form->AddList(std::move(controllers), {.pos = 1, .shortcut = "IR#", .key = "RM_CONTROL"});
    return form;
}

std::shared_ptr<CInlineForm> NewWorkspaceForm(CatalogState& state, std::string_view title, CListField workspaces,
                                              std::string_view shortcut) {
    auto form = NewForm(state);
    form->AddStatic(title);
    form->AddList(std::move(workspaces),
                  {.pos = 1, .shortcut = shortcut, .key = "WS_NAME", .cbf = callback::kFormChanged});
    return form;
}

FormIdentity CoopIdentity(std::string_view keyword, std::optional<std::string_view> variant = {}) {
    return {.group = kCoopGroup, .keyword = keyword, .variant = variant, .skb = kSimpleSkb, .defField = 2};
}

}  // namespace

void InitParamListSyncList(CatalogState& state) {
    CGroup group(state);
    for (const auto& partner : Partners(state)) AddPartnerSwitch(state, group, partner);
    if (group.count() == 0) AddNoPartnerNotice(state, group);
    FileParamList(state, "SyncList", std::move(group),
                  {.title = "Synchronisation", .structType = "YDAT", .prefix = "Y", .def = 1, .key = kSyncListField},
                  1);
}

void InitIlfMotSync(CatalogState& state) {
    InitDataSetNaming(state);
    const auto form = NewForm(state);
    form->AddStatic("Sync=", {.key = "SYNC_TEXT"});
    AddSyncClause(state, *form);
    DefineForm(state, form, CoopIdentity("SYNCHRON", "MOTSYNC"));
}

void InitIlfProgSync(CatalogState& state) {
    CListField waiting(state);
    waiting.AddItem("0", "NO WAIT");
    waiting.AddItem("1", "WAIT");

    const auto form = NewSynchronForm(state, "PROGSYNC");
    AddSyncClause(state, *form);
    form->AddList(std::move(waiting), {.pos = 2, .shortcut = "NoWait", .key = "NO_WAIT"});
    DefineForm(state, form, CoopIdentity("SYNCHRON", "PROGSYNC"));
}

void InitIlfGeolink(CatalogState& state) {
    CListField roles(state);
    roles.AddItem("MASTER", "MASTER");
    roles.AddItem("SLAVE", "SLAVE");
    CListField bases(state);
    bases.KEY = "BASE";
    FillFrameNameList(state, bases, /*refresh=*/false);

    const auto form = NewSynchronForm(state, "GEOLINK");
    form->AddList(std::move(roles), {.pos = 1, .shortcut = "Robot", .key = "ROBOT", .cbf = callback::kFormChanged});
    AddSyncClause(state, *form);
    form->AddList(std::move(bases), {.pos = 2, .shortcut = "Base", .access = PRM_DEF::Hidden, .key = "BASE"});
    DefineForm(state, form, CoopIdentity("SYNCHRON", "GEOLINK"));
}

void InitIlfRemoteStart(CatalogState& state) {
    const auto form = NewRemoteForm(state, "REMOTE START");
    form->AddFree("", {.key = "RM_TASK"});
    DefineForm(state, form, CoopIdentity("REMOTE", "RM_START"), "REMOTESTART");
}

void InitIlfRemoteWait(CatalogState& state) {
    DefineForm(state, NewRemoteForm(state, "REMOTE WAIT"), CoopIdentity("REMOTE", "RM_WAIT"), "REMOTEWAIT");
}

void InitIlfWsEnter(CatalogState& state) {
    CListField workspaces(state);
    FillWorkspaceList(state, workspaces);
    const auto form = NewWorkspaceForm(state, "ENTERSPACE", std::move(workspaces), "name");
    form->AddList(FillListCont(CListField(state)), {.pos = 2, .shortcut = "Cont", .key = "IN_CONT"});
    DefineForm(state, form, CoopIdentity("WSENTER"));
}

void InitIlfWsExit(CatalogState& state) {
    CListField workspaces(state);
    FillWorkspaceExitList(state, workspaces);
    DefineForm(state, NewWorkspaceForm(state, "EXITSPACE", std::move(workspaces), "ws_name"), CoopIdentity("WSEXIT"));
}

void FillRemoteControllerList(CatalogState& state, CListField& list) {
    for (const auto& partner : Partners(state)) {
        const auto name = Trim(partner.Name);
        list.AddItem(Concat('R', partner.Index), name.empty() ? std::nullopt : std::optional(name));
    }
}

void FillWorkspaceList(CatalogState& state, CListField& list) {
    for (int workspace = 1; workspace <= kWorkspaces; ++workspace) {
        const auto value = ReadControllerText(state, Concat("$WS_CONFIG[", workspace, "].WS_NAME[]"));
        const auto name = value ? state.Tools->GetArrayElement(*value, 1) : "";
        if (!IsBlank(name)) list.AddItem(Concat(workspace), name);
    }
}

void FillWorkspaceExitList(CatalogState& state, CListField& list) {
    list.AddItem("0", "Release All");
    FillWorkspaceList(state, list);
}

void SetGeolinkBaseAccess(CatalogState& state) {
    const bool slave = state.CurrentIlf->ValueOf("ROBOT") == "SLAVE";
    auto& bases = state.CurrentIlf->Get<CListField>("BASE");
    bases.Access = ShownIf(slave);
    if (!slave) return;
    // The names remembered for a refresh are those that the motions' frame list shows. A coupled base is chosen by
    // its name, so this list is built anew, and leaves that memory to the frame list.
    const auto listed = state.ListedBaseNames;
    FillFrameNameList(state, bases, /*refresh=*/false);
    state.ListedBaseNames = listed;
}

}  // namespace deravidedoz
