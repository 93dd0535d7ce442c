/*
 * Checks how a form writes its values as numbered entries after %P and how several readers take
 * them back. SetParams counts stored fields, SetActualParams counts shown ones, and the readers
 * for comments cut the text by their own rules. Errors in the text are reported as a status on the
 * shared state; while one is set the readers do nothing, so the tests collect it with TakeStatus
 * before reading again. The Define helpers build the form anew, because an earlier reading leaves
 * its values in the fields.
 */
#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

struct FoldParams : ModelTest {
    /// Three free texts, of which the second is hidden.
    void DefineTexts() {
        form->Delete();
        // The flags are separate bits, so a sum tells which fields took part: 5 means A and C
        // without B.
        form->AddFree("a", {.key = "A", .cbf = 1});
        form->AddFree("b", {.access = PRM_DEF::Hidden, .key = "B", .cbf = 2});
        form->AddFree("c", {.key = "C", .cbf = 4});
    }

    // Positions 1, 3 and 5 are labels, and 2, 4 and 6 hold the texts of the stamp. The leading
    // blank in " NAME:" belongs to the label and has to survive writing and reading.
    void DefineStamp() {
        form->Delete();
        for (const auto* text : {";", "time", " NAME:", "name", "CHANGES:", "changes"}) form->AddFree(text);
        form->Def({.keyword = "COMMENT", .variant = "STAMP"});
    }

    void DefineComment() {
        form->Delete();
        form->AddStatic(";");
        form->AddFree("hello");
        form->Def({.keyword = "COMMENT", .variant = "NORMAL"});
    }

    struct Reading {
        std::string_view text;
        Texts values;
        Status status = Status::Ok;
    };

    // The reader is a pointer to one of the form's member functions, so both readers run through
    // the same table loop. Each reading starts from a, b, c again, and collecting the status keeps
    // a failed case from blocking the next one.
    void ExpectReadings(auto reader, std::initializer_list<Reading> readings) {
        for (const auto& reading : readings) {
            DefineTexts();
            ((*form).*reader)(reading.text, std::nullopt);
            EXPECT_EQ(Values(), reading.values) << reading.text;
            EXPECT_EQ(TakeStatus(), reading.status) << reading.text;
        }
    }
};

TEST_F(FoldParams, TheMetadataIsExactToTheBlank) {
    // An empty tag still writes its braces, while a form given no tag at all has none, as the
    // first case below shows.
    EXPECT_EQ(form->GetParams({.tag = ""}), ";%{}%MDERAVIDEDOZ,%C,%V,%P ");
    EXPECT_EQ(form->GetFieldParams(), "");
    DefineComment();
    const struct {
        MetadataOptions options;
        std::string_view fold;
    } cases[] = {
        {{}, ";%%MDERAVIDEDOZ,%CCOMMENT,%VNORMAL,%P 1:;, 2:hello"},
        {{.tag = "PE"}, ";%{PE}%MDERAVIDEDOZ,%CCOMMENT,%VNORMAL,%P 1:;, 2:hello"},
        {{.tag = "PE", .includeStatics = false}, ";%{PE}%MDERAVIDEDOZ,%CCOMMENT,%VNORMAL,%P 2:hello"},
        {{.tag = "PE", .includeStatics = false, .withRevision = true},
         ";%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CCOMMENT,%VNORMAL,%P 2:hello"},
        {{.withRevision = true}, ";%%R 5.5.32,%MDERAVIDEDOZ,%CCOMMENT,%VNORMAL,%P 1:;, 2:hello"},
    };
    for (const auto& c : cases) EXPECT_EQ(form->GetParams(c.options), c.fold);
    // Leaving out the static does not renumber the rest: the text keeps position 2.
    EXPECT_EQ(form->GetFieldParams(false), "%P 2:hello");
}

TEST_F(FoldParams, HiddenFieldsKeepTheirPositions) {
    DefineTexts();
    EXPECT_TRUE(form->GetParams().ends_with(",%P 1:a, 2:b, 3:c"));
    // The spline text leaves out the hidden B, but C is still written as 3, since positions count
    // stored fields.
    EXPECT_TRUE(form->GetSplineParams().ends_with(",%P 1:a, 3:c"));
}

TEST_F(FoldParams, ALongTextIsStoredWithoutItsCommas) {
    // A comma separates entries, so in a long text each comma is written as a blank. "a, b" ends
    // up with two blanks for that reason. The field itself keeps its comma.
    form->AddFree("open,1:x", {.key = "OUT_NAME"});
    form->AddFree("a, b", {.skb = "EWF_TEXT_SKB"});
    EXPECT_EQ(form->GetFieldParams(), "%P 1:open 1:x, 2:a  b");
    EXPECT_EQ(form->ValueOf("OUT_NAME"), "open,1:x");
}

TEST_F(FoldParams, AFoldIsReadByPosition) {
    // Positions may come in any order, and numbers outside the form, such as 0 and 4, are passed
    // over. A repeated position fails and ends the reading: x is already stored, but z is no
    // longer read. A line break is found before anything is stored. Inner blanks around a value
    // are kept, and those at the end of the text are dropped.
    ExpectReadings(&CInlineForm::SetParams, {
                                                {";%{PE}%MX,%CY,%VZ,%P 1: x:y , 2:, 3:z  ", {" x:y ", "", "z"}},
                                                {"2:x, rest, 0:y, 4:y, ", {"a", "x", "c"}},
                                                {";%%MX,%CY,%VZ,%P ", {"a", "b", "c"}},
                                                {"%P 1:x, 1:y, 3:z", {"x", "b", "c"}, Status::Failed},
                                                {"%P x:1, 3:z", {"a", "b", "c"}, Status::Failed},
                                                {"%P 32768:x", {"a", "b", "c"}, Status::Failed},
                                                {"%P 1:x\rHALT", {"a", "b", "c"}, Status::MalformedEntry},
                                                // A free text in the last field keeps its commas.
                                                {"%P 1:x, 3:F(y, 2), z", {"x", "b", "F(y, 2), z"}},
                                                {"%P 3:F(y, 2), 1:x", {"x", "b", "F(y, 2)"}},
                                            });
}

TEST_F(FoldParams, TheHostsTextIsReadByNumber) {
    // Numbers count shown fields, so 2 is C, and a repeated number overwrites the earlier value.
    // Number 3 fails, as three fields are stored but two shown, whereas 4 is simply passed over.
    // When the reading fails, even the valid 1:x is not stored.
    ExpectReadings(&CInlineForm::SetActualParams, {
                                                      {"%P 2:x, 2:y", {"a", "b", "y"}},
                                                      {"%P 4:x, -1:x, 1:x %O y", {"x %O y", "b", "c"}},
                                                      {"%P 3:x, 1:x", {"a", "b", "c"}, Status::Failed},
                                                      {"%P 1:x,y\nHALT", {"a", "b", "c"}, Status::MalformedEntry},
                                                      {"%P 1:x,y, 2:F(y,2)", {"x", "b", "F(y,2)"}},
                                                  });
}

// A stored number outside the bounds, or with anything but blanks or tabs around it, leaves its
// field unchanged. SetParams returns the first such text and goes on with the next entry, without
// setting a status.
TEST_F(FoldParams, AStoredNumberIsTakenOnlyAsItStands) {
    form->AddNumber(5, {.min = 1, .max = 1024});
    form->AddFloat(1, {.min = 0.001, .max = 2});
    // What the fields hold after each reading, and the value that they could not take.
    const struct {
        std::string_view fold;
        Texts values;
        std::optional<std::string> unheld;
    } cases[] = {
        {"%P 1:7\t, 2:\t0.5", {"7", "0.5"}, std::nullopt},
        {"%P 1: 1024 , 2:2", {"1024", "2"}, std::nullopt},
        {"%P 1:1500, 2:0.5", {"5", "0.5"}, "1500"},
        {"%P 1:0, 2:0.5", {"5", "0.5"}, "0"},
        {"%P 1:7x, 2:3", {"5", "1"}, "7x"},
        {"%P 1:7.5", {"5", "1"}, "7.5"},
        {"%P 1:, 2:", {"5", "1"}, ""},
        {"%P 2:2.5", {"5", "1"}, "2.5"},
        {"%P 2:1 m/s", {"5", "1"}, "1 m/s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fold);
        // The starting values 5 and 1 lie within the bounds and make a refused number visible,
        // since the field then still holds them.
        form->Field(1)->SetValue("5");
        form->Field(2)->SetValue("1");
        EXPECT_EQ(form->SetParams(c.fold), c.unheld);
        EXPECT_EQ(Values(), c.values);
        EXPECT_EQ(TakeStatus(), Status::Ok);
    }
    // The operator's typing is clamped, as before.
    form->SetActualParams("%P 1:1500, 2:9");
    EXPECT_EQ(Values(), (Texts{"1024", "2"}));
}

TEST_F(FoldParams, NothingIsReadWhileAStatusIsSet) {
    DefineStamp();
    const auto before = Values();
    // The status set beforehand must neither be cleared nor replaced, not even by a text with a
    // line break that would otherwise be malformed. The file name is not taken over either.
    SetLastError(state, Status::Refused);
    form->SetParams("%P 1:x", kProgram);
    form->SetActualParams("%P 1:\n");
    form->SetCommentParamsILF("%P 4:x");
    form->SetCommentChange("%P 4:x");
    EXPECT_EQ(form->GetKEYS(), std::nullopt);
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(form->FileName(), "");
    EXPECT_EQ(TakeStatus(), Status::Refused);
}

TEST_F(FoldParams, AnEmptyTextBindsTheListsAgain) {
    auto& list = FileMotionList();
    Declare("DECL PDAT PPDAT1={VEL 30}");
    form->AddParamList("PDAT1", "PDAT");
    // A text that has %P but no entries is not an empty one: it stores the file name but leaves
    // the list at 100. The blank text below then loads 30 from the declared data.
    form->SetParams("%P ", kProgram);
    EXPECT_EQ(list.Get("VEL").GetValue(), "100");
    form->SetParams(" ");
    EXPECT_EQ(list.Get("VEL").GetValue(), "30");
}

TEST_F(FoldParams, KeysAndFlagsOfTheFieldsThatTheHostNames) {
    DefineTexts();
    // Without a text the hidden B is included, in the keys as well as in the flags, 1 + 2 + 4 = 7.
    EXPECT_EQ(form->GetKEYS(), (Texts{"A", "B", "C"}));
    EXPECT_EQ(form->GetCBF(), 7);

    // With a text, numbers count shown fields, so 2 is C, and the part from %O on is not read.
    // When an entry fails, the keys are given up as a whole, while the flags collected up to that
    // entry are returned. A number beyond the form, 9, is passed over for the keys but malformed
    // for the flags.
    const struct {
        std::string_view text;
        std::optional<Texts> keys;
        Status keysStatus;
        int flags;
        Status flagsStatus;
    } cases[] = {
        {"%P 2:x, 1:y %O z, z", Texts{"C", "A"}, Status::Ok, 5, Status::Ok},
        {" ", std::nullopt, Status::Ok, 0, Status::Ok},
        {"%P", Texts{}, Status::Ok, 0, Status::Ok},
        {"%P 1:x, 9:y", Texts{"A"}, Status::Ok, 1, Status::MalformedEntry},
        {"%P 1:x, y", std::nullopt, Status::MalformedEntry, 1, Status::MalformedEntry},
        {"%P 1:x, 3:y", std::nullopt, Status::Failed, 1, Status::Failed},
        {"%P 1:x, 2:y\r\nHALT", std::nullopt, Status::MalformedEntry, 0, Status::MalformedEntry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(form->GetKEYS(c.text), c.keys);
        EXPECT_EQ(TakeStatus(), c.keysStatus);
        EXPECT_EQ(form->GetCBF(c.text), c.flags);
        EXPECT_EQ(TakeStatus(), c.flagsStatus);
    }
}

TEST_F(FoldParams, OneValueOfAFold) {
    DefineTexts();
    // Here 3 is the stored position, with the hidden B counted. The search ends at the match, so
    // the stray entry behind it does no harm, whereas the same entry in front of it is malformed.
    const auto found = form->GetParamByKey("C", "%P 70000:w, 3:x, stray").value();
    EXPECT_EQ(found.position, 3);
    EXPECT_EQ(found.value, "x");
    EXPECT_FALSE(form->GetParamByKey("B", "%P 2:x"));
    EXPECT_EQ(TakeStatus(), Status::Ok);
    EXPECT_FALSE(form->GetParamByKey("C", "%P stray, 3:x"));
    EXPECT_EQ(TakeStatus(), Status::MalformedEntry);
    EXPECT_FALSE(form->GetParamByKey("C", "%P 3:x\nHALT"));
    EXPECT_EQ(TakeStatus(), Status::MalformedEntry);

    // The number of an entry has to match as a whole: neither 11 nor the 1 inside "x:1:b" counts
    // as position 1.
    EXPECT_EQ(GetFoldParamValue("%P 11:a, x:1:b, 1:c", 1), "c");
    EXPECT_EQ(GetFoldParamValue("%P 11:a", 1), std::nullopt);
}

TEST_F(FoldParams, ACommentIsTakenWhole) {
    // What the text holds then, after "hello". A text that the fold does not give is empty, whatever it was before.
    const struct {
        std::string_view fold;
        std::string_view text;
        Status status = Status::Ok;
    } cases[] = {
        {"%P 2:first, 1:second %P %O", "first, 1:second %P %O"},
        {" %P 2:a, 2:b,  ", "a, 2:b,"},
        {"%P 2: x", " x"},
        {"%P 1:;, 2:x", "x"},
        {"%P 1:;", ""},
        {"%P ;, 2:x", "x"},
        {"%P ;, b", ""},
        {"%P 1:;,2:x, y", "x, y"},
        {"%P 1:;,   2 :x", "x"},
        {"%P ", ""},
        {"", ""},
        {"%P 2:x\nHALT", "hello", Status::MalformedEntry},
        {"%P x:, 2:y", "hello", Status::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fold);
        DefineComment();
        form->SetCommentParamsILF(c.fold);
        EXPECT_EQ(Values(), (Texts{";", std::string(c.text)}));
        EXPECT_EQ(TakeStatus(), c.status);
    }
}

TEST_F(FoldParams, AStampComesBackAsItWasWritten) {
    // The last text has entries within its texts: the name is "Doe, 6:J", and the changes contain
    // both labels again. The name ends at the first complete label with its following entry, and
    // the changes run to the end.
    for (const auto* params :
         {"%P 1:;, 2:1.2.09 10:30, 3: NAME:, 4:op1, 5:CHANGES:, 6:gripper, new offset",
          "%P 1:;, 2:, 3: NAME:, 4:, 5:CHANGES:, 6:",
          "%P 1:;, 2:t, 3: NAME:, 4:Doe, 6:J, 5:CHANGES:, 6:5 %P, 3: NAME:, 4:x, 5:CHANGES:, 6:,"}) {
        DefineStamp();
        form->SetCommentParamsILF(params);
        EXPECT_EQ(form->GetFieldParams(), params);
    }
}

TEST_F(FoldParams, AStampWithACommaInItsChanges) {
    DefineStamp();
    const Texts written{";", "1.2.09 10:30", " NAME:", "op1", "CHANGES:", "gripper, new offset"};
    for (int position = 1; position <= 6; ++position) form->Field(position)->SetValue(written[position - 1]);
    const auto fold = form->GetParams({.tag = "PE", .withRevision = true});
    EXPECT_EQ(fold,
              ";%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CCOMMENT,%VSTAMP,%P 1:;, 2:1.2.09 10:30, 3: NAME:, 4:op1, "
              "5:CHANGES:, 6:gripper, new offset");

    // The general reader takes the changes whole, as they are the last field; the comment's own reader cuts at the
    // labels.
    DefineStamp();
    form->SetParams(fold);
    EXPECT_EQ(Values(), written);
    DefineStamp();
    // This reader is given the part from %P on, without the tag, revision and names before it.
    form->SetCommentParamsILF(fold.substr(fold.find("%P")));
    EXPECT_EQ(Values(), written);
    EXPECT_EQ(TakeStatus(), Status::Ok);
}

TEST_F(FoldParams, AStampGivesEveryTextOfItsOwn) {
    // The labels are the form's own, whatever the fold holds in their place.
    const struct {
        std::string_view fold;
        Texts texts;
    } cases[] = {
        {"%P 2:t, 4:Doe, 6:J", {"t", "Doe", "J"}},
        {"%P 1:;, 2:t, 3:NAME:, 4:Doe, 5:CHANGES:, 6:J", {"t", "Doe", "J"}},
        {"%P 1;, 2:t, 3: NAME:, 4:Doe, 5:CHANGES:, 6:J", {"t", "Doe", "J"}},
        // Blanks around an entry, or none after its comma, name the same field.
        {"%P 1:;,2:1.2.09 10:30,3: NAME:,4:Doe,5:CHANGES:,6:J", {"1.2.09 10:30", "Doe", "J"}},
        {"%P 1:;,  2:t,  3 : NAME: ,  4:Doe, J,  5:CHANGES:,  6:K", {"t", "Doe, J", "K"}},
        {"%P 1:;, 2:t, 3: NAME:, 4:a, 5: x, 6:y, 5:CHANGES:", {"t", "a, 5: x, 6:y", ""}},
        {"%P 1:;, 2:t, 3: NAME:, 4:a, 5:CHANGES:, b, 5:CHANGES:, 6:c", {"t", "a, 5:CHANGES:, b", "c"}},
        {"%P 4:op2", {"", "op2", ""}},
        {"%P 6:x, 4:y", {"", "", "x, 4:y"}},
        {"%P -1:x, 4:y", {"", "y", ""}},
        {"%P 1:;", {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fold);
        DefineStamp();
        form->SetCommentParamsILF(c.fold);
        EXPECT_EQ(Values(), (Texts{";", c.texts[0], " NAME:", c.texts[1], "CHANGES:", c.texts[2]}));
        EXPECT_EQ(TakeStatus(), Status::Ok);
    }
}

TEST_F(FoldParams, AStampTextThatItsFoldWouldEndIsFound) {
    // The name is misread if it contains something that its reader takes for the end, such as the
    // label followed by entry 6. The changes come last and run to the end, so they may contain the
    // labels. Zero stands for no such field and is expected as a null pointer.
    const struct {
        std::string_view name;
        std::string_view changes;
        int misread = 0;
    } cases[] = {
        {"Miller, 5: x, 6:y", "a, 5:CHANGES:, 6:b, 3: NAME:, 4:c"},
        {"a, 5:CHANGES:, b", "c,"},
        {"a, 5:CHANGES:, 6:b", "c", 4},
        {"a, 5:CHANGES:", "c", 4},
        {"a, 5:CHANGES:, 6:", "", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefineStamp();
        form->Field(4)->SetValue(c.name);
        form->Field(6)->SetValue(c.changes);
        EXPECT_EQ(form->FindMisreadCommentText(), c.misread == 0 ? nullptr : form->Field(c.misread));
    }
    DefineComment();
    // A plain comment has nothing after its text, so no content can end it early.
    form->Field(2)->SetValue("a, 1:;, 2:b, ");
    EXPECT_EQ(form->FindMisreadCommentText(), nullptr);
}

TEST_F(FoldParams, OneTextOfAStampChangesAlone) {
    DefineStamp();
    // The first entry names the field and the rest belongs to its text, so the name becomes "Doe,
    // 6:J" without the trailing blank. The time is not mentioned and keeps its value.
    form->SetCommentChange("%P 4:Doe, 6:J ");
    form->SetCommentChange("%P 6: x, 5:CHANGES:, 6:y");
    // A position outside the form, a label and a text without a number change nothing and set no
    // status. A line break, in contrast, is malformed.
    form->SetCommentChange("%P 9:z");
    form->SetCommentChange("%P 5:z");
    form->SetCommentChange("z");
    EXPECT_EQ(TakeStatus(), Status::Ok);
    form->SetCommentChange("%P 6:x\rHALT");
    EXPECT_EQ(TakeStatus(), Status::MalformedEntry);
    EXPECT_EQ(Values(), (Texts{";", "time", " NAME:", "Doe, 6:J", "CHANGES:", " x, 5:CHANGES:, 6:y"}));
}

}  // namespace
}  // namespace deravidedoz
