#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "panel/commands.h"
#include "panel/package_library.h"
#include "panel/panel.h"
#include "standin/stand_in.h"
#include "text/strings.h"

namespace deravidedoz::panel {
namespace {

enum class ExitCode { AllDone = 0, SomeRefused = 1, BadInput = 2 };

struct Options {
    std::optional<std::string> cell;
    std::optional<std::string> script;
};

std::string CommandList() {
    constexpr std::size_t kUsageWidth = 28;  // in line with the options above it
    std::string list = "Commands, one a line:\n";
    for (const auto& command : Commands()) {
        Append(list, "  ", FixedWidth(Concat(command.name, ' ', command.arguments), kUsageWidth), command.purpose,
               '\n');
    }
    return list + "\nExit code 0: every command worked. 1: some were refused. 2: bad script or cell, nothing saved.";
}

/// Nothing when the help was asked for, and printed.
std::optional<Options> ReadCommandLine(int argc, char** argv) {
    Options options;
    CLI::App app("A stand-in for the operator panel: loads the package and works through a script.", "panel");
    app.add_option("--cell", options.cell, "The folder of programs, data and settings; without it nothing is saved")
        ->type_name("DIR");
    app.add_option("SCRIPT", options.script, "The commands; without it they come from standard input")->type_name("");
    app.footer(CommandList);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    return options;
}

ExitCode Run(const Options& options) {
    std::ifstream file;
    if (options.script) {
        file.open(*options.script, std::ios::binary);
        if (!file) throw ScriptError(Concat(*options.script, ":0: the script cannot be read"));
    }
    const PackageLibrary library(std::filesystem::read_symlink("/proc/self/exe").replace_filename(PACKAGE_FILE_NAME));
    standin::StandIn standIn;
    if (options.cell) standIn.Load(*options.cell);
    Panel panel(standIn, library.Factory(), std::cout);
    const bool allDone = options.script ? panel.Run(file, *options.script) : panel.Run(std::cin, "<stdin>");
    standIn.Save();
    return allDone ? ExitCode::AllDone : ExitCode::SomeRefused;
}

ExitCode Main(int argc, char** argv) {
    try {
        const auto options = ReadCommandLine(argc, argv);
        return options ? Run(*options) : ExitCode::AllDone;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return ExitCode::BadInput;
    }
}

}  // namespace
}  // namespace deravidedoz::panel

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return static_cast<int>(deravidedoz::panel::Main(argc, argv));
}
