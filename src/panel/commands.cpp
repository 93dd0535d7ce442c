#include "panel/commands.h"

#include <array>
#include <limits>
#include <string>

#include "text/strings.h"

namespace deravidedoz::panel {
namespace {

using Int16 = std::numeric_limits<std::int16_t>;

std::int32_t LineOrEnd(Arguments& args) {
    // kEnd is what "end" stands for, so it is kept out of the range that can be typed as a number.
    return args.Take("end") ? Editor::kEnd : args.Integer("a line number or \"end\"", 0, Editor::kEnd - 1);
}

void PrintForm(Workplace& work) {
    const auto* form = work.editor.Form();
    // A command can leave no form open behind it. That is no failure here: the editor's
    // description is printed instead.
    if (form == nullptr) return work.console.Print("handover ", work.editor.Description());
    auto line = Concat(form->Command(), ' ', form->Variant(), ':');
    // Numbers start at 1 and count all the fields in the order of the form. Two fields with the
    // values A and 50 are printed as " 1[A] 2[50]".
    for (int number = 0; const auto& field : form->Fields()) Append(line, ' ', ++number, '[', field.value, ']');
    work.console.Print("form ", line);
}

void PrintParams(Workplace& work) {
    const auto* form = work.editor.Form();
    if (form == nullptr || form->Params() == nullptr) throw Failure("no parameter list is open");
    std::vector<std::string> params;
    for (int number = 0; const auto& param : *form->Params()) {
        params.push_back(Concat(++number, ' ', param.name, '[', param.value, ']'));
    }
    work.console.Print("params: ", Join(params, ", "));
}

// Commands that need the text or the data list of a program call this first; Show relies on it
// before it dereferences the text.
void RequireProgram(const standin::StandIn& standIn) {
    if (!standIn.Text()) throw Failure("no program is open");
}

// Makes a table entry out of an editor action that takes no arguments. Anything left on the line
// is refused before the action runs.
template <void (Editor::*kAction)()>
void Plain(Workplace& work, Arguments& args) {
    args.End();
    (work.editor.*kAction)();
}

void Open(Workplace& work, Arguments& args) {
    const auto fileName = args.Word("a file name");
    args.End();
    work.editor.Open(fileName);
}

void Goto(Workplace& work, Arguments& args) {
    const auto line = LineOrEnd(args);
    args.End();
    work.editor.Goto(line);
}

void Find(Workplace& work, Arguments& args) {
    // Only one blank after the command is dropped, so further blanks are part of what is searched
    // for.
    work.editor.Find(args.Text());
}

void Insert(Workplace& work, Arguments& args) {
    const auto command = args.Word("the command of an instruction");
    const auto variant = args.OptionalWord();
    args.End();
    work.editor.Insert(command, variant);
    PrintForm(work);
}

void Edit(Workplace& work, Arguments& args) {
    Plain<&Editor::Edit>(work, args);
    PrintForm(work);
}

void Focus(Workplace& work, Arguments& args) {
    const auto field = args.Number("a field number");
    args.End();
    work.editor.WorkOnForm([&](OpenForm& form) { form.Focus(field); });
}

void Set(Workplace& work, Arguments& args) {
    const auto field = args.Number("a field number");
    // The value is the rest of the line as written, blanks included, which is why End is not
    // called. "set 3" and "set 3 " both give field 3 an empty value.
    work.editor.WorkOnForm([&](OpenForm& form) { form.Set(field, args.Text()); });
    PrintForm(work);
}

void Params(Workplace& work, Arguments& args) {
    const auto field = args.Number("a field number");
    args.End();
    work.editor.WorkOnForm([&](OpenForm& form) { form.OpenParams(field); });
    PrintParams(work);
}

void Param(Workplace& work, Arguments& args) {
    const auto param = args.Number("a parameter number");
    work.editor.WorkOnForm([&](OpenForm& form) { form.SetParam(param, args.Text()); });
    PrintParams(work);
}

void Key(Workplace& work, Arguments& args) {
    // The limits make the cast lossless: 40000 is refused instead of turning into a negative
    // number. Whether a procedure has that number is not checked here.
    const auto procedure = static_cast<std::int16_t>(args.Integer("a procedure number", Int16::min(), Int16::max()));
    const auto word = args.OptionalWord();
    args.End();
    work.editor.WorkOnForm([&](OpenForm& form) { form.PressKey(procedure, word); });
    PrintForm(work);
}

void TouchUp(Workplace& work, Arguments& args) {
    // AtEnd has to be asked first, since Integer would throw on a missing word. "touchup" alone
    // means point 1.
    const auto point = args.AtEnd() ? 1 : args.Integer("point 1 or 2", 1, 2);
    args.End();
    work.editor.TouchUp(static_cast<std::int16_t>(point));
}

void Answer(Workplace& work, Arguments& args) {
    const auto answer = args.OneOf({"yes", "no", "ok", "cancel"});
    args.End();
    work.editor.Answer(answer);
}

void Block(Workplace& work, Arguments& args) {
    const auto from = args.Number("a line number");
    const auto to = LineOrEnd(args);
    args.End();
    // The callback prints each reason it is given as a refusal, while the change itself goes on in
    // the editor.
    work.editor.ChangeBlock(from, to, [&](std::string_view reason) { work.console.Refuse(reason); });
}

void Jog(Workplace& work, Arguments& args) {
    // The braces matter: they guarantee evaluation from left to right, which the arguments of a
    // function call would not. Otherwise X could be read from the place of Y.
    const standin::Frame flange{args.Real("a number for X"), args.Real("a number for Y"), args.Real("a number for Z"),
                                args.Real("a number for A"), args.Real("a number for B"), args.Real("a number for C")};
    args.End();
    work.standIn.Jog(flange);
}

void Get(Workplace& work, Arguments& args) {
    const auto value = work.standIn.Get(args.Text());
    if (!value) throw Failure(Concat("the controller cannot read \"", args.Text(), '"'));
    work.console.Print("value ", *value);
}

void Put(Workplace& work, Arguments& args) {
    // The name ends at the first blank, and all that follows the next one is the value: "put A 1
    // 2" writes "1 2" to A.
    const auto name = args.Word("the name of a variable");
    if (!work.standIn.Put(name, args.Text())) throw Failure(Concat("the controller cannot write ", name));
}

void Declare(Workplace& work, Arguments& args) {
    // A declaration goes into the data list of the open program, so without a program there is
    // nowhere to put it.
    RequireProgram(work.standIn);
    if (!work.standIn.Declare(args.Text())) throw Failure("the controller does not take this declaration");
}

void Setting(Workplace& work, Arguments& args) {
    const auto section = args.Word("a section");
    const auto key = args.Word("a key");
    work.standIn.Setting(section, key, args.Text());
}

void Config(Workplace& work, Arguments& args) {
    const auto section = args.Word("a section");
    const auto key = args.Word("a key");
    // One blank decides between reading and writing. "config A B" prints the entry, whereas
    // "config A B " writes an empty text to it.
    if (args.HasText()) {
        work.standIn.ConfigEntry(section, key, args.Text());
    } else {
        // An entry that does not exist is printed like an empty one.
        work.console.Print("value ", work.standIn.ConfigEntry(section, key).value_or(""));
    }
}

void Fault(Workplace& work, Arguments& args) {
    // Calls are counted from 1, so 0 is refused as a bad argument.
    const auto call = args.Integer("the number of a call, from 1", 1, std::numeric_limits<std::int32_t>::max());
    args.End();
    work.standIn.Faults().Arm(call);
}

void ShowLog(Workplace& work) {
    for (const auto& record : work.standIn.Display().Log()) {
        // Details bring their own blanks: the second goes on where the first stops.
        const auto details = Join(record.details, "");
        work.console.Print("| ", details.empty() ? record.event : Concat(record.event, ' ', details));
    }
}

void Show(Workplace& work, Arguments& args) {
    const auto what = args.OneOf({"program", "data", "description", "keys", "log"});
    args.End();
    // The log, the keys and the description can be shown without an open program, so they are
    // dealt with before one is required.
    if (what == "log") return ShowLog(work);
    if (what == "keys") return work.console.Print("| ", work.editor.SoftKeyBar());
    if (what == "description") return work.console.Show(work.editor.Description());
    RequireProgram(work.standIn);
    work.console.Show(what == "data" ? work.standIn.DataListText() : *work.standIn.Text());
}

// Each row gives the name, the arguments, a line of help and the function to run. The array takes
// its size from the rows, so a new command needs only its function and a row here. The argument
// texts are for the reader: the function alone decides what is accepted, and the two have to be
// kept in step by hand.
constexpr auto kCommands = std::to_array<Command>({
    {"open", "FILE", "edits that program, with the cursor on its last line", Open},
    {"goto", "N|end", "moves the cursor to line N (0 is before the first)", Goto},
    {"find", "TEXT", "moves the cursor to the first line that holds TEXT", Find},
    {"insert", "COMMAND [VARIANT]", "opens the form of a new instruction after the one at the cursor", Insert},
    {"edit", "", "opens the form of the instruction at the cursor", Edit},
    {"focus", "N", "focuses field N", Focus},
    {"set", "N VALUE", "focuses field N and changes its value", Set},
    {"params", "N", "opens the parameter list that field N offers", Params},
    {"param", "N VALUE", "changes parameter N of the open list", Param},
    {"key", "ID [WORD]", "presses the soft key that runs module procedure ID", Key},
    {"accept", "", "ends the open form and writes its instruction", Plain<&Editor::Accept>},
    {"cancel", "", "ends the open form and leaves the program as it was", Plain<&Editor::Cancel>},
    {"touchup", "[1|2]", "asks to teach a point of the open form, or of the instruction at the cursor", TouchUp},
    {"answer", "yes|no|ok|cancel", "answers the open dialog", Answer},
    {"copy", "", "copies the instruction at the cursor", Plain<&Editor::Copy>},
    {"paste", "", "puts the copy after the instruction at the cursor, in any program", Plain<&Editor::Paste>},
    {"delete", "", "deletes the instruction at the cursor", Plain<&Editor::Delete>},
    {"block", "FROM TO|end", "repeats the changes of the last accepted form on those lines", Block},
    {"jog", "X Y Z A B C", "moves the flange, in world coordinates", Jog},
    {"get", "EXPR", "reads a variable or evaluates an expression", Get},
    {"put", "NAME VALUE", "writes a variable, an element or a member", Put},
    {"declare", "TEXT", "adds a declaration to the open program's data list", Declare},
    {"setting", "SECTION KEY VALUE", "writes a setting of the package", Setting},
    {"config", "SECTION KEY [VALUE]", "writes an entry of the configuration database, or prints it", Config},
    {"restart", "", "starts the package again, as after changed settings", Plain<&Editor::Restart>},
    {"fault", "N", "makes the N-th call from the package to the host fail, once", Fault},
    {"show", "WHAT", "prints the program, data, description, keys or log", Show},
});

}  // namespace

std::span<const Command> Commands() {
    // The table lives as long as the program, so the span can be kept.
    return kCommands;
}

}  // namespace deravidedoz::panel
