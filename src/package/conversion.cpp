#include "package/conversion.h"

#include "catalog/catalog.h"
#include "catalog/motion_sync.h"
#include "catalog/param_access.h"
#include "catalog/velocity.h"
#include "model/helpers.h"
#include "program/frames.h"

namespace deravidedoz {
namespace {

constexpr Message kPtpBecomesSpl{"PtpToSpl", 30};
constexpr Message kSplBecomesPtp{"SplToPtp", 30};
constexpr std::string_view kOnlyThePosition = "PositionDatasCopiedOnly";

/// The catalogue's form of the other family, rid of what its last use has left in it.
std::shared_ptr<CInlineForm> Counterpart(PackageState& state, const Instruction& line) {
    const auto keyword = GetCounterpartKeyword(line.command);
    auto form = FindInlineForm(state, keyword, GetCounterpartVariant(line.variant), line.lineNo).form;
    if (!form) return nullptr;
    RemoveSyncFields(state, *form);
    ResetVelUnit(state, *form);
    if (form->Has("CONT")) form->Get("CONT").SetValue("");
    SetSplineVelAccess(false, "CP_VEL", *form);
    SetSplineVelAccess(false, "CP_PARAMS", *form);
    return form;
}

void CarryPoints(const CInlineForm& source, CInlineForm& target) {
    CarryOver(source, target, "POINT1");
    CarryOver(source, target, "POINT2");
}

void Become(Instruction& line, const CInlineForm& target) {
    line.command = target.Keyword;
    line.variant = target.Variante;
    line.params = target.GetFieldParams(/*includeStatics=*/false);
}

/// Whether the motion's data set says anything that the block's does not.
bool DiffersFromBlock(PackageState& state, CParamList& own) {
    const auto block = ParseStruct(state, state.EditModel().ParentCPDAT);
    const auto orientation = block ? block->GetMember("ORI_TYP") : std::nullopt;
    const auto acceleration = block ? block->GetMember("ACC") : std::nullopt;
    if (!orientation || !acceleration) return false;
    if (state.Tools->TextToDouble(own.Get("ACC").GetValue()) != state.Tools->TextToDouble(*acceleration)) return true;
    // A spline cannot move the wrist point to point, so that is no reason.
    return !IsOneOf(own.Get("ORI_TYP").GetValue(), *orientation, "#JOINT");
}

/// The segment keeps as its own only what differs from its block.
void TakeOverSplineCpParams(PackageState& state, const CInlineForm& motion, CInlineForm& segment) {
    const auto keepIf = [&](bool differs, std::string_view key) {
        SetSplineVelAccess(differs, key, segment);
        if (differs) CarryOver(motion, segment, key);
    };
    keepIf(motion.ValueOf("CP_VEL") != state.EditModel().ParentCpVel, "CP_VEL");
    // A motion that names no data set has none of its own to keep.
    keepIf(!IsBlank(motion.ValueOf("CP_PARAMS")) &&
               DiffersFromBlock(state, motion.Get<CParamListField>("CP_PARAMS").List()),
           "CP_PARAMS");
}

/// A name that the target program does not have yet. The data set is declared with the controller's defaults.
void NameNewDataSet(CInlineForm& motion, std::string_view key, std::string_view fileName) {
    auto& dataSet = motion.Get<CVariableField>(key);
    dataSet.FileName(fileName);
    dataSet.SetFreeValue();
}

/// The motion gets the segment's own values, and the block's where it has none. A segment that stood in no block and
/// left them to one has only its position to give: the motion gets the velocity that the form was built with, and a
/// data set of its own.
void TakeOverPathValues(PackageState& state, const CInlineForm& segment, CInlineForm& motion,
                        std::string_view fileName) {
    const auto& block = *state.CopyModel;
    const auto blockForm =
        block.HasSplineParent() ? FindInlineForm(state, block.Keyword, block.Variante).form : nullptr;
    bool positionOnly = false;
    for (const std::string_view key : {"CP_VEL", "CP_PARAMS"}) {
        if (segment.Get(key).Access != PRM_DEF::Hidden) {
            CarryOver(segment, motion, key);
        } else if (block.HasSplineParent()) {
            if (const auto inherited = Require(blockForm.get()).GetParamByKey(key, block.ParentParams)) {
                motion.Get(key).SetValue(inherited->value);
            }
        } else {
            positionOnly = true;
            if (key == "CP_VEL") TakeBuiltValue(state, motion, key);
            if (key == "CP_PARAMS") {
                NameNewDataSet(motion, key, fileName);
                state.EditModel().NewPathDataSet = true;
            }
        }
    }
    if (positionOnly) ShowMessageDb(state, kSplBecomesPtp, kOnlyThePosition);
}

}  // namespace

bool ConvertPtpToSpline(PackageState& state, Instruction& line) {
    if (!IsOneOf(line.variant, "PTP", "LIN", "CIRC")) return false;
    const auto motion = FindInlineForm(state, line.command, line.variant, line.lineNo).form;
    if (!motion) return false;
    SetSplineParamAccess(state, *motion);
    StartFromBuiltForm(state, *motion);
    SetMotionParams(state, *motion, line.params, state.InsertFileName);
    ConvertCpVelUnit(state, "USR_VEL_UNIT", *motion);

    const auto segment = Counterpart(state, line);
    if (!segment || !motion->GetParamByKey("MOVETYPE", line.params)) return false;
    if (!ComparePointFrames(state, motion.get(), segment.get())) return false;

    CarryPoints(*motion, *segment);
    if (motion->Has("CP_PARAMS")) {
        TakeOverSplineCpParams(state, *motion, *segment);
    } else {
        ShowMessageDb(state, kPtpBecomesSpl, kOnlyThePosition);
    }
    Become(line, *segment);
    return true;
}

bool ConvertSplineToPtp(PackageState& state, Instruction& line) {
    const auto segment = FindInlineForm(state, line.command, line.variant, line.lineNo).form;
    // A model that says nothing of where the segment stood, such as that of another line copied before, gives it no
    // frames to move in.
    if (!segment || !state.CopyModel || !state.CopyModel->KnowsSplineParent()) return false;
    segment->GetSplineKEYS(line.params);
    StartFromBuiltForm(state, *segment);
    segment->SetParams(line.params, state.InsertFileName);

    const auto motion = Counterpart(state, line);
    if (!motion || !segment->GetParamByKey("SPLINETYPE", line.params)) return false;

    CarryPoints(*segment, *motion);
    if (motion->Has("CP_PARAMS")) {
        TakeOverPathValues(state, *segment, *motion, line.fileName);
    } else {
        // A segment has no such data: the motion gets a data set of its own, not one that the target has.
        NameNewDataSet(*motion, "PTP_PARAMS", line.fileName);
        ShowMessageDb(state, kSplBecomesPtp, kOnlyThePosition);
    }
    Become(line, *motion);
    state.EditModel().SplineToMove = true;
    return true;
}

}  // namespace deravidedoz
