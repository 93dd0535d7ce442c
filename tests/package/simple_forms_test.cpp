// Outputs, waits, comments and torque monitoring: what a transcript does not show or cannot provoke.

#include <array>

#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

// Descriptions are searched for a piece of text rather than compared as a whole, so a test fixes
// the part it names and leaves the rest of the form open.
struct SimpleForms : PackageFixture {
    bool Describes(std::string_view piece) const { return Contains(description, piece); }
};

TEST_F(SimpleForms, DescribeTheirLimitsAndFocus) {
    struct Case {
        std::string_view command, variant, piece;
    };
    // ANOUT_DYN stands here twice because its form holds two FLOAT fields with different ranges: 0
    // to 10 with LIMIT FALSE, and -0.2 to 0.5 with LIMIT TRUE. The STAMP piece runs up to the
    // closing brace, which ties the focus to field 4.
    constexpr std::array kCases{
        Case{"OUT", "OUTX", "NUMBER:VALUE 1, MIN 1, MAX 1024, STEP 1,\rLIMIT TRUE},\rASCII TRUE,\rSHORTCUT[] \"OUT#\""},
        Case{"OUT", "PULSE", "FLOAT:VALUE 0.1, MIN 0.1, MAX 3, STEP 0.1,\rLIMIT TRUE"},
        Case{"ANA", "ANOUT_DYN", "FLOAT:VALUE 1, MIN 0, MAX 10, STEP 0.05,\rLIMIT FALSE"},
        Case{"ANA", "ANOUT_DYN", "FLOAT:VALUE 0, MIN -0.2, MAX 0.5, STEP 0.01,\rLIMIT TRUE"},
        Case{"WAIT", "WAIT", "FLOAT:VALUE 1, MIN 0, MAX 30, STEP 0.05, FORMAT[] \"\",\rLIMIT TRUE"},
        Case{"COMMENT", "STAMP", "DEFFIELD 4\r}"},
        Case{"INIT", "EXT", "{INLINEFORM: \rFIELD[1] {VALUE\r{STATIC:VALUE[] \"QRN EXT\"}\r}\r}"},
    };
    for (const auto& [command, variant, piece] : kCases) {
        Open(command, variant);
        EXPECT_TRUE(Describes(piece)) << variant << ": " << description;
        Cancel();
    }
}

TEST_F(SimpleForms, StampHasLeadingZerosInYearAndMinutesOnly) {
    // One-digit parts make the padding visible: 2009 becomes 09 and minute 7 becomes 07, while day
    // 5, month 3 and hour 8 stay single digits.
    host.Knobs().time = LocalTime{.year = 2009, .month = 3, .day = 5, .hour = 8, .minute = 7};
    Open("COMMENT", "STAMP");
    EXPECT_TRUE(Describes("\"5.3.09 8:07\"")) << description;
}

TEST_F(SimpleForms, LineBreakInAnOutputsLongTextWritesNoLine) {
    // The \r and the \n each turn into one blank, in the visible fold line and again in entry 3 of
    // %P. The whole text is compared, so the two \r that remain are those around the statement.
    host.ConfigEntry("IO", "OUT_1", "a\rPTP XHOME\nb");
    Open("OUT", "OUT_C");
    Accept();
    EXPECT_EQ(GetCode().text,
              ";FOLD OUT 1 'a PTP XHOME b' AT POINT State=TRUE CONT;%{PE}%R 5.5.32,%MDERAVIDEDOZ,%COUT,%VOUT_C,"
              "%P 2:1, 3:a PTP XHOME b, 6:TRUE, 7:CONTINUE\r$OUT_C[1]=TRUE\r;ENDFOLD");
}

TEST_F(SimpleForms, LongTextThatTheHostRefusesIsNotShown) {
    host.ConfigEntry("IO", "IN_1", "odd\ttext");
    host.ConfigEntry("IO", "ANOUT_1", "odd\ttext");

    EXPECT_EQ(Open("WAIT_FOR", "WAIT_FOR"), callback::kFormFilled);
    EXPECT_FALSE(Describes("odd"));
    EXPECT_EQ(TakeMessages(), Texts{"message DatabaseCodeInvalid (DERAVIDEDOZ, 0): IN_1"});
    Cancel();

    // Here the refused text is replaced by the value itself as display text, and no message
    // appears, unlike the input above.
    Open("ANA", "ANOUT_STAT");
    EXPECT_TRUE(Describes("{ VALUE[] \"CHANNEL_1\", DISP[] \"CHANNEL_1\"}")) << description;
    EXPECT_EQ(TakeMessages(), Texts{});
}

TEST_F(SimpleForms, ChannelListIsNeverEmpty) {
    constexpr int kChannels = 32;
    // With all 32 channels switched off, opening the form still offers CHANNEL_1 and sets
    // Channel_1 back to "True" in the settings.
    for (int n = 1; n <= kChannels; ++n) host.Setting("ANA_CHAN_RANGE", Concat("Channel_", n), "False");
    Open("ANA", "ANOUT_STAT");
    EXPECT_TRUE(Describes("ITEM[1] { VALUE[] \"CHANNEL_1\"}\r, POS 1}")) << description;
    EXPECT_EQ(host.Setting("ANA_CHAN_RANGE", "Channel_1"), "True");
}

TEST_F(SimpleForms, UnreadableBusSegmentsFailQuietly) {
    host.RemoveGlobal("IBUS_SEGMENT");
    EXPECT_EQ(Open("IBUS", "MAP"), callback::kFailed);
    EXPECT_EQ(LastError(), Status::Failed);
    EXPECT_EQ(TakeMessages(), Texts{});
}

TEST_F(SimpleForms, CollisionDetectionIsNotWrittenWithoutItsDataSet) {
    const auto expectRefused = [&](const std::string& source) {
        // The source is what the message must name: the path of the missing data set in the first
        // case, the missing default in the second. The data list is checked too, since a refused
        // write must leave no declaration there.
        Accept();
        const auto code = GetCode();
        EXPECT_EQ(code.text, "");
        EXPECT_EQ(code.flags, callback::kFailed);
        EXPECT_EQ(LastError(), Status::Failed);
        EXPECT_EQ(TakeMessages(), Texts{"message ParamsNotFound (MVQUARN, 0): " + source});
        EXPECT_FALSE(Contains(host.DataListText(), "TQM_TQDAT_T"));
        Cancel();
    };
    host.Text(
        ";FOLD COLLISION DETECTION;%{PE}%MDERAVIDEDOZ,%CCOLL_DETECT,%VCD_EXPERT,%P 2:ON, 4:ON, 5:TM4\n"
        "TQM_FIFO_READ(TM4)\n;ENDFOLD\n\n");
    Open("COLL_DETECT", "CD_EXPERT", "%P 2:ON, 4:ON, 5:TM4");
    expectRefused(host.CreateTools()->GetModulePath(kProgram) + "/TM4");

    host.RemoveGlobal("TMDEFAULT");
    line.lineNo = 4;
    Open("COLL_DETECT", "CD_EXPERT");
    expectRefused("TMDEFAULT");
}

}  // namespace
}  // namespace deravidedoz
