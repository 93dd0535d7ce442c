#include "codegen/torque.h"

#include <algorithm>

#include "catalog/param_access.h"
#include "catalog/torque_forms.h"
#include "codegen/last_used.h"
#include "model/helpers.h"
#include "model/services.h"
#include "program/points.h"
#include "text/wildcard.h"

namespace deravidedoz {
namespace {

constexpr Message kSourceNotFound{"ParamsNotFound"};
constexpr Message kNotDeclared{"RedeclFailed"};
constexpr Message kNotSet{"SetVarFailed"};
constexpr Message kNoDefaultForMotion{"DefaultParamsNotFound", 5, kParamListModule};
constexpr Message kNoDefaultForSegment{"DefaultParamsNotFound", 0, kParamListModule};
constexpr Message kCopyNotDeclared{"RedeclFailed", 0, kParamListModule};
constexpr Message kFoldNotQualified{"FoldNotQualifiedForCollisionDetection", 30};

constexpr std::string_view kDefaultDataSet = "TMDEFAULT";

/// The data set that the line has had so far, or the next free one.
TorqueMonId ChooseDataSet(CodegenState& state, std::string_view fileName) {
    const auto& own = state.CurrentIlf->TorqueMonID;
    if (own.empty()) ReadLastTqm(state, fileName);
    return GetNextTorqueMonId(state, own);
}

std::string MonitoringLines(const TorqueMonId& id, bool delayed) {
    const std::string_view atStart =
        delayed ? "TRIGGER WHEN DISTANCE=0 DELAY=TQM_DLY() DO " : "TRIGGER WHEN DISTANCE=0 DELAY=0 DO ";
    std::string lines;
    AppendLine(lines, Concat("TQM_FIFO_READ(", id.name, ")"));
    AppendLine(lines, Concat(atStart, "iTQM_TRIGGERID=", id.number));
    AppendLine(lines, Concat(atStart, "TQM_START_MON(", id.name, ") PRIO = -1"));
    AppendLine(lines, Concat("TRIGGER WHEN DISTANCE=1 DELAY=0 DO TQM_SWAP_VALUES(", id.name, ") PRIO = -1"));
    return lines;
}

bool Declare(CodegenState& state, std::string_view fileName, const TorqueMonId& id, std::string_view value,
             const Message& refused) {
    const auto declaration = "DECL TQM_TQDAT_T " + id.name;
    if (DeclareInDataList(*state.Client, fileName, Concat(declaration, '=', value))) {
        WriteLastTqm(state, fileName);
        return true;
    }
    Notify(state, refused, declaration);
    return false;
}

/// Declares the data set of a line that has none yet, or overwrites the one that it has.
bool WriteTqmDataDecl(CodegenState& state, std::string_view source, const TorqueMonId& id) {
    const auto& form = *state.CurrentIlf;
    const auto original = state.Client->GetVar(source);
    if (!original) {
        Notify(state, kSourceNotFound, source);
        return false;
    }
    const auto value = MergeStructValue(state, *original, Concat("{ID ", id.number, '}'));
    if (!value) return false;
    if (form.TorqueMonID.empty()) return Declare(state, form.FileName(), id, *value, kNotDeclared);

    const auto path = Concat(state.Tools->GetModulePath(form.FileName()), '/', id.name);
    if (SetDataListValue(*state.Client, path, *value)) return true;
    Notify(state, kNotSet, Concat(form.FileName(), '/', id.name));
    return false;
}

bool IsMonitored(const ModelState& state, std::string_view list) {
    const auto* detection = FindParam(state, list, "TQ_STATE");
    return detection != nullptr && detection->GetValue() == "TRUE";
}

/// The controller's defaults with the number of the data set, or none when they cannot be read or hold no number.
std::optional<std::string> TorqueDefaults(CodegenState& state, int number, const Message& noDefault) {
    const auto defaults = state.Client->GetVar(kDefaultDataSet);
    if (!defaults) Notify(state, noDefault, kDefaultDataSet);
    const auto parsed = defaults ? ParseStruct(state, *defaults) : nullptr;
    const auto oldId = parsed ? parsed->GetMember("ID") : std::nullopt;
    if (!oldId) return std::nullopt;
    return ReplaceAll(*defaults, "ID " + *oldId, Concat("ID ", number));
}

/// Declares a copy of the controller's defaults for a motion that has no data set yet. Sets a status if it cannot.
void WriteTqmDefaultDecl(CodegenState& state, std::string_view fileName, const TorqueMonId& id,
                         const Message& noDefault) {
    if (state.Failed() || !state.CurrentIlf->TorqueMonID.empty()) return;
    const auto value = TorqueDefaults(state, id.number, noDefault);
    if (!value || !Declare(state, fileName, id, *value, kCopyNotDeclared)) SetLastError(state, Status::Failed);
}

/// A motion whose point asks for monitoring, and whose lines come from the current form.
bool IsMonitoredMotion(CodegenState& state) {
    const auto& form = *state.CurrentIlf;
    return FindFramePoint(form) != nullptr && form.ParentVar != "SPL_CP" && IsMonitored(state, "FDAT");
}

std::string WithoutMonitoring(CodegenState& state, std::string_view foldText) {
    ShowMessage(state, kFoldNotQualified, "TorqueMonitoringInsertLines");
    if (const auto* point = FindFramePoint(*state.CurrentIlf)) {
        state.Client->SetVar(point->DataName() + ".TQ_STATE", "FALSE");
    }
    // As the fold line shows it: tidied with the rest of the display, so that a run of blanks there is one.
    const auto label = CInlineForm::FormatDisplay(" " + TorqueMonLabel(state));
    std::string text(foldText);
    const auto at = foldText.substr(0, foldText.find('\r')).find(label);
    if (at != std::string_view::npos) text.erase(at, label.size());
    // The first line always ends, even when nothing follows it.
    if (foldText.find('\r') == std::string_view::npos) text += '\r';
    return text;
}

}  // namespace

void WriteTorqueLimits(CodegenState& state, Fold& fold) {
    std::vector<std::string> limits;
    for (int axis = 1; axis <= kRobotAxes; ++axis) limits.push_back(GetParamExpression(state, Concat("TQ_AX", axis)));
    fold.Line("SET_TQ_VALUES (", Join(limits, ","), ")");
}

void WriteTorqueDefaults(CodegenState& /*state*/, Fold& fold) {
    fold.Line("SET_TQ_VALUES ( )");
}

void WriteCollisionDetection(CodegenState& state, Fold& fold) {
    const auto id = ChooseDataSet(state, fold.fileName);
    if (state.Failed()) return;
    // What a data set has learnt is kept until the detection is switched off. A paste switches nothing off, and the
    // data set that it finds under its name is another line's.
    const bool keepValues = !fold.form.TorqueMonID.empty() && (fold["CD_ONOFF"] != "OFF" || state.IsPasting());
    const auto source =
        keepValues ? Concat(state.Tools->GetModulePath(fold.fileName), '/', id.name) : std::string(kDefaultDataSet);
    if (!WriteTqmDataDecl(state, source, id)) {
        SetLastError(state, Status::Failed);
        return;
    }
    fold.form.Get("CD_USED_ID").SetValue(id.name);
    fold.header = ReplaceAll(fold.Header(fold.form.GetDisplay()), "= ", "=");
    if (id.number > 0 && fold["CD_ONOFF"] == "ON") fold.lines = MonitoringLines(id, fold["DLY_ONOFF"] == "ON");
}

void WriteSegmentMonitoring(CodegenState& state, Fold& fold) {
    if (!IsMonitored(state, "FSPL")) return;
    const auto id = ChooseDataSet(state, fold.form.FileName());
    fold.Line("TRIGGER WHEN PATH=0 ONSTART DELAY=0 DO TQM_MON_ON(", id.name, ") PRIO=-1");
    fold.Line("TRIGGER WHEN PATH=0 DELAY=0 DO TQM_MON_OFF(", id.name, ") PRIO=-1");
    WriteTqmDefaultDecl(state, fold.form.FileName(), id, kNoDefaultForSegment);
}

std::string WriteTqmTriggerLines(CodegenState& state, std::string_view fileName) {
    std::string lines;
    Guarded(state, [&] {
        const auto& form = *state.CurrentIlf;
        if (!IsMonitoredMotion(state)) return;
        const auto id = ChooseDataSet(state, fileName);
        if (id.number <= 0) return;
        lines = MonitoringLines(id, /*delayed=*/form.Has("CONT") && !form.ValueOf("CONT").empty());
        WriteTqmDefaultDecl(state, fileName, id, kNoDefaultForMotion);
    });
    return state.Failed() ? "" : lines;
}

bool CanDeclareTorqueDataSet(CodegenState& state) {
    bool can = true;
    Guarded(state, [&] {
        if (!state.CurrentIlf->TorqueMonID.empty() || !IsMonitoredMotion(state)) return;
        can = TorqueDefaults(state, 0, kNoDefaultForMotion).has_value();
    });
    return can && !state.Failed();
}

std::string CheckCollDetectFold(CodegenState& state, std::string_view foldText, std::string_view monitoringLines) {
    std::size_t end = 0;
    for (const auto line : Split(foldText, "\r")) {
        end += line.size() + 1;
        if (!MatchesWildcard(ToUpper(Trim(line)), "QRN*(*P_PARAMS*)*")) continue;
        return Concat(foldText.substr(0, end - 1), '\r', monitoringLines,
                      foldText.substr(std::min(end, foldText.size())));
    }
    return WithoutMonitoring(state, foldText);
}

}  // namespace deravidedoz
