/*
 * Turns the current form into program text, either through the table of command writers or, for
 * the keywords TRIGGER, SPL_PARENT and SPLINE, through the spline functions. A writer fills the
 * fold; the text is then taken from it, and the last-used record and the data sets follow. Where
 * the text belongs inside a spline block but the insert position is before the fold, the result is
 * a line reference instead of text. A failure at any step discards the text, since the final check
 * looks at the status and not at what was written.
 */
#include "codegen/generator.h"

#include <algorithm>
#include <array>

#include "codegen/cooperation.h"
#include "codegen/fold.h"
#include "codegen/last_used.h"
#include "codegen/motions.h"
#include "codegen/outputs.h"
#include "codegen/simple.h"
#include "codegen/splines.h"
#include "codegen/torque.h"
#include "model/services.h"
#include "program/insert_position.h"
#include "waitcond/condition_text.h"

namespace deravidedoz {
namespace {

// Ties a form's variant to the function that fills its fold. Variants are matched exactly, and one
// without an entry ends in UnknownVariant.
struct Writer {
    std::string_view variant;
    void (*write)(CodegenState&, Fold&);
};

// Spelled with to_array: g++ 12 puts a deduced std::array that holds pointers into writable memory.
constexpr auto kWriters = std::to_array<Writer>({
    Writer{"PTP", WritePtp},
    Writer{"LIN", WritePathMotion},
    Writer{"CIRC", WritePathMotion},
    Writer{"PTP_WC", WritePtpWildcard},
    Writer{"OUTX", WriteOut},
    Writer{"OUT_C", WriteOutAtPoint},
    Writer{"PULSE", WritePulse},
    Writer{"SYNOUT", WriteSynOut},
    Writer{"SYNPULSE", WriteSynPulse},
    Writer{"ANOUT_STAT", WriteStaticAnout},
    Writer{"ANOUT_DYN", WriteDynamicAnout},
    Writer{"WAIT_FOR", WriteWaitFor},
    Writer{"MAP", WriteIbusMap},
    Writer{"WSENTER", WriteWsEnter},
    Writer{"WSEXIT", WriteWsExit},
    Writer{"PROGSYNC", WriteProgSync},
    Writer{"GEOLINK", WriteGeolink},
    Writer{"RM_START", WriteRemoteStart},
    Writer{"RM_WAIT", WriteRemoteWait},
    Writer{"CD_EXPERT", WriteCollisionDetection},
    Writer{"TQ_LIMITS", WriteTorqueLimits},
    Writer{"TQ_DEFAULT", WriteTorqueDefaults},
    Writer{"WAIT", WriteWaitTime},
    Writer{"NORMAL", WriteComment},
    Writer{"STAMP", WriteStampComment},
    Writer{"EXT", WriteQuarnExt},
    Writer{"INIT", WriteQuarnIni},
});

std::string_view ReadBackwardStart(const ModelState& state) {
    return EqualsIgnoreCase(Trim(ReadSetting(state, "BACKWARD", "Backward", "False")), "TRUE") ? "TRUE" : "FALSE";
}

GeneratedCode LineReference(CodegenState& state) {
    return {.search = GetLineReference(state), .flags = callback::kLineReference};
}

// With automatic sync names the record leaves out SYNC_PARAMS, so GEOLINK and PROGSYNC would have
// nothing new to record.
bool LeavesSuggestion(const CodegenState& state, const CInlineForm& form) {
    return form.Keyword == "MOVE" || (IsOneOf(form.Variante, "GEOLINK", "PROGSYNC") && !state.SyncAutoName);
}

GeneratedCode WriteCommand(CodegenState& state, Fold& fold) {
    if (CMoxModel::IsSpecifiedParentFold(state.HostFoldModule.get(), fold.form.LineNo, kSplineParentMarker)) {
        // Returns before any writer runs, so no data set or record is written for text that will
        // be asked for again.
        if (state.LineBeforeFold) return LineReference(state);
        fold.tag = fold_tag::kInSplineBlock;
    }
    if (fold.form.Variante == "EXT_WAIT_FOR") {
        const auto lines = WriteConditionCode(state);
        // This variant brings its own header and lines, so it bypasses Fold::Text and needs only
        // the closing line.
        return {.text = lines ? *lines + ";ENDFOLD" : ""};
    }
    const auto* writer = std::ranges::find(kWriters, fold.form.Variante, &Writer::variant);
    if (writer == kWriters.end()) {
        SetLastError(state, Status::UnknownVariant);
        return {};
    }
    writer->write(state, fold);
    // Taken after the writer has run, because the writer may have replaced the header, changed the
    // tag or trimmed fields.
    GeneratedCode code{.text = fold.Text()};

    if (LeavesSuggestion(state, fold.form)) WriteLastQuarn(state, fold.fileName);
    for (const auto& name : fold.form.Paramlists()) WriteDataSets(state, CatalogList(state, name));
    return code;
}

GeneratedCode WriteSplineBlockCode(CodegenState& state, Fold& fold) {
    // Runs ahead of the checks below, so the data sets are handled even when the result is only a
    // line reference.
    WriteSplineDataSets(state, fold);
    if (fold.form.Variante == "SPL_CP") return {.text = WriteSplineBlock(state, fold)};
    if (fold.form.Variante == "PATH_TRIGGER") return {.text = WritePathTrigger(fold)};
    if (!fold.form.IsSplineSegment()) {
        SetLastError(state, Status::UnknownVariant);
        return {};
    }
    if (state.LineBeforeFold) return LineReference(state);
    return {.text = WriteSplineSegment(state, fold)};
}

}  // namespace

GeneratedCode WriteIlfCode(CodegenState& state, std::string_view fileName) {
    Fold fold{.form = *state.CurrentIlf, .fileName = fileName};
    const bool spline = IsOneOf(fold.form.Keyword, "TRIGGER", "SPL_PARENT", "SPLINE");
    // Read for every command, before anything is written: a settings store that fails is the host call's failure.
    if (!spline) fold.backwardStart = ReadBackwardStart(state);
    GeneratedCode code;
    Guarded(state, [&] { code = spline ? WriteSplineBlockCode(state, fold) : WriteCommand(state, fold); });
    // A status set late, such as by a data set that could not be written, still turns finished
    // text into a failure.
    return state.Failed() ? GeneratedCode{.flags = callback::kFailed} : code;
}

}  // namespace deravidedoz
