#include "catalog/catalog.h"

#include <algorithm>

#include "catalog/analog_forms.h"
#include "catalog/condition_forms.h"
#include "catalog/coop_forms.h"
#include "catalog/io_forms.h"
#include "catalog/motion_forms.h"
#include "catalog/motion_lists.h"
#include "catalog/motion_sync.h"
#include "catalog/simple_forms.h"
#include "catalog/torque_forms.h"
#include "catalog/velocity.h"
#include "model/helpers.h"
#include "model/param_entries.h"
#include "model/services.h"
#include "program/coop.h"

namespace deravidedoz {
namespace {

void ReadIoRangeSizes(CatalogState& state) {
    const auto read = [&](std::string_view variable, int& size) {
        if (const auto text = state.Client->GetVar(variable)) size = state.Tools->TextToInteger(*text).value_or(size);
    };
    state.Io = {};
    read("$NUM_OUT", state.Io.NumOut);
    read("GETVARSIZE(#CYCFLAG)", state.Io.CycFlagCount);
    read("GETVARSIZE(#TIMER)", state.Io.TimerCount);
    read("GETVARSIZE(#FLAG)", state.Io.FlagCount);
    read("GETVARSIZE(#AN_OUT)", state.Io.AnOutCount);
}

/// Every new frame data set is a copy of the default one, so collision detection needs a value there.
void EnsureTqmDefaultState(CatalogState& state) {
    Attempt([&] {
        constexpr std::string_view kPath = "/R1/$CONFIG.DAT/FDEFAULT.TQ_STATE";
        const auto value = state.Client->GetVar(kPath);
        if (value && IsBlank(*value)) state.Client->SetVar(kPath, "FALSE");
    });
}

void InitIlfCoop(CatalogState& state) {
    state.SyncAutoName = false;
    if (!AnyVariableTrue(state, {"$MOTIONCOOP", "$PROGCOOP"})) return;
    LoadCoopControllers(state);
    InitParamListSyncList(state);
    InitIlfMotSync(state);
    InitIlfProgSync(state);
    InitIlfGeolink(state);
    InitIlfRemoteStart(state);
    InitIlfRemoteWait(state);
    InitIlfWsEnter(state);
    InitIlfWsExit(state);
}

void InitIlfMotions(CatalogState& state) {
    InitIlfQuarnIni(state);
    InitIlfQuarnExt(state);
    InitIlfLin(state);
    InitIlfLinX(state);
    InitIlfPtp(state);
    InitIlfCirc(state);
    InitIlfCircX(state);
    InitIlfMoveCommand(state);
    InitIlfSplineBlock(state);
    InitIlfSlin(state);
    InitIlfSpl(state);
    InitIlfScirc(state);
}

void KeepBuiltForms(CatalogState& state) {
    state.BuiltIlfs.clear();
    for (const auto& form : state.IlfCatalog) state.BuiltIlfs.push_back(form->Copy());
}

const CInlineForm* FindBuiltForm(const CatalogState& state, const CInlineForm& form) {
    const auto found = std::ranges::find_if(state.BuiltIlfs, [&](const auto& built) {
        return built->Keyword == form.Keyword && built->Variante == form.Variante;
    });
    return found == state.BuiltIlfs.end() ? nullptr : found->get();
}

/// A synchronised motion ends in the fields of the clause. Null where the built form has no field of that key there.
const CField* FindBuiltField(const CatalogState& state, const CInlineForm& form, int position) {
    const auto* built = FindBuiltForm(state, form);
    if (built == nullptr) return nullptr;
    const CField* field = built->Field(position);
    const auto* clause = state.IlfCatalog.Find("MOTSYNC");
    const auto* builtClause = clause != nullptr ? FindBuiltForm(state, **clause) : nullptr;
    if (field == nullptr && builtClause != nullptr && IsSynchronised(form)) {
        field = builtClause->Field(position - built->count());
    }
    return field != nullptr && field->KEY == form.Field(position)->KEY ? field : nullptr;
}

void TakeBuiltValue(CField& field, const CField& built) {
    // A point or data set built in may be another motion's.
    if (field.Is<CVariableField>()) {
        field.SetValue("");
        return;
    }
    const auto value = built.GetValue();
    field.SetValue(value);
    // A list rebuilt since may no longer offer it; the fill then selects the first entry that it offers.
    if (auto* list = dynamic_cast<CListField*>(&field); list != nullptr && list->GetValue() != value) list->pos(1);
}

}  // namespace

// The order is not free: forms that share a list key share its default, and the first of them sets it.
void InitIlfCatalog(CatalogState& state) {
    ReadIoRangeSizes(state);
    EnsureTqmDefaultState(state);
    InitDefVelCp(state);
    InitVelUnits(state);
    InitParamLists(state);

    InitIlfCoop(state);
    InitIlfMotions(state);
    InitIlfPathTrigger(state);
    InitIlfOut(state);
    InitIlfAnout(state);
    InitIlfTorqMon(state);
    InitIlfCollDetect(state);
    InitIlfWaitForIn(state);
    InitIlfEwfOperand(state);
    InitIlfEwfTerm(state);
    InitIlfEwf(state);
    InitIlfWaitTime(state);
    InitIlfComment(state);
    InitIlfStampComment(state);
    InitIlfIbusMap(state);
    InitIlfPtpWildcard(state);
    state.DefaultMotionKeyword = "PTP";
    KeepBuiltForms(state);
}

void ExitIlfCatalog(CatalogState& state) {
    state.BuiltIlfs.clear();
    state.IlfCatalog.Clear();
    state.ParamListCatalog.Clear();
}

void TakeBuiltValue(CatalogState& state, CInlineForm& form, std::string_view key) {
    const int position = form.PositionOf(key);
    if (const CField* built = position > 0 ? FindBuiltField(state, form, position) : nullptr) {
        TakeBuiltValue(*form.Field(position), *built);
    }
}

void StartFromBuiltForm(CatalogState& state, CInlineForm& form) {
    for (int position = 1; position <= form.count(); ++position) {
        if (const CField* built = FindBuiltField(state, form, position)) TakeBuiltValue(*form.Field(position), *built);
    }
    for (const auto& name : form.Paramlists()) {
        if (const auto* list = state.ParamListCatalog.Find(name)) (*list)->TakeDefaultRecord();
    }
}

}  // namespace deravidedoz
