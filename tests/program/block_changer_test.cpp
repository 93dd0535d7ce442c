/*
 * Checks the list of changed fields and parameters that is kept while a form is edited, and the
 * reading of the fold lines that such a record is matched against. The Record functions add
 * entries to lists in the state, RenewBlockChangeRecord ties those to a line, and DropEditState
 * parts the state from the record.
 */
#include "program/program_fixture.h"

namespace deravidedoz {
namespace {

using BlockChanger = ProgramTest;

// An entry pairs the value, marked with %DF and its number, with a name. The value does not count
// for the target: "%P 3:2" for CP_VEL drops "%P 3:1" and goes to the end, while CONT stays
// although its number is 3 as well.
TEST_F(BlockChanger, KeepsOnlyTheNewestEntryForATarget) {
    RecordFieldEntry(state, "%P 3:1", 3, "CP_VEL");
    RecordFieldEntry(state, "%P 13:x", 13, "TEXT");
    RecordFieldEntry(state, "%P 3:C_DIS", 3, "CONT");
    RecordFieldEntry(state, "%P 3:2", 3, "CP_VEL");
    EXPECT_EQ(*state.ChangedFieldEntries,
              (BlockChangeEntries{{"%P 13:x%DF13", "TEXT"}, {"%P 3:C_DIS%DF3", "CONT"}, {"%P 3:2%DF3", "CP_VEL"}}));

    // Here the list name is part of the target, so ACC of PTP_PARAMS survives a new ACC of
    // CP_PARAMS.
    RecordParamEntry(state, "%P 1:2:80", "CP_PARAMS", "ACC");
    RecordParamEntry(state, "%P 1:2:70", "PTP_PARAMS", "ACC");
    RecordParamEntry(state, "%P 1:2:60", "CP_PARAMS", "ACC");
    EXPECT_EQ(*state.ChangedParamEntries,
              (BlockChangeEntries{{"%P 1:2:70%DFPTP_PARAMS", "ACC"}, {"%P 1:2:60%DFCP_PARAMS", "ACC"}}));
}

TEST_F(BlockChanger, TakesNoCharacterOfAValueForAWildcard) {
    // Taken as a pattern, "[*" would not match itself, and the older entry would stay beside the
    // new one.
    RecordFieldEntry(state, "%P 2:[*:a", 2, "TEXT");
    RecordFieldEntry(state, "%P 2:[*:b", 2, "TEXT");
    EXPECT_EQ(*state.ChangedFieldEntries, (BlockChangeEntries{{"%P 2:[*:b%DF2", "TEXT"}}));
}

TEST_F(BlockChanger, ARecordKeepsItsEntriesWhenTheEditEnds) {
    OpenForm("LIN");
    EXPECT_FALSE(state.BlockChangeRecord->IsRecorded());
    RenewBlockChangeRecord(state, 7);
    // This second owner keeps the record alive past DropEditState, and the entry for OTHER must
    // not reach it any more.
    const auto record = state.BlockChangeRecord;
    RecordFieldEntry(state, "%P 3:1", 3, "CP_VEL");
    DropEditState(state);
    RecordFieldEntry(state, "%P 4:1", 4, "OTHER");

    EXPECT_EQ(*record->ParamCollection, (BlockChangeEntries{{"%P 3:1%DF3", "CP_VEL"}}));
    EXPECT_EQ(Concat(record->Keyword, ' ', record->Variante, ' ', record->FileName, ' ', record->Line),
              "MOVE LIN /R1/MAIN.SRC 7");
    EXPECT_FALSE(state.BlockChangeRecord->IsRecorded());
}

TEST_F(BlockChanger, GoesByTheMetadataWhateverACommentHolds) {
    // Both the display text before ";%{PE}" and the comment's value hold look-alike metadata.
    // Going by either would give MOVE and LIN instead of COMMENT and NORMAL, or cut the value at
    // its inner %P.
    constexpr std::string_view kLine =
        ";FOLD ; 5%P,%MX,%CMOVE,%VLIN;%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CCOMMENT,%VNORMAL,%P 2:5%P,%MX,%CMOVE,%VLIN";
    CBlockChanger record;
    record.Keyword = "COMMENT";
    record.Variante = "NORMAL";
    EXPECT_TRUE(record.IsAllowedILF(kLine));
    EXPECT_EQ(CBlockChanger::ParamFromFold(kLine), "%P 2:5%P,%MX,%CMOVE,%VLIN");
    EXPECT_FALSE(record.IsAllowedILF(";FOLD a;%{PE}%MOTHER,%CCOMMENT,%VNORMAL,%P 2:a"));
    EXPECT_FALSE(record.IsAllowedILF(";FOLD a;%{PE}%MDERAVIDEDOZ,%CCOMMENT,%VSTAMP,%P 2:a"));
    // Of two %M marks the last one counts, and the blanks around its name are dropped.
    EXPECT_EQ(CBlockChanger::ModulFromFold("%MONE,x %M TWO "), "TWO");
}

TEST_F(BlockChanger, SeparatesALineOfABlock) {
    EXPECT_EQ(CBlockChanger::SeparateFoldLine(1, "a\nb\rc"), "a\nb");
    EXPECT_EQ(CBlockChanger::SeparateFoldLine(2, "a\nb"), "b");
    EXPECT_EQ(CBlockChanger::SeparateFoldLine(1, "a"), "");
    EXPECT_EQ(CBlockChanger::SeparateFoldLine(3, "a\nb"), "");
}

}  // namespace
}  // namespace deravidedoz
