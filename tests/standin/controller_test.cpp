#include <gtest/gtest.h>

#include "standin/stand_in.h"

namespace deravidedoz::standin {
namespace {

// Marks a read that gave no value. An empty text would not do, since it is a value a variable can
// hold, as FP1.TQ_STATE does after it is cleared.
constexpr std::string_view kNo = "(no)";

class ControllerTest : public testing::Test {
protected:
    ControllerTest() { host.Open("/R1/MAIN.SRC"); }

    std::string Get(std::string_view path) { return host.Get(path).value_or(std::string(kNo)); }
    void Expect(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
        for (const auto& [path, value] : cases) EXPECT_EQ(Get(path), value) << path;
    }

    StandIn host;
    std::shared_ptr<HostClient> client = host.Client();
};

TEST_F(ControllerTest, ReadsTheDefaultCell) {
    // Indexes count from 1 and may be expressions: IBUS_SEGMENT[2] is 2, so the name read is that
    // of $COOP_JOV[2]. PDEFAULT.VEL is 100, which lies past the end of that array and gives no
    // value, as TOOL_DATA[0] and TOOL_DATA[17] do.
    Expect({
        {"$rob_cal", "TRUE"},
        {"FDEFAULT", R"({FDAT: TOOL_NO 1,BASE_NO 0,IPO_FRAME #BASE,POINT2[] " ",TQ_STATE FALSE})"},
        {"/R1/$CONFIG.DAT/FDEFAULT.TQ_STATE", "FALSE"},
        {"/R1/$GLOBAL.DAT/PDEFAULT.APO_MODE", "#CPTP"},
        {"/R1/MAIN/IBUS_SEGMENT[2]", "2"},
        {"IBUS_SEGMENT[]", "1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"$WS_CONFIG[2].WS_NAME[]", "\"Fixture\""},
        {"$COOP_JOV[PDEFAULT.VEL]", kNo},
        {"$COOP_JOV[IBUS_SEGMENT[2]].NAME[]", "\"Left\""},
        {"LOAD_DATA[16].CM.X", "0"},
        {"GETVARSIZE(#AN_OUT)", "32"},
        {"GETVARSIZE(#FLAG)", "1024"},
        {"ISMESSAGESET(205)", "FALSE"},
        {"GET_DECL_PLACE(\"FDEFAULT\") ", "\"/R1/$CONFIG.DAT\""},
        {"GET_DECL_PLACE(\"QDEFAULT\") ", kNo},
        {"TOOL_DATA[0]", kNo},
        {"TOOL_DATA[17]", kNo},
        {"MAX_TOOL[]", kNo},
    });
    // Cutting at a separator leaves one piece more than there are separators, so 17 pieces mean 16
    // frames.
    EXPECT_EQ(Split(Get("TOOL_DATA []"), "FRAME").size(), 17U);
    EXPECT_TRUE(Get("$COOP_JOV[]").starts_with(R"({COOP_JOV: IP_ADDR[] " ",NAME[] " "} {COOP_JOV: IP_ADDR[] "127.)"));
}

TEST_F(ControllerTest, FindsANameThroughEveryPathOfItsProgram) {
    // Hides the global MAX_TOOL of 16 for this program. The path to $CONFIG.DAT still reads 16,
    // and so does the bare name once another program is open.
    ASSERT_TRUE(host.Declare("DECL INT MAX_TOOL=3"));
    const auto tools = host.CreateTools();
    const std::string module = tools->GetModulePath("/R1/MAIN.SRC");
    const std::string data = tools->GetModuleDataPath(module);
    for (const std::string& path :
         {std::string("/r1/main.src/"), module + '/', data + '/', std::string("/"), std::string()}) {
        EXPECT_EQ(Get(path + "max_tool"), "3") << path;
        EXPECT_EQ(client->VarExists(path + "MAX_TOOL"), VarState::InDataList) << path;
        EXPECT_EQ(client->VarExists(path + "XHOME"), VarState::Global) << path;
        EXPECT_EQ(client->VarExists(path + "XP1"), VarState::Undeclared) << path;
    }
    EXPECT_EQ(Get("/R1/$CONFIG.DAT/MAX_TOOL"), "16");
    host.Open("/R1/OTHER.SRC");
    Expect({{"MAX_TOOL", "16"}, {module + "/MAX_TOOL", "3"}});
}

TEST_F(ControllerTest, DeclaresOnceAndInOrder) {
    EXPECT_TRUE(host.Declare(R"(DECL SUGG_T Last = {SUGG_T: A[] "P1, } ",B[]"x" , c +1.50, D true})"));
    EXPECT_TRUE(client->DeclareVar("/R1/MAIN", 2, "decl E6POS XP1={X -0.0}"));
    EXPECT_TRUE(host.Declare("DECL INT ROW[3]=1 2"));
    // Names clash regardless of case, so LAST meets the Last declared above. ROW[3] may start with
    // two values, but N[1] may not take two. The last name has 25 characters.
    for (const auto* bad :
         {"DECL INT LAST=1", "DECL INT N", "DECL INT N=1.5", "DECL BOOL B=1", "DECL E6POS XP2=5", "INT N=1",
          "DECL INT 1N=1", "DECL INT N[0]=1", "DECL INT N[1]=1 2", "DECL FDAT F={A 1,A 2}", "DECL FDAT F={A 1,}",
          "DECL FDAT F={A 1", "DECL FDAT F={A}", "DECL CHAR T[4]=\"a", "DECL INT A234567890123456789012345=1"}) {
        EXPECT_FALSE(host.Declare(bad)) << bad;
    }
    // The data list holds a normal form and not the text as typed: keywords and member names in
    // capitals, 1.50 as 1.5, -0.0 as 0, and the type name added inside the braces. The variable's
    // own name keeps its spelling, and the comma and brace inside quotes stay text.
    EXPECT_EQ(host.DataListText(),
              "DECL SUGG_T Last={SUGG_T: A[] \"P1, } \",B[] \"x\",C 1.5,D TRUE}\n"
              "DECL E6POS XP1={E6POS: X 0}\n"
              "DECL INT ROW[3]=1 2\n");
}

TEST_F(ControllerTest, WritesPartsAndKeepsTheRest) {
    // Starts with a single member, so that writing TQ_STATE below has to add one.
    host.Declare("DECL FDAT FP1={TOOL_NO 1}");
    const struct {
        std::string_view path, value, read, expected;
    } cases[] = {
        {"BASE_DATA[2]", "{X 100,A 90}", "BASE_DATA[2]", "{FRAME: X 100,Y 0,Z 0,A 90,B 0,C 0}"},
        {"BASE_DATA[2].Y", "0.50", "BASE_DATA[3].X", "0"},
        {"$LOAD", "{LOAD: CM {X 2}}", "$LOAD.CM", "{FRAME: X 2,Y 0,Z 0,A 0,B 0,C 0}"},
        {"TOOL_NAME[2,]", "\"Gun\"", "TOOL_NAME[2]", "\"Gun\""},
        {"$datapath[]", "/R1/MAIN.SRC", "$DATAPATH[]", "\"/R1/MAIN.SRC\""},
        {"FP1.TQ_STATE", "True", "FP1", "{FDAT: TOOL_NO 1,TQ_STATE TRUE}"},
        {"FP1.POINT2[]", " ", "FP1.POINT2[]", "\" \""},
        {"FP1.TQ_STATE", "", "FP1.TQ_STATE", ""},
        {"FP1.TQ_STATE", "FALSE", "FP1.TQ_STATE", "FALSE"},
    };
    // The path read often differs from the one written, to show that neighbours are left alone:
    // after BASE_DATA[2].Y is set, BASE_DATA[3].X is still 0. An empty value clears a member,
    // which can then be written again.
    for (const auto& c : cases) {
        EXPECT_TRUE(host.Put(c.path, c.value)) << c.path;
        EXPECT_EQ(Get(c.read), c.expected) << c.path;
    }
    // StrCopy writes although it is evaluated by a read, and the second row depends on it.
    Expect({{"StrCopy(FP1.POINT2[],\"X/1\")", "TRUE"}, {"FP1.POINT2[]", "\"X/1\""}});
}

TEST_F(ControllerTest, ARefusedWriteChangesNothing) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"NOBODY", "1"},           {"MAX_TOOL", "1.5"},       {"MAX_TOOL", "TRUE"},
        {"MAX_TOOL", ""},          {"MAX_TOOL.X", "1"},       {"PDEFAULT", "{VEL 5,ACC #X}"},
        {"PDEFAULT", "{VEL 5"},    {"PDEFAULT.A.B", "1"},     {"TOOL_DATA[17]", "{X 1}"},
        {"TOOL_NAME[1,]", "a\"b"}, {"TOOL_NAME[1,]", "a\nb"},
    };
    for (const auto& [path, value] : cases) EXPECT_FALSE(host.Put(path, value)) << path << ' ' << value;
    // "{VEL 5,ACC #X}" starts with an acceptable member. VEL is still 100, so an aggregate is
    // taken whole or not at all.
    Expect({{"MAX_TOOL", "16"}, {"PDEFAULT.VEL", "100"}});
}

TEST_F(ControllerTest, ComparesAVariableWithAConstant) {
    // Numbers compare by value: 16 equals 16.0 and is not less than 9, though as text "16" would
    // sort before "9". Truth values can be tested for equality but have no order.
    Expect({
        {"/R1/MAIN.DAT/MAX_TOOL==16.0", "TRUE"},
        {"MAX_TOOL <> 16", "FALSE"},
        {"MAX_TOOL>=16", "TRUE"},
        {"MAX_TOOL<9", "FALSE"},
        {"MAX_TOOL>-1", "TRUE"},
        {"$IN[3]==false", "TRUE"},
        {"TOOL_TYPE[1]<>#TCP", "TRUE"},
        {"$IN[3]>FALSE", kNo},
        {"MAX_TOOL==TRUE", kNo},
        {"MAX_TOOL==", kNo},
        {"MAX_TOOL(5", kNo},
        {"MAX_TOOL>4/MAX_BASE", kNo},
    });
}

TEST_F(ControllerTest, FramesAreRealGeometry) {
    // A turns about Z, B about Y and C about X. From a frame at X 100 turned by 90 degrees, the
    // origin lies at Y 100, and a further step of X 10 goes along the world's Y.
    host.Put("BASE_DATA[1]", "{X 100,A 90}");
    // ROOT's Z 7 comes through in the EK and LK rows: EK joins it with X 100 and A 90 of
    // BASE_DATA[1].
    host.Put("MACHINE_DEF[2]", "{COOP_JOV_INDEX 2,ROOT {Z 7}}");
    // At B 90 the axes of A and C coincide, so just their difference counts: A 50 and C 20 become
    // A 30 and C 0. The last row overflows a double and gives no value instead of infinity.
    Expect({
        {"INV_POS(BASE_DATA[1])", "{FRAME: X 0,Y 100,Z 0,A -90,B 0,C 0}"},
        {"$WORLD:BASE_DATA[1]:{E6POS: X 10,A 90,S 1}", "{FRAME: X 100,Y 10,Z 0,A 180,B 0,C 0}"},
        {"{B 90}:{X 1}", "{FRAME: X 0,Y 0,Z -1,A 0,B 90,C 0}"},
        {"{C 90}:{Y 1}", "{FRAME: X 0,Y 0,Z 1,A 0,B 0,C 90}"},
        {"{A 10}:{B 20}:{C -30}", "{FRAME: X 0,Y 0,Z 0,A 10,B 20,C -30}"},
        {"{A 50,B 90,C 20}:$NULLFRAME", "{FRAME: X 0,Y 0,Z 0,A 30,B 90,C 0}"},
        {"INV_POS(INV_POS({X 1,Y 2,Z 3,A -170,B -40,C 120}))", "{FRAME: X 1,Y 2,Z 3,A -170,B -40,C 120}"},
        {"EK(MACHINE_DEF[2].ROOT,MACHINE_DEF[2].MECH_TYPE,BASE_DATA[1]:M_BASE_CORR)",
         "{FRAME: X 100,Y 0,Z 7,A 90,B 0,C 0}"},
        {"LK(MACHINE_DEF[2].ROOT, $COOP_JOV[MACHINE_DEF[2].COOP_JOV_INDEX].IP_ADDR[], BASE_DATA[2], "
         "MACHINE_DEF[2].MECH_TYPE)",
         "{FRAME: X 0,Y 0,Z 7,A 0,B 0,C 0}"},
        {"INV_POS(XHOME)", kNo},
        {"INV_POS($WORLD", kNo},
        {"$WORLD:", kNo},
        {"{X 1e308}:{X 1e308}", kNo},
    });
}

TEST_F(ControllerTest, TeachesAPointInItsFrames) {
    host.Put("BASE_DATA[1]", "{X 100,A 90}");
    host.Put("TOOL_DATA[1]", "{Z 50}");
    // The flange is at X 500, Z 800 and the tool adds 50, giving Z 850. In the base at X 100
    // turned by 90 degrees, the remaining 400 along X becomes Y -400, and A 0 becomes -90.
    EXPECT_TRUE(client->TouchUpPoint("/R1/MAIN/XP1", {"TOOL_DATA[1]", "BASE_DATA[1]", "#BASE"}));
    EXPECT_EQ(host.DataListText(),
              "DECL E6POS XP1={E6POS: X 0,Y -400,Z 850,A -90,B 0,C 0,S 1,T 2,E1 0,E2 0,E3 0,E4 0,E5 0,E6 0}\n");
    // Jog sets the position and does not add to it. In #TCP mode the frame is taken the other way
    // round, so X 1 and Y 2 are taught as -1 and -2.
    host.Jog({.x = 1, .y = 2});
    EXPECT_TRUE(client->TouchUpPoint("/R1/MAIN/XP1", {.ipoMode = "#TCP"}));
    // XHOME holds axis values, so teaching it succeeds without giving it an X.
    EXPECT_TRUE(client->TouchUpPoint("/R1/MAIN/XHOME", {}));
    Expect({{"XP1.X", "-1"}, {"XP1.Y", "-2"}, {"XHOME.X", kNo}});
    EXPECT_FALSE(client->TouchUpPoint("/R1/MAIN/XP2", {.tool = "TOOL_DATA[99]"}));
    EXPECT_FALSE(client->TouchUpPoint("/R1/MAIN/XP 2", {}));
    EXPECT_FALSE(client->TouchUpPoint("/R1/MAIN/FHOME", {}));
}

TEST_F(ControllerTest, NamesTypes) {
    host.Declare("DECL E6POS XP1={X 1}");
    const auto files = host.CreateFiles();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"XP1", "#TYP_E6POS"},       {"XHOME", "#TYP_E6AXIS"},
        {"FHOME", "#TYP_STRUC"},     {"FHOME.IPO_FRAME", "#TYP_ENUM"},
        {"DEF_VEL_CP", "#TYP_REAL"}, {"$TIMER[]", "#TYP_INT"},
        {"$IN[1]", "#TYP_BOOL"},     {"$DATAPATH[]", "#TYP_CHAR"},
        {"XP2", "#TYP_UNKNOWN"},
    };
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(files->GetVarType(*client, "/R1/MAIN.SRC", name), type) << name;
        // XP2 is the one undeclared name in the table, so it alone has no info.
        EXPECT_EQ(files->GetVarInfo(*client, name).empty(), name == "XP2") << name;
    }
    EXPECT_TRUE(files->FindModuleVar(*client, "/R1/MAIN.DAT", "XP1"));
    // XHOME is global: a search of the module misses it, while LookupDecl finds it.
    EXPECT_FALSE(files->FindModuleVar(*client, "/R1/MAIN.DAT", "XHOME"));
    EXPECT_TRUE(files->LookupDecl(*client, "XHOME"));
}

TEST_F(ControllerTest, DeepNestingAndHugeTextsAreRefused) {
    // Repeated to a million characters, the pieces nest braces, calls or indexes, chain members or
    // form one huge number. A parser that recursed once per level without a limit would run out of
    // stack.
    for (const std::string_view piece : {"{A ", "INV_POS(", "$IN[", "EK($WORLD,", "A.", "9"}) {
        std::string text;
        while (text.size() < 1'000'000) text += piece;
        EXPECT_EQ(Get(text), kNo) << piece;
        EXPECT_FALSE(host.Put("FHOME", text)) << piece;
        EXPECT_FALSE(host.Declare("DECL FDAT F=" + text)) << piece;
    }
}

}  // namespace
}  // namespace deravidedoz::standin
