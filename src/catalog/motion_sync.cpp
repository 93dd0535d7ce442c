/*
 * Switches the current motion form between its plain shape and a synchronised one that ends in the
 * fields of the catalogue's "MOTSYNC" form. Both switching functions go through SwitchShape, which
 * tells the shapes apart by the field SYNC_LIST_PARAMS, builds the other one and hands it to
 * ReplaceForm under the same variant. The remaining functions recognise a synchronised fold by its
 * entry numbers, turn field keys into numbers and check the synchronisation text.
 */
#include "catalog/motion_sync.h"

#include <algorithm>

#include "catalog/definitions.h"
#include "catalog/velocity.h"
#include "model/param_entries.h"
#include "program/coop.h"

namespace deravidedoz {
namespace {

constexpr Message kInvalidSyncName{"InvalidMOXName", 46, kApplication};

enum class Values { Drop, Keep };

void AppendSyncFields(CatalogState& state, CInlineForm& form, Values values) {
    const auto clause = state.IlfCatalog.At("MOTSYNC")->Copy();
    clause->FileName(form.FileName());
    for (const auto& field : clause->Fields()) form.AddField(field);
    // Without values the data set name stays as the clause brought it, and so it does below when
    // no name can be suggested.
    if (values == Values::Drop) return;
    const auto name = GetNextSyncListName(state, form);
    if (!name.empty()) form.Get("SYNC_LIST_PARAMS").SetValue(name);
}

std::shared_ptr<CInlineForm> PlainShape(CatalogState& state, const CInlineForm& synchronised, Values values) {
    // The plain shape has its own entry under the variant plus "X": "LIN" is built from "LINX".
    // The lines below give the copy the identity and place of the form that it replaces.
    const auto& original = *state.IlfCatalog.At(synchronised.Variante + "X");
    auto plain = original.CopySwitchField(synchronised.Get("CONT").Copy(), "CONT");
    plain->GroupName = synchronised.GroupName;
    plain->Variante = plain->Shortcut = synchronised.Variante;
    plain->FileName(synchronised.FileName());
    plain->LineNo = synchronised.LineNo;
    plain->TorqueMonID = synchronised.TorqueMonID;
    if (values == Values::Keep) SetMotionParams(state, *plain, synchronised.GetFieldParams());
    return plain;
}

bool SwitchShape(CatalogState& state, Values values) {
    return Guarded(state, [&] {
        auto form = state.CurrentIlf.Shared();
        if (IsSynchronised(*state.CurrentIlf)) {
            form = PlainShape(state, *form, values);
        } else {
            // Extends the current form itself, whereas the plain shape above is a new object.
            AppendSyncFields(state, *form, values);
        }
        form->DefField = 4;
        ReplaceForm(state, form->Variante, form);
    });
}

}  // namespace

bool IsSynchronised(const CInlineForm& form) {
    return form.Has("SYNC_LIST_PARAMS");
}

bool IsWrittenSynchronised(const CatalogState& state, const CInlineForm& form, std::string_view params) {
    // With 20 plain fields, an entry numbered 21 proves the synchronised shape and one numbered 20
    // does not.
    const int plainFields = state.IlfCatalog.At(form.Variante + "X")->count();
    return std::ranges::any_of(
        ScanEntries(params), [&](const ParamEntry& entry) { return entry.HasColon() && entry.Number() > plainFields; });
}

bool CopyIlfMotSync(CatalogState& state) {
    return SwitchShape(state, Values::Drop);
}

bool SetIlfMotSyncList(CatalogState& state) {
    return SwitchShape(state, Values::Keep);
}

void RemoveSyncFields(CatalogState& state, CInlineForm& form) {
    if (IsSynchronised(form)) form.RemoveLastFields(state.IlfCatalog.At("MOTSYNC")->count());
}

std::string GetSyncString(const CatalogState& state, std::string_view entries) {
    std::string numbered(entries);
    for (const std::string_view key : {"SYNC_STRING", "SYNC_LIST_PARAMS"}) {
        // If SYNC_STRING is field 18 of the current form, "SYNC_STRING:" becomes "18:".
        numbered = ReplaceAll(numbered, Concat(key, ':'), Concat(state.CurrentIlf->PositionOf(key), ':'));
    }
    return numbered;
}

bool CheckSyncString(CatalogState& state) {
    auto* field = state.CurrentIlf->FieldByKey("SYNC_STRING");
    if (field == nullptr) return true;
    const auto text = field->GetValue();
    // The robot language has no empty text.
    if (text.empty()) field->SetValue(" ");
    // `text` was read before the space went in, so an empty text is accepted here too, without the
    // length and name checks.
    if (IsBlank(text)) return true;

    if (Length(text) > NameMaxLen) {
        Notify(state, kInvalidFieldSize);
        return false;
    }
    if (!state.Tools->IsValidMoxName(text)) {
        Notify(state, kInvalidSyncName, text);
        return false;
    }
    return true;
}

}  // namespace deravidedoz
