#include "catalog/catalog.h"

#include "catalog/analog_forms.h"
#include "catalog/condition_forms.h"
#include "catalog/coop_forms.h"
#include "catalog/io_forms.h"
#include "catalog/motion_forms.h"
#include "catalog/motion_lists.h"
#include "catalog/simple_forms.h"
#include "catalog/torque_forms.h"
#include "catalog/velocity.h"
#include "model/helpers.h"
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
}

void ExitIlfCatalog(CatalogState& state) {
    state.IlfCatalog.Clear();
    state.ParamListCatalog.Clear();
}

}  // namespace deravidedoz
