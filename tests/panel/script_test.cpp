#include <sstream>

#include <gtest/gtest.h>

#include "panel/panel.h"

namespace deravidedoz::panel {
namespace {

/// Reading a script takes no package.
Package* NoPackage(HostServices*) {
    return nullptr;
}

class ScriptTest : public testing::Test {
protected:
    standin::StandIn standIn;
    std::ostringstream out;
    Panel panel{standIn, NoPackage, out};
};

TEST_F(ScriptTest, TakesTextsExactlyAsWrittenWithAnyLineEnd) {
    // Ends of line are mixed here: CR LF, a lone CR and a lone LF each end one. Just one blank
    // after B separates the text, so the first line stores " two blanks " with its blanks, and a
    // blank after B with nothing behind it stores an empty text. Without that blank the command
    // shows the value. Empty, blank and remark lines are not echoed.
    std::istringstream script("config A B  two blanks \r\n\r\n# remark\rconfig A B\rconfig A B \n  \nconfig A B");
    EXPECT_TRUE(panel.Run(script, "test"));
    EXPECT_EQ(out.str(),
              "> config A B  two blanks \n> config A B\nvalue  two blanks \n> config A B \n> config A B\nvalue \n");
}

TEST_F(ScriptTest, StopsAtABadLineAndNamesIt) {
    std::istringstream script("accept\r\n\r\r# remark\ngoto x\nshow log\n");
    try {
        panel.Run(script, "test");
        FAIL();
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "test:5: expected a line number or \"end\", not \"x\"");
    }
    EXPECT_EQ(out.str(), "> accept\nrefused: no form is open\n> goto x\n");
}

TEST_F(ScriptTest, TellsABadArgumentFromARefusal) {
    // These cannot be read as commands: wrong case, a missing or surplus argument, or a number out
    // of range.
    for (const auto* line : {"Open /R1/A.SRC",
                             "open",
                             "goto -1",
                             "goto 1 2",
                             "goto 99999999999",
                             "insert",
                             "edit now",
                             "set",
                             "set x 1",
                             "key 40000",
                             "touchup 3",
                             "answer maybe",
                             "block 1",
                             "jog 1 2 3 4 5",
                             "jog 1 2 3 4 5 1E999",
                             "put",
                             "setting A",
                             "fault 0",
                             "show",
                             "show all"}) {
        EXPECT_THROW(panel.Execute(line), ScriptError) << line;
    }
    // These are well formed and fail only on the present state. Compare touchup 3, which throws
    // above, with touchup 2, which is refused here.
    for (const auto* line : {"goto 1", "set 3", "focus 70000", "touchup 2", "answer ok", "block 1 end", "get", "paste",
                             "declare DECL INT A=1", "show program", "show keys", "open ../A.SRC"}) {
        EXPECT_FALSE(panel.Execute(line)) << line;
    }
}

TEST_F(ScriptTest, RefusesLinesThatThePackageCannotNumber) {
    panel.Execute("open /R1/MAIN.SRC");
    standIn.Text(std::string(32768, '\n'));
    const auto program = standIn.Text();
    panel.Execute("goto end");
    for (const auto* line : {"insert WAIT WAIT", "edit", "copy", "delete", "touchup"}) {
        // Emptied each time, so that a command that prints nothing cannot pass on the message of
        // the one before.
        out.str("");
        EXPECT_FALSE(panel.Execute(line));
        EXPECT_TRUE(out.str().ends_with(" is beyond 32767, the last that can be edited\n")) << out.str();
    }
    EXPECT_EQ(standIn.Text(), program);
}

}  // namespace
}  // namespace deravidedoz::panel
