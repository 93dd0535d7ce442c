#pragma once

#include <string_view>

#include "catalog/catalog_state.h"
#include "model/list_field.h"

namespace deravidedoz {

// The instructions by which controllers work together. They exist only where cooperation is switched on.

/// The list "SyncList": one switch for each partner.
void InitParamListSyncList(CatalogState& state);
/// Never an instruction of its own: the fields that make a motion a synchronised one.
void InitIlfMotSync(CatalogState& state);
void InitIlfProgSync(CatalogState& state);
void InitIlfGeolink(CatalogState& state);
void InitIlfRemoteStart(CatalogState& state);
void InitIlfRemoteWait(CatalogState& state);
void InitIlfWsEnter(CatalogState& state);
void InitIlfWsExit(CatalogState& state);

/// Each appends what the controller has configured.
void FillRemoteControllerList(CatalogState& state, CListField& list);
void FillWorkspaceList(CatalogState& state, CListField& list);
/// The workspaces behind "Release All".
void FillWorkspaceExitList(CatalogState& state, CListField& list);

/// Only the slave of a coupling moves in a base: shows or hides that field of the current GEOLINK form.
void SetGeolinkBaseAccess(CatalogState& state);

}  // namespace deravidedoz
