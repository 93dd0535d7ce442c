/*
 * Builds the catalogue of instruction forms and parameter lists in a hosted cell and checks what
 * it holds, in which order, and what it writes back to the settings. The tests put globals and
 * settings in place first and then call Build, which leaves the old catalogue before it sets up
 * the new one. Several tests build twice, to show which values of the first build survive and
 * which do not. The helpers turn forms and lists into short texts, so that whole tables can be
 * compared.
 */
#include <span>
#include <tuple>

#include "catalog/catalog_fixture.h"

namespace deravidedoz {
namespace {

struct Entry {
    std::string_view key;
    std::string_view identity;  ///< group, keyword and variant
};

// The order counts as well as the content, since ExpectForms compares each row with the next
// catalogue position. The key need not equal the variant: SET_DEFAULT_VALUES is the variant
// TQ_DEFAULT.
constexpr Entry kBasicForms[] = {
    {"QRN_INIT", "Moves INIT INIT"},
    {"QRN_EXT", "Moves INIT EXT"},
    {"LIN", "Moves MOVE LIN"},
    {"LINX", "Moves MOVE LINX"},
    {"PTP", "Moves MOVE PTP"},
    {"CIRC", "Moves MOVE CIRC"},
    {"CIRCX", "Moves MOVE CIRCX"},
    {"COMMAND", "Moves MOVE COMMAND"},
    {"SPL_CP", "Moves SPL_PARENT SPL_CP"},
    {"SLIN", "Moves SPLINE SLIN"},
    {"SPL", "Moves SPLINE SPL"},
    {"SCIRC", "Moves SPLINE SCIRC"},
    {"PATH_TRIGGER", "I/O TRIGGER PATH_TRIGGER"},
    {"OUTX", "I/O OUT OUTX"},
    {"OUT_C", "I/O OUT OUT_C"},
    {"PULSE", "I/O OUT PULSE"},
    {"SYNOUT", "I/O OUT SYNOUT"},
    {"SYNPULSE", "I/O OUT SYNPULSE"},
    {"ANOUT_STAT", "I/O ANA ANOUT_STAT"},
    {"ANOUT_DYN", "I/O ANA ANOUT_DYN"},
    {"SET_DEFAULT_VALUES", "Moves TQ_MON TQ_DEFAULT"},
    {"SET_LIMIT_VALUES", "Moves TQ_MON TQ_LIMITS"},
    {"COLL_DETECT", "Moves COLL_DETECT CD_EXPERT"},
    {"WAIT_FOR", "I/O WAIT_FOR WAIT_FOR"},
    {"EXT_WAIT_FOR_X", "I/O EXT_WAIT_FOR_X EXT_WAIT_FOR_X"},
    {"EXT_WAIT_FOR_TERM", "I/O EXT_WAIT_FOR_TERM EXT_WAIT_FOR_TERM"},
    {"EXT_WAIT_FOR", "I/O EXT_WAIT_FOR EXT_WAIT_FOR"},
    {"WAIT", "SIMPLE WAIT WAIT"},
    {"NORMAL_COMMENT", "SIMPLE COMMENT NORMAL"},
    {"STAMP_COMMENT", "SIMPLE COMMENT STAMP"},
    {"MAP", "I/O IBUS MAP"},
    {"PTP_WC", "Moves WILDCARD PTP_WC"},
};

// These seven stand before the basic forms, so with cooperation QRN_INIT moves from position 1 to
// 8.
constexpr Entry kCoopForms[] = {
    {"MOTSYNC", "COOP SYNCHRON MOTSYNC"},  {"PROGSYNC", "COOP SYNCHRON PROGSYNC"},
    {"GEOLINK", "COOP SYNCHRON GEOLINK"},  {"REMOTESTART", "COOP REMOTE RM_START"},
    {"REMOTEWAIT", "COOP REMOTE RM_WAIT"}, {"WSENTER", "COOP WSENTER WSENTER"},
    {"WSEXIT", "COOP WSEXIT WSEXIT"},
};

struct Catalog : CatalogTest {
    // Positions count from 1. Each form is looked up by key and again by position, and the
    // addresses are compared, so both ways must lead to the same object and not just to equal
    // ones.
    void ExpectForms(std::span<const Entry> entries, int position) {
        for (const auto& [key, identity] : entries) {
            const auto& form = Form(key);
            EXPECT_EQ(Concat(form.GroupName, ' ', form.Keyword, ' ', form.Variante), identity);
            EXPECT_EQ(&form, state.IlfCatalog.At(position++).get()) << key;
        }
    }

    // One text for each list, in catalogue order, taken from its first group: list name, structure
    // type and the variable with the defaults.
    Texts Lists() {
        Texts lists;
        for (const auto& list : state.ParamListCatalog) {
            const auto& group = list->Groups().At(1);
            lists.push_back(Concat(group.PARAMLIST, ' ', group.StructType, ' ', group.StructPath()));
        }
        return lists;
    }

    // Counts the entries of a frame list. Entry 0 is among them, so a maximum of 20 tools gives
    // 21.
    int Offered(std::string_view frames) { return List("FDAT").Get(frames).Value().As<CListField>().count(); }
};

TEST_F(Catalog, HoldsTheBasicInstructions) {
    Build();
    EXPECT_EQ(state.IlfCatalog.count(), 32);
    ExpectForms(kBasicForms, 1);
    // FSPL is a list of its own, but shares structure type and default variable with FDAT.
    EXPECT_EQ(Lists(), (Texts{"FDAT FDAT FDEFAULT", "FSPL FDAT FDEFAULT", "PDAT PDAT PDEFAULT", "LDAT LDAT LDEFAULT"}));
    EXPECT_EQ(state.DefaultMotionKeyword, "PTP");
    EXPECT_EQ(TakeMessages(), Texts{});
}

TEST_F(Catalog, EitherKindOfCooperationAddsItsForms) {
    for (const auto* kind : {"$MOTIONCOOP", "$PROGCOOP"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(host.Put(kind, "TRUE"));
        Build();
        EXPECT_EQ(state.IlfCatalog.count(), 39);
        ExpectForms(kCoopForms, 1);
        ExpectForms(kBasicForms, 8);
        EXPECT_EQ(state.ParamListCatalog.count(), 5);
        EXPECT_EQ(Lists().back(), "SyncList YDAT YDEFAULT");
        EXPECT_EQ(host.Setting("SYNC_LIST_PARAMS", "Default"), "R1");
        // Without this the second pass would still see the first variable, and could pass without
        // its own having any effect.
        host.RemoveGlobal(kind);
    }
    // With both variables gone, a new build must drop the seven forms again.
    Build();
    EXPECT_EQ(state.IlfCatalog.count(), 32);
}

TEST_F(Catalog, WritesItsSettings) {
    // A null "before" leaves the setting absent, to show what a first start stores. OUT_NO is
    // overwritten with the controller's size, while IN_NO keeps its 100.
    constexpr std::tuple<const char*, const char*, const char*, const char*> kSettings[] = {
        // section, key, before, after
        {"CP_VEL", "Max", "9", "1.5"},
        {"CP_VEL", "Default", "2.0", "1.5"},
        {"CP_VEL_UNIT", "Default", "m/min", "m/s"},
        {"POINT1", "BlockCommandNotAllowed", "False", "True"},
        {"POINT2", "BlockCommandNotAllowed", "False", "True"},
        {"SPL_NAME", "BlockCommandNotAllowed", "False", "True"},
        {"IPO_FRAME", "Shortcut", "other", "extTCP"},
        {"APO_DIS", "Max", "7", "100"},
        {"OUT_NO", "Max", "2048", "1024"},
        {"IN_NO", "Max", "100", "100"},
        {"MOVETYPE", "Default", nullptr, "LIN"},
        {"SPLINETYPE", "Default", nullptr, "SLIN"},
        {"CONT", "Default", nullptr, ""},
    };
    // This one velocity replaces both the maximum and the default of CP_VEL.
    ASSERT_TRUE(host.Put("DEF_VEL_CP", "1.5"));
    for (const auto& [section, key, before, after] : kSettings) {
        if (before != nullptr) host.Setting(section, key, before);
    }
    Build();
    for (const auto& [section, key, before, after] : kSettings) EXPECT_EQ(host.Setting(section, key), after) << section;

    // The stored type is that of the first form. The others keep their own.
    Build();
    // MOVETYPE is now stored as LIN, yet PTP and CIRC must not take it over, or their forms would
    // claim to be another motion.
    for (const auto* type : {"PTP", "LIN", "CIRC"}) EXPECT_EQ(Form(type).ValueOf("MOVETYPE"), type);
    for (const auto* type : {"SLIN", "SPL", "SCIRC"}) EXPECT_EQ(Form(type).ValueOf("SPLINETYPE"), type);
}

TEST_F(Catalog, TakesTheControllersSizes) {
    ASSERT_TRUE(host.Put("$NUM_OUT", "4096"));
    ASSERT_TRUE(host.DeclareGlobal("DECL REAL $ANOUT[8]=0"));
    ASSERT_TRUE(host.Put("MAX_TOOL", "20"));
    ASSERT_TRUE(host.Put("MAX_BASE", "4"));
    Build();
    EXPECT_EQ(Form("OUTX").Get<CNumberField>("OUT_NO").Max(), 4096);
    EXPECT_EQ(state.Io.AnOutCount, 8);
    EXPECT_EQ(Offered("TOOL"), 21);
    EXPECT_EQ(Offered("BASE"), 5);
    // The 20 tools bring a message about TOOL_DATA, while the 4 bases bring none.
    EXPECT_EQ(TakeMessages(), Texts{"message FieldIndexDifferentToMaxValue  (MVQUARN, 31): TOOL_DATA[20]"});

    // Sizes of the build before must not linger: without the variables the counts return to 1024
    // outputs, 32 analog outputs, 16 tools and 32 bases.
    for (const auto* name : {"$NUM_OUT", "$ANOUT", "MAX_TOOL", "MAX_BASE"}) host.RemoveGlobal(name);
    Build();
    EXPECT_EQ(Form("OUTX").Get<CNumberField>("OUT_NO").Max(), 1024);
    EXPECT_EQ(state.Io.AnOutCount, 32);
    EXPECT_EQ(Offered("TOOL"), 17);
    EXPECT_EQ(Offered("BASE"), 33);
    EXPECT_EQ(TakeMessages(), Texts{});
}

TEST_F(Catalog, MotionDataAreFiledUnderTheirOwnKeys) {
    host.Setting("WRITE_APO", "DistCriterionPTP", "C_DIS");
    Build();
    // List, key and structure member; a null member means that the list has no such key. Two keys
    // may lead to one member name: PTP_VEL in PDAT and CP_VEL in LDAT are both VEL.
    const std::tuple<const char*, const char*, const char*> kMembers[] = {
        {"LDAT", "ACC", "ACC"},       {"PDAT", "ACC", nullptr},          {"PDAT", "APO_DIS", "APO_DIST"},
        {"LDAT", "APO_DIS", nullptr}, {"LDAT", "APO_CPDIS", "APO_DIST"}, {"PDAT", "PTP_VEL", "VEL"},
        {"LDAT", "CP_VEL", "VEL"},    {"FSPL", "TQ_STATE", "TQ_STATE"},  {"FSPL", "TOOL", nullptr},
    };
    for (const auto& [list, key, var] : kMembers) {
        const auto* param = List(list).ParamByKey(key);
        // The word "none" stands in on both sides, so an absent parameter is compared without
        // being dereferenced.
        EXPECT_EQ(param != nullptr ? param->Var : "none", var != nullptr ? var : "none") << list << ' ' << key;
    }

    // By distance, and with no maximum of its own, a point-to-point motion cuts corners of up to 300 mm.
    const auto& distance = *List("PDAT").ParamByKey("APO_DIS");
    EXPECT_EQ(distance.Unit, "mm");
    EXPECT_EQ(distance.Value().As<CNumberField>().Min(), 0);
    EXPECT_EQ(distance.Value().As<CNumberField>().Max(), 300);
    EXPECT_EQ(host.Setting("APO_DIS", "Max"), "300");
}

TEST_F(Catalog, CollisionDetectionIsOffUnlessTheDefaultFramesSaySo) {
    ASSERT_TRUE(host.Put("FDEFAULT.TQ_STATE", "TRUE"));
    Build();
    EXPECT_EQ(List("FDAT").Get("TQ_STATE").GetValue(), "TRUE");

    // The new declaration gives TOOL_NO alone, so TQ_STATE has no value any more.
    ASSERT_TRUE(host.DeclareGlobal("DECL FDAT FDEFAULT={TOOL_NO 1}"));
    Build();
    // The build reads the default frames without adding the absent member to them; the list alone
    // falls back to FALSE.
    EXPECT_EQ(host.Get("FDEFAULT"), "{FDAT: TOOL_NO 1}");
    EXPECT_EQ(List("FDAT").Get("TQ_STATE").GetValue(), "FALSE");
}

}  // namespace
}  // namespace deravidedoz
