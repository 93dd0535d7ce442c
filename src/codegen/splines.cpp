/*
 * Builds the text of spline blocks, their segments and path triggers, and writes the data sets
 * they refer to. A block wraps its SPLINE and ENDSPLINE lines in small folds of their own, with
 * the kept segments between them. The block states every motion setting, whereas a segment states
 * only those whose fields are shown. Most settings are written as function calls on named data
 * sets, so the controller looks the values up when the program runs.
 */
#include "codegen/splines.h"

#include <algorithm>

#include "codegen/last_used.h"
#include "codegen/torque.h"
#include "model/helpers.h"
#include "model/services.h"
#include "program/frames.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

/// A data set from before there were splines lacks some members. It gets them from the defaults.
void SetMissingStrucElements(ModelState& state, std::string_view path, std::string_view defaultPath) {
    constexpr std::string_view kEvent = "SetMissingStrucElements";
    const auto read = [&](std::string_view variable) {
        const auto text = state.Client->GetVar(variable);
        return text ? ParseStruct(state, *text) : nullptr;
    };
    try {
        // The defaults are read first; if either set cannot be read, nothing is written and no
        // status is set.
        const auto missing = read(defaultPath);
        const auto present = missing ? read(path) : nullptr;
        if (!present) return;
        for (const auto& name : present->GetMemberNames()) {
            // Members that both sets have are taken out of the defaults, which leaves just the
            // lacking ones to write. The names are fetched again in each round because positions
            // can shift, and SelectMember is given a position that counts from 1.
            const auto names = missing->GetMemberNames();
            const auto found = std::ranges::find(names, name);
            if (found != names.end()) missing->SelectMember(static_cast<int>(found - names.begin()) + 1);
        }
        for (const auto& name : missing->GetMemberNames()) {
            // A refused member is only logged and the others are still tried; a thrown Failure, by
            // contrast, also sets the status.
            if (!SetDataListValue(*state.Client, Concat(path, '.', name), missing->GetMember(name).value_or(""))) {
                WriteLog(state, kEvent, name, kFaultLog);
            }
        }
    } catch (const Failure& failure) {
        SetLastError(state, Status::Failed);
        WriteLog(state, kEvent, failure.what(), kFaultLog);
    }
}

/// The controller works the base out when the block runs; only its kind of kinematics is fixed here.
std::string BaseExpression(CodegenState& state, std::string_view frames) {
    const auto of = [&](std::string_view function) { return Concat(function, "( ", frames, ".BASE_NO)"); };
    const auto base = GetMachineFrameExpr(state, ToInt16(CatalogList(state, "FDAT").Get("BASE").GetValue()));
    if (base.starts_with("EK")) return Concat("EK(", of("K_ROOT"), ", ", of("K_TYPE"), ", ", of("K_OFFS"), ")");
    // The prefix of the machine frame's expression picks the function. The argument order differs
    // between the kinds: K_TYPE comes second for EK but last for LK. Without a known prefix the
    // base is a plain SBASE call.
    if (base.starts_with("LK")) {
        return Concat("LK(", of("K_ROOT"), ", ", of("K_ADDR"), ", ", of("K_OFFS"), ", ", of("K_TYPE"), ")");
    }
    if (base.starts_with("EB")) {
        return Concat("EB(", of("K_ROOT"), ", ", of("K_NAME"), ", ", of("K_OFFS"), ", ", of("K_SHIFT"), ")");
    }
    return of("SBASE");
}

std::string SplineStatement(CodegenState& state, const Fold& fold) {
    // Tool, base, interpolation mode and load come from the point's frame data; acceleration,
    // orientation, circle type and jerk come from the motion data. Only the velocity is taken
    // straight from its field.
    const auto frames = fold.form.Get("SPL_NAME").DataName();
    const auto data = fold.form.Get("CP_PARAMS").DataName();
    std::string line = "SPLINE WITH ";
    Append(line, "$VEL= SVEL_CP( ", fold["CP_VEL"], "), ");
    Append(line, "$TOOL= STOOL( ", frames, ".TOOL_NO), ");
    Append(line, "$BASE= ", BaseExpression(state, frames), ", ");
    Append(line, "$IPO_MODE= SIPO_MODE( ", frames, ".IPO_FRAME), ");
    Append(line, "$LOAD= SLOAD( ", frames, ".TOOL_NO), ");
    Append(line, "$ACC= SACC_CP( ", data, "), ");
    Append(line, "$ORI_TYPE= SORI_TYP( ", data, "), ");
    Append(line, "$CIRC_TYPE= SCIRC_TYP( ", data, "), ");
    Append(line, "$JERK= SJERK( ", data, ")");
    return line;
}

std::string_view LinesToKeep(CodegenState& state) {
    // A new or pasted block starts empty; only a change to an existing line carries its segments
    // over.
    if (state.IsPasting() || !state.EditExistingLine) return {};
    const auto& model = state.EditModel();
    // Its SPLINE or ENDSPLINE line is gone, so the segments cannot be told from the rest and would be dropped.
    if (model.StartLineOffset == 0 && !IsBlank(model.InnerCode)) throw Failure("the spline block is damaged");
    return model.InnerSpline;
}

std::string GetSplineWithClause(const Fold& fold) {
    // A hidden field adds no clause, so the block's setting stays in force. With CP_VEL shown as
    // "0.5" and CP_PARAMS hidden the result is " WITH $VEL=SVEL_CP( 0.5)"; with both hidden it is
    // empty.
    const auto shown = [&](std::string_view key) { return fold.form.Get(key).Access != PRM_DEF::Hidden; };
    std::vector<std::string> own;
    if (shown("CP_VEL")) own.push_back(Concat("$VEL=SVEL_CP( ", fold["CP_VEL"], ")"));
    if (shown("CP_PARAMS")) {
        const auto data = fold.form.Get("CP_PARAMS").DataName();
        own.push_back(Concat("$ACC=SACC_CP( ", data, ")"));
        own.push_back(Concat("$ORI_TYPE=SORI_TYP( ", data, ")"));
        if (fold.form.Variante == "SCIRC") own.push_back(Concat("$CIRC_TYPE=SCIRC_TYP( ", data, ")"));
        own.push_back(Concat("$JERK=SJERK( ", data, ")"));
    }
    return own.empty() ? "" : " WITH " + Join(own, ", ");
}

}  // namespace

void WriteSplineDataSets(CodegenState& state, const Fold& fold) {
    // Behind a hidden field the list still holds the data set of some other instruction.
    for (const auto& name : fold.form.EnabledParamlists()) {
        auto& list = CatalogList(state, name);
        // Load data is completed from the defaults before the list is written.
        if (name == "LDAT") {
            SetMissingStrucElements(state, Concat(fold.fileName, '/', Require(list.Group(1)).StructPath()),
                                    "/R1/$CONFIG.DAT/LDEFAULT");
        }
        WriteDataSets(state, list);
    }
}

std::string WriteSplineBlock(CodegenState& state, Fold& fold) {
    fold.tag = fold_tag::kSplineBlock;
    fold.Line(";FOLD ;%{H}");
    fold.Line(SplineStatement(state, fold));
    fold.Line(";ENDFOLD");
    // The kept segments must stand between the SPLINE and ENDSPLINE folds. A damaged block throws
    // here, so no text is returned and WriteLastQuarn is not reached.
    fold.lines += LinesToKeep(state);
    fold.Line(";FOLD ;%{H}");
    fold.Line("ENDSPLINE ", fold["CONT"]);
    fold.Line(";ENDFOLD");
    auto text = fold.Text() + " ENDSPLINE ;%{V}";
    WriteLastQuarn(state, fold.fileName);
    return text;
}

std::string WriteSplineSegment(CodegenState& state, Fold& fold) {
    const auto& form = fold.form;
    fold.header =
        Concat(";FOLD", CInlineForm::FormatDisplay(form.GetDisplay()),
               form.GetSplineParams({.tag = fold_tag::kInSplineBlock, .includeStatics = false, .withRevision = true}));
    // The monitoring triggers go in front of the segment they apply to, so this call has to
    // precede the motion line.
    WriteSegmentMonitoring(state, fold);
    // Only a form with a second point gets the extra target: "P1" and "P2" in an SCIRC form give
    // "SCIRC XP1, XP2", followed by the WITH clause, if any.
    const auto target = form.Has("POINT2") ? ", X" + fold["POINT2"] : "";
    fold.Line(form.Variante, " X", fold["POINT1"], target, GetSplineWithClause(fold));
    WriteLastQuarn(state, fold.fileName);
    return fold.Text();
}

std::string WritePathTrigger(Fold& fold) {
    fold.tag = fold_tag::kInSplineBlock;
    fold.header = fold.Header(fold.form.GetDisplay());
    // TRIG_VAR is written as the whole action: path "10", delay "0" and "$OUT[1]=TRUE" give
    // "TRIGGER WHEN PATH=10 DELAY=0 DO $OUT[1]=TRUE".
    fold.Line("TRIGGER WHEN PATH=", fold["TRIG_PATH"], " DELAY=", fold["TRIG_DLY"], " DO ", fold["TRIG_VAR"]);
    return fold.Text();
}

}  // namespace deravidedoz
