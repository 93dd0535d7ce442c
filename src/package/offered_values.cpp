/*
 * Keeps the choices of a form's lists in step with the controller and with what a stored line
 * holds. RenewValueLists rebuilds entries, SelectStoredValues sets positions from the fold, and
 * the two checks refuse stored values that cannot be represented or move a selection to an offered
 * entry. Renewal has to come before the check, which judges the lists as they stand. The first
 * failure in CheckOfferedValues ends its work, although the walk over the lists goes on.
 */
#include "package/offered_values.h"

#include <optional>

#include "catalog/analog_forms.h"
#include "catalog/coop_forms.h"
#include "catalog/io_forms.h"
#include "model/param_entries.h"
#include "model/param_list.h"
#include "model/services.h"
#include "package/criteria.h"

namespace deravidedoz {
namespace {

constexpr Message kNoController{"NoControllerConfigured", 31};
constexpr Message kNoWorkspace{"NoWorkspaceDefined", 0, kApplication};

void Rebuild(PackageState& state, const CInlineForm& form, std::string_view key,
             void (*fill)(CatalogState&, CListField&)) {
    auto* list = form.Find<CListField>(key);
    if (list == nullptr) return;
    // The value is remembered, since a position means nothing after the rebuild. If channel 3
    // moves from position 3 to 2, position 2 is selected; if it is gone, position 1 is.
    const auto selected = list->Value();
    list->Delete();
    fill(state, *list);
    list->pos(list->PositionOf(selected).value_or(1));
}

void RequireEntries(PackageState& state, std::string_view key, const Message& none) {
    if (state.CurrentIlf->Get<CListField>(key).count() > 0) return;
    Notify(state, none);
    SetLastError(state, Status::UnknownVariant);
}

void RenewControllers(PackageState& state) {
    // Both forms draw on the same controllers and share one flag. Rebuilding only the current form
    // would clear the flag and leave the other form outdated.
    if (state.CoopListUpdated) {
        Rebuild(state, *state.IlfCatalog.At("REMOTESTART"), "RM_CONTROL", FillRemoteControllerList);
        Rebuild(state, *state.IlfCatalog.At("REMOTEWAIT"), "RM_CONTROL", FillRemoteControllerList);
        state.CoopListUpdated = false;
    }
    // Checked on each renewal, even without an update, because the list may have been empty since
    // it was first built.
    RequireEntries(state, "RM_CONTROL", kNoController);
}

void RenewWorkspaces(PackageState& state) {
    if (state.Client->GetVar("$MV_WS_UPDATE") == "1") {
        Rebuild(state, *state.IlfCatalog.At("WSENTER"), "WS_NAME", FillWorkspaceList);
        Rebuild(state, *state.IlfCatalog.At("WSEXIT"), "WS_NAME", FillWorkspaceExitList);
        // Acknowledged only after both lists are rebuilt, so an exception on the way leaves the
        // request standing for the next opening.
        state.Client->SetVar("$MV_WS_UPDATE", "0");
    }
    RequireEntries(state, "WS_NAME", kNoWorkspace);
}

/// Visits each list with the value that the fold holds for it, if any. A stored approximation counts as what the
/// installation's criterion makes of it.
template <typename Visit>
void ForEachList(const PackageState& state, const CInlineForm& form, std::string_view params, const Visit& visit) {
    // Positions start at 1 and count every field of the form, as the fold's parameters do. Other
    // fields are skipped but still counted, or later lists would get their neighbour's value.
    for (int position = 1; position <= form.count(); ++position) {
        auto* list = dynamic_cast<CListField*>(form.Field(position));
        if (list == nullptr) continue;
        auto stored = GetFoldParamValue(params, position);
        if (stored && list->KEY == "CONT") stored = FollowCriterion(state, form, *stored);
        visit(*list, stored);
    }
}

bool Offers(const ModelState& state, CListField& list, std::optional<int> position) {
    // No position, no entry there and an entry that is disabled all count as not offered.
    const auto* item = position ? list.Item(*position) : nullptr;
    return item != nullptr && item->Enable(state);
}

/// A controller or a workspace has no value that the robot would take in its place.
bool NeedsStoredValue(const CListField& list) {
    return IsOneOf(list.KEY, "RM_CONTROL", "WS_NAME");
}

}  // namespace

void RenewValueLists(PackageState& state) {
    const auto& form = *state.CurrentIlf;
    if (form.Keyword == "ANA") {
        Rebuild(state, form, "ANA_CHAN", FillAnoutChannelList);
        Rebuild(state, form, "ANA_VAR", FillAnoutVarList);
    } else if (form.Keyword == "IBUS") {
        form.Get<CListField>("MAP_NO").UpdateFromRegistry(/*readDefault=*/false);
    } else if (form.Keyword == "REMOTE") {
        RenewControllers(state);
    } else if (IsOneOf(form.Keyword, "WSENTER", "WSEXIT")) {
        RenewWorkspaces(state);
    }
}

void SelectStoredValues(const PackageState& state, const CInlineForm& form, std::string_view params) {
    ForEachList(state, form, params, [](CListField& list, std::optional<std::string_view> stored) {
        // Without a stored value, or with one the list does not know, the selection stays as it
        // is. CheckOfferedValues judges such values.
        if (const auto position = stored ? list.PositionOf(Trim(*stored)) : std::nullopt) list.pos(*position);
    });
}

void CheckOfferedValues(PackageState& state, std::string_view params) {
    ForEachList(state, *state.CurrentIlf, params, [&](CListField& list, std::optional<std::string_view> stored) {
        // The walk cannot be broken off from here, so the remaining lists are passed over and the
        // first refusal stands.
        if (state.Failed()) return;
        // Comes before the test for hidden lists, so a stored line without its controller or
        // workspace is refused even then. A new line has empty parameters and passes.
        if (!stored && !params.empty() && NeedsStoredValue(list)) {
            RefuseListEntry(state, "");
            return;
        }
        if (!list.Enable()) {
            // A spline block's approximation is hidden but still ends its robot line, with another block's value if
            // the list cannot hold its own.
            if (list.KEY == "CONT" && stored && !list.PositionOf(Trim(*stored))) RefuseListEntry(state, *stored);
            return;
        }
        if (stored && !Offers(state, list, list.PositionOf(Trim(*stored)))) {
            RefuseListEntry(state, *stored);
        } else if (!Offers(state, list, list.pos())) {
            // Without an unoffered stored value, only the selection has to change. The search
            // starts at the first entry: with 1 and 2 disabled and 3 enabled it stops at 3.
            list.pos(1);
            while (!Offers(state, list, list.pos())) list.pos(list.pos() + 1);  // an enabled list offers something
        }
    });
}

void CheckStoredDataSets(PackageState& state) {
    for (const auto& field : state.CurrentIlf->Fields()) {
        const auto* named = dynamic_cast<const CParamListField*>(field.get());
        // The data sets of a hidden field are not checked, so they cannot block the opening of the
        // line.
        if (named == nullptr || !named->Enable()) continue;
        for (const CGroup& group : named->List().Groups()) {
            // One unreadable value is enough, and the operator is told only of the first.
            if (const auto& value = group.Unreadable()) return RefuseListEntry(state, *value);
        }
    }
}

}  // namespace deravidedoz
