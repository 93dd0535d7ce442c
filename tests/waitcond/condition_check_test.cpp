/*
 * Tests the checks on a condition's comparisons, from plain text rules up to CheckEwfExpressions
 * on an open form. For the latter, a scripted HostFiles takes the place of state.Files after the
 * form is opened. Each case then compares the questions asked, the messages shown and the field
 * that has the focus.
 */
#include "waitcond/condition_check.h"

#include <map>
#include <memory>

#include "condition_fixture.h"

namespace deravidedoz {
namespace {

using ConditionCheck = ConditionFixture;

TEST_F(ConditionCheck, BracketBalance) {
    // Only the given pair of brackets counts, so the open "[" does not matter, and a text without
    // brackets is balanced.
    for (const char* text : {"==1", "(a)[b", "((a)(b))"}) EXPECT_TRUE(CheckBracketBalance(text, '(', ')')) << text;
    // "a)(" has as many of one as of the other but closes before it opens. Empty text is refused
    // as well.
    for (const char* text : {"", "(5", "5)", "a)(", "(()"}) EXPECT_FALSE(CheckBracketBalance(text, '(', ')')) << text;
}

TEST_F(ConditionCheck, EqualityComparisons) {
    // The operator has to be the very first thing in the text, and it may be repeated but not
    // mixed with the other one.
    for (const char* text : {"==TRUE", "<>5", "==1==2"}) EXPECT_TRUE(IsEqualityCompare(text)) << text;
    for (const char* text : {"", ">=5", "<5", " ==1", "[1]==1", "==1<>2", "<>1==2"}) {
        EXPECT_FALSE(IsEqualityCompare(text)) << text;
    }
}

TEST_F(ConditionCheck, TheFocusLandsOnTheComparisonOfTheFirstWrongOperand) {
    PutUserList({"Count"});
    host.Declare("DECL INT Count=0");
    // One term with three operands: ">5" is complete, ">" lacks its value and the last comparison
    // is empty. The single message shows that the check stops at the first wrong operand.
    Open("%P 2:, 4:, 5:Count, 6:1, 7:>5, 8:OR, 9:, 10:Count, 11:1, 12:>, 13:OR, 14:, 15:Count, 16:1, 17:, 19:");

    EXPECT_FALSE(CheckEwfExpressions(state));
    EXPECT_EQ(TakeMessages().size(), 1U);
    // The numbers of user variables, at positions 6 and 11, are hidden and take no field number,
    // so position 12 is field 12 - 2 = 10.
    EXPECT_EQ(Form().DefField, 10) << "position 12, behind two hidden numbers";
}

/// Answers the type and the state of a variable from a table, as a controller does that knows more than the
/// stand-in, and notes what it is asked. The rest goes to the stand-in.
class ScriptedFiles final : public HostFiles {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    ScriptedFiles(std::shared_ptr<HostFiles> cell, Table types, Table states)
        : cell_(std::move(cell)), types_(std::move(types)), states_(std::move(states)) {}

    // The question is noted before it is answered, so `asked` also holds the names that the table
    // does not know.
    std::string GetVarType(HostClient& /*client*/, std::string_view /*fileName*/, std::string_view name) override {
        asked.push_back(Concat("type ", name));
        return Answer(types_, name, "#TYP_UNKNOWN");
    }
    std::string GetVarState(HostClient& /*client*/, std::string_view /*fileName*/, std::string_view name) override {
        asked.push_back(Concat("state ", name));
        return Answer(states_, name, "#UNKNOWN");
    }

    // From here on the calls go to the wrapped cell and leave no trace in `asked`.
    std::string GetBaseDirectory() override { return cell_->GetBaseDirectory(); }
    std::optional<std::int64_t> GetFileDate(std::string_view path) override { return cell_->GetFileDate(path); }
    std::unique_ptr<HostXmlDocument> LoadXmlDocument(std::string_view path) override {
        return cell_->LoadXmlDocument(path);
    }
    std::string GetVarInfo(HostClient& client, std::string_view name) override {
        return cell_->GetVarInfo(client, name);
    }
    bool LookupDecl(HostClient& client, std::string_view name) override { return cell_->LookupDecl(client, name); }
    bool FindModuleVar(HostClient& client, std::string_view dataPath, std::string_view name) override {
        return cell_->FindModuleVar(client, dataPath, name);
    }
    bool IsRuntimeValue(HostClient& client, std::string_view name) override {
        return cell_->IsRuntimeValue(client, name);
    }
    bool QueryUnrestricted() override { return cell_->QueryUnrestricted(); }

    // The questions in the order they came, which the test compares as a whole: one too many, one
    // missing or a swap fails.
    Texts asked;

private:
    // The table's std::less<> lets it be searched with a string_view, without building a string
    // first.
    static std::string Answer(const Table& table, std::string_view name, std::string_view otherwise) {
        const auto found = table.find(name);
        return found != table.end() ? found->second : std::string(otherwise);
    }

    std::shared_ptr<HostFiles> cell_;
    Table types_;
    Table states_;
};

TEST_F(ConditionCheck, TheControllerIsAskedAboutTheVariableOrElseItsWholeArray) {
    // None of these variables is declared in the cell, so the controller never evaluates the operand.
    struct Case {
        const char* variable;
        // Written into the comparison field after the form is open.
        const char* comparison;
        ScriptedFiles::Table types;
        ScriptedFiles::Table states;
        Texts asked;
        Texts messages;
    };
    // When the plain name is unknown, the array "Arr[]" is asked about, first for the type and
    // then for the state. The open bracket in "[1>2" is reported before any state is asked for. An
    // empty comparison is accepted for a #TYP_BOOL variable but is an error for a #TYP_INT one.
    const Case kCases[] = {
        {"Arr",
         "",
         {{"Arr[]", "#TYP_INT"}},
         {{"Arr[]", "#INITIALIZED"}},
         {"type Arr", "type Arr[]", "state Arr", "state Arr[]"},
         {"message SyntaxError (DERAVIDEDOZ, 0): StringLength0"}},
        {"Arr",
         "[1]>",
         {{"Arr[]", "#TYP_INT"}},
         {},
         {"type Arr", "type Arr[]", "state Arr", "state Arr[]"},
         {"message VariableError (DERAVIDEDOZ, 0): Arr -> #UNKNOWN"}},
        {"Arr",
         "[1>2",
         {{"Arr", "#TYP_SIGNALINT"}},
         {},
         {"type Arr"},
         {"message BracketError (DERAVIDEDOZ, 0): Arr[1>2"}},
        // The member decides, and it is the structure that the message names.
        {"Pos",
         ".Q>1",
         {{"Pos", "#TYP_STRUC"}},
         {{"Pos", "#INITIALIZED"}},
         {"type Pos", "state Pos.Q>1"},
         {"message VariableError (DERAVIDEDOZ, 0): Pos -> #UNKNOWN"}},
        {"Pos", ".X>1", {{"Pos", "#TYP_STRUC"}}, {{"Pos.X>1", "#INITIALIZED"}}, {"type Pos", "state Pos.X>1"}, {}},
        // A switch that the controller cannot work out now is given the benefit of the doubt.
        {"Sig", "", {{"Sig", "#TYP_BOOL"}}, {{"Sig", "#INITIALIZED"}}, {"type Sig", "state Sig"}, {}},
        {"Sig", "<>TRUE", {{"Sig", "#TYP_SIGNALBOOL"}}, {{"Sig", "#INITIALIZED"}}, {"type Sig", "state Sig"}, {}},
        {"Sig",
         ">TRUE",
         {{"Sig", "#TYP_BOOL"}},
         {{"Sig", "#INITIALIZED"}},
         {"type Sig", "state Sig"},
         {"message SyntaxError (DERAVIDEDOZ, 0): <> ?, ==?"}},
        {"Sig", "==1", {{"Sig", "#TYP_REAL"}}, {{"Sig", "#INITIALIZED"}}, {"type Sig", "state Sig"}, {}},
    };
    // The names must be listed before the form opens, since a stored variable that is not in the
    // list is refused.
    PutUserList({"Arr", "Pos", "Sig"});
    for (const Case& test : kCases) {
        SCOPED_TRACE(Concat(test.variable, test.comparison));
        ASSERT_EQ(Open(Concat("%P 2:, 4:, 5:", test.variable, ", 6:1, 7:, 9:")), Status::Ok);
        FirstOperand().text.Value(test.comparison);
        // A marker: the focus stays on 2 if the check passes and moves to 6 if it fails. The
        // comparison is at position 7, behind one hidden number.
        Form().DefField = 2;
        const auto files = std::make_shared<ScriptedFiles>(state.Files.Shared(), test.types, test.states);
        // The true cell is kept to be put back at the end of the round. Without that, the next
        // form would open on this round's tables. The checks in between are EXPECTs, which do not
        // leave the loop on a failure.
        const Checked<HostFiles> cell = std::exchange(state.Files, files);

        EXPECT_EQ(CheckEwfExpressions(state), test.messages.empty());
        EXPECT_EQ(files->asked, test.asked);
        EXPECT_EQ(TakeMessages(), test.messages);
        EXPECT_EQ(Form().DefField, test.messages.empty() ? 2 : 6) << "field 6, the comparison";
        EXPECT_EQ(FirstOperand().text.Value(), test.comparison);
        state.Files = cell;
    }
}

}  // namespace
}  // namespace deravidedoz
