/*
 * Turns the filled-in forms for digital and analog outputs, pulses, signal waits and bus segments
 * into statements of the robot language, added to the fold that is passed in. The writers for
 * named signals first store the name the operator typed, under the key that SignalKey builds, and
 * then write the statement, in some cases behind a continue line. The synchronised ones put a
 * shared trigger clause in front of the action.
 */
#include "codegen/outputs.h"

namespace deravidedoz {
namespace {

// Only "0" selects an input; any other value, a blank one included, counts as an output.
bool WaitsForInput(const CInlineForm& form) {
    return Trim(form.ValueOf("IN_OUT")) == "0";
}

/// A name that the operator could type becomes the signal's long text.
void StoreSignalName(ModelState& state, const CInlineForm& form) {
    auto& name = Require(SignalNameField(form));
    // The flag is cleared once the name is stored, so writing the same form again leaves the
    // configuration alone.
    if (!name.EnableASCII) return;
    state.Services.Config().SetConfigString(name.GetValue(), "IO", SignalKey(form));
    name.EnableASCII = false;
    // No name is what the line shows when it is opened again.
    if (name.GetValue().empty()) name.Access = PRM_DEF::Hidden;
}

void WriteContinue(Fold& fold, std::string_view key) {
    if (!IsBlank(fold[key])) fold.Line(fold[key]);
}

std::string Trigger(const Fold& fold) {
    // "2" selects a place on the path; any other value is itself the distance. OUT_POINT "0" with
    // delay "50" gives "TRIGGER WHEN DISTANCE=0 DELAY=50 DO ".
    const auto place = Trim(fold["OUT_POINT"]) == "2" ? "PATH=" + fold["OUT_PATH"] : "DISTANCE=" + fold["OUT_POINT"];
    return Concat("TRIGGER WHEN ", place, " DELAY=", fold["OUT_TM_DELAY"], " DO ");
}

std::string FormatDecimalPoint(const std::string& number) {
    return Contains(number, ".") ? number : number + ".0";
}

}  // namespace

std::string SignalKey(const CInlineForm& form) {
    if (form.Keyword == "OUT") return "OUT_" + form.ValueOf("OUT_NO");
    // A wait on output 5 gives "OUT_5", the key that an OUT form for output 5 uses, so both share
    // one long text.
    return (WaitsForInput(form) ? "IN_" : "OUT_") + form.ValueOf("IN_NO");
}

CField* SignalNameField(const CInlineForm& form) {
    return form.FieldByKey(form.Keyword == "OUT" ? "OUT_NAME" : "IN_NAME");
}

void WriteOut(CodegenState& state, Fold& fold) {
    StoreSignalName(state, fold.form);
    WriteContinue(fold, "OUT_CONT");
    fold.Line("$OUT[", fold["OUT_NO"], "]=", fold["OUT_STATE"]);
}

void WriteOutAtPoint(CodegenState& state, Fold& fold) {
    StoreSignalName(state, fold.form);
    fold.Line("$OUT_C[", fold["OUT_NO"], "]=", fold["OUT_STATE"]);
}

void WritePulse(CodegenState& state, Fold& fold) {
    StoreSignalName(state, fold.form);
    WriteContinue(fold, "OUT_CONT");
    fold.Line("PULSE($OUT[", fold["OUT_NO"], "], ", fold["OUT_STATE"], ",", fold["OUT_TM_NEW_PLS"], ")");
}

void WriteSynOut(CodegenState& state, Fold& fold) {
    StoreSignalName(state, fold.form);
    fold.Line(Trigger(fold), "$OUT[", fold["OUT_NO"], "]=", fold["OUT_STATE"]);
}

void WriteSynPulse(CodegenState& state, Fold& fold) {
    StoreSignalName(state, fold.form);
    fold.Line(Trigger(fold), "PULSE($OUT[", fold["OUT_NO"], "],", fold["OUT_STATE"], ",", fold["OUT_TM_NEW_PLS"], ")");
}

void WriteStaticAnout(CodegenState& /*state*/, Fold& fold) {
    constexpr std::string_view kChannelPrefix = "CHANNEL_";
    const auto channel = fold["ANA_CHAN"];
    // A shorter text would make substr throw std::out_of_range; this failure names the channel
    // instead.
    if (channel.size() < kChannelPrefix.size()) throw Failure("no channel: " + channel);
    fold.Line("$ANOUT[", channel.substr(kChannelPrefix.size()), "]=", fold["ANA_VALUE"]);
}

void WriteDynamicAnout(CodegenState& /*state*/, Fold& fold) {
    if (fold["ANA_ONOFF"] != "ON") {
        fold.Line("ANOUT ", fold["ANA_ONOFF"], ' ', fold["ANA_CHAN"]);
        return;
    }
    const auto offset = FormatDecimalPoint(fold["ANA_OFFSET"]);
    // A negative offset brings its own sign: "-2" is written as "-2.0", while "0.5" becomes
    // "+0.5".
    fold.Line("ANOUT ON ", fold["ANA_CHAN"], '=', FormatDecimalPoint(fold["ANA_FACTOR"]), '*', fold["ANA_VAR"],
              Contains(offset, "-") ? "" : "+", offset, " DELAY=", fold["ANA_DELAY"]);
}

void WriteWaitFor(CodegenState& state, Fold& fold) {
    StoreSignalName(state, fold.form);
    WriteContinue(fold, "IN_CONT");
    fold.Line(WaitsForInput(fold.form) ? "WAIT FOR $IN[" : "WAIT FOR $OUT[", GetParamExpression(state, "IN_NO"),
              "]==", GetParamExpression(state, "IN_STATE"));
}

void WriteIbusMap(CodegenState& state, Fold& fold) {
    if (GetParamExpression(state, "MAP_CMD") == "#ON") {
        fold.Line("$IBUS_ON=IBUS_SEGMENT[", GetParamExpression(state, "MAP_NO"), "]");
        fold.Line("$IBUS_OFF=0");
    } else {
        // The segment must be copied before the next line clears $IBUS_ON, or $IBUS_OFF would
        // receive 0.
        fold.Line("$IBUS_OFF=$IBUS_ON");
        fold.Line("$IBUS_ON=0");
    }
}

}  // namespace deravidedoz
