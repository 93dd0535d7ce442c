/*
 * Checks that edits recorded in a form can be replayed on the stored text of a fold. Records are
 * either put together by hand with RecordOf or taken from the package after real edits with
 * Changes, in the tests before they cancel. ChangeMOXBlock then gets the record, the text and a
 * line reference, and replaces the text in place.
 */
#include <memory>
#include <string>

#include "program/block_changer.h"
#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

// The time stands in the title, in parameter 2 and in the instruction, so a correct change from 1
// to 3 has to show in all three. Lines end with a carriage return, as in the text the package
// writes.
std::string WaitFold(std::string_view seconds) {
    return Concat(";FOLD WAIT Time=", seconds, " sec;%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CWAIT,%VWAIT,%P 2:", seconds,
                  "\rWAIT SEC ", seconds, "\r;ENDFOLD");
}

struct BlockChangeCalls : PackageFixture {
    /// As a host would make it up: the entries have their numbers only.
    static std::shared_ptr<BlockChange> RecordOf(const Texts& fieldEntries) {
        auto entries = std::make_shared<BlockChangeEntries>();
        for (const auto& text : fieldEntries) entries->push_back({.text = text});
        return CBlockChanger::FillObject(entries, nullptr, kProgram, 0, "WAIT", "WAIT", "0", edit_mode::kEditable);
    }

    std::shared_ptr<CBlockChanger> Changes() {
        std::shared_ptr<BlockChange> changes;
        package.IBlockChangeHelper2_GetChanges("", changes);
        return std::dynamic_pointer_cast<CBlockChanger>(changes);
    }

    static Texts TextsOf(const BlockChangeEntries& entries) {
        Texts texts;
        for (const auto& entry : entries) texts.push_back(entry.text);
        return texts;
    }
};

TEST_F(BlockChangeCalls, EachOutcomeHasItsTextStatusAndMessage) {
    const auto stored = WaitFold("1");
    // Three results are told apart: new text, the stored text untouched, and an empty text. An
    // entry counts only with its %DF part, so "%P 2:3" changes nothing. Blanks in the line
    // reference do no harm, but its semicolon is required. With "%P x:" in front, the good entry
    // behind it is not applied either.
    const struct {
        std::string_view what;
        std::shared_ptr<BlockChange> record;
        std::string_view lineReference;
        std::string text;
        Status status = Status::Ok;
    } cases[] = {
        {"a change", RecordOf({"%P 2:3%DF2"}), "Line: 1 ;", WaitFold("3")},
        {"no entry that counts", RecordOf({"%P 2:3"}), "Line:1;", stored},
        {"no record of ours", nullptr, "Line:1;", stored},
        {"nothing recorded", std::make_shared<CBlockChanger>(), "Line:1;", ""},
        {"a field beyond the form", RecordOf({"%P 9:3%DF9"}), "Line:1;", ""},
        {"no line number", RecordOf({"%P 2:3%DF2"}), "Line:1", stored, Status::Failed},
        {"no field number", RecordOf({"%P 2:3%DFx"}), "Line:1;", stored, Status::Failed},
        {"a bad entry before a good one", RecordOf({"%P x:3%DF2", "%P 2:4%DF2"}), "Line:1;", "", Status::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto text = stored;
        // The call answers 0 even when it fails. The outcome shows only in the text, the status
        // and the message.
        EXPECT_EQ(package.IBlockChangeHelper2_ChangeMOXBlock(c.record, text, c.lineReference), 0);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(LastError(), c.status);
        EXPECT_EQ(TakeMessages().size(), c.status == Status::Ok ? 0U : 1U);
        Cancel();
    }
}

TEST_F(BlockChangeCalls, TheRecordHoldsTheLastChangeOfEachValueButNoPointName) {
    EXPECT_FALSE(Changes()->IsRecorded());
    Open("MOVE", "PTP");
    Change("%P 3:C_PTP, 5:10");
    Change("%P 2:ELSEWHERE");
    Change("%P 3:");
    Focus(7);
    GetParamList();
    ChangeParams("%P 1:1:20");
    ChangeParams("%P 1:1:30");
    const auto record = Changes();
    Cancel();

    // The second change of parameter 3 replaces the first and moves behind "5:10". Its empty value
    // is kept, since clearing a field is a change too. The changed point name is left out.
    EXPECT_EQ(TextsOf(*record->ParamCollection), (Texts{"%P 5:10%DF3", "%P 3:%DF3"}));
    EXPECT_EQ(TextsOf(*record->ParamListCollection), Texts{"%P 1:1:30%DFPTP_PARAMS"});
    EXPECT_FALSE(Changes()->IsRecorded());
}

// The panel cancels after every fold, which forgets the mode; another host need not.
TEST_F(BlockChangeCalls, ASplineBlockKeepsItsLinesWhenTheLastModeWasAPaste) {
    Open("SPL_PARENT", "SPL_CP");
    Accept();
    // Puts a segment between the head and the end of the new block, which the replay must not lose
    // when it writes the block anew.
    auto text = ReplaceAll(GetCode().text, ";FOLD ;%{H}\rENDSPLINE", "SLIN XP1\r;FOLD ;%{H}\rENDSPLINE");
    Cancel();
    // The host's module text has line feeds where the fold text has carriage returns.
    host.Text(ReplaceAll(text, "\r", "\n") + "\n");
    Open("SPL_PARENT", "SPL_CP", CBlockChanger::ParamFromFold(CBlockChanger::SeparateFoldLine(1, text)));
    Change("%P 4:0.5");
    const auto record = Changes();
    Cancel();

    // Makes a paste the last mode the package has seen. The replay must not take the block for a
    // pasted one and drop its inner lines.
    ASSERT_TRUE(IsAllowed(call_mode::kPaste));
    package.IBlockChangeHelper2_ChangeMOXBlock(record, text, "Line:1;");
    EXPECT_TRUE(Contains(text, "SVEL_CP( 0.5)")) << text;
    EXPECT_TRUE(Contains(text, "\rSLIN XP1\r")) << text;
}

}  // namespace
}  // namespace deravidedoz
