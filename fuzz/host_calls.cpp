// A host that keeps to no order and passes anything. Each line of the input is one of the steps below, or else a
// command of the panel, which answers dialogs, arms faults and changes the controller behind the package's back.

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>

#include "host/package.h"
#include "panel/listing.h"
#include "rig.h"
#include "standin/lines.h"
#include "target.h"

namespace deravidedoz::fuzz {
namespace {

using panel::Arguments;

// Two parties work on one cell. The steps drive the package directly, while the panel is built
// without a package and serves the other lines. The cell is declared first because the panel and
// the package are built on it, and members are destroyed in reverse order, so it outlives both.
struct Host {
    FullCell cell;
    SilentPanel panel{cell, NoPackage};
    std::unique_ptr<Package> package{CreateDeravidedozPackage(&cell)};

    // What the calls are about, and what earlier ones have answered.
    panel::Instruction is;
    std::string file{FullCell::kProgram};
    // Copied from the member above, so the two must stay in this order. Later "File" and "Source"
    // change them separately, and the package can be told two different files.
    std::string sourceFile = file;
    // May hold any 16-bit number, even one that is no line of the program. Code that uses it on
    // the text has to clamp it first.
    std::int16_t line = 1;
    std::int16_t editMode = edit_mode::kEditable;
    std::string handle;
    std::string fold;
    // Null until "Changes" has run, so a "Block" before that hands the package a null pointer.
    std::shared_ptr<BlockChange> changes;

    // Take clears this before each step and checks it afterwards. Steps that make no call with
    // flags leave it at kNone and pass.
    std::int32_t flags = 0;
    // Takes texts that no step looks at. It is not cleared between calls, so the package can find
    // an old text in it.
    std::string unread;
};

// The bounds are the ends of the 16-bit type, so that -32768 and 32767 can reach the package and
// the cast changes nothing.
std::int16_t Short(Arguments& args) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(args.Integer("a number", Limits::min(), Limits::max()));
}

void New(Host& h, Arguments& args) {
    // The elements of a braced list are evaluated from left to right. The two words are thus taken
    // before Text takes its share, and the third element, the revision, stays empty.
    h.is = {std::string(args.OptionalWord()), std::string(args.OptionalWord()), "", std::string(args.Text())};
}

/// The calls are about what stands on this line of the program.
void At(Host& h, Arguments& args) {
    // Built anew each time, because earlier steps may have changed the program.
    const panel::Listing listing(h.cell, h.cell.Text());
    const auto occurrence = listing.InstructionAt(args.Integer("a line", 1, listing.LineCount()));
    h.is = occurrence.instruction;
    // The line where the instruction begins, which need not be the line that was asked for.
    h.line = static_cast<std::int16_t>(occurrence.span.begin.line);
    h.editMode = occurrence.editMode;
    // "Write", "Code", "Changes" and "Block" go on with this text.
    h.fold = listing.Text(occurrence.span);
}

void PutIn(Host& h, std::string_view lines) {
    const panel::Listing listing(h.cell, h.cell.Text());
    // The line can be anything by now. In a program of 20 lines, -5 becomes 1 and 32767 becomes
    // 21, the place behind the last line.
    const auto place = listing.StartOf(std::clamp<int>(h.line, 1, listing.LineCount() + 1));
    // The listing's text is only read. The insertion is made in a copy, which then becomes the
    // program of the cell.
    h.cell.Text(std::string(*listing.Text()).insert(place.offset, standin::WithLineFeeds(std::string(lines))));
}

void Toggle(Host& h, Arguments& args) {
    using standin::Conditions;
    constexpr std::array kKnobs{&Conditions::editInProgress,      &Conditions::hasModuleText,
                                &Conditions::touchUpUnrestricted, &Conditions::touchUpRightLimited,
                                &Conditions::touchUpRefused,      &Conditions::dialogsRefused};
    // The remainder makes every number from 0 up pick a knob. With six of them, 8 gives index 2,
    // touchUpUnrestricted.
    bool& knob = h.cell.Knobs().*kKnobs[args.Number("a knob") % kKnobs.size()];
    knob = !knob;
}

/// The dialogs and the recorded changes stay with the host.
void Recreate(Host& h, Arguments& /*args*/) {
    // The new package is made while the old one still exists, and the old one is deleted only by
    // the reset. If the factory answers null, the old one stays in use.
    if (auto* next = CreateDeravidedozPackage(&h.cell)) h.package.reset(next);
}

void IsAllowed(Host& h, Arguments& args) {
    h.package->IXVP_IsAllowed(h.flags, h.is.params, h.sourceFile, h.file, h.line, h.editMode, h.is.command,
                              h.is.variant, h.is.revision, Short(args));
}

// "Open" passes the parameters of the current instruction and "Refresh" an empty text. All else is
// the same for both.
void GetForm(Host& h, std::string_view params) {
    h.package->IXVP_GetInlineForm(h.unread, h.flags, params, h.file, h.line, h.editMode, h.is.command, h.is.variant,
                                  h.is.revision);
}

void Change(Host& h, Arguments& args) {
    h.package->IXVP_ChangedInlineForm(h.flags, args.Text(), h.file, h.line, h.is.command, h.is.variant, h.is.revision);
}

void SetChildParams(Host& h, Arguments& args) {
    h.package->IXVP_SetChildParams(h.flags, args.Text(), h.file, h.line, h.is.command, h.is.variant, h.is.revision);
}

void PressKey(Host& h, Arguments& args) {
    // Read into a variable of its own, because the order in which the arguments of a call are
    // evaluated is not fixed, and Text could otherwise run before the number is taken.
    const auto procedure = Short(args);
    h.package->IXVP_ModulProc(h.flags, procedure, args.Text());
}

void GetPointName(Host& h, Arguments& args) {
    FrameTriple frames;
    h.package->IXVP_GetPointName(h.unread, h.is.params, Short(args), h.file, h.line, h.is.command, h.is.variant,
                                 h.is.revision, frames.tool, frames.base, frames.ipoMode);
}

void TouchedUp(Host& h, Arguments& args) {
    // The braces fix the order here, so the number is read before the text without a variable.
    h.package->ITouchUp_AnswerObject({true, Short(args), std::string(args.Text())});
}

void Accept(Host& h, Arguments& args) {
    h.package->IXVP_Accept(h.flags, h.is.params, h.file, h.line, h.is.command, h.is.variant, h.is.revision,
                           Short(args));
}

void GetCode(Host& h, Arguments& args) {
    h.package->IXVP_GetYELNCode(h.fold, h.file, h.unread, h.flags, Short(args));
    // The fold may still hold text from "At" or from an earlier call, so a failed call has to
    // leave it empty and not merely untouched.
    Require(h.flags != callback::kFailed || h.fold.empty());
}

void ChangeBlock(Host& h, Arguments& args) {
    h.package->IBlockChangeHelper2_ChangeMOXBlock(h.changes, h.fold, args.Text());
}

void AnswerDialog(Host& h, Arguments& args) {
    // Taken first for the same reason as in PressKey: "Dialog 3 6" has to mean handle 3 and answer
    // 6, never the reverse.
    const auto handle = Short(args);
    h.package->IXVP_DialogAnswer(h.flags, handle, Short(args));
}

/// Every status that the host may be told.
void ReadStatus(Host& h, Arguments& /*args*/) {
    constexpr std::array kStatuses{Status::Ok,
                                   Status::UnknownVariant,
                                   Status::UnknownCommand,
                                   Status::MalformedEntry,
                                   Status::NoCurrentForm,
                                   Status::Failed,
                                   Status::UnknownHandle,
                                   Status::SecondPointPending,
                                   Status::FirstPointPending,
                                   Status::PointOrFrameCondition,
                                   Status::NotCalibrated,
                                   Status::Refused};
    // A number outside the list counts 0 and stops the run. A status that the package may newly
    // report has to be added above.
    Require(std::ranges::count(kStatuses, Status{h.package->IXVP_LastError()}) == 1);
}

// The functions are plain pointers, so a lambda in the table must not capture anything. What a
// step needs comes from the host and the arguments.
struct Step {
    std::string_view name;
    void (*take)(Host&, Arguments&);
    bool mayFail = false;  ///< the interface lets it throw `Failure`
};

// Looked up by name, and a name found here hides a panel command of the same name. "Init" alone
// passes the cell's client, and "Init" with anything behind it passes null.
constexpr auto kSteps = std::to_array<Step>({
    {"New", New},
    {"At", At},
    {"Line", [](Host& h, Arguments& args) { h.line = Short(args); }},
    {"EditMode", [](Host& h, Arguments& args) { h.editMode = Short(args); }},
    {"File", [](Host& h, Arguments& args) { h.file = args.Text(); }},
    {"Source", [](Host& h, Arguments& args) { h.sourceFile = args.Text(); }},
    {"Handle", [](Host& h, Arguments& args) { h.handle = args.Text(); }},
    {"Fold", [](Host& h, Arguments& args) { h.fold = args.Text(); }},
    {"Type", [](Host& h, Arguments& args) { PutIn(h, Concat(args.Text(), '\n')); }},
    {"Write", [](Host& h, Arguments&) { PutIn(h, h.fold); }},
    {"Toggle", Toggle},
    {"Computed", [](Host& h, Arguments& args) { h.cell.Knobs().runtimeValues.emplace_back(args.Text()); }},
    {"Lack", [](Host& h, Arguments& args) { h.cell.RemoveGlobal(args.Text()); }},
    {"Units", [](Host& h, Arguments& args) { h.cell.PutFile(FullCell::kUnitFile, args.Text()); }},
    {"UserList",
     [](Host& h, Arguments& args) { h.cell.PutFile(FullCell::kUserList, ReplaceAll(args.Text(), "|", "\n")); }},
    {"Recreate", Recreate},

    {"Init",
     [](Host& h, Arguments& args) { h.package->IXVP_InitMorvel(args.AtEnd() ? h.cell.Client() : nullptr, nullptr); },
     true},
    {"IsAllowed", IsAllowed},
    {"Open", [](Host& h, Arguments&) { GetForm(h, h.is.params); }},
    {"Refresh", [](Host& h, Arguments&) { GetForm(h, ""); }},
    {"Focus", [](Host& h, Arguments& args) { h.package->IXVP_InlineFormGotFocus(h.flags, Short(args)); }},
    {"Change", Change},
    {"Child", SetChildParams},
    {"List", [](Host& h, Arguments&) { h.package->IXVP_GetParamList(h.unread, h.handle); }},
    {"ChangeList", [](Host& h, Arguments& args) { h.package->IXVP_ChangedParamList(h.flags, args.Text(), h.handle); }},
    {"Bar", [](Host& h, Arguments&) { h.package->IXVP_GetSKB(h.unread, h.editMode); }},
    {"Key", PressKey},
    {"Point", GetPointName, true},
    {"TouchedUp", TouchedUp, true},
    {"Accept", Accept},
    {"Code", GetCode},
    {"Changes", [](Host& h, Arguments&) { h.package->IBlockChangeHelper2_GetChanges(h.fold, h.changes); }},
    {"Block", ChangeBlock},
    {"Cancel", [](Host& h, Arguments&) { h.package->IXVP_CancelInlineForm(); }, true},
    {"Dialog", AnswerDialog},
    {"UserLevel", [](Host& h, Arguments& args) { h.package->IXVP_UserLevel(Short(args)); }},
    {"Version", [](Host& h, Arguments&) { h.package->IXVP_Version(); }},
    {"Status", ReadStatus},
});

void Take(Host& host, std::string_view line) {
    Arguments args(line);
    // This takes the first word off the arguments, so a step sees only what follows its name.
    const auto* step = std::ranges::find(kSteps, args.OptionalWord(), &Step::name);
    if (step == kSteps.end()) {
        // The panel gets the whole line, with the word that was already taken from args. Its
        // answer is ignored, since a refusal is a normal outcome.
        host.panel.Execute(line);
        return;
    }
    host.flags = callback::kNone;
    try {
        // Flags below 128 pass in any mixture: 127 leaves 0 under the mask. 129 leaves 128 and 256
        // leaves 256, and both stop the run.
        step->take(host, args);
        // A failure answers flag 128 alone, and leaves a status behind.
        Require(host.flags == callback::kFailed || (host.flags & ~(callback::kFailed - 1)) == 0);
        // This holds in one direction only: a status may be set without the flag. It is read right
        // after the step, before another call can replace it.
        Require(host.flags != callback::kFailed || host.package->IXVP_LastError() != 0);
    } catch (const panel::ScriptError&) {
        // No call was made.
    } catch (const Failure&) {
        // A Failure from any other step leaves Run and so becomes a finding.
        if (!step->mayFail) throw;
    }
}

}  // namespace

void Run(std::string_view input) {
    // One host serves the whole input, so each line meets the state that the lines before it have
    // left.
    Host host;
    for (const auto line : Split(input, "\n")) Take(host, line);
}

}  // namespace deravidedoz::fuzz
