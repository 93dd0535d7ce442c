#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "host/package.h"
#include "panel/arguments.h"
#include "panel/console.h"
#include "panel/editor.h"
#include "standin/stand_in.h"

namespace deravidedoz::panel {

/// The stand-in panel: lines of a script in, lines of output out. The stand-in and the stream outlive it.
class Panel {
public:
    /// Creates the package and starts it on the cell as it is now.
    Panel(standin::StandIn& standIn, PackageFactory factory, std::ostream& out);

    /// Carries out one line of a script. False when it is refused. Throws `ScriptError`, and `CellError` when a file
    /// of the cell turns out to be malformed.
    bool Execute(std::string_view line);
    /// Carries out a whole script, and cancels the form that it leaves open. False when any line is refused.
    /// A `ScriptError` from here reads "NAME:LINE: REASON".
    bool Run(std::istream& script, std::string_view name);

    /// The cursor, the open form and its list. The program is the stand-in's `Text()`.
    const Editor& State() const { return editor_; }

private:
    standin::StandIn& standIn_;
    Console console_;
    Editor editor_;
};

}  // namespace deravidedoz::panel
