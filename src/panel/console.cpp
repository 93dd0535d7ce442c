#include "panel/console.h"

#include "standin/lines.h"

namespace deravidedoz::panel {

using standin::TakeLine;

void Console::Print(std::string_view prefix, std::string_view text) {
    PrintEvents();
    WriteLine(prefix, text);
}

void Console::Show(std::string_view text) {
    PrintEvents();
    while (!text.empty()) WriteLine("| ", TakeLine(text));
}

void Console::Refuse(std::string_view reason) {
    Print("refused: ", reason);
    ++refusals_;
}

void Console::PrintEvents() {
    for (const auto& event : screen_.TakeEvents()) WriteLine("", Describe(event));
}

void Console::WriteLine(std::string_view prefix, std::string_view text) {
    // One line, whatever the text holds: those who read the output go by how a line begins.
    out_ << prefix << TakeLine(text);
    while (!text.empty()) out_ << ' ' << TakeLine(text);
    out_ << '\n';
}

}  // namespace deravidedoz::panel
