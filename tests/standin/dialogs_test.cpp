#include <gtest/gtest.h>

#include "standin/stand_in.h"

namespace deravidedoz::standin {
namespace {

class DialogsTest : public testing::Test, public ITouchUp {
protected:
    DialogsTest() { host.Open("/R1/MAIN.SRC"); }

    void ITouchUp_AnswerObject(const HostTouchUpAnswer& obj) override {
        Append(heard, obj.TouchedUp ? "taught " : "left ", obj.PointIndex, ';');
        // Thrown after the text is added, so heard shows that the answer arrived even when it
        // fails.
        if (failOnAnswer) throw Failure("broken");
    }

    std::shared_ptr<HostDialogAnswer> Post(const std::string& key) {
        // The disabled softkey without text is not shown but keeps its place. Counted from 0, Ok
        // is therefore answer 2.
        return host.CreatePointDialogs()->PostDialog(
            {.Key = key, .Softkeys = {{"Cancel", true}, {"", false}, {"Ok", true}}});
    }

    StandIn host;
    Screen& screen = host.Display();
    std::string heard;
    bool failOnAnswer = false;
};

TEST_F(DialogsTest, ANewDialogReplacesTheOpenOne) {
    const auto first = Post("First");
    first->AnswerEvent = [&] { heard += "first"; };
    host.CreatePointDialogs()->PostMessage({.Module = "M", .Key = "Note", .Params = {"P1"}});
    auto second = Post("Second");
    second->AnswerEvent = [&] {
        Append(heard, second->Answer());
        second.reset();
        host.Client()->ConfirmPending("");
    };
    std::string shown;
    for (const Event& event : screen.TakeEvents()) Append(shown, Describe(event), '\n');
    EXPECT_EQ(shown, "dialog First: Cancel Ok\nmessage Note (M, 0): P1\ndialog Second: Cancel Ok\n");

    // The open dialog has no such softkey, so it stays open for the next answer.
    EXPECT_FALSE(screen.Answer("yes"));
    EXPECT_TRUE(screen.Answer("ok"));
    EXPECT_EQ(heard, "2");
    EXPECT_EQ(screen.OpenDialog(), nullptr);
    EXPECT_EQ(screen.TakeVerdict(), Verdict::Confirmed);
    // A verdict is handed out once; taking it resets it.
    EXPECT_EQ(screen.TakeVerdict(), Verdict::None);
}

TEST_F(DialogsTest, ADialogThatWasLetGoHearsNothing) {
    // The returned pointer dies at the end of this statement. The screen does not keep the dialog
    // alive, so its softkey still answers but no callback runs.
    Post("Gone")->AnswerEvent = [&] { heard += "gone"; };
    EXPECT_TRUE(screen.Answer("cancel"));
    EXPECT_EQ(heard, "");
}

TEST_F(DialogsTest, TouchUpTeachesTheOnePointAskedFor) {
    for (const auto* answer : {"no", "yes"}) {
        auto dialog = host.CreateCircTouchUpDialog();
        dialog->SetAnswerTarget(*this);
        // First and last index are both 2, so P2 alone is taught and the callback hears that no
        // further point follows.
        dialog->Init("/R1/MAIN", "P1", "P2", {}, 2, 2);
        dialog->AnswerEvent = [&](const auto& next) {
            dialog.reset();
            heard += next ? "more;" : "end;";
        };
        EXPECT_FALSE(dialog->Fire("", *host.Client()));
        EXPECT_FALSE(host.Get("XP2"));
        screen.Answer(answer);
    }
    EXPECT_EQ(heard, "left 2;end;taught 2;end;");
    EXPECT_EQ(host.Get("XP2.Z"), "800");
    EXPECT_FALSE(host.Get("XP1"));
}

TEST_F(DialogsTest, TouchUpEndsEvenWhenTheAnswerFails) {
    const auto dialog = host.CreateTouchUpDialog();
    dialog->SetAnswerTarget(*this);
    dialog->Init("/R1/MAIN", "P1", {}, 1, 1);
    dialog->AnswerEvent = [&] { heard += "end;"; };
    dialog->Fire("", *host.Client());
    failOnAnswer = true;
    // With the touch-up refused, even "yes" reports "left 1;". The target then throws, yet "end;"
    // is still heard before the exception reaches the caller of Answer.
    host.Knobs().touchUpRefused = true;
    EXPECT_THROW(screen.Answer("yes"), Failure);
    EXPECT_EQ(heard, "left 1;end;");
}

}  // namespace
}  // namespace deravidedoz::standin
