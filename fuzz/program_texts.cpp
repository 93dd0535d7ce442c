// An operator at work on a damaged program. The lines of the input that are commands of the panel are carried out,
// those that begin with "DECL" make the data list, and the rest are the program. Then its folds are opened, changed,
// copied and deleted.

#include <algorithm>
#include <string>
#include <vector>

#include "panel/commands.h"
#include "rig.h"
#include "target.h"
#include "text/strings.h"

namespace deravidedoz::fuzz {
namespace {

/// More would only slow the search down: any fold can come to stand first.
constexpr std::size_t kMostFolds = 3;
constexpr int kMostDialogs = 4;

bool IsCommand(std::string_view line) {
    const auto commands = panel::Commands();
    return std::ranges::find(commands, panel::Arguments(line).OptionalWord(), &panel::Command::name) != commands.end();
}

class Operator {
public:
    explicit Operator(FullCell& cell) : cell_(cell), panel_(cell, CreateDeravidedozPackage) {}

    bool Do(std::string_view command) { return panel_.Execute(command); }

    /// The answers vary with the line, so that the search can choose them.
    void WorkOn(const IMoxTextLine& line) {
        agreeing_ = line.Text.size() % 2 == 0;
        const auto there = Concat("goto ", line.LineNo);
        Do(there);
        Finish("touchup");
        if (Do("edit")) Finish("accept");
        if (Do(there) && Do("edit")) {
            ChangeFields();
            Finish("accept");
            Do("block 1 end");
        }
        if (Do(there) && Do("copy")) {
            Finish("paste");
            const auto program = cell_.FileName();
            Do("open /R1/OTHER.SRC");
            Finish("paste");
            Do(Concat("open ", program));
        }
    }

    /// Carries out the command, answers its dialogs, and leaves no form open. A refusal must not touch the program.
    void Finish(std::string_view command) {
        const bool wasIdle = IsIdle();
        const auto before = cell_.Text();
        const bool done = Do(command);
        Require(done || !wasIdle || *cell_.Text() == *before);
        for (int asked = 0; asked < kMostDialogs && cell_.Display().OpenDialog() != nullptr; ++asked) {
            if (!Do(agreeing_ ? "answer yes" : "answer no") && !Do("answer ok")) Do("answer cancel");
        }
        Do("cancel");
    }

private:
    bool IsIdle() { return panel_.State().Form() == nullptr && cell_.Display().OpenDialog() == nullptr; }

    /// Gives a block change something to repeat.
    void ChangeFields() {
        const auto* form = panel_.State().Form();
        if (form == nullptr) return;
        const auto fields = form->Fields();
        for (auto number = fields.size(); number > 1; --number) {
            const auto& field = fields[number - 1];
            if (field.min) Do(Concat("set ", number, " 1"));
            if (!field.choices.empty()) Do(Concat("set ", number, ' ', field.choices.back()));
        }
        if (Do(Concat("params ", fields.size()))) Do("param 1 50");
    }

    FullCell& cell_;
    SilentPanel panel_;
    bool agreeing_ = true;
};

/// From the last to the first, so that the work on one does not move the others.
std::vector<IMoxTextLine> FoldStarts(const IMoxModule& module) {
    auto lines = module.TextLines();
    std::erase_if(lines, [](const IMoxTextLine& line) { return !Contains(line.Text, "%C"); });
    lines.resize(std::min(lines.size(), kMostFolds));
    std::ranges::reverse(lines);
    return lines;
}

}  // namespace

void Run(std::string_view input) {
    FullCell cell;
    std::vector<std::string_view> commands;
    std::string program;
    for (const auto line : Split(input, "\n")) {
        if (IsCommand(line)) {
            commands.push_back(line);
        } else if (line.starts_with("DECL")) {
            cell.Declare(line);
        } else if (!line.starts_with('#')) {
            Append(program, line, '\n');
        }
    }
    cell.Text(program);

    Operator person(cell);
    for (const auto command : commands) person.Do(command);
    person.Finish("accept");

    const auto module = cell.Model(cell.Text());
    const auto folds = FoldStarts(*module);
    for (const auto& line : folds) person.WorkOn(line);
    for (const auto& line : folds) {
        if (person.Do(Concat("goto ", line.LineNo))) person.Finish("delete");
    }
}

}  // namespace deravidedoz::fuzz
