/*
 * Defines the torque monitoring and collision detection forms, and puts a point's monitoring data
 * set back to its defaults. For the reset, the name of the data set is taken from the code of the
 * fold being edited, its stored value is read through the client, overlaid with the default values
 * and written back. Nothing is written, and no message shown, if a step before the writing finds
 * nothing to work with.
 */
#include "catalog/torque_forms.h"

#include <utility>

#include "catalog/definitions.h"
#include "model/helpers.h"
#include "model/services.h"
#include "text/wildcard.h"

namespace deravidedoz {
namespace {

constexpr Message kDefaultsSet{"SetTorqueMonitoringDefaults", 35, kTorqueModule};

/// Each of the two forms takes the settings of its own entry only.
std::shared_ptr<CInlineForm> NewTorqMonForm(CatalogState& state, const std::string& variant) {
    // Only the entry that matches the form's own variant gets a key. In the TQ_LIMITS form the
    // first entry's key is empty and the second's is "TQ_LIMITS".
    const auto keyIf = [&](std::string_view value) { return value == variant ? variant : ""; };
    CListField choice(state);
    choice.Add({.Value = "TQ_DEFAULT", .Disp = "SetDefault", .KEY = keyIf("TQ_DEFAULT")});
    choice.Add({.Value = "TQ_LIMITS", .Disp = "SetLimits", .KEY = keyIf("TQ_LIMITS")});
    // Has to be determined before the list is moved into the form below.
    const auto own = choice.PositionOf(variant);

    auto form = NewForm(state);
    form->AddStatic("TORQMON");
    form->AddList(std::move(choice), {.pos = own, .shortcut = "Torq", .key = "TQ_SETTINGS", .cbf = kSwitchesForm});
    form->Get("TQ_SETTINGS").SetValue(variant);
    return form;
}

FormIdentity TorqMonIdentity(std::string_view variant) {
    return {.group = kMotionGroup, .keyword = "TQ_MON", .variant = variant, .skb = kSimpleSkb, .defField = 2};
}

}  // namespace

void InitIlfTorqMon(CatalogState& state) {
    DefineForm(state, NewTorqMonForm(state, "TQ_DEFAULT"), TorqMonIdentity("TQ_DEFAULT"), "SET_DEFAULT_VALUES");

    const auto limits = NewTorqMonForm(state, "TQ_LIMITS");
    // Each axis adds a label, a number and a percent sign. The keys run from TQ_AX1 to TQ_AX6, and
    // each limit starts at 50 within 1 to 200.
    for (int axis = 1; axis <= kRobotAxes; ++axis) {
        limits->AddStatic(Concat(" Axis ", axis, ":"));
        limits->AddNumber(
            50, {.min = 1, .max = 200, .step = 1, .shortcut = Concat("Ax", axis), .key = Concat("TQ_AX", axis)});
        limits->AddStatic("%");
    }
    DefineForm(state, limits, TorqMonIdentity("TQ_LIMITS"), "SET_LIMIT_VALUES");
}

void InitIlfCollDetect(CatalogState& state) {
    const auto form = NewForm(state);
    form->AddStatic("COLLISION DETECTION");
    form->AddList(FillListOnOff(CListField(state)), {.pos = 1, .shortcut = "OnOff", .key = "CD_ONOFF"});
    form->AddStatic(" Delay=");
    form->AddList(FillListOnOff(CListField(state)), {.pos = 1, .shortcut = "Dly", .key = "DLY_ONOFF"});
    // Carries a data set name along with the form without showing it to the operator.
    form->AddName("TM0", {.access = PRM_DEF::Hidden, .key = "CD_USED_ID"});
    DefineForm(state, form,
               {.group = kMotionGroup, .keyword = "COLL_DETECT", .variant = "CD_EXPERT", .skb = kSimpleSkb},
               "COLL_DETECT");
}

std::string FindTqmCallName(ModelState& state, std::string_view code) {
    if (code.empty()) return {};
    // Splits at CR LF if the code contains one anywhere, otherwise at LF.
    for (const auto& line : state.Services.CreateTokenizer()->Split(code, Contains(code, "\r\n") ? "\r\n" : "\n")) {
        // Capitals serve the comparison only: "tqmSet(TM3)" matches, and the argument is then
        // taken from the line as it was written. The first matching line decides.
        if (MatchesWildcard(ToUpper(Trim(line)), "*TQM*(*TM*)*")) {
            return state.Tools->ExtractCallArgument(ExtractEnclosed(line, "()"));
        }
    }
    return {};
}

void SetTorqueMonitoringDefaults(CatalogState& state, std::string_view touchUpText) {
    if (!state.HasEditModel() || !state.EditModel().TqState) return;
    const auto name = FindTqmCallName(state, state.EditModel().InnerCode);
    const auto defaults = state.Client->GetVar("TMDEFAULT");
    if (!defaults) return;
    // The variable is addressed inside the module of the file being edited, so the same name in
    // another module is not touched.
    const auto path = Concat(state.Tools->GetModulePath(state.EditModel().FileName), '/', name);
    const auto stored = state.Client->GetVar(path);
    if (!stored) return;

    // Only these twelve members are taken from TMDEFAULT.
    const auto limits = FormatStructLiteral(
        state, *defaults, {"T11", "T12", "T13", "T14", "T15", "T16", "T21", "T22", "T23", "T24", "T25", "T26"});
    // Two merges in a row: first OVM and TMF, then the limits on top of that result. A merge that
    // fails leaves the value as it was before that step, so the other one can still take effect.
    auto value = MergeStructValue(state, *stored, "{OVM 0, TMF 1.0}").value_or(*stored);
    value = MergeStructValue(state, value, limits).value_or(value);
    // The operator is told only after the value has been written.
    if (IsBlank(value) || !SetDataListValue(*state.Client, path, value)) return;
    ShowMessage(state, kDefaultsSet, kTorqueModule, Concat(name, '|', touchUpText));
}

}  // namespace deravidedoz
