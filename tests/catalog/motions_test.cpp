/*
 * Exercises the motion forms of a freshly built catalogue: what they offer, how values and focus
 * survive a switch of motion or velocity unit, the exact order of their fields, and the change
 * between a plain and a synchronised shape. A test puts its files and settings into the host,
 * calls Build, and opens a form, which makes the catalogue's own object the current one for the
 * function under test. The helpers render forms and lists as flat text, so one comparison covers
 * content and order together. Cases of a test often share one catalogue and leave it changed, so
 * the order of statements and table rows can matter.
 */
#include <tuple>
#include <utility>

#include "catalog/catalog_fixture.h"
#include "catalog/motion_switch.h"
#include "catalog/motion_sync.h"
#include "catalog/param_access.h"
#include "catalog/velocity.h"

namespace deravidedoz {
namespace {

struct Motions : CatalogTest {
    // The current form shares ownership with the catalogue and is no copy: what a test changes
    // through CurrentIlf is what a later lookup finds.
    void Open(std::string_view key) { state.CurrentIlf = state.IlfCatalog.At(key); }

    /// Builds the catalogue with switching on, and a unit file of these attributes.
    void BuildWithUnits(const Texts& units) {
        std::string elements;
        for (const auto& unit : units) Append(elements, "<TechParamReal ", unit, "/>");
        // File and switch must be in place before Build, because the unit field that Build creates
        // already holds the list of offered units.
        host.PutFile(R"(HMI\Config\Save\VelUnitsConfig.xml)", Concat("<Units>", elements, "</Units>"));
        state.CpVelUnitSwitch = true;
        Build();
    }

    std::string OfferedUnits() {
        Texts units;
        // An empty result covers two situations: LIN has no free unit field at all, or the field
        // has an empty list.
        if (const auto* field = Form("LIN").Find<CFreeField>("USR_VEL_UNIT")) {
            for (const auto& unit : field->ValueList()) units.push_back(unit.UnitText);
        }
        return Join(units, " ");
    }

    std::string ShownMembers(std::string_view list) {
        Texts members;
        // Catalogue collections count from 1, so this is the first group. Parameters that are
        // switched off stay in the group and are merely left out of the text.
        for (const auto& param : List(list).Groups().At(1).Params()) {
            if (param.Enable()) members.push_back(param.Var);
        }
        return Join(members, " ");
    }

    std::string OfferedOrientations() {
        Texts types;
        for (const auto& item : List("LDAT").Get("ORI_TYP").Value().As<CListField>().Items) {
            // Each item is asked with the state as it is now, so the answer belongs to the form
            // that was opened and prepared just before.
            if (item.Enable(state)) types.push_back(item.Value);
        }
        return Join(types, " ");
    }

    /// Kind, key, value, shortcut, callback flags, bar, typing and access of each field, in the order of the fold.
    Texts Layout(std::string_view key) {
        Texts fields;
        for (const auto& field : Form(key).Fields()) {
            // The first kind that matches wins, so the order of the questions counts. A field with
            // a parameter list is written with the name of that list, as in "FDAT POINT1=P0", and
            // whatever matches no kind is written as static.
            std::string text = field->Is<CParamListField>() ? field->PARAMLIST
                               : field->Is<CNameField>()    ? "name"
                               : field->Is<CListField>()    ? "list"
                               : field->Is<CNumberField>()  ? "number"
                               : field->Is<CFloatField>()   ? "float"
                               : field->Is<CFreeField>()    ? "free"
                                                            : "static";
            Append(text, ' ', field->KEY, '=', field->GetValue());
            // From here on a property is written only when it departs from the ordinary. An
            // expected text without "cbf", "bar", "noascii" or "access" therefore also asserts
            // that the field has none of these.
            if (!field->Shortcut.value_or("").empty()) Append(text, " #", *field->Shortcut);
            if (field->CBF != 0) Append(text, " cbf", field->CBF);
            if (!field->SKB().empty()) Append(text, " bar ", field->SKB());
            if (!field->EnableASCII) text += " noascii";
            // This writes the enumerator's number, so renumbering PRM_DEF would change the
            // expected texts.
            if (field->Access != PRM_DEF::Shown) Append(text, " access", static_cast<int>(field->Access));
            if (field->Is<CListField>()) {
                Texts items;
                for (const auto& item : field->As<CListField>().Items) {
                    // An item reads key:value/display, without the parts it lacks. A display text
                    // that is present but empty still gives its slash, so an item with an empty
                    // value and an empty display text becomes a lone "/".
                    items.push_back(
                        Concat(item.KEY.empty() ? "" : item.KEY + ":", item.Value, item.Disp ? "/" + *item.Disp : ""));
                }
                Append(text, " [", Join(items, ","), "]");
            }
            fields.push_back(std::move(text));
        }
        return fields;
    }

    std::string Identity(std::string_view key) {
        const auto& form = Form(key);
        // The dash stands in for a missing default field or parent, which keeps the columns
        // countable. For PTP, "3 1 2 - -" at the end means default field 3, file types 1, form
        // type 2 and no parent.
        return Concat(form.Keyword, ' ', form.Variante, ' ', form.Shortcut, ' ', form.SKB, ' ', form.ModSKB, ' ',
                      form.SKBDefault, ' ', form.ModSKBDefault, ' ',
                      form.DefField ? std::to_string(*form.DefField) : "-", ' ', form.AllowedFileTypes, ' ',
                      static_cast<int>(form.ILFType), ' ', form.ParentKey.empty() ? "-" : form.ParentKey, ' ',
                      form.ParentVar.empty() ? "-" : form.ParentVar);
    }
};

TEST_F(Motions, ThePathListOffersWhatTheMotionCanUse) {
    // All rows run on one catalogue, and their order makes the access change both ways: CIRC_TYP
    // is shown for SCIRC, gone for CIRC, back for SPL_CP and gone again for SLIN. A function that
    // only switched parameters on would not pass.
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
    // The reverse case shows that the open form decides about CIRC_TYP, not the one passed in:
    // with SLIN open it disappears even though the argument is SPL_CP.
    Open("SLIN");
    SetSplineParamAccess(state, Form("SPL_CP"));
    EXPECT_EQ(ShownMembers("LDAT"), "ACC JERK_FAC APO_DIST ORI_TYP");
}

TEST_F(Motions, EachMotionHasItsCounterpartAmongTheSegments) {
    // A variant without a counterpart gives an empty text, and the comparison is exact, so neither
    // "lin" nor LINX finds one. The pairs can't be derived by adding an S: PTP belongs to SPL.
    constexpr std::pair<const char*, const char*> kVariants[] = {
        {"LIN", "SLIN"},   {"PTP", "SPL"}, {"CIRC", "SCIRC"}, {"SPL", "PTP"}, {"SLIN", "LIN"},
        {"SCIRC", "CIRC"}, {"SPL_CP", ""}, {"LINX", ""},      {"lin", ""},    {"", ""},
    };
    for (const auto& [variant, counterpart] : kVariants) EXPECT_EQ(GetCounterpartVariant(variant), counterpart);
    // Unlike a variant, a keyword without a counterpart comes back unchanged, so an empty result
    // can't serve as the sign that there is none.
    constexpr std::pair<const char*, const char*> kKeywords[] = {
        {"MOVE", "SPLINE"}, {"SPLINE", "MOVE"}, {"SPL_PARENT", "SPL_PARENT"}, {"move", "move"}, {"WAIT", "WAIT"},
    };
    for (const auto& [keyword, counterpart] : kKeywords) EXPECT_EQ(GetCounterpartKeyword(keyword), counterpart);
}

TEST_F(Motions, OnlyAPointHasCollisionDetection) {
    Build();
    // WAIT appears twice with opposite answers because preparing it leaves TQ_STATE as the form
    // before it did: off after SPL_CP, on after CIRC. Reordering the rows would break the test.
    for (const auto& [form, offered] : {std::pair{"SPL_CP", false}, {"WAIT", false}, {"CIRC", true}, {"WAIT", true}}) {
        Open(form);
        SetFramesParamAccess(state);
        EXPECT_EQ(List("FDAT").Get("TQ_STATE").Enable(), offered) << form;
    }
}

TEST_F(Motions, TheFocusStaysOnItsValueThroughASwitch) {
    // The numbers are field positions counted from 1. CIRC has its help point at 2, which moves
    // the target point to 3 and everything behind it up by one: the velocity goes from 5 in LIN to
    // 6, the data set from 8 back to 7 in PTP. LIN has a single point, so both 2 and 3 of CIRC end
    // at 2.
    constexpr std::tuple<const char*, int, const char*, int> kCases[] = {
        {"PTP", 1, "CIRC", 1}, {"PTP", 2, "CIRC", 3}, {"LIN", 5, "CIRC", 6}, {"LIN", 5, "PTP", 5},
        {"CIRC", 1, "LIN", 1}, {"CIRC", 2, "LIN", 2}, {"CIRC", 3, "LIN", 2}, {"CIRC", 8, "PTP", 7},
    };
    Build();
    host.Open("/R1/MAIN.SRC");
    state.LastSuggestion.POINT2 = "P0";
    for (const auto& [from, before, to, after] : kCases) {
        // Set anew in each round, since a form that was the target of an earlier row, such as
        // CIRC, still has the focus it was given there.
        Form(from).DefField = before;
        // The target must be open before the switch, because SwitchIlfPoints is handed only the
        // form that is being left. The memory is new for each row, so nothing is carried over from
        // the previous one.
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
    // PTP has no CP_VEL field that could take the remembered velocity, so this switch can only
    // touch the memory, and the pair 1.5 and m/s must come out as it went in.
    Open("PTP");
    MotionSwitchMemory memory{.SavedCpVel = "1.5", .SavedVelUnit = "m/s"};
    SwitchIlfVelocity(state, unitOnly, memory);
    EXPECT_EQ(memory.SavedVelUnit, "m/s");
    EXPECT_EQ(memory.SavedCpVel, "1.5");

    // Nor does a velocity in no stated unit take one that was remembered in a unit.
    auto velocityOnly = std::make_shared<CInlineForm>(state);
    velocityOnly->AddFloat(0.5, {.min = 0.001, .max = 2.0, .key = "CP_VEL"});
    velocityOnly->Get("CP_VEL").SetValue("0.5");
    // CurrentIlf takes a share in the form, which is why this one is made with make_shared, while
    // the form being left may live on the stack.
    state.CurrentIlf = velocityOnly;
    // The memory still holds 1.5 in m/s from the first half. That would fit the limits of 0.001 to
    // 2.0, so keeping 0.5 shows that the missing unit field is what stops it, not the range.
    SwitchIlfVelocity(state, Form("PTP"), memory);
    EXPECT_EQ(velocityOnly->ValueOf("CP_VEL"), "0.5");
    EXPECT_FALSE(state.Failed());
}

TEST_F(Motions, TheUnitFileDecidesWhichUnitsAreOffered) {
    const std::string minutes = R"(Unit="m/min" FactorSI="60" IlfMode="Active")";
    // The base unit m/s is offered even when the file hides it, then in the order of the file, or
    // doesn't name it, then in front. An entry with a factor of 0 or -60 counts as absent, so m/s
    // with factor 0 gives the same result as no m/s entry. No choice is offered when m/s would
    // stand alone, when the other unit is hidden, or when a unit is listed twice.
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
        // Fixed text or choice, the unit takes up exactly one position, so the data set behind it
        // stays at 7 in every case.
        EXPECT_EQ(Form("LIN").PositionOf("CP_PARAMS"), 7);
    }
}

TEST_F(Motions, TheFieldsOwnMaximumServesWhenTheControllerNamesNone) {
    host.RemoveGlobal("DEF_VEL_CP");
    host.Setting("CP_VEL", "Max", "1.5");
    BuildWithUnits({R"(Unit="m/min" FactorSI="60" IlfMode="Active")"});
    // Building with units may convert limits for display but must leave the stored maximum in m/s.
    EXPECT_EQ(host.Setting("CP_VEL", "Max"), "1.5");
    Open("LIN");
    // Each round changes to the other unit and enters a value far too high, which is cut to the
    // maximum in that unit: first 1.5 m/s times 60, so 90 m/min, then 1.5 again after the change
    // back.
    for (const auto* velocity : {"90", "1.5"}) {
        ChangeCpVelUnit(state);
        Form("LIN").Get("CP_VEL").SetValue("1000");
        EXPECT_EQ(Form("LIN").ValueOf("CP_VEL"), velocity);
    }
}

// The position of a field is the number of its entry in every stored line: nothing may move.
TEST_F(Motions, TheMotionFormsKeepTheirFieldsInTheStoredOrder) {
    const Texts ptp{"list MOVETYPE=PTP #IPO cbf9 [PTP,LIN,CIRC]",
                    "FDAT POINT1=P0 #Point# cbf2",
                    "list CONT= #CONT [/,C_PTP/CONT]",
                    "static PTP_VEL_PRE=Vel=",
                    "number PTP_VEL=100 #Vel",
                    "static PTP_VEL_UNIT=%",
                    "PDAT PTP_PARAMS=PDAT0 #Params cbf2"};
    // Only here does the PTP item have a key, hence "PTP:PTP"; the lists of PTP and CIRC give the
    // bare value.
    const Texts lin{"list MOVETYPE=LIN #IPO cbf9 [PTP:PTP,LIN,CIRC]",
                    "FDAT POINT1=P0 #Point# cbf2",
                    "list CONT= #CONT [/,C_DIS/CONT]",
                    "static CP_VEL_PRE=Vel=",
                    "float CP_VEL=2 #Vel",
                    "static CP_VEL_UNIT=m/s",
                    "LDAT CP_PARAMS=CPDAT0 #Params cbf2"};
    const Texts circ{"list MOVETYPE=CIRC #IPO cbf9 [PTP,LIN,CIRC]",
                     "name POINT1=P0 #HelpPoint#",
                     "FDAT POINT2=P0 #TargetPoint# cbf2",
                     "list CONT= #CONT [/,C_DIS/CONT]",
                     "static CP_VEL_PRE=Vel=",
                     "float CP_VEL=2 #Vel",
                     "static CP_VEL_UNIT=m/s",
                     "LDAT CP_PARAMS=CPDAT0 #Params cbf2"};
    // The blank in "CP_VEL_PRE= Vel=" belongs to the value, since Layout puts nothing between the
    // equals sign and the value. The other forms have "Vel=" without it.
    const Texts block{"static =SPLINE",
                      "FDAT SPL_NAME=S0 #Name# cbf2",
                      "list CONT= #CONT access0 [/,C_DIS/CONT]",
                      "static CP_VEL_PRE= Vel=",
                      "float CP_VEL=2 #Vel",
                      "static CP_VEL_UNIT=m/s",
                      "LDAT CP_PARAMS=CPDAT0 #Params cbf2"};
    // The segments carry these four path fields too, though not shown. They are part of the form
    // all the same and hold their positions in the line.
    const Texts pathData{"static CP_VEL_PRE=Vel= access0", "float CP_VEL=2 #Vel access0",
                         "static CP_VEL_UNIT=m/s access0", "LDAT CP_PARAMS=CPDAT0 #Params cbf2 access0"};
    const auto segment = [&](Texts fields) {
        fields.insert(fields.end(), pathData.begin(), pathData.end());
        return fields;
    };
    // LINX and CIRCX have the fields and soft key bars of LIN and CIRC but a variant of their own,
    // and CIRCX begins at field 3 where CIRC begins at 4. Only the spline segments name a parent,
    // the block SPL_CP.
    const std::tuple<const char*, const char*, Texts> kForms[] = {
        {"PTP", "MOVE PTP PTP PTP_SKB MOD_PTP_SKB PTP_SKB MOD_PTP_SKB 3 1 2 - -", ptp},
        {"LIN", "MOVE LIN LIN LIN_SKB MOD_LIN_SKB LIN_SKB MOD_LIN_SKB 3 1 2 - -", lin},
        {"LINX", "MOVE LINX LINX LIN_SKB MOD_LIN_SKB LIN_SKB MOD_LIN_SKB 3 1 2 - -", lin},
        {"CIRC", "MOVE CIRC CIRC CIRC_SKB MOD_CIRC_SKB CIRC_SKB MOD_CIRC_SKB 4 1 2 - -", circ},
        {"CIRCX", "MOVE CIRCX CIRCX CIRC_SKB MOD_CIRC_SKB CIRC_SKB MOD_CIRC_SKB 3 1 2 - -", circ},
        {"SPL_CP", "SPL_PARENT SPL_CP SPL_CP SPLINE_SKB MOD_SPLINE_SKB SPLINE_SKB MOD_SPLINE_SKB 3 1 2 - -", block},
        {"SLIN", "SPLINE SLIN SLIN SPL_SKB MOD_SPL_SKB SPL_SKB MOD_SPL_SKB 2 1 1 SPL_PARENT SPL_CP",
         segment({"list SPLINETYPE=SLIN #SPL cbf9 [SPL,SLIN,SCIRC]", "FSPL POINT1=P0 #Point# cbf2"})},
        {"SPL", "SPLINE SPL SPL SPL_SKB MOD_SPL_SKB SPL_SKB MOD_SPL_SKB 2 1 1 SPL_PARENT SPL_CP",
         segment({"list SPLINETYPE=SPL #SPL cbf9 [SPL,SLIN,SCIRC]", "FSPL POINT1=P0 #Point# cbf2"})},
        {"SCIRC", "SPLINE SCIRC SCIRC SCIRC_SKB MOD_SCIRC_SKB SCIRC_SKB MOD_SCIRC_SKB 2 1 1 SPL_PARENT SPL_CP",
         segment({"list SPLINETYPE=SCIRC #SPL cbf9 [SPL,SLIN,SCIRC]", "name POINT1=P0 #HelpPoint#",
                  "FSPL POINT2=P0 #TargetPoint# cbf2"})},
        {"QRN_INIT",
         "INIT INIT INIT QRN_INIT_SKB QRN_INIT_SKB QRN_INIT_SKB QRN_INIT_SKB - 1 2 - -",
         {"static =QRN INI"}},
        {"QRN_EXT", "INIT EXT EXT QRN_INIT_SKB QRN_INIT_SKB QRN_INIT_SKB QRN_INIT_SKB - 1 2 - -", {"static =QRN EXT"}},
        {"COMMAND", "MOVE COMMAND COMMAND SIMPLE_SKB MOD_SIMPLE_SKB SIMPLE_SKB MOD_SIMPLE_SKB - 1 2 - -", {}},
        {"PTP_WC", "WILDCARD PTP_WC PTP_WC SIMPLE_SKB MOD_SIMPLE_SKB SIMPLE_SKB MOD_SIMPLE_SKB - 1 2 - -", {}},
    };
    // A second start finds every shared default stored, and must build the same forms.
    for (int start = 1; start <= 2; ++start) {
        Build();
        for (const auto& [key, identity, fields] : kForms) {
            EXPECT_EQ(Identity(key), identity) << key;
            EXPECT_EQ(Layout(key), fields) << key << ", start " << start;
        }
    }
    // A form without fields still yields its frame, with nothing between the two carriage returns.
    for (const auto* key : {"COMMAND", "PTP_WC"}) EXPECT_EQ(Form(key).GetFormated(), "{INLINEFORM: \r\r}") << key;
    EXPECT_TRUE(Contains(Form("LIN").Get("CP_VEL").GetFormated(),
                         "{FLOAT:VALUE 2, MIN 0.001, MAX 2, STEP 0.01, FORMAT[] \" \",\rLIMIT TRUE}"));
    EXPECT_TRUE(
        Contains(Form("PTP").Get("PTP_VEL").GetFormated(), "{NUMBER:VALUE 100, MIN 1, MAX 100, STEP 1,\rLIMIT TRUE}"));

    // Switching units changes the unit field of LIN and CIRC in its place, and no spline's, whatever unit the
    // motions' stored default names.
    host.Setting("CP_VEL_UNIT", "Default", "m/min");
    BuildWithUnits({R"(Unit="m/min" FactorSI="60" IlfMode="Active")"});
    const auto* unit = "free USR_VEL_UNIT=m/s bar UNIT_CPVEL_SKB noascii";
    // Positions count from 1 and the vector from 0, hence the minus one. The size check says that
    // exactly one field, the data set, follows the unit.
    for (const auto& [key, position] : {std::pair{"LIN", 6}, {"LINX", 6}, {"CIRC", 7}, {"CIRCX", 7}}) {
        EXPECT_EQ(Layout(key).at(position - 1), unit) << key;
        EXPECT_EQ(Layout(key).size(), position + 1U) << key;
    }
    EXPECT_EQ(Layout("SPL_CP"), block);
    // The help point of SCIRC moves its unit to index 5, one further than in SLIN.
    EXPECT_EQ(Layout("SCIRC").at(5), "static CP_VEL_UNIT=m/s access0");
    EXPECT_EQ(Layout("SLIN").at(4), "static CP_VEL_UNIT=m/s access0");
}

TEST_F(Motions, AMotionSwitchesBetweenItsPlainAndItsSynchronisedShape) {
    ASSERT_TRUE(host.Put("$MOTIONCOOP", "TRUE"));
    Build();
    // File name, line number and monitor ID are set to recognisable values here so that the check
    // after each change of shape can tell whether they were carried over.
    const auto openLine = [&](std::string_view key, std::string_view values) {
        Open(key);
        auto& form = *state.CurrentIlf;
        form.FileName("/R1/MAIN.SRC");
        form.LineNo = 7;
        form.TorqueMonID = "TM3";
        form.SetParams(values);
    };
    // The current form is the catalogue's entry, moved to the end, and stays bound to the line being edited.
    const auto current = [&](std::string_view key) {
        const auto& form = *state.CurrentIlf;
        EXPECT_EQ(&form, state.IlfCatalog.At(key).get());
        EXPECT_EQ(&form, state.IlfCatalog.At(state.IlfCatalog.count()).get());
        // The default field is expected to be 4 after every change of shape, for LIN as well,
        // although LIN is built with 3.
        EXPECT_EQ(Concat(form.Variante, ' ', form.Shortcut, ' ', form.DefField.value_or(0), ' ', form.FileName(), ' ',
                         form.LineNo, ' ', form.TorqueMonID),
                  Concat(key, ' ', key, " 4 /R1/MAIN.SRC 7 TM3"));
        return form.GetFieldParams(false);
    };

    // The soft key keeps every value, and names the data set after the controllers that take part.
    constexpr std::tuple<const char*, const char*, const char*> kLines[] = {
        {"LIN", "%P 2:P4, 3:C_DIS, 5:0.5", "%P 1:LIN, 2:P4, 3:C_DIS, 5:0.5, 7:CPDAT0"},
        {"CIRC", "%P 2:P3, 3:P4, 4:C_DIS, 6:0.5", "%P 1:CIRC, 2:P3, 3:P4, 4:C_DIS, 6:0.5, 8:CPDAT0"},
    };
    for (const auto& [key, values, plain] : kLines) {
        SCOPED_TRACE(key);
        openLine(key, values);
        const auto ownFields = state.CurrentIlf->count();
        ASSERT_TRUE(SetIlfMotSyncList(state));
        EXPECT_EQ(state.CurrentIlf->count(), ownFields + 4);
        // Of the four added fields the second and the fourth have entries. LIN with 7 fields gets
        // "9:" and "11:R1", CIRC with 8 gets "10:" and "12:R1".
        const auto synchronised = Concat(plain, ", ", ownFields + 2, ":, ", ownFields + 4, ":R1");
        EXPECT_EQ(current(key), synchronised);
        // A text is entered before switching back so that the plain line proves it is dropped with
        // its field.
        state.CurrentIlf->SetParams(Concat("%P ", ownFields + 2, ":WELD"));
        ASSERT_TRUE(SetIlfMotSyncList(state));
        EXPECT_EQ(current(key), plain);
        EXPECT_EQ(state.CurrentIlf->count(), ownFields);

        // Opening a line of the other shape keeps only the approximation, for the line's own values to follow.
        ASSERT_TRUE(CopyIlfMotSync(state));
        // Points and velocity are still there after this first change, and the synchronisation
        // text is empty again instead of WELD.
        EXPECT_EQ(current(key), Concat(plain, ", ", ownFields + 2, ":, ", ownFields + 4, ":R1"));
        ASSERT_TRUE(CopyIlfMotSync(state));
        // Back in the plain shape the points are P0 and the velocity is 2, as in a newly built
        // form, while C_DIS stays. For LIN, "2:P4" becomes "2:P0" and "5:0.5" becomes "5:2".
        EXPECT_EQ(current(key), ReplaceAll(ReplaceAll(ReplaceAll(plain, "P3", "P0"), "P4", "P0"), ":0.5", ":2"));
        EXPECT_FALSE(state.Failed());
    }

    // Only LIN and CIRC have a plain shape kept aside.
    Open("PTP");
    ASSERT_TRUE(CopyIlfMotSync(state));
    EXPECT_TRUE(IsSynchronised(*state.CurrentIlf));
    EXPECT_FALSE(CopyIlfMotSync(state));
    EXPECT_EQ(state.LastErrorStatus, Status::Failed);
}

TEST_F(Motions, OnlyEntriesBeyondThePlainShapeMakeALineSynchronised) {
    ASSERT_TRUE(host.Put("$MOTIONCOOP", "TRUE"));
    Build();
    // LIN has 7 fields of its own and CIRC 8. A fold may leave out entries, the last ones too.
    constexpr std::tuple<const char*, const char*, bool> kLines[] = {
        {"LIN", "%P 1:LIN, 2:P1, 3:, 5:2, 7:CPDAT1", false},
        {"LIN", "%P 1:LIN, 2:P1, 3:, 5:2", false},
        {"LIN", "%P ", false},
        {"LIN", "%P 1:LIN, 2:P1, 7:CPDAT1, stray", false},
        {"LIN", "%P 1:LIN, 2:P1, 3:, 5:2, 7:CPDAT1, 8:Sync=, 9:A1, 10:->, 11:R1", true},
        {"LIN", "%P 1:LIN, 2:P1, 9:A1", true},
        {"LIN", "%P 11:R1, 1:LIN", true},
        {"CIRC", "%P 1:CIRC, 2:P1, 3:P2, 8:CPDAT1", false},
        {"CIRC", "%P 1:CIRC, 2:P1, 3:P2, 9:Sync=", true},
    };
    // The shape that the catalogue's form has now does not matter.
    for (const bool switched : {false, true}) {
        for (const auto& [key, params, synchronised] : kLines) {
            SCOPED_TRACE(Concat(key, ' ', params, switched ? " from the synchronised shape" : ""));
            Open(key);
            if (switched) {
                ASSERT_TRUE(CopyIlfMotSync(state));
            }
            EXPECT_EQ(IsWrittenSynchronised(state, *state.CurrentIlf, params), synchronised);
            // The rows share the catalogue's forms, and CopyIlfMotSync changes whichever shape it
            // finds, so the form must be put back or the next row for it would start from the
            // wrong one.
            if (switched) {
                ASSERT_TRUE(CopyIlfMotSync(state));
            }
        }
    }
    EXPECT_FALSE(state.Failed());
}

TEST_F(Motions, TheSynchronisationTextIsCheckedWithItsBlanks) {
    ASSERT_TRUE(host.Put("$MOTIONCOOP", "TRUE"));
    Build();
    Open("LIN");
    ASSERT_TRUE(CopyIlfMotSync(state));
    // The longest text that passes has 24 characters, and length is checked before the name. 23
    // letters and a blank make 24 and fail only as a name; a blank and 24 letters make 25 and
    // report only the size.
    const std::string k24(24, 'A');
    // Text, whether accepted, what the form holds then, and what the operator is told. The blanks count, and the
    // name check gets them too.
    const std::tuple<std::string, bool, std::string, Texts> kCases[] = {
        {"", true, " ", {}},
        {"   ", true, "   ", {}},
        {k24, true, k24, {}},
        {k24 + "B", false, k24 + "B", {"message InvalidFieldSize (DERAVIDEDOZ, 43)"}},
        {k24.substr(1) + " ",
         false,
         k24.substr(1) + " ",
         {"message InvalidMOXName (DERAVIDEDOZ, 46): " + k24.substr(1) + " "}},
        {" " + k24, false, " " + k24, {"message InvalidFieldSize (DERAVIDEDOZ, 43)"}},
        {"1A", false, "1A", {"message InvalidMOXName (DERAVIDEDOZ, 46): 1A"}},
        {" AB", false, " AB", {"message InvalidMOXName (DERAVIDEDOZ, 46):  AB"}},
    };
    // This reference is good only while the form is synchronised, because the switch back to the
    // plain shape takes the field away.
    auto& text = state.CurrentIlf->Get("SYNC_STRING");
    for (const auto& [value, accepted, held, told] : kCases) {
        text.SetValue(value);
        EXPECT_EQ(CheckSyncString(state), accepted) << '"' << value << '"';
        // The check may itself write to the field: an empty text is held as one blank afterwards,
        // while a rejected text stays as entered.
        EXPECT_EQ(text.GetValue(), held);
        EXPECT_EQ(TakeMessages(), told) << '"' << value << '"';
    }
    EXPECT_FALSE(state.Failed());

    // A plain motion has nothing to check.
    ASSERT_TRUE(CopyIlfMotSync(state));
    EXPECT_TRUE(CheckSyncString(state));
}

TEST_F(Motions, TheSynchronisationFromAnotherPackageIsNumberedForTheForm) {
    ASSERT_TRUE(host.Put("$MOTIONCOOP", "TRUE"));
    Build();
    Open("CIRC");
    ASSERT_TRUE(CopyIlfMotSync(state));
    // CIRC has 8 fields of its own, so the text is field 8 + 2 = 10 and the data set 8 + 4 = 12.
    EXPECT_EQ(GetSyncString(state, "%P SYNC_STRING:A1, SYNC_LIST_PARAMS:R1_R2"), "%P 10:A1, 12:R1_R2");
    // Only the keys are numbered: a text or data set of that name stays as the operator wrote it.
    EXPECT_EQ(GetSyncString(state, "%P SYNC_STRING:SYNC_STRING, SYNC_LIST_PARAMS:SYNC_LIST_PARAMS"),
              "%P 10:SYNC_STRING, 12:SYNC_LIST_PARAMS");
    ASSERT_TRUE(CopyIlfMotSync(state));
    // In the plain shape neither key exists, and both get 0, a number no field has because
    // positions begin at 1.
    EXPECT_EQ(GetSyncString(state, "%P SYNC_STRING:A1, SYNC_LIST_PARAMS:R1"), "%P 0:A1, 0:R1");
}

}  // namespace
}  // namespace deravidedoz
