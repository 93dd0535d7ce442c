/*
 * Adjusts the current form to its own values, its file and the controller once those values are
 * in. ApplyFillRules picks the rules by the form's variant; they show, hide or reset fields, and
 * one may instead leave a failure in the state. Only without a failure does the signal's long text
 * follow, because that step may read the configuration and notify the operator. Order matters: the
 * access rules read field values such as OUT_POINT or MAP_CMD, so a form that is not yet filled
 * would get the wrong fields.
 */
#include "package/fill_rules.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "catalog/coop_forms.h"
#include "catalog/io_forms.h"
#include "codegen/outputs.h"
#include "model/param_entries.h"
#include "model/services.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

constexpr Message kNotAllowedFileType{"NotAllowedFileType", 30, kEditorModule};
constexpr Message kNoIbusSegment{"NoneIbusSegmentConfigured", 0, kApplication};
constexpr Message kLongTextRefused{"DatabaseCodeInvalid", 0, kApplication};

// A key that the form does not have is skipped, so a list may name fields that exist in only some
// of the forms it serves.
void ShowFields(const CInlineForm& form, bool shown, std::initializer_list<std::string_view> keys) {
    for (const auto key : keys) {
        if (auto* field = form.FieldByKey(key)) field->Access = ShownIf(shown);
    }
}

void SetOutPathFieldAccess(const PackageState& state, const CInlineForm& form) {
    const auto point = form.ValueOf("OUT_POINT");
    const bool onPath = point == "2";
    ShowFields(form, !onPath, {"OUT_IS_AT"});
    ShowFields(form, onPath, {"OUT_IS_EQUAL", "OUT_PATH", "OUT_MM"});
    // On a path either sign of the delay is accepted, and a stored line keeps the delay it was
    // written with. Only a new line at a point is corrected below.
    if (onPath || state.EditExistingLine) return;

    // Within the motion: after its start, or before its end.
    auto& delay = form.Get<CNumberField>("OUT_TM_DELAY");
    // Point "0" needs a delay of at least 0, any other point one of at most 0. With "0" a delay of
    // -20 becomes 20; with "1" a delay of 50 becomes -50.
    const bool outside = point == "0" ? delay.Value() < 0 : delay.Value() > 0;
    // Widened to 64 bits before the sign changes, since the lowest 32-bit number has no positive
    // counterpart in 32 bits.
    if (outside) delay.Value(Narrow<std::int32_t>(-std::int64_t{delay.Value()}));
}

/// A subroutine file runs without an advance run, so there is none to continue.
void SetContinueAccess(const CInlineForm& form, std::string_view fileName) {
    auto& cont = form.Get("OUT_CONT");
    cont.Access = ShownIf(!IsSubroutineFile(fileName));
    // Hiding alone would leave the earlier choice in the field, so the value is emptied too.
    if (IsSubroutineFile(fileName)) cont.SetValue("");
}

void SetAnoutFieldAccess(const CInlineForm& form) {
    ShowFields(form, form.ValueOf("ANA_ONOFF") != "OFF",
               {"ANA_STATIC1", "ANA_FACTOR", "ANA_STATIC2", "ANA_VAR", "ANA_STATIC3", "ANA_OFFSET", "ANA_OFFS_UNIT",
                "ANA_STATIC4", "ANA_DELAY", "ANA_DELAY_UNIT"});
}

/// With the detection off there is no line that names the data set, so the fold's own entry tells.
void RecoverTorqueMonId(PackageState& state, CInlineForm& form, std::string_view fileName) {
    // An ID that the fold's code has already given wins, and a new line has no data set to
    // recover.
    if (!form.TorqueMonID.empty() || !state.EditExistingLine) return;
    auto name = form.ValueOf("CD_USED_ID");
    // The name counts only if the file's own data list declares it; otherwise TorqueMonID stays
    // empty.
    if (state.Client->VarExists(Concat(state.Tools->GetModulePath(fileName), '/', name)) == VarState::InDataList) {
        form.TorqueMonID = std::move(name);
    }
}

void OfferIbusSegments(PackageState& state, const CInlineForm& form, std::string_view fileName,
                       std::string_view params) {
    auto& command = form.Get("MAP_CMD");
    auto& segments = form.Get<CListField>("MAP_NO");
    // Switching everything off needs no segment, so the controller is not asked at all in that
    // case.
    segments.Access = ShownIf(command.GetValue() != "#OFF");
    if (segments.Access == PRM_DEF::Hidden) return;

    const auto path = state.Tools->GetModulePath(fileName);
    for (int segment = 1; segment <= kIbusSegments; ++segment) {
        const auto configured = state.Client->GetVar(Concat(path, "/IBUS_SEGMENT[", segment, "]"));
        // An unreadable entry ends the fill with an exception. Treating it as unconfigured would
        // hide a segment that may well exist.
        if (!configured) throw Failure("a bus segment cannot be read");
        // The same number, counted from 1, indexes the controller's array and the list's entries.
        // Only a value above 0 makes the segment selectable.
        segments.Items.At(segment).Access = ShownIf(ToReal(*configured) > 0);
    }
    if (segments.Enable()) return;
    // A stored line would switch the bus off: it names a segment that is gone, as any other list value can be.
    if (!params.empty()) {
        // The refusal names the stored segment, or an empty text if the fold holds no value at
        // that position.
        RefuseListEntry(state, GetFoldParamValue(params, form.PositionOf("MAP_NO")).value_or(""));
        return;
    }
    // Reached only without stored parameters, so no line of the program changes its meaning. The
    // operator is told why the command has switched to off.
    command.SetValue("#OFF");
    segments.Access = PRM_DEF::Hidden;
    Notify(state, kNoIbusSegment);
}

void Stamp(PackageState& state, const CInlineForm& form) {
    auto& time = form.Get("COMMENT_TIME");
    // Only the first opening of a new line takes the current time. Later refreshes and stored
    // lines keep their stamp unless it is blank.
    const bool newLine = !state.EditExistingLine && !state.ModulProcActive;
    if (newLine || IsBlank(time.GetValue())) time.SetValue(StampTime(state));
}

// Answers nothing when the text cannot be read, is empty or merely repeats the signal, so the
// caller has one case for "no long text". For WAIT_FOR a text that fails the conversion also
// counts as none, after a message.
std::optional<std::string> ReadLongText(PackageState& state, const CInlineForm& form, const std::string& signal) {
    auto text = ReadConfigText(state, "IO", signal);
    if (!text) return std::nullopt;
    if (form.Keyword == "WAIT_FOR" && !state.Tools->ConvertLongText(*text)) {
        Notify(state, kLongTextRefused, signal);
        return std::nullopt;
    }
    // An operator who opened the name and typed none has given the signal no name.
    if (text->empty() || *text == signal) return std::nullopt;
    return text;
}

void FillIoLongTexts(PackageState& state, const CInlineForm& form) {
    auto* name = SignalNameField(form);
    if (name == nullptr) return;
    const auto signal = SignalKey(form);
    // Stores the signal for this variant and compares it with the previous one in a single step.
    // ForgetOperatorsEdits clears this memory, so a later edit does not mistake an old signal for
    // its own.
    const bool sameSignal = std::exchange(state.NamedSignals[form.Variante], signal) == signal;
    // The same signal during a refresh must not overwrite typed text with the configured one. A
    // changed signal falls through and gets its own text.
    if (name->EnableASCII && sameSignal) {
        name->Access = PRM_DEF::Shown;  // with what the operator has typed
        return;
    }
    const auto text = ReadLongText(state, form, signal);
    name->SetValue(text.value_or(""));
    // A field open for typing stays visible even without a text, or the operator could not enter
    // one.
    name->Access = ShownIf(text || name->EnableASCII);
}

}  // namespace

void ApplyFillRules(PackageState& state, std::string_view fileName, std::string_view params) {
    // The caller must have set a current form; there is no check for a missing one here.
    auto& form = *state.CurrentIlf;
    const auto& variant = form.Variante;
    if (IsOneOf(variant, "SYNOUT", "SYNPULSE")) SetOutPathFieldAccess(state, form);
    if (IsOneOf(variant, "OUTX", "PULSE")) SetContinueAccess(form, fileName);
    if (variant == "ANOUT_DYN") SetAnoutFieldAccess(form);
    if (variant == "CD_EXPERT") RecoverTorqueMonId(state, form, fileName);
    if (variant == "GEOLINK") SetGeolinkBaseAccess(state);
    if (variant == "STAMP") Stamp(state, form);
    if (variant == "MAP") OfferIbusSegments(state, form, fileName, params);
    if (state.Failed()) return;
    FillIoLongTexts(state, form);
}

std::string StampTime(ModelState& state) {
    // Keeps the last two digits: 2009 gives 0 and 9, so "09", and minute 7 gives "07". Day, month
    // and hour are written without padding.
    const auto twoDigits = [](int number) { return Concat(number / 10 % 10, number % 10); };
    const auto now = state.Services.Clock().Now();
    return Concat(now.day, '.', now.month, '.', twoDigits(now.year), ' ', now.hour, ':', twoDigits(now.minute));
}

bool IsSubroutineFile(std::string_view fileName) {
    // The last three characters after trimming decide, in any letter case, so "main.sub" counts.
    return EqualsIgnoreCase(Right(Trim(fileName), 3), "SUB");
}

void RefuseFileType(ModelState& state, std::string_view fileName) {
    Notify(state, kNotAllowedFileType, Concat("*.", Right(Trim(fileName), 3)));
}

}  // namespace deravidedoz
