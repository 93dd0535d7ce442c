#include <gtest/gtest.h>

#include "standin/stand_in.h"

namespace deravidedoz::standin {
namespace {

using Texts = std::vector<std::string>;

class ServicesTest : public testing::Test {
protected:
    StandIn host;
    std::unique_ptr<HostTools> tools = host.CreateTools();
};

TEST_F(ServicesTest, NextNameRaisesTheTrailingNumber) {
    // The number is raised as text: 009 keeps its width, and twenty nines, too many for a 64-bit
    // integer, still carry over. A name that ends in a letter gets a 1.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"P1", "P2"},     {"P", "P1"},     {"P9", "P10"},
        {"P009", "P010"}, {"P1A", "P1A1"}, {"P99999999999999999999", "P100000000000000000000"},
    };
    for (const auto& [name, next] : cases) EXPECT_EQ(tools->NextName(name, HostTools::kNoLengthLimit), next);
    EXPECT_EQ(tools->NextName("P8", 2), "P9");
    // P10 would need three characters, so no name is given rather than a shortened one.
    EXPECT_EQ(tools->NextName("P9", 2), std::nullopt);
}

TEST_F(ServicesTest, ToolsConvertNumbers) {
    EXPECT_EQ(tools->TextToLong("79.6"), 80);
    // Too large a number is held at the 32-bit maximum here, whereas TextToInteger gives no value
    // for 32768, one past the 16-bit range.
    EXPECT_EQ(tools->TextToLong("1e12"), 2147483647);
    EXPECT_EQ(tools->TextToLong("P1"), std::nullopt);
    EXPECT_EQ(tools->TextToInteger("32768"), std::nullopt);
    EXPECT_EQ(tools->RoundDouble(1.0 / 60, 5), 0.01667);
    // Scaling by a million before rounding would overflow, so the value has to come back as it
    // was.
    EXPECT_EQ(tools->RoundDouble(1e308, 6), 1e308);
}

TEST_F(ServicesTest, ToolsTakeTextsApart) {
    EXPECT_EQ(tools->NormalizeName("\"C_DIS C_DIS   \""), "C_DIS C_DIS");
    EXPECT_EQ(tools->ExtractCallArgument("( TM1 )"), "TM1");
    EXPECT_EQ(tools->GetAggregateBody("{L: M 1,J {X 2}}"), "L: M 1,J {X 2}");
    // The prefix is also found inside a name, and everything up to its end is dropped.
    EXPECT_EQ(tools->StripPrefix("CYCFLAG_3", "FLAG_"), "3");
    // Elements count from 1, and blanks inside quotes do not separate them. A single text acts as
    // an array of one.
    EXPECT_EQ(tools->GetArrayElement(R"(" " "a b" "c")", 2), "a b");
    EXPECT_EQ(tools->GetArrayElement("{X 1} {X 2}", 2), "{X 2}");
    EXPECT_EQ(tools->GetArrayElement("\"Table\"", 1), "Table");
    EXPECT_EQ(tools->GetArrayElement("\"Table\"", 2), "");
    EXPECT_EQ(tools->GetArrayElement("\"Table\"", 0), "");
    EXPECT_EQ(tools->GetModulePath(tools->GetModulePath("/R1/A.B.src")), "/R1/A.B");
    EXPECT_EQ(tools->GetModuleDataPath(""), "");
}

TEST_F(ServicesTest, StructValueMergesAndSelects) {
    const auto value = host.CreateStructValue();
    ASSERT_TRUE(value->Parse(R"({FDAT: TOOL_NO 1,POINT2[] "a,b"})"));
    EXPECT_TRUE(value->Merge("{tool_no 2, BASE_NO 3}"));
    EXPECT_TRUE(value->Merge("TQ_STATE TRUE"));
    EXPECT_TRUE(value->Merge(""));
    // The second member lacks a value, so the first is not taken either and TOOL_NO stays 2.
    EXPECT_FALSE(value->Merge("{TOOL_NO 9,BASE_NO }"));
    EXPECT_EQ(value->Format(), R"({FDAT: TOOL_NO 2,POINT2[] "a,b",BASE_NO 3,TQ_STATE TRUE})");
    EXPECT_EQ(value->GetMember("POINT2[]"), "a,b");
    // Counts from 1 and removes the member: 1 takes out TOOL_NO. With three left, 4 is out of
    // range like 0 and changes nothing.
    for (const int index : {0, 1, 4}) value->SelectMember(index);
    EXPECT_EQ(value->GetMemberNames(), (Texts{"POINT2[]", "BASE_NO", "TQ_STATE"}));
    for (const auto* bad : {"", "5", "TRUE", "{A 1} x"}) EXPECT_FALSE(value->Parse(bad)) << bad;
    // A failed Parse does not keep the former members.
    EXPECT_EQ(value->GetMember("BASE_NO"), std::nullopt);
}

TEST_F(ServicesTest, RegexSearches) {
    const auto regex = host.CreateRegex();
    const auto groups = [&](std::string_view text, std::string_view pattern, RegexOptions options = {}) {
        Texts found;
        for (const auto& match : regex->Search(text, pattern, options)) found.push_back(Join(match.groups, "|"));
        return found;
    };
    // A brace can be a quantifier or a plain character in these patterns. A repeated group keeps
    // its last round, here the second aggregate.
    EXPECT_EQ(groups("{T: a} {T: b}", R"(^(\s{0,}{\w*:([^}]*)}){2})"), Texts{"{T: a} {T: b}| {T: b}| b"});
    // The byte \xFF is not valid UTF-8 but has to match like any other character.
    EXPECT_EQ(groups(";fold \xFF;%{PE}%R", R"(^;FOLD (.*);%{.{1,2}}%)"), Texts{";fold \xFF;%{PE}%|\xFF"});
    EXPECT_EQ(groups("b\ra\nb", "^(a)|^(b)", {.multiLine = true}), (Texts{"b||b", "a|a|", "b||b"}));
    EXPECT_EQ(groups("A a a", "a", {.ignoreCase = false, .global = false}), Texts{"a"});
    // An empty match is found before a, before b and at the end, so the search must step on after
    // each one.
    EXPECT_EQ(groups("ab", "x*").size(), 3U);
    // Long enough to overflow the stack of a matcher that recurses for each character.
    EXPECT_EQ(groups(std::string(100'000, 'a') + 'b', "^(?:a|c)*b").size(), 1U);
    EXPECT_THROW(groups("a", "("), Failure);
}

TEST_F(ServicesTest, ReadsProfileAndXmlFiles) {
    const auto files = host.CreateFiles();
    const std::string ini = files->GetBaseDirectory() + "INIT\\List.ini";
    EXPECT_EQ(files->GetFileDate(ini), std::nullopt);
    host.PutFile("init/list.ini", "");
    const auto date = files->GetFileDate(ini);
    host.PutFile("init/list.ini", "\xEF\xBB\xBF[UserList]\r\nItem1 = Größe\r\n");
    // The date must differ even if both versions are put within one tick of the clock.
    EXPECT_NE(files->GetFileDate(ini), date);
    // The size of 5 includes a terminator and counts characters, not bytes: four letters remain,
    // though they take six bytes in UTF-8.
    EXPECT_EQ(host.CreateIniFile()->GetProfileString("USERLIST", "item1", "", 5, ini), "Größ");
    EXPECT_EQ(host.CreateIniFile()->GetProfileString("USERLIST", "Item2", "none", 99, ini), "none");

    EXPECT_TRUE(files->LoadXmlDocument("units.xml")->ParseError());
    host.PutFile("units.xml", "<a><U n='1'/>");
    // An unclosed element is reported the same way as the missing file above, through ParseError.
    EXPECT_TRUE(files->LoadXmlDocument("units.xml")->ParseError());
    host.PutFile("units.xml", "<a><b><U n='1'/></b><U n='2'/></a>");
    EXPECT_EQ(files->LoadXmlDocument("units.xml")->SelectElements("U"),
              (std::vector<XmlAttributes>{{{"n", "1"}}, {{"n", "2"}}}));
}

TEST_F(ServicesTest, TheLogKeepsItsNewestRecords) {
    const auto log = host.CreateLog();
    log->Detail("kept until reset");
    // Writes one record more than is kept, so record 0 falls out and 1 becomes the oldest. The
    // detail set before the loop is still in the last record, as Write does not clear it.
    for (std::size_t i = 0; i <= Screen::kKept; ++i) {
        log->Event(std::to_string(i));
        log->Write({});
    }
    ASSERT_EQ(host.Display().Log().size(), Screen::kKept);
    EXPECT_EQ(host.Display().Log().front().event, "1");
    EXPECT_EQ(host.Display().Log().back().details, Texts{"kept until reset"});
}

TEST_F(ServicesTest, TheFaultSwitchFailsOneCallOfThePackage) {
    host.Open("/R1/MAIN.SRC");
    host.Text(";FOLD\r;ENDFOLD");
    const auto model = host.CreateMoxModuleFactory()->CreateMoxModule(host.Text());
    // Calls made directly on the host do not count. NodeAt and Text on the factory's model are the
    // first and second, so SetVar is the third and fails before it changes the variable.
    host.Faults().Arm(3);
    EXPECT_EQ(host.Model(host.Text())->NodeAt(1)->Text(), ";FOLD\n;ENDFOLD\n");
    host.Put("MAX_TOOL", "1");
    model->NodeAt(1)->Text();
    EXPECT_FALSE(host.Faults().Fired());
    EXPECT_THROW(host.Client()->SetVar("MAX_TOOL", "2"), Failure);
    EXPECT_TRUE(host.Faults().Fired());
    EXPECT_EQ(host.Client()->GetVar("MAX_TOOL"), "1");
}

}  // namespace
}  // namespace deravidedoz::standin
