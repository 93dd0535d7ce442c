#include "program/frames.h"

#include <utility>

#include "model/helpers.h"
#include "model/param_list.h"
#include "model/services.h"
#include "program/points.h"
#include "program/tool_load.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kWorld = "$WORLD";
constexpr std::string_view kNullFrame = "$NULLFRAME";

constexpr Message kMissingData{"MissingData"};
constexpr Message kMissingBlock{"MissingData", 32};
constexpr Message kWrongConfiguration{"WrongConfiguration"};
constexpr Message kFixedToolWithoutBase{"FixedToolNotAllowedWithBaseNull"};

std::nullopt_t Refuse(ModelState& state, const Message& message, std::string_view parameter = {}) {
    Notify(state, message, parameter);
    SetLastError(state, Status::PointOrFrameCondition);
    return std::nullopt;
}

std::optional<std::string> ReadOrRefuse(ModelState& state, std::string_view variable) {
    auto value = state.Client->GetVar(variable);
    if (!value) Refuse(state, kMissingData, variable);
    return value;
}

std::string ToolData(int toolNumber) {
    return Concat("TOOL_DATA[", toolNumber, ']');
}

std::string BaseData(int baseNumber) {
    return Concat("BASE_DATA[", baseNumber, ']');
}

// The expression for a base. It is empty for a mechanism that is not known here, and there is none after a refusal.

std::string LinkedToPartner(std::string_view machine, std::string_view base, std::string_view comma) {
    return Concat("LK(", machine, ".ROOT", comma, "$COOP_JOV[", machine, ".COOP_JOV_INDEX].IP_ADDR[]", comma, base,
                  comma, machine, ".MECH_TYPE)");
}

std::optional<std::string> BaseOnMachine(ModelState& state, std::string_view machine, const std::string& base) {
    const auto type = ReadOrRefuse(state, Concat(machine, ".MECH_TYPE"));
    if (!type) return std::nullopt;
    const auto owner = ReadOrRefuse(state, Concat(machine, ".COOP_JOV_INDEX"));
    if (!owner) return std::nullopt;
    const int controller = ToInt16(*owner);

    if (*type == "#ROBOT") {
        if (controller > kOwnController) return LinkedToPartner(machine, base, ",");
        return controller == kOwnController ? base : "";
    }
    if (*type == "#CONVEYOR") {
        return Concat("EB(", machine, ".ROOT,", machine, ".NAME[],", base, ',', machine, ".COOP_JOV_INDEX)");
    }
    if (IsOneOf(*type, "#EASYS", "#EBSYS", "#ECSYS", "#EDSYS", "#EESYS", "#EFSYS")) {
        if (controller > kOwnController) return LinkedToPartner(machine, base, ", ");
        if (controller == kOwnController) return Concat("EK(", machine, ".ROOT,", machine, ".MECH_TYPE,", base, ')');
    } else if (*type != "#NONE") {
        return "";
    } else if (controller == 0) {
        return base;
    }
    return Refuse(state, kWrongConfiguration, Concat(": MECH_TYPE ", *type, ", COOP_JOV_INDEX ", *owner));
}

std::optional<std::string> BaseExpression(ModelState& state, int baseNumber) {
    if (baseNumber == 0) return std::string(kWorld);
    const auto index = ReadOrRefuse(state, Concat("MACHINE_FRAME_DAT[", baseNumber, "].MACH_DEF_INDEX"));
    if (!index) return std::nullopt;
    const int machine = ToInt16(*index);
    if (machine == 0) return BaseData(baseNumber);
    if (machine < 0) return Refuse(state, kWrongConfiguration, ": COOP_JOV_INDEX ");
    return BaseOnMachine(state, Concat("MACHINE_DEF[", *index, ']'), BaseData(baseNumber));
}

/// Inside the expression of a kinematic system, a correction goes with the base data and not around the whole.
std::string CorrectedBase(std::string_view base, int baseNumber, std::string_view before, std::string_view behind) {
    const auto data = BaseData(baseNumber);
    const auto around = Split(base, data);
    if (around.size() != 2) return Concat(before, base, behind);
    return Concat(around.front(), before, data, behind, around.back());
}

// The frames of a form

std::optional<FrameChoice> ChosenFrames(ProgramState& state, const CInlineForm& form) {
    if (TakesBlockFrames(form)) {
        auto block = BlockFrames(state);
        if (!block) {
            ShowMessageDb(state, kMissingBlock, "SplineParameter");
            SetLastError(state, Status::PointOrFrameCondition);
        }
        return block;
    }
    const CParamListField* point = form.Has(kPoint1) ? FindFramePoint(form) : nullptr;
    if (point == nullptr) return std::nullopt;
    CParamList& list = point->List();
    return FrameChoice{ToInt16(list.Get("TOOL").GetValue()), ToInt16(list.Get("BASE").GetValue()),
                       list.Get("IPO_FRAME").GetValue()};
}

/// A point beyond a software limit switch could never be reached again.
bool RefuseAtLimitSwitch(ModelState& state) {
    const auto robotAxis = state.Client->GetVar("ISMESSAGESET(205)");
    const auto detachedAxis = state.Client->GetVar("ISMESSAGESET(128)");
    if (!robotAxis || !detachedAxis) return false;
    if (robotAxis == "TRUE") Refuse(state, {"SoftwareLimitSwitch"});
    if (detachedAxis == "TRUE") Refuse(state, {"SoftwareLimitSwitchDetachedAxis"});
    return robotAxis == "TRUE" || detachedAxis == "TRUE";
}

std::optional<FrameTriple> ResolveFrames(ProgramState& state, const FrameChoice& choice) {
    FrameTriple frames{.ipoMode = choice.ipoMode};
    if (choice.tool >= 1 && choice.tool <= state.MaxToolNo) {
        frames.tool = ToolData(choice.tool);
        if (!ReadOrRefuse(state, frames.tool)) return std::nullopt;
    }
    if (choice.base < 0 || choice.base > state.MaxBaseNo) return frames;
    const auto base = BaseExpression(state, choice.base);
    if (!base) return std::nullopt;
    if (!base->empty()) frames.base = *base;
    return GetCorrectionFrameText(state, std::move(frames), choice.base);
}

}  // namespace

const CField* FrameDataField(const CInlineForm& form) {
    for (const auto& field : form.Fields()) {
        if (field->Is<CParamListField>() && field->Enable() && field->PARAMLIST == kFrameList) return field.get();
    }
    return nullptr;
}

bool TakesBlockFrames(const CInlineForm& form) {
    return form.ParentKey == kSplineParent;
}

std::optional<FrameChoice> BlockFrames(ProgramState& state) {
    if (!state.HasEditModel()) return std::nullopt;
    const CMoxModel& block = state.EditModel();
    return FrameChoice{block.ParentToolNo, block.ParentBaseNo, block.ParentIpoMode};
}

std::string CMoxModel::GetToolFrame(int toolNumber) const {
    if (toolNumber == 0) return std::string(kNullFrame);
    std::optional<std::string> value;
    if (Guarded(*state_, [&] { value = state_->Client->GetVar(ToolData(toolNumber)); }) && !value) {
        SetLastError(*state_, Status::PointOrFrameCondition);
    }
    return value.value_or("");
}

std::string CMoxModel::GetBaseFrame(int baseNumber) const {
    std::string base;
    Guarded(*state_, [&] { base = BaseExpression(*state_, baseNumber).value_or(""); });
    return base;
}

std::string GetMachineFrameExpr(ProgramState& state, int baseNumber) {
    if (baseNumber >= 0 && baseNumber <= state.MaxBaseNo) return BaseExpression(state, baseNumber).value_or("");
    Refuse(state, kWrongConfiguration, Concat(": MAX_BASE ", state.MaxBaseNo));
    return {};
}

FrameTriple GetCorrectionFrameText(ProgramState& state, FrameTriple frames, int baseNumber) {
    const bool world = baseNumber == 0;
    const bool machineCorrected = IsSwitchedOn(state, "M_BAS_COR_ON");
    if (machineCorrected) {
        frames.base = world ? "M_BASE_CORR" : CorrectedBase(frames.base, baseNumber, "", ":M_BASE_CORR");
    }
    if (IsSwitchedOn(state, "BASE_CORR_ON")) {
        frames.base =
            world && !machineCorrected ? "BASE_CORR" : CorrectedBase(frames.base, baseNumber, "BASE_CORR:", "");
    }
    if (IsSwitchedOn(state, "TOOL_CORR_W_ON")) frames.tool.insert(0, "TOOL_CORR_W:");
    if (IsSwitchedOn(state, "TOOL_CORR_ON")) frames.tool += ":TOOL_CORR";
    return frames;
}

bool IsFixedToolWithoutBase(ProgramState& state, const CInlineForm& form) {
    if (FindFramePoint(form) == nullptr && form.Find<CParamListField>("SPL_NAME") == nullptr) return false;
    if (TakesBlockFrames(form)) {
        const auto block = BlockFrames(state);
        return block && block->ipoMode == kIpoTcp && block->base == 0;
    }
    CParamList& list = CatalogList(state, kFrameList);
    return list.Get("IPO_FRAME").GetValue() == kIpoTcp && list.Get("BASE").GetValue() == "0";
}

std::optional<FrameTriple> GetPointFrameData(ProgramState& state, const CInlineForm& form) {
    if (RefuseAtLimitSwitch(state)) return std::nullopt;
    if (IsFixedToolWithoutBase(state, form)) return Refuse(state, kFixedToolWithoutBase);
    const auto choice = ChosenFrames(state, form);
    if (!choice) return std::nullopt;
    if (IsSwitchedOn(state, "$ABS_ACCUR")) SetToolLoadData(state, choice->tool);
    return ResolveFrames(state, *choice);
}

bool ComparePointFrames(ProgramState& state, const CInlineForm* a, const CInlineForm* b) {
    if (a == nullptr || b == nullptr) return false;
    const auto frames = GetPointFrameData(state, *a);
    return frames && frames == GetPointFrameData(state, *b);
}

}  // namespace deravidedoz
