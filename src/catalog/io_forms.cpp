/*
 * Builds the input and output instructions as inline forms and files them in the catalogue. The
 * output forms share one head, made by NewOutputForm, to which small helpers append the fields in
 * which they differ before DefineOutput files the result. Before the signal number fields are
 * built, the stored maximum is brought into line with the controller. After an edit, ResetIoIlf
 * closes the name fields again, and RefuseListEntry ends in that same reset.
 */
#include "catalog/io_forms.h"

#include <utility>

#include "catalog/condition_forms.h"
#include "catalog/definitions.h"
#include "model/services.h"

namespace deravidedoz {
namespace {

constexpr Message kListboxEntryNotAvailable{"ListboxEntryNotAvailable", 31, kApplication};
constexpr std::int16_t kProgramsAndSubroutines = file_type::kProgram | file_type::kSubroutine;

/// A stored maximum that is one of the standard sizes follows the controller. Any other is the user's own limit.
void FollowControllerSize(CatalogState& state, std::string_view key) {
    const auto size = Concat(state.Io.NumOut);
    const auto stored = ReadSetting(state, key, "Max", size);
    // With 4096 outputs, a stored "1024" becomes "4096", while a stored "500" stays. Sizes are
    // compared as text, so only these exact spellings count.
    if (stored != size && IsOneOf(stored, "1024", "2048", "3072", "4096")) WriteSetting(state, key, "Max", size);
}

void AddSignalNumber(const CatalogState& state, CInlineForm& form, std::string_view shortcut, std::string_view key) {
    form.AddNumber(
        1,
        {.min = 1, .max = state.Io.NumOut, .step = 1, .shortcut = shortcut, .key = key, .cbf = callback::kFormChanged});
}

// The order of these calls fixes the order of the fields: title, number, name, state. Callers
// append whatever follows. The name field starts closed for typing, which is the state ResetIoIlf
// returns it to.
std::shared_ptr<CInlineForm> NewOutputForm(CatalogState& state, std::string_view title, bool atPoint = false) {
    auto form = NewForm(state);
    form->AddStatic(title);
    AddSignalNumber(state, *form, "OUT#", "OUT_NO");
    form->AddFree("", {.key = "OUT_NAME", .enableASCII = false});
    if (atPoint) form->AddStatic("AT POINT");
    form->AddStatic(" State=");
    form->AddList(FillListTrueFalse(CListField(state)), {.pos = 1, .shortcut = "State", .key = "OUT_STATE"});
    return form;
}

void AddContinue(CatalogState& state, CInlineForm& form) {
    // Positions count from 1, so 2 preselects CONT here, whereas WAIT FOR starts on the empty
    // entry.
    form.AddList(FillListCont(CListField(state)), {.pos = 2, .shortcut = "Cont", .key = "OUT_CONT"});
}

void AddPulseTime(CInlineForm& form) {
    form.AddStatic(" Time=");
    form.AddFloat(0.1, {.min = 0.1, .max = 3.0, .step = 0.1, .shortcut = "Time", .key = "OUT_TM_NEW_PLS"});
    form.AddStatic("sec");
}

// The list starts on START, which takes no distance, so the equals sign, the path and its unit
// start hidden. The list carries the form-changed flag because the choice of PATH is what gives
// them a meaning.
void AddSwitchingPoint(CatalogState& state, CInlineForm& form) {
    CListField points(state);
    points.AddItem("0", "START");
    points.AddItem("1", "END");
    points.AddItem("2", "PATH");

    form.AddStatic(" at", {.key = "OUT_IS_AT"});
    form.AddList(std::move(points), {.pos = 1, .shortcut = "Point", .key = "OUT_POINT", .cbf = callback::kFormChanged});
    form.AddStatic("=", {.access = PRM_DEF::Hidden, .key = "OUT_IS_EQUAL"});
    form.AddNumber(
        0, {.min = -2000, .max = 2000, .step = 1, .shortcut = "PATH", .access = PRM_DEF::Hidden, .key = "OUT_PATH"});
    form.AddStatic("mm", {.access = PRM_DEF::Hidden, .key = "OUT_MM"});
    form.AddStatic(" Delay=");
    form.AddNumber(0, {.min = -1000, .max = 1000, .step = 1, .shortcut = "Dly", .key = "OUT_TM_DELAY"});
    form.AddStatic("ms");
}

// Without an explicit argument the instruction is limited to programs. OUTX and PULSE pass both
// file types.
void DefineOutput(CatalogState& state, std::shared_ptr<CInlineForm> form, std::string_view variant,
                  std::string_view skb, std::int16_t fileTypes = file_type::kProgram) {
    DefineForm(
        state, std::move(form),
        {.group = kIoGroup, .keyword = "OUT", .variant = variant, .skb = skb, .defField = 2, .fileTypes = fileTypes});
}

}  // namespace

void InitIlfOut(CatalogState& state) {
    // Once is enough for the five forms, because their number fields share the key OUT_NO.
    FollowControllerSize(state, "OUT_NO");

    const auto out = NewOutputForm(state, "OUT");
    AddContinue(state, *out);
    DefineOutput(state, out, "OUTX", "OUTX_SKB", kProgramsAndSubroutines);

    const auto outAtPoint = NewOutputForm(state, "OUT", /*atPoint=*/true);
    AddContinue(state, *outAtPoint);
    DefineOutput(state, outAtPoint, "OUT_C", "OUTX_SKB");

    const auto pulse = NewOutputForm(state, "PULSE");
    AddContinue(state, *pulse);
    AddPulseTime(*pulse);
    DefineOutput(state, pulse, "PULSE", "PULSE_SKB", kProgramsAndSubroutines);

    const auto synOut = NewOutputForm(state, "SYN OUT");
    AddSwitchingPoint(state, *synOut);
    DefineOutput(state, synOut, "SYNOUT", "SYNOUT_SKB");

    const auto synPulse = NewOutputForm(state, "SYN PULSE");
    AddPulseTime(*synPulse);
    AddSwitchingPoint(state, *synPulse);
    DefineOutput(state, synPulse, "SYNPULSE", "SYNPULSE_SKB");
}

void InitIlfWaitForIn(CatalogState& state) {
    FollowControllerSize(state, "IN_NO");
    // One form serves both directions: the list value 0 or 1 tells which, and the number, name and
    // state fields stay the same.
    CListField direction(state);
    direction.AddItem("0", "WAIT FOR IN");
    direction.AddItem("1", "WAIT FOR OUT");

    const auto form = NewForm(state);
    form->AddList(std::move(direction),
                  {.pos = 1, .shortcut = "InOut", .key = "IN_OUT", .cbf = callback::kFormChanged});
    AddSignalNumber(state, *form, "No#", "IN_NO");
    form->AddFree("", {.key = "IN_NAME", .enableASCII = false});
    form->AddList(FillListTrueFalse(CListField(state)), {.pos = 1, .shortcut = "State", .key = "IN_STATE"});
    form->AddList(FillListCont(CListField(state)), {.pos = 1, .shortcut = "Cont", .key = "IN_CONT"});
    DefineForm(state, form, {.group = kIoGroup, .keyword = "WAIT_FOR", .skb = "WAIT_FOR_DI_SKB", .defField = 2});
}

void InitIlfIbusMap(CatalogState& state) {
    CListField segments(state);
    for (int segment = 1; segment <= kIbusSegments; ++segment) {
        // The value is the bare number while text and key carry the prefix: segment 3 has the
        // value "3" and is shown as "SEGMENT_3".
        const auto name = Concat("SEGMENT_", segment);
        segments.Add({.Value = Concat(segment), .Disp = name, .KEY = name});
    }

    const auto form = NewForm(state);
    form->AddStatic("IBUS ");
    form->AddList(FillListOnOffSym(CListField(state)),
                  {.pos = 1, .shortcut = "CMD", .key = "MAP_CMD", .cbf = callback::kFormChanged});
    form->AddList(std::move(segments), {.pos = 1, .shortcut = "SEGMENT", .key = "MAP_NO"});
    DefineForm(state, form,
               {.group = kIoGroup, .keyword = "IBUS", .variant = "MAP", .skb = "IBUS_MAP_SKB", .defField = 2});
}

void InitIlfPathTrigger(CatalogState& state) {
    const auto form = NewForm(state);
    form->AddStatic("TRIGGER WHEN PATH=");
    form->AddFloat(0.0,
                   {.min = -1000.0, .max = 1000.0, .step = 0.5, .format = "", .shortcut = "PATH", .key = "TRIG_PATH"});
    form->AddStatic(" DELAY=");
    form->AddNumber(0, {.min = -1000, .max = 1000, .step = 1, .shortcut = "DLY", .key = "TRIG_DLY"});
    form->AddStatic(" DO");
    form->AddFree("", {.shortcut = "OP", .key = "TRIG_VAR"});
    // Filed under PATH_TRIGGER, not under its keyword, and given a place inside a spline.
    DefineForm(state, form,
               {.group = kIoGroup,
                .keyword = "TRIGGER",
                .variant = "PATH_TRIGGER",
                .skb = kSimpleSkb,
                .defField = 2,
                .placement = Placement::InSpline});
}

void ResetIoIlf(CatalogState& state) {
    // All of them, since the operator may have opened a name and then switched to another instruction.
    for (const auto& form : state.IlfCatalog) {
        if (form->GroupName != kIoGroup) continue;
        for (const auto* key : {"OUT_NAME", "IN_NAME"}) {
            // Forms of the group without such a field, for example the IBUS form, are passed over.
            if (auto* name = form->FieldByKey(key)) name->EnableASCII = false;
        }
    }
    // The condition form is built anew only if it is the current one; with no current form there
    // is nothing to rebuild.
    if (state.CurrentIlf && state.CurrentIlf->Keyword == kConditionKeyword) InitIlfEwf(state);
}

void RefuseListEntry(CatalogState& state, std::string_view value) {
    Notify(state, kListboxEntryNotAvailable, value);
    // The refusal is left in the last error, since the function itself returns nothing.
    SetLastError(state, Status::Refused);
    ResetIoIlf(state);
}

}  // namespace deravidedoz
