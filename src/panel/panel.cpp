#include "panel/panel.h"

#include <algorithm>
#include <string>

#include "panel/commands.h"
#include "standin/lines.h"
#include "text/strings.h"

namespace deravidedoz::panel {
namespace {

const Command& CommandNamed(std::string_view name) {
    const auto commands = Commands();
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw ScriptError(Concat("unknown command \"", name, '"'));
    return *command;
}

}  // namespace

Panel::Panel(standin::StandIn& standIn, PackageFactory factory, std::ostream& out)
    : standIn_(standIn), console_(standIn.Display(), out), editor_(standIn, factory) {
    console_.PrintEvents();
}

bool Panel::Execute(std::string_view line) {
    Arguments args(line);
    const auto name = args.OptionalWord();
    if (name.empty() || name.starts_with('#')) return true;
    console_.Print("> ", line);
    const auto refusalsBefore = console_.Refusals();
    try {
        Workplace work{standIn_, editor_, console_};
        CommandNamed(name).run(work, args);
    } catch (const Failure& failure) {
        console_.Refuse(failure.what());
    }
    console_.PrintEvents();
    return console_.Refusals() == refusalsBefore;
}

bool Panel::Run(std::istream& script, std::string_view name) {
    const auto refusalsBefore = console_.Refusals();
    std::int64_t lineNo = 1;
    try {
        for (std::string upToLineFeed; std::getline(script, upToLineFeed);) {
            upToLineFeed += '\n';
            for (std::string_view lines = upToLineFeed; !lines.empty(); ++lineNo) Execute(standin::TakeLine(lines));
        }
        if (script.bad()) throw ScriptError("the script cannot be read");
    } catch (const ScriptError& error) {
        throw ScriptError(Concat(name, ':', lineNo, ": ", error.what()));
    }
    editor_.Abandon();
    console_.PrintEvents();
    return console_.Refusals() == refusalsBefore;
}

}  // namespace deravidedoz::panel
