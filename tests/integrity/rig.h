#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "panel/panel.h"
#include "text/strings.h"

namespace deravidedoz::integrity {

/// An instruction as it stands in the program.
struct Written {
    std::int32_t line = 0;
    std::string command;
    std::string variant;
    std::string params;
    std::string text;  ///< its lines, without those of the instructions inside it

    /// The lines that the robot runs.
    std::string_view Code() const { return std::string_view(text).substr(text.find('\n') + 1); }
};

/// The declarations of a data list by name, without the records of what was used last.
using Data = std::map<std::string, std::string>;

/// The names that are declared differently, or in one of the two only.
std::vector<std::string> Differences(const Data& a, const Data& b);
/// The runs of letters, digits and "_$.-" in a text: its names and numbers.
std::vector<std::string_view> Words(std::string_view text);

/// The panel and the package on the cell beside this file. It keeps the script that it has run.
class Rig {
public:
    /// `preparation` is a script that must not be refused.
    explicit Rig(std::string_view preparation);

    /// One line of a script. False when it is refused.
    template <typename... Pieces>
    bool Do(const Pieces&... pieces) {
        return Execute(Concat(pieces...));
    }
    /// False when any line is refused.
    bool Run(std::string_view script);
    /// Leaves no dialog and no form open.
    void GiveUp();

    standin::StandIn& Host() { return host_; }
    const panel::OpenForm* Form() const { return panel_->State().Form(); }
    const standin::Dialog* Dialog() { return host_.Display().OpenDialog(); }
    std::int32_t Cursor() const { return panel_->State().Cursor(); }
    std::string Program() const { return *host_.Text(); }
    std::vector<Written> Instructions() const;
    Data Declarations() const;
    /// The records of the change log that tell of a new or changed line, oldest first.
    std::vector<standin::LogRecord> LineRecords();
    /// The points and data sets that these lines use although neither the data list of the open program nor the
    /// controller declares them.
    std::vector<std::string> Undeclared(std::string_view code);
    /// The data sets that these lines use which the controller declares for every program, and the frame data of the
    /// points that it declares so, such as HOME: `name=value`, one a line.
    std::string Globals(std::string_view code);

    /// Where the frames of the motions, segments and spline blocks among these instructions disagree: what their robot
    /// lines run with, the frame data that these name (TOOL_NO, BASE_NO, IPO_FRAME, TQ_STATE) and, where `displayed`
    /// holds, the first line of the fold (Tool, Base, extTCP, CD). That line is renewed only when its instruction is
    /// written, so it may speak of frame data that another instruction has changed since.
    std::vector<std::string> FrameDisagreements(const std::vector<Written>& instructions,
                                                const std::function<bool(const Written&)>& displayed);
    /// The value of the frame data that a motion, segment or block runs with; nothing for another instruction.
    std::optional<std::string> FrameData(const Written& instruction);
    /// Where the frame lists that the instruction's form has shown, by the names of their parameters, disagree with
    /// the frame data that its robot lines run with.
    std::vector<std::string> ListDisagreements(const Written& instruction,
                                               const std::map<std::string, std::string>& params);

    /// What the last line has printed.
    const std::string& Output() const { return output_; }
    /// A script for `panel --cell` that does all this again, with the output as its comments.
    const std::string& Script() const { return script_; }

private:
    bool Execute(std::string_view line);
    /// The name of the frame data that the instruction's robot lines run with; empty for an instruction without.
    std::string FrameDataOf(const Written& instruction, std::vector<std::string>& disagreements);

    standin::StandIn host_;
    std::ostringstream out_;
    std::optional<panel::Panel> panel_;
    std::string output_;
    std::string script_ = "# Run this on a copy of " INTEGRITY_CELL "\n";
};

}  // namespace deravidedoz::integrity
