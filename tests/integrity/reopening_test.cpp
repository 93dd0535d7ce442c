// A stored line opens with its own values, or not at all, whatever was opened before it. Every line of a program is
// opened after every other line and after a new line of each kind, and each time it shows the same form and lists,
// and an unchanged accept writes the same, as when it is opened alone.

#include <array>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "integrity/rig.h"
#include "integrity/stored_lines.h"

namespace deravidedoz::integrity {
namespace {

constexpr std::string_view kSetup = "put $PROGCOOP TRUE\nrestart\nopen /R1/MAIN.SRC";

/// Opened as new lines, and cancelled. A spline segment and a trigger are inserted into the spline block.
constexpr auto kNewKinds = std::to_array<std::string_view>({
    "MOVE PTP",
    "MOVE LIN",
    "MOVE CIRC",
    "MOVE",
    "SPL_PARENT SPL_CP",
    "SPLINE SPL",
    "SPLINE SLIN",
    "SPLINE SCIRC",
    "TRIGGER PATH_TRIGGER",
    "OUT OUTX",
    "OUT OUT_C",
    "OUT PULSE",
    "OUT SYNOUT",
    "OUT SYNPULSE",
    "ANA ANOUT_STAT",
    "ANA ANOUT_DYN",
    "WAIT WAIT",
    "WAIT_FOR WAIT_FOR",
    "EXT_WAIT_FOR EXT_WAIT_FOR",
    "IBUS MAP",
    "COMMENT NORMAL",
    "COMMENT STAMP",
    "TQ_MON TQ_DEFAULT",
    "TQ_MON TQ_LIMITS",
    "COLL_DETECT CD_EXPERT",
    "INIT INIT",
    "INIT EXT",
    "SYNCHRON PROGSYNC",
    "SYNCHRON GEOLINK",
    "REMOTE RM_START",
    "REMOTE RM_WAIT",
    "WSENTER WSENTER",
    "WSEXIT WSEXIT",
});

struct Program {
    std::string text;
    std::string data;
};

Program StoredProgram() {
    Program program;
    for (const auto& line : kStoredLines) {
        program.text += line.lines;
        program.data += line.data;
    }
    return program;
}

/// The lines of a text that another has in place of them, without those that the two begin and end with.
std::string Changed(std::string_view before, std::string_view after) {
    while (!before.empty() && !after.empty()) {
        const auto line = before.substr(0, before.find('\n') + 1);
        if (!after.starts_with(line)) break;
        before.remove_prefix(line.size());
        after.remove_prefix(line.size());
    }
    while (!before.empty() && !after.empty()) {
        const auto line = before.substr(before.rfind('\n', before.size() - 2) + 1);
        if (!after.ends_with(line)) break;
        before.remove_suffix(line.size());
        after.remove_suffix(line.size());
    }
    return std::string(after);
}

/// What the operator sees of a line and what its unchanged accept writes.
struct Outcome {
    std::vector<std::string> shown;  ///< what the opening and each of its lists printed
    std::string accepted;            ///< what the accept printed
    std::string program;             ///< the lines that it has written in place of others
    Data data;                       ///< the declarations that it has changed

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    for (const auto& shown : outcome.shown) out << shown;
    out << outcome.accepted << "written:\n" << outcome.program;
    for (const auto& [name, declaration] : outcome.data) out << declaration << '\n';
    return out;
}

/// The stored program on a cell that cooperates, which may be put back after each step.
class StoredProgramRig {
public:
    StoredProgramRig() : rig_(kSetup), program_(StoredProgram()) {
        Restore();
        lines_ = rig_.Instructions();
        stored_ = rig_.Declarations();
    }

    std::vector<Written> Lines() const { return lines_; }

    /// Opens the line and every list that its form offers, and leaves the form open.
    std::vector<std::string> LookAt(const Written& line) {
        rig_.Do("goto ", line.line);
        return LookAtForm(rig_.Do("edit"));
    }

    /// Inserts a new line of this kind and looks at it the same way.
    std::vector<std::string> LookAtNew(std::string_view kind) {
        const bool inBlock = kind.starts_with("SPLINE ") || kind.starts_with("TRIGGER ");
        rig_.Do("goto ", inBlock ? lines_.at(BlockIndex()).line : 0);
        return LookAtForm(rig_.Do("insert ", kind));
    }

    /// Looks at the line, accepts it unchanged, and puts the program back. The lists that it shows, and the line
    /// that it writes, agree with the frame data that the line moves in.
    Outcome Open(const Written& line) {
        Outcome outcome{.shown = LookAt(line)};
        EXPECT_EQ(rig_.ListDisagreements(line, params_), std::vector<std::string>());
        if (rig_.Form() != nullptr) {
            rig_.Do("accept");
            outcome.accepted = rig_.Output();
            rig_.GiveUp();
            auto written = rig_.Instructions();
            std::erase_if(written, [&](const Written& instruction) { return instruction.line != rig_.Cursor(); });
            const auto all = [](const Written&) { return true; };
            EXPECT_EQ(rig_.FrameDisagreements(written, all), std::vector<std::string>());
            outcome.program = Changed(program_.text, rig_.Program());
            for (const auto& name : Differences(stored_, rig_.Declarations())) {
                outcome.data[name] = rig_.Declarations()[name];
            }
        }
        Restore();
        return outcome;
    }

    void Cancel() {
        rig_.GiveUp();
        Restore();
    }

private:
    std::vector<std::string> LookAtForm(bool opened) {
        std::vector<std::string> shown{rig_.Output()};
        params_.clear();
        if (!opened || rig_.Form() == nullptr) return shown;
        const auto fields = rig_.Form()->Fields();
        for (std::size_t number = 1; number <= fields.size(); ++number) {
            if (fields[number - 1].kind != panel::FieldKind::Name) continue;
            rig_.Do("params ", number);
            shown.push_back(rig_.Output());
            if (const auto* params = rig_.Form() != nullptr ? rig_.Form()->Params() : nullptr) {
                for (const auto& param : *params) params_[param.name] = param.value;
            }
        }
        return shown;
    }

    std::size_t BlockIndex() const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].command == "SPL_PARENT") return i;
        }
        return 0;
    }

    void Restore() {
        rig_.Host().Text(program_.text);
        rig_.Host().DataListText(program_.data);
    }

    Rig rig_;
    Program program_;
    std::vector<Written> lines_;
    Data stored_;
    std::map<std::string, std::string> params_;  ///< of the lists that the last form looked at has shown, by name
};

/// What each line shows when it is the first to be opened.
const std::vector<Outcome>& Alone() {
    static const auto outcomes = [] {
        std::vector<Outcome> alone;
        const auto lines = StoredProgramRig().Lines();
        for (const auto& line : lines) alone.push_back(StoredProgramRig().Open(line));
        return alone;
    }();
    return outcomes;
}

/// What is opened first: a stored line by its index, or a new line of a kind.
struct Before {
    std::size_t stored = 0;
    std::string_view kind;
};

std::ostream& operator<<(std::ostream& out, const Before& before) {
    if (before.kind.empty()) return out << "stored line " << before.stored + 1;
    return out << "new " << before.kind;
}

/// Each share of them is a test of its own, so that they can run side by side.
constexpr int kShares = 8;

std::vector<Before> Befores(int share) {
    std::vector<Before> befores;
    for (std::size_t i = 0; i < StoredProgramRig().Lines().size(); ++i) befores.push_back({.stored = i});
    for (const auto kind : kNewKinds) befores.push_back({.kind = kind});
    std::vector<Before> shared;
    for (std::size_t i = share; i < befores.size(); i += kShares) shared.push_back(befores[i]);
    return shared;
}

class Reopening : public testing::TestWithParam<int> {};

TEST_P(Reopening, DependsOnTheLineAlone) {
    const auto& alone = Alone();
    StoredProgramRig rig;
    const auto lines = rig.Lines();
    ASSERT_EQ(lines.size(), alone.size());
    for (const auto& before : Befores(GetParam())) {
        for (std::size_t i = 0; i < lines.size() && !HasFailure(); ++i) {
            if (before.kind.empty()) {
                rig.LookAt(lines.at(before.stored));
            } else {
                rig.LookAtNew(before.kind);
            }
            rig.Cancel();
            EXPECT_EQ(rig.Open(lines[i]), alone[i]) << "after " << before << ":\n" << lines[i].text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Reopening, testing::Range(0, kShares));

TEST(StoredLines, AreOfEveryKind) {
    std::set<std::string> stored;
    for (const auto& line : StoredProgramRig().Lines()) stored.insert(Concat(line.command, ' ', line.variant));
    std::set<std::string> kinds;
    for (const auto kind : kNewKinds) {
        if (kind != "MOVE") kinds.emplace(kind);
    }
    EXPECT_EQ(stored, kinds);
}

}  // namespace
}  // namespace deravidedoz::integrity
