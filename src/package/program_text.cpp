#include "package/program_text.h"

#include "catalog/param_access.h"
#include "codegen/torque.h"
#include "package/call_frame.h"
#include "package/change_log.h"
#include "package/lifecycle.h"
#include "package/package_tag.h"
#include "program/frames.h"
#include "program/points.h"

namespace deravidedoz {
namespace {

constexpr Message kSetVarFailed{"SetVarFailed", 0, kParamListModule};

/// An old data set may lack the orientation type.
void EnsureOrientationType(PackageState& state, const CInlineForm& form, std::string_view fileName) {
    if (!IsOneOf(form.Variante, "LIN", "CIRC")) return;
    const auto path = Concat(state.Tools->GetModulePath(fileName), '/', form.Get("CP_PARAMS").DataName(), ".ORI_TYP");
    if (!state.Client->GetVar(path)) state.Client->SetVar(path, "#VAR");
}

/// The frame data of a circle's target point name its auxiliary point, and those of any other point name none.
void WriteAuxiliaryPointName(PackageState& state, const CInlineForm& form, std::string_view fileName) {
    const bool circle = form.Has("POINT2");
    const auto* target = form.FieldByKey(circle ? "POINT2" : "POINT1");
    if (target == nullptr || IsBlank(target->GetValue())) return;
    const auto member = target->DataName() + ".POINT2[]";
    if (!circle && IsBlank(ReplaceAll(state.Client->GetVar(member).value_or(""), "\"", ""))) return;

    state.Client->SetVar("$datapath[]", fileName);
    state.Client->GetVar(Concat("StrCopy(", member, ",\"", circle ? form.Get("POINT1").DataName() : " ", "\")"));
}

void WriteMember(PackageState& state, std::string_view member, std::string_view value) {
    if (SetDataListValue(*state.Client, member, value)) return;
    Notify(state, kSetVarFailed, member);
    SetLastError(state, Status::Failed);
}

/// A mode that follows from the types of tool and base is hidden, so the list leaves it out of the data set. Yet the
/// list holds the mode that the line runs with, which the fold shows and the points are taught in: the one that its
/// frame data hold, or the one chosen for frames that are new or changed. The frame data must say the same.
void WriteAutomaticIpoMode(PackageState& state, const CInlineForm& form) {
    const auto* frames = FrameDataField(form);
    const auto& mode = CatalogList(state, kFrameList).Get("IPO_FRAME");
    if (frames == nullptr || mode.Enable()) return;
    const auto member = frames->DataName() + ".IPO_FRAME";
    const auto stored = state.Client->GetVar(member);
    if (!stored || Trim(*stored) != mode.GetValue()) WriteMember(state, member, mode.GetValue());
}

/// A hidden switch is left out of the list as well. The line is written as the switch stands, and opened again from
/// the frame data of its point, so these must say the same.
/// Only the program's own data list is written: frame data known from elsewhere, such as those of the home position,
/// belong to every program that moves to that point.
void WriteHiddenCollisionDetection(PackageState& state, const CInlineForm& form, std::string_view fileName) {
    const auto* point = FindFramePoint(form);
    const auto* detection = FindParam(state, kFrameList, "TQ_STATE");
    if (point == nullptr || point->PARAMLIST != kFrameList || detection == nullptr || detection->Enable()) return;
    const auto dataPath = state.Tools->GetModuleDataPath(state.Tools->GetModulePath(fileName));
    if (!state.Files->FindModuleVar(*state.Client, dataPath, point->DataName())) return;
    const auto member = point->DataName() + ".TQ_STATE";
    // Frame data that cannot be read are left alone, rather than the line refused for them.
    const auto stored = state.Client->GetVar(member);
    if (stored && Trim(*stored) != detection->GetValue()) WriteMember(state, member, detection->GetValue());
}

void WriteApproximationMode(PackageState& state, const CInlineForm& form) {
    if (!form.Has("PTP_PARAMS") || form.ValueOf("CONT").empty()) return;
    const auto member = form.Get("PTP_PARAMS").DataName() + ".APO_MODE";
    WriteMember(state, member, "#" + ReplaceAll(form.ValueOf("CONT"), "_", ""));
}

void CompleteMotion(PackageState& state, std::string& text, std::string_view fileName) {
    const auto monitoring = WriteTqmTriggerLines(state, fileName);
    if (state.Failed()) return;
    auto& form = *state.CurrentIlf;
    WriteHiddenCollisionDetection(state, form, fileName);
    if (state.Failed()) return;
    if (!monitoring.empty()) text = CheckCollDetectFold(state, text, monitoring);
    form.TorqueMonID.clear();
    WriteAuxiliaryPointName(state, form, fileName);
    WriteApproximationMode(state, form);
    WriteAutomaticIpoMode(state, form);
}

}  // namespace

GeneratedCode WriteProgramText(PackageState& state, std::string_view fileName, std::int16_t mode) {
    GeneratedCode code;
    const bool written = RunCall(state, OnFailure::TellOperator, [&] {
        if (mode != call_mode::kInsert) EnsureOrientationType(state, *state.CurrentIlf, fileName);
        code = WriteIlfCode(state, fileName);
        if (!code.text.empty()) CompleteMotion(state, code.text, fileName);
        // The host asks again at the line that is referred to, so the edit goes on.
        const bool finished = code.flags != callback::kLineReference;
        // The last that can fail, so that the log tells of no line that is not written.
        if (finished && !code.text.empty() && !state.Failed()) {
            WriteLineRecord(state);
            RenewMotionTag(state);
        }
        if (finished && mode == call_mode::kPaste) {
            // What the paste has rewritten in the data list belongs to the line that is written now.
            if (!state.Failed()) state.BeforeFrameChange.Forget();
            EndEdit(state);
        } else if (!state.Failed()) {
            state.EditExistingLine = false;
            state.ModulProcActive = false;
            if (finished) ForgetOperatorsEdits(state);
        }
    });
    if (written) {
        state.BeforeFrameChange.Forget();
        return code;
    }
    if (state.Client) state.BeforeFrameChange.Restore(*state.Client);
    return {.flags = callback::kFailed};
}

}  // namespace deravidedoz
