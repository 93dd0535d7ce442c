// Each scenario is run with its 1st, 2nd, 3rd ... call to the host failing, until it gets through untouched.

#include <algorithm>
#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "integrity/rig.h"
#include "standin/lines.h"

namespace deravidedoz::integrity {
namespace {

struct Scenario {
    std::string_view name;
    std::string_view cell;     ///< what has to be set before the package starts
    std::string_view program;  ///< writes the program that the edit finds
    std::string_view edit;     ///< in which a call fails
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

constexpr std::string_view kCooperation = "put $PROGCOOP TRUE\n restart";
constexpr std::string_view kUnits = "setting CP_VEL SwitchUnit True\n restart";

// Two of a kind with nothing in common, so that what is left over from the second would show in the first.
constexpr std::string_view kTwoMotions = R"(
    insert MOVE LIN
    params 2
    param 1 2
    params 7
    param 1 30
    accept
    insert MOVE LIN
    set 5 0.5
    params 2
    param 1 3
    param 2 1
    params 7
    param 1 60
    accept
    goto 1)";

constexpr std::string_view kSplineBlock = R"(
    insert SPL_PARENT SPL_CP
    params 2
    param 2 1
    params 6
    param 1 30
    accept
    insert SPLINE SPL
    accept
    jog 400 50 700 10 20 30
    insert SPLINE SLIN
    accept)";

// clang-format off
constexpr auto kScenarios = std::to_array<Scenario>({
    {"NewMotion", "", kTwoMotions,
     "insert MOVE PTP\n set 3 C_PTP\n params 2\n param 4 TRUE\n accept"},
    {"ChangedMotion", "", kTwoMotions,
     "edit\n set 5 0.25\n params 2\n param 2 2\n accept\n answer ok"},
    {"OtherDataSet", "", kTwoMotions,
     "edit\n set 7 LDAT2\n accept"},
    {"OtherMotionType", "", kTwoMotions,
     "edit\n set 1 PTP\n accept"},
    {"RenamedPoint", "", kTwoMotions,
     "edit\n set 2 PART\n accept\n answer yes"},
    {"Circle", kUnits, "",
     "insert MOVE CIRC\n key 7\n touchup 1\n answer yes\n accept"},
    {"Output", "config IO OUT_3 Gripper", "insert OUT OUTX\n accept",
     "edit\n set 2 3\n key 3 PULSE\n accept"},
    {"AnalogOutput", "", "",
     "insert ANA ANOUT_STAT\n set 4 0.5\n accept"},
    {"Bus", "", "",
     "insert IBUS MAP\n accept"},
    {"WaitTime", "", "insert WAIT WAIT\n accept",
     "edit\n set 2 1.5\n accept"},
    {"Comment", "", "insert COMMENT NORMAL\n set 2 Pick, then place\n accept",
     "edit\n key 2 STAMP\n accept"},
    {"CollisionDetection", "", "insert COLL_DETECT CD_EXPERT\n accept",
     "edit\n accept"},
    {"TorqueLimits", "", "",
     "insert TQ_MON TQ_LIMITS\n set 4 60\n set 19 70\n accept"},
    {"Initialisation", "", "insert INIT EXT\n accept\n goto 0",
     "insert INIT INIT\n accept"},
    {"Condition", "config IO IN_4 Part present", "insert WAIT_FOR WAIT_FOR\n set 2 4\n accept",
     "edit\n focus 4\n key 8 OR_OP\n set 6 2\n accept"},
    {"PlainWait", "config IO IN_4 Part present", "insert WAIT_FOR WAIT_FOR\n set 2 4\n accept",
     "edit\n accept"},
    {"UserCondition", "", "declare DECL BOOL Ready=TRUE",
     "insert EXT_WAIT_FOR EXT_WAIT_FOR\n focus 5\n key 8 OWNER_LIST\n accept"},
    {"Segment", "", kSplineBlock,
     "insert SPLINE SPL\n key 1 TOGGLE_PAR\n key 1 TOGGLE_PAR\n accept"},
    {"BlockFrames", "", kSplineBlock,
     "goto 1\n edit\n params 2\n param 1 2\n accept\n answer yes"},
    {"PathTrigger", "", kSplineBlock,
     "insert TRIGGER PATH_TRIGGER\n set 2 5\n set 6 $OUT[3]=TRUE\n accept"},
    {"BlockOnExternalAxes", R"(
         put MACHINE_FRAME_DAT[1].MACH_DEF_INDEX 2
         put MACHINE_DEF[2].MECH_TYPE #EASYS
         put MACHINE_DEF[2].COOP_JOV_INDEX 1)", "",
     "insert SPL_PARENT SPL_CP\n params 2\n param 2 1\n accept"},
    {"SynchronisedMotion", kCooperation, "insert MOVE LIN\n accept",
     "edit\n key 6\n params 11\n param 1 1\n accept"},
    {"RemoteStart", kCooperation, "",
     "insert REMOTE RM_START\n set 3 Job\n accept"},
    {"PastedMotion", "", "insert MOVE LIN\n params 2\n param 1 2\n accept\n copy\n open /R1/OTHER.SRC",
     "paste"},
    {"PastedSegment", "", kSplineBlock,
     "copy\n goto end\n paste"},
    {"MonitoredSegment", "", "insert SPL_PARENT SPL_CP\n accept\n insert SPLINE SLIN\n params 2\n param 1 TRUE\n accept",
     "copy\n goto end\n paste"},
    {"MotionIntoBlock", "", "insert MOVE LIN\n params 7\n param 1 30\n accept\n copy\n insert SPL_PARENT SPL_CP\n params 6\n param 1 60\n accept",
     "paste"},
    {"BlockChange", "", "insert MOVE PTP\n accept\n insert MOVE PTP\n accept\n insert MOVE PTP\n set 5 20\n params 7\n"
                        "param 1 45\n accept",
     "block 1 14"},
    {"Deletion", "", kTwoMotions,
     "delete"},
});
// clang-format on

/// Goes through the shared lists and leftovers of motions, outputs, waits and spline blocks, in a program of its own.
/// A new segment takes the shape of the last one, so it would tell a paste that has failed from one that has not.
constexpr std::string_view kNextEdits = R"(
    open /R1/NEXT.SRC
    insert MOVE PTP
    set 2 NEXT
    set 3
    set 5 70
    set 7 PDAT9
    params 2
    param 1 5
    param 2 4
    param 4 FALSE
    accept
    edit
    accept
    insert OUT OUTX
    set 2 7
    set 4 FALSE
    set 5 CONTINUE
    accept
    insert WAIT_FOR WAIT_FOR
    set 2 5
    set 3 FALSE
    accept
    insert SPL_PARENT SPL_CP
    set 2 S9
    set 4 1
    set 6 LDAT9
    accept)";

struct Outcome {
    std::vector<std::string> instructions;
    Data data;

    explicit Outcome(const Rig& rig) : data(rig.Declarations()) {
        for (const auto& instruction : rig.Instructions()) instructions.push_back(instruction.text);
    }
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << '\n' << Join(outcome.instructions, "");
    for (const auto& [name, declaration] : outcome.data) *out << declaration << '\n';
}

std::string Preparation(const Scenario& scenario) {
    return Concat("put TOOL_DATA[2] {X 15,Z 80,B 30}\n", scenario.cell, "\nopen /R1/MAIN.SRC\n", scenario.program);
}

/// These operations answer the host with a failure, and not with a status.
bool HasNoCallFrame(std::string_view command) {
    return command.starts_with("touchup") || command.starts_with("answer");
}

/// A key that finds no other unit and an answer that changes no point refuse with a message, and not with a status.
bool TellsOfFailure(std::string_view output) {
    return Contains(output, "message NoUnitsAvailable") || Contains(output, "message ChangePosFailed");
}

class FaultSweep : public testing::TestWithParam<Scenario> {
protected:
    FaultSweep() {
        for (auto rest = GetParam().edit; !rest.empty();) commands_.push_back(Trim(standin::TakeLine(rest)));
    }

    /// The operator carries on whatever is refused. Answers the first command that was.
    std::optional<std::size_t> Edit(Rig& rig, std::optional<std::size_t> leftOut = {}) const {
        std::optional<std::size_t> refused;
        for (std::size_t i = 0; i < commands_.size(); ++i) {
            if (i == leftOut || (rig.Do(commands_[i]) && !TellsOfFailure(rig.Output()))) continue;
            if (!refused) refused = i;
            EXPECT_TRUE(!Contains(rig.Output(), "a call to the host failed") || HasNoCallFrame(commands_[i]));
        }
        rig.GiveUp();
        return refused;
    }

    const Outcome& OutcomeWithout(std::size_t command) {
        if (!without_.contains(command)) {
            Rig rig(Preparation(GetParam()));
            Edit(rig, command);
            without_.emplace(command, rig);
        }
        return without_.at(command);
    }

    std::vector<std::string_view> commands_;
    std::map<std::size_t, Outcome> without_;
};

/// Of a block change, some folds may be written and others not.
bool IsEachOldOrNew(const Outcome& outcome, const Outcome& before, const Outcome& after) {
    if (outcome.instructions.size() != before.instructions.size()) return false;
    for (std::size_t i = 0; const auto& text : outcome.instructions) {
        if (text != before.instructions[i] && (i >= after.instructions.size() || text != after.instructions[i]))
            return false;
        ++i;
    }
    return true;
}

/// An edit that broke off may have declared something, and stored some of its data sets. But it has touched nothing
/// else, and points never part from the frames that they are given in.
void ExpectNoHarm(const Data& data, const Data& before, const Data& after) {
    std::vector<std::string> stored;
    std::vector<std::string> due;
    for (const auto& [name, old] : before) {
        EXPECT_TRUE(data.at(name) == old || data.at(name) == after.at(name)) << old << " has become\n" << data.at(name);
        if (!IsOneOf(Left(name, 1), "X", "F")) continue;
        if (data.at(name) != old) stored.push_back(name);
        if (after.at(name) != old) due.push_back(name);
    }
    EXPECT_TRUE(stored.empty() || stored == due) << "only " << Join(stored, ", ") << " of " << Join(due, ", ");
}

/// The change log's account of the lines that were written.
std::vector<std::string> LoggedLines(Rig& rig) {
    std::vector<std::string> lines;
    for (const auto& record : rig.LineRecords()) lines.push_back(Concat(record.event, Join(record.details, "")));
    return lines;
}

/// Whether the record tells of a line that was written again as it was: "SN 1: From: " and the line, " To:" and the
/// same, with the program in brackets behind it.
bool TellsOfNoChange(const standin::LogRecord& record) {
    constexpr std::string_view kFrom = " From: ";
    constexpr std::string_view kTo = " To:";
    if (record.event != "Change" || record.details.size() != 2 || !Contains(record.details[0], kFrom)) return false;
    const std::string_view from = record.details[0];
    const std::string_view to = record.details[1];
    return to.starts_with(kTo) &&
           from.substr(from.find(kFrom) + kFrom.size()) == to.substr(kTo.size(), to.rfind(" (") - kTo.size());
}

TEST_P(FaultSweep, WritesAllOrNothing) {
    Rig untouched(Preparation(GetParam()));
    const Outcome before(untouched);
    auto& faults = untouched.Host().Faults();
    const auto callsBefore = faults.Calls();
    untouched.Host().Display().ClearLog();
    ASSERT_FALSE(Edit(untouched)) << untouched.Script();
    const auto calls = faults.Calls() - callsBefore;
    ASSERT_GT(calls, 0);
    const Outcome after(untouched);
    const auto logged = LoggedLines(untouched);
    ASSERT_TRUE(untouched.Run(kNextEdits)) << untouched.Script();

    for (std::int64_t call = 1; call <= calls; ++call) {
        Rig rig(Preparation(GetParam()));
        rig.Do("fault ", call);
        rig.Host().Display().ClearLog();
        const auto refused = Edit(rig);
        const Outcome outcome(rig);
        EXPECT_TRUE(rig.Host().Faults().Fired());
        // The log tells of a line only as it was written. A line whose change was refused may be written as it was.
        if (outcome == after && after != before) {
            EXPECT_EQ(LoggedLines(rig), logged);
        } else if (outcome.instructions == before.instructions) {
            for (const auto& record : rig.LineRecords())
                EXPECT_TRUE(TellsOfNoChange(record)) << Join(record.details, "");
        }
        EXPECT_EQ(rig.Undeclared(rig.Program()), std::vector<std::string>());
        if (!refused) {
            EXPECT_EQ(outcome, after) << "nothing was refused";
        } else if (outcome != after && outcome != OutcomeWithout(*refused)) {
            // A refused command that leaves the form open is either done or not done. Anything else ends the edit.
            EXPECT_TRUE(IsEachOldOrNew(outcome, before, after)) << testing::PrintToString(outcome);
            ExpectNoHarm(outcome.data, before.data, after.data);
        }
        EXPECT_TRUE(rig.Run(kNextEdits));
        EXPECT_EQ(rig.Program(), untouched.Program());
        ASSERT_FALSE(HasFailure()) << rig.Script();
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(kScenarios), testing::PrintToStringParamName());

}  // namespace
}  // namespace deravidedoz::integrity
