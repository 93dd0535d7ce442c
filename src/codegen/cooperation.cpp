/*
 * Turns the forms for workspaces, synchronisation and remote commands into program lines. Each
 * writer reads its values from the form through the fold and appends lines to that fold, which the
 * caller joins into text afterwards. A writer that trims a field does so before it sets the
 * header, because the header is built at once from what the form holds at that moment.
 * ResetAbsentPartners differs from the rest: it adds no line but sets variables through the
 * client.
 */
#include "codegen/cooperation.h"

#include "model/helpers.h"
#include "model/services.h"
#include "program/coop.h"

namespace deravidedoz {
namespace {

int NumberIn(ModelState& state, const Fold& fold, std::string_view key) {
    // Text that cannot be read as an integer counts as 0, so callers cannot tell it from an
    // entered 0.
    return state.Tools->TextToInteger(fold[key]).value_or(0);
}

void TrimField(Fold& fold, std::string_view key) {
    fold.form.Get(key).SetValue(std::string(Trim(fold[key])));
}

void SetUntidiedHeader(Fold& fold, std::string_view display) {
    // The tag becomes part of the header's metadata, so it has to be set before Header runs.
    fold.tag = fold_tag::kCommand;
    fold.header = fold.Header(display);
}

std::string GetBaseDisplayText(ModelState& state, const CInlineForm& form) {
    std::string display;
    for (const auto& field : form.Fields()) {
        if (!field->Enable()) continue;
        if (field->KEY == "BASE") {
            Append(display, " Base[", field->GetValue(), ']', FrameNameSuffix(state, "BASE", field->GetValue()));
        } else {
            Append(display, ' ', field->GetDisplay());
        }
    }
    return Displayed(display);
}

void WriteWorkspaceName(Fold& fold) {
    fold.Line("$WS_STATE[", fold["WS_NAME"], "].WS_NAME[] = \"", fold.form.Get("WS_NAME").GetDisplay(), '"');
}

void WriteSyncPoint(Fold& fold, std::string_view name) {
    fold.Line("QRN_PROGSYNC(#ProgSync,\"", name, "\")");
}

/// The data set must not wait for a controller that is not there.
void ResetAbsentPartners(ModelState& state, const CInlineForm& form) {
    const auto& dataSet = form.Get<CParamListField>("SYNC_LIST_PARAMS");
    // Starts at 2 because C1 stands for no partner here: the writers set it themselves in
    // YDAT_ACT.
    for (int partner = 2; partner <= kMaxControllers; ++partner) {
        if (dataSet.List().ParamByKey(Concat("SYNC_", partner)) != nullptr) continue;
        state.Client->SetVar(Concat(dataSet.DataName(), ".C", partner), "0");
    }
}

void WriteRemoteCommand(Fold& fold, std::string_view command) {
    const auto controller = fold["RM_CONTROL"];  // "R" and the index
    if (controller.empty()) throw Failure("no controller is chosen");
    // "R2" gives the index 2, so the command goes to the address in $COOP_JOV[2].
    fold.Line("QRN_REMOTECMD($COOP_JOV[", controller.substr(1), "].IP_ADDR[],\"", command, "\")");
}

}  // namespace

void WriteWsEnter(CodegenState& /*state*/, Fold& fold) {
    WriteWorkspaceName(fold);
    fold.Line("ENTERSPACE(", fold["WS_NAME"], IsBlank(fold["IN_CONT"]) ? ", 0)" : ", 1)");
}

void WriteWsExit(CodegenState& state, Fold& fold) {
    // A 0 here means every workspace, which has no single name to store, so EXITSPACE(0) stands
    // alone.
    const bool releaseAll = NumberIn(state, fold, "WS_NAME") == 0;
    if (!releaseAll) WriteWorkspaceName(fold);
    fold.Line("EXITSPACE(", fold["WS_NAME"], ')');
}

void WriteProgSync(CodegenState& state, Fold& fold) {
    TrimField(fold, "SYNC_STRING");
    SetUntidiedHeader(fold, fold.form.GetDisplay());
    fold.Line("YDAT_ACT=", fold.form.Get("SYNC_LIST_PARAMS").DataName());
    fold.Line("YDAT_ACT.C1=", NumberIn(state, fold, "NO_WAIT"));
    WriteSyncPoint(fold, fold["SYNC_STRING"]);
    ResetAbsentPartners(state, fold.form);
}

void WriteGeolink(CodegenState& state, Fold& fold) {
    // Copied before the trim: the two sync points use the name as entered, while the form keeps
    // the trimmed one.
    const auto untrimmedName = fold["SYNC_STRING"];
    TrimField(fold, "SYNC_STRING");
    SetUntidiedHeader(fold, GetBaseDisplayText(state, fold.form));
    fold.Line("YDAT_ACT=", fold.form.Get("SYNC_LIST_PARAMS").DataName());
    fold.Line("YDAT_ACT.C1=1");
    WriteSyncPoint(fold, "BEFORE_" + untrimmedName);
    if (fold["ROBOT"] == "SLAVE") {
        fold.Line("FDAT_ACT.BASE_NO=", NumberIn(state, fold, "BASE"));
        fold.Line("QRN(#FRAMES)");
        fold.Line("ACT_FILTER=$FILTER");
        fold.Line("$FILTER=0");
        // The filter is 0 just for this move of no length. ACT_FILTER holds the earlier value for
        // the line that puts it back.
        fold.Line("LIN_REL {X 0}");
        fold.Line("$FILTER=ACT_FILTER");
        ResetAbsentPartners(state, fold.form);
    }
    WriteSyncPoint(fold, "AFTER_" + untrimmedName);
}

void WriteRemoteStart(CodegenState& state, Fold& fold) {
    TrimField(fold, "RM_TASK");
    SetUntidiedHeader(fold, fold.form.GetDisplay());
    // The wait is written first, so that the task name is copied only after COOP_TASK has compared
    // equal to #IDLE.
    WriteRemoteWait(state, fold);
    WriteRemoteCommand(fold, Concat("bStrFctRet=STRCOPY(COOP_TASK[],~", fold["RM_TASK"], "~)"));
}

void WriteRemoteWait(CodegenState& /*state*/, Fold& fold) {
    WriteRemoteCommand(fold, "WAIT FOR STRCOMP(COOP_TASK[],~#IDLE~,#NOT_CASE_SENS)");
}

}  // namespace deravidedoz
