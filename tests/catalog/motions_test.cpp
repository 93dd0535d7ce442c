#include <tuple>
#include <utility>

#include "catalog/catalog_fixture.h"
#include "catalog/motion_switch.h"
#include "catalog/param_access.h"
#include "catalog/velocity.h"

namespace deravidedoz {
namespace {

struct Motions : CatalogTest {
    void Open(std::string_view key) { state.CurrentIlf = state.IlfCatalog.At(key); }

    /// Builds the catalogue with switching on, and a unit file of these attributes.
    void BuildWithUnits(const Texts& units) {
        std::string elements;
        for (const auto& unit : units) Append(elements, "<TechParamReal ", unit, "/>");
        host.PutFile(R"(HMI\Config\Save\VelUnitsConfig.xml)", Concat("<Units>", elements, "</Units>"));
        state.CpVelUnitSwitch = true;
        Build();
    }

    std::string OfferedUnits() {
        Texts units;
        if (const auto* field = Form("LIN").Find<CFreeField>("USR_VEL_UNIT")) {
            for (const auto& unit : field->ValueList()) units.push_back(unit.UnitText);
        }
        return Join(units, " ");
    }

    std::string ShownMembers(std::string_view list) {
        Texts members;
        for (const auto& param : List(list).Groups().At(1).Params()) {
            if (param.Enable()) members.push_back(param.Var);
        }
        return Join(members, " ");
    }

    std::string OfferedOrientations() {
        Texts types;
        for (const auto& item : List("LDAT").Get("ORI_TYP").Value().As<CListField>().Items) {
            if (item.Enable(state)) types.push_back(item.Value);
        }
        return Join(types, " ");
    }
};

TEST_F(Motions, ThePathListOffersWhatTheMotionCanUse) {
    constexpr std::tuple<const char*, const char*, const char*> kCases[] = {
        {"SCIRC", "ACC JERK_FAC APO_DIST ORI_TYP CIRC_TYP", "#VAR #IGNORE #CONSTANT"},
        {"CIRC", "ACC APO_DIST ORI_TYP", "#VAR #JOINT #CONSTANT"},
        {"SPL_CP", "ACC JERK_FAC APO_DIST ORI_TYP CIRC_TYP", "#VAR #CONSTANT"},
        {"SLIN", "ACC JERK_FAC APO_DIST ORI_TYP", "#VAR #IGNORE #CONSTANT"},
        {"PTP", "ACC JERK_FAC APO_DIST ORI_TYP", "#VAR #IGNORE #CONSTANT"},  // which has no use for the list
    };
    Build();
    for (const auto& [form, members, orientations] : kCases) {
        Open(form);
        SetSplineParamAccess(state, Form(form));
        EXPECT_EQ(ShownMembers("LDAT"), members) << form;
        EXPECT_EQ(OfferedOrientations(), orientations) << form;
    }

    // A segment prepared while its block is being edited takes the circle's orientation type from the block.
    Open("SPL_CP");
    SetSplineParamAccess(state, Form("SLIN"));
    EXPECT_EQ(ShownMembers("LDAT"), "ACC JERK_FAC APO_DIST ORI_TYP CIRC_TYP");
    Open("SLIN");
    SetSplineParamAccess(state, Form("SPL_CP"));
    EXPECT_EQ(ShownMembers("LDAT"), "ACC JERK_FAC APO_DIST ORI_TYP");
}

TEST_F(Motions, EachMotionHasItsCounterpartAmongTheSegments) {
    constexpr std::pair<const char*, const char*> kVariants[] = {
        {"LIN", "SLIN"},   {"PTP", "SPL"}, {"CIRC", "SCIRC"}, {"SPL", "PTP"}, {"SLIN", "LIN"},
        {"SCIRC", "CIRC"}, {"SPL_CP", ""}, {"LINX", ""},      {"lin", ""},    {"", ""},
    };
    for (const auto& [variant, counterpart] : kVariants) EXPECT_EQ(GetCounterpartVariant(variant), counterpart);
    constexpr std::pair<const char*, const char*> kKeywords[] = {
        {"MOVE", "SPLINE"}, {"SPLINE", "MOVE"}, {"SPL_PARENT", "SPL_PARENT"}, {"move", "move"}, {"WAIT", "WAIT"},
    };
    for (const auto& [keyword, counterpart] : kKeywords) EXPECT_EQ(GetCounterpartKeyword(keyword), counterpart);
}

TEST_F(Motions, OnlyAPointHasCollisionDetection) {
    Build();
    for (const auto& [form, offered] : {std::pair{"SPL_CP", false}, {"WAIT", false}, {"CIRC", true}, {"WAIT", true}}) {
        Open(form);
        SetFramesParamAccess(state);
        EXPECT_EQ(List("FDAT").Get("TQ_STATE").Enable(), offered) << form;
    }
}

TEST_F(Motions, TheFocusStaysOnItsValueThroughASwitch) {
    constexpr std::tuple<const char*, int, const char*, int> kCases[] = {
        {"PTP", 1, "CIRC", 1}, {"PTP", 2, "CIRC", 3}, {"LIN", 5, "CIRC", 6}, {"LIN", 5, "PTP", 5},
        {"CIRC", 1, "LIN", 1}, {"CIRC", 2, "LIN", 2}, {"CIRC", 3, "LIN", 2}, {"CIRC", 8, "PTP", 7},
    };
    Build();
    host.Open("/R1/MAIN.SRC");
    state.LastSuggestion.POINT2 = "P0";
    for (const auto& [from, before, to, after] : kCases) {
        Form(from).DefField = before;
        Open(to);
        MotionSwitchMemory memory;
        SwitchIlfPoints(state, Form(from), memory);
        EXPECT_EQ(Form(to).DefField, after) << from << ' ' << before;
    }
}

TEST_F(Motions, AVelocityIsCarriedOnlyWithItsUnit) {
    Build();
    host.Open("/R1/MAIN.SRC");

    // A unit without a velocity beside it says nothing about the velocity that is remembered.
    CInlineForm unitOnly(state);
    unitOnly.AddStatic("m/min", {.key = "CP_VEL_UNIT"});
    Open("PTP");
    MotionSwitchMemory memory{.SavedCpVel = "1.5", .SavedVelUnit = "m/s"};
    SwitchIlfVelocity(state, unitOnly, memory);
    EXPECT_EQ(memory.SavedVelUnit, "m/s");
    EXPECT_EQ(memory.SavedCpVel, "1.5");

    // Nor does a velocity in no stated unit take one that was remembered in a unit.
    auto velocityOnly = std::make_shared<CInlineForm>(state);
    velocityOnly->AddFloat(0.5, {.min = 0.001, .max = 2.0, .key = "CP_VEL"});
    velocityOnly->Get("CP_VEL").SetValue("0.5");
    state.CurrentIlf = velocityOnly;
    SwitchIlfVelocity(state, Form("PTP"), memory);
    EXPECT_EQ(velocityOnly->ValueOf("CP_VEL"), "0.5");
    EXPECT_FALSE(state.Failed());
}

TEST_F(Motions, TheUnitFileDecidesWhichUnitsAreOffered) {
    const std::string minutes = R"(Unit="m/min" FactorSI="60" IlfMode="Active")";
    const std::pair<Texts, const char*> cases[] = {
        {{minutes}, "m/s m/min"},
        {{minutes, R"(Unit="m/s" FactorSI="1" IlfMode="Hidden")"}, "m/min m/s"},
        {{minutes, R"(Unit="m/s" FactorSI="0" IlfMode="Active")"}, "m/s m/min"},
        {{R"(Unit="m/s" FactorSI="1" IlfMode="Active")"}, ""},
        {{R"(Unit="m/min" FactorSI="60" IlfMode="Hidden")"}, ""},
        {{R"(Unit="m/min" FactorSI="-60" IlfMode="Active")"}, ""},
        {{minutes, minutes}, ""},
    };
    for (const auto& [units, offered] : cases) {
        BuildWithUnits(units);
        EXPECT_EQ(OfferedUnits(), offered) << Join(units, ", ");
        EXPECT_EQ(Form("LIN").PositionOf("CP_PARAMS"), 7);
    }
}

TEST_F(Motions, TheFieldsOwnMaximumServesWhenTheControllerNamesNone) {
    host.RemoveGlobal("DEF_VEL_CP");
    host.Setting("CP_VEL", "Max", "1.5");
    BuildWithUnits({R"(Unit="m/min" FactorSI="60" IlfMode="Active")"});
    EXPECT_EQ(host.Setting("CP_VEL", "Max"), "1.5");
    Open("LIN");
    for (const auto* velocity : {"90", "1.5"}) {
        ChangeCpVelUnit(state);
        Form("LIN").Get("CP_VEL").SetValue("1000");
        EXPECT_EQ(Form("LIN").ValueOf("CP_VEL"), velocity);
    }
}

}  // namespace
}  // namespace deravidedoz
