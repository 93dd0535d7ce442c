/*
 * Pins down the instruction forms field by field. Describe and Identity turn a form into texts
 * that carry its kinds, keys, start values, limits and choices, and the tests compare these with
 * tables written in the same notation. Most tests prepare globals and settings, build the
 * catalogue and then read it; some go on to call the functions that fill lists or propose names
 * directly. Since settings stored by one build are read by the next, and even by later forms of
 * the same build, the order of steps within a test matters.
 */
#include <tuple>

#include "catalog/analog_forms.h"
#include "catalog/catalog_fixture.h"
#include "catalog/condition_forms.h"
#include "catalog/torque_forms.h"
#include "program/coop.h"
#include "text/numbers.h"

// Stored lines name their fields by position, so the fields of each form, hidden ones included, are pinned here.
// A free field always has a shortcut, empty unless one is given.

namespace deravidedoz {
namespace {

// Gives " min..max/step", with a dash for a bound that is not set, as in " 1..1024/1". The word
// "loose" follows when Limit is off, as for ANA_FACTOR.
template <typename Number>
std::string Bounds(const CBoundedField<Number>& field) {
    const auto text = [](const std::optional<Number>& value) {
        if (!value) return std::string("-");
        // std::to_string would print a real 0.1 as 0.100000, so reals go through RealToText and
        // the tables can hold the short form.
        if constexpr (std::is_floating_point_v<Number>) {
            return RealToText(*value);
        } else {
            return std::to_string(*value);
        }
    };
    auto bounds = Concat(' ', text(field.Min()), "..", text(field.Max()), '/', text(field.Step()));
    if (!field.Limit) Append(bounds, " loose");
    return bounds;
}

// An entry reads value=display/key@access#skb, and parts that are not set are left out. An entry
// without a display text is the bare value, as in {CHANNEL_1}, while an empty value with an empty
// display text gives a lone equals sign, as in {=|CONTINUE=CONT}.
std::string Entries(const CListField& list) {
    Texts entries;
    for (const auto& item : list.Items) {
        auto entry = item.Disp ? Concat(item.Value, '=', *item.Disp) : item.Value;
        if (!item.KEY.empty()) Append(entry, '/', item.KEY);
        if (item.Access != PRM_DEF::Shown) Append(entry, '@', static_cast<int>(item.Access));
        if (!item.SKB.empty()) Append(entry, '#', item.SKB);
        entries.push_back(std::move(entry));
    }
    // The leading blank lets the result follow the description of the field directly. The position
    // counts from 1, and stays 1 for an empty list.
    return Concat(" pos=", list.pos(), " {", Join(entries, "|"), '}');
}

/// Kind, key and value, then whatever differs from a field's initial state.
std::string Describe(const CField& field) {
    std::string kind;
    std::string details;
    // The kinds with details of their own are tried first. Whatever matches none of the tests
    // below is written as a question mark, which is how the SYNC_LIST_PARAMS field appears in the
    // tables.
    if (const auto* number = dynamic_cast<const CNumberField*>(&field)) {
        kind = "number";
        details = Bounds(*number);
    } else if (const auto* real = dynamic_cast<const CFloatField*>(&field)) {
        kind = "float";
        details = Bounds(*real);
        if (real->Format) Append(details, " format=\"", *real->Format, '"');
    } else if (const auto* list = dynamic_cast<const CListField*>(&field)) {
        kind = "list";
        details = Entries(*list);
    } else {
        kind = field.Is<CStaticField>() ? "static"
               : field.Is<CFreeField>() ? "free"
               : field.Is<CNameField>() ? "name"
                                        : "?";
    }
    auto text = Concat(kind, ' ', field.KEY.empty() ? "-" : field.KEY, " [", field.GetValue(), ']');
    // A shortcut that is set but empty still prints "sc=", which tells it apart from one that is
    // not set at all.
    if (field.Shortcut) Append(text, " sc=", *field.Shortcut);
    if (!field.SKB().empty()) Append(text, " skb=", field.SKB());
    if (field.Access != PRM_DEF::Shown) Append(text, " access=", static_cast<int>(field.Access));
    if (field.CBF != 0) Append(text, " cbf=", field.CBF);
    if (!field.EnableASCII) Append(text, " ascii=0");
    return text + details;
}

// Besides building the text, this checks for each form passed in that its softkey bars are still
// the default ones and that it belongs to no parent. These checks do not stop the test, so the
// text is returned either way.
std::string Identity(const CInlineForm& form) {
    EXPECT_EQ(form.SKBDefault, form.SKB) << form.Variante;
    EXPECT_EQ(form.ModSKBDefault, form.ModSKB) << form.Variante;
    EXPECT_EQ(form.ParentKey, "") << form.Variante;
    EXPECT_EQ(form.ParentVar, "") << form.Variante;
    return Concat(form.GroupName, ' ', form.Keyword, ' ', form.Variante, ' ', form.Shortcut, ' ', form.SKB, ' ',
                  form.ModSKB, " def=", form.DefField ? std::to_string(*form.DefField) : "-",
                  " files=", form.AllowedFileTypes, " type=", static_cast<int>(form.ILFType));
}

// Fields describes the fields in form order, so one that is added, dropped or moved breaks the
// comparison even if all others are unchanged. The resulting list counts from 0, the positions in
// a form from 1.
struct Instructions : CatalogTest {
    Texts Fields(std::string_view key) {
        Texts fields;
        for (const auto& field : Form(key).Fields()) fields.push_back(Describe(*field));
        return fields;
    }
};

// This and the next four pieces are shared by the output forms. A change to one of them changes
// what is expected of each form that is joined from it.
const Texts kOutputHead = {
    "number OUT_NO [1] sc=OUT# cbf=1 1..1024/1",
    "free OUT_NAME [] sc= ascii=0",
};
const Texts kState = {
    "static - [ State=]",
    "list OUT_STATE [TRUE] sc=State pos=1 {TRUE=TRUE|FALSE=FALSE}",
};
const Texts kPulseTime = {
    "static - [ Time=]",
    "float OUT_TM_NEW_PLS [0.1] sc=Time 0.1..3/0.1",
    "static - [sec]",
};
// The point starts on 0, START, and the three fields for the path start with access 0, but they
// hold their places in the form all the same.
const Texts kSwitchingPoint = {
    "static OUT_IS_AT [ at]",
    "list OUT_POINT [0] sc=Point cbf=1 pos=1 {0=START|1=END|2=PATH}",
    "static OUT_IS_EQUAL [=] access=0",
    "number OUT_PATH [0] sc=PATH access=0 -2000..2000/1",
    "static OUT_MM [mm] access=0",
    "static - [ Delay=]",
    "number OUT_TM_DELAY [0] sc=Dly -1000..1000/1",
    "static - [ms]",
};
// The second entry is chosen, so outputs start with CONTINUE, unlike WAIT_FOR, whose IN_CONT
// starts on the empty entry.
const std::string kContinue = "list OUT_CONT [CONTINUE] sc=Cont pos=2 {=|CONTINUE=CONT}";

// Appends the pieces in the order given; a single field goes in as a list of one text.
Texts Joined(std::initializer_list<Texts> pieces) {
    Texts all;
    for (const auto& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

TEST_F(Instructions, OutputsAndWaitsForSignals) {
    Build();
    const std::tuple<const char*, const char*, Texts> kForms[] = {
        {"WAIT_FOR",
         "I/O WAIT_FOR WAIT_FOR WAIT_FOR WAIT_FOR_DI_SKB MOD_WAIT_FOR_DI_SKB def=2 files=1 type=2",
         {
             "list IN_OUT [0] sc=InOut cbf=1 pos=1 {0=WAIT FOR IN|1=WAIT FOR OUT}",
             "number IN_NO [1] sc=No# cbf=1 1..1024/1",
             "free IN_NAME [] sc= ascii=0",
             "list IN_STATE [TRUE] sc=State pos=1 {TRUE=TRUE|FALSE=FALSE}",
             "list IN_CONT [] sc=Cont pos=1 {=|CONTINUE=CONT}",
         }},
        {"OUTX", "I/O OUT OUTX OUTX OUTX_SKB MOD_OUTX_SKB def=2 files=5 type=2",
         Joined({{"static - [OUT]"}, kOutputHead, kState, {kContinue}})},
        {"OUT_C", "I/O OUT OUT_C OUT_C OUTX_SKB MOD_OUTX_SKB def=2 files=1 type=2",
         Joined({{"static - [OUT]"}, kOutputHead, {"static - [AT POINT]"}, kState, {kContinue}})},
        {"PULSE", "I/O OUT PULSE PULSE PULSE_SKB MOD_PULSE_SKB def=2 files=5 type=2",
         Joined({{"static - [PULSE]"}, kOutputHead, kState, {kContinue}, kPulseTime})},
        {"SYNOUT", "I/O OUT SYNOUT SYNOUT SYNOUT_SKB MOD_SYNOUT_SKB def=2 files=1 type=2",
         Joined({{"static - [SYN OUT]"}, kOutputHead, kState, kSwitchingPoint})},
        {"SYNPULSE", "I/O OUT SYNPULSE SYNPULSE SYNPULSE_SKB MOD_SYNPULSE_SKB def=2 files=1 type=2",
         Joined({{"static - [SYN PULSE]"}, kOutputHead, kState, kPulseTime, kSwitchingPoint})},
    };
    for (const auto& [key, identity, fields] : kForms) {
        EXPECT_EQ(Identity(Form(key)), identity);
        EXPECT_EQ(Fields(key), fields) << key;
    }
    // The heading, two fields of the output, two of the state, three of the pulse time and eight
    // of the switching point make 16.
    EXPECT_EQ(Form("SYNPULSE").Fields().count(), 16);

    // The first start stores what the lists propose.
    constexpr std::pair<const char*, const char*> kDefaults[] = {
        {"IN_OUT", "0"},       {"IN_STATE", "TRUE"},     {"IN_CONT", ""},
        {"OUT_STATE", "TRUE"}, {"OUT_CONT", "CONTINUE"}, {"OUT_POINT", "0"},
    };
    for (const auto& [section, value] : kDefaults) EXPECT_EQ(host.Setting(section, "Default"), value) << section;
    // The maximum of 1024 is in the fields, but no setting is created for it. An OUT_NO maximum
    // that already exists is treated differently and gets overwritten with the controller's size.
    EXPECT_EQ(host.Setting("OUT_NO", "Max"), std::nullopt);
    EXPECT_EQ(host.Setting("IN_NO", "Max"), std::nullopt);
}

TEST_F(Instructions, TimesCommentsAndBusSegments) {
    Build();
    Texts segments;
    // Value, display text and key of each segment, for example 3=SEGMENT_3/SEGMENT_3.
    for (int n = 1; n <= 16; ++n) segments.push_back(Concat(n, "=SEGMENT_", n, "/SEGMENT_", n));
    // An empty format in these tables is one that is set without content; OUT_TM_NEW_PLS, which
    // has none, prints no format at all.
    const std::tuple<const char*, const char*, Texts> kForms[] = {
        {"WAIT",
         "SIMPLE WAIT WAIT WAIT WAIT_SEC_SKB MOD_WAIT_SEC_SKB def=2 files=1 type=2",
         {"static - [WAIT Time=]", "float WAIT_TM [1] sc=TM 0..30/0.05 format=\"\"", "static - [sec]"}},
        {"NORMAL_COMMENT",
         "SIMPLE COMMENT NORMAL NORMAL NORMAL_COMMENT_SKB MOD_NORMAL_COMMENT_SKB def=2 files=7 type=3",
         {"static - [;]", "free COMMENT_TEXT [] sc="}},
        {"STAMP_COMMENT",
         "SIMPLE COMMENT STAMP STAMP STAMP_COMMENT_SKB MOD_STAMP_COMMENT_SKB def=4 files=7 type=3",
         {"static - [;]", "static COMMENT_TIME []", "static - [ NAME:]",
          "free COMMENT_NAME [] sc=", "static - [CHANGES:]", "free COMMENT_TEXT [] sc="}},
        {"MAP",
         "I/O IBUS MAP MAP IBUS_MAP_SKB MOD_IBUS_MAP_SKB def=2 files=1 type=2",
         {"static - [IBUS ]", "list MAP_CMD [#ON] sc=CMD cbf=1 pos=1 {#ON=ON|#OFF=OFF}",
          Concat("list MAP_NO [1] sc=SEGMENT pos=1 {", Join(segments, "|"), '}')}},
        {"PATH_TRIGGER",
         "I/O TRIGGER PATH_TRIGGER PATH_TRIGGER SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=1",
         {"static - [TRIGGER WHEN PATH=]", "float TRIG_PATH [0] sc=PATH -1000..1000/0.5 format=\"\"",
          "static - [ DELAY=]", "number TRIG_DLY [0] sc=DLY -1000..1000/1", "static - [ DO]",
          "free TRIG_VAR [] sc=OP"}},
    };
    for (const auto& [key, identity, fields] : kForms) {
        EXPECT_EQ(Identity(Form(key)), identity);
        EXPECT_EQ(Fields(key), fields) << key;
    }
    EXPECT_EQ(host.Setting("MAP_CMD", "Default"), "#ON");
    EXPECT_EQ(host.Setting("MAP_NO", "Default"), "1");
}

TEST_F(Instructions, AnalogOutputsTorqueMonitoringAndCollisionDetection) {
    Build();
    Texts channels;
    for (int n = 1; n <= 32; ++n) channels.push_back(Concat("CHANNEL_", n, "=CHANNEL_", n));
    const auto channel = Concat("list ANA_CHAN [CHANNEL_1] sc=Channel pos=1 {", Join(channels, "|"), '}');
    // Both torque forms offer the same two entries, but the key sits on the entry that stands for
    // the form itself: here on TQ_LIMITS, in SET_DEFAULT_VALUES on TQ_DEFAULT.
    Texts limits = {
        "static - [TORQMON]",
        "list TQ_SETTINGS [TQ_LIMITS] sc=Torq cbf=9 pos=2 {TQ_DEFAULT=SetDefault|TQ_LIMITS=SetLimits/TQ_LIMITS}",
    };
    // Three fields for each of six axes follow the two above, 20 in all.
    for (int axis = 1; axis <= 6; ++axis) {
        limits.push_back(Concat("static - [ Axis ", axis, ":]"));
        limits.push_back(Concat("number TQ_AX", axis, " [50] sc=Ax", axis, " 1..200/1"));
        limits.push_back("static - [%]");
    }
    const std::tuple<const char*, const char*, Texts> kForms[] = {
        {"ANOUT_STAT",
         "I/O ANA ANOUT_STAT ANOUT_STAT SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2",
         {"static - [ANOUT]", channel, "static - [ =]", "float ANA_VALUE [0] sc=Value 0..1/0.01",
          "static ANA_STAT_UNIT []"}},
        {"ANOUT_DYN",
         "I/O ANA ANOUT_DYN ANOUT_DYN SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2",
         {"static - [ANOUT]", "list ANA_ONOFF [ON] sc=OnOff cbf=1 pos=1 {ON=ON|OFF=OFF}", channel,
          "static ANA_STATIC1 [=]", "float ANA_FACTOR [1] sc=Factor 0..10/0.05 loose", "static ANA_STATIC2 [*]",
          "list ANA_VAR [$VEL_ACT] sc=Var pos=1 {$VEL_ACT=VEL_ACT |$TECHVAL[1]=TECHVAL[1] |$TECHVAL[2]=TECHVAL[2] "
          "|$TECHVAL[3]=TECHVAL[3] |$TECHVAL[4]=TECHVAL[4] |$TECHVAL[5]=TECHVAL[5] |$TECHVAL[6]=TECHVAL[6] }",
          "static ANA_STATIC3 [ Offset=]", "float ANA_OFFSET [0] sc=Offset -1..1/0.1", "static ANA_OFFS_UNIT []",
          "static ANA_STATIC4 [ Delay=]", "float ANA_DELAY [0] sc=Delay -0.2..0.5/0.01",
          "static ANA_DELAY_UNIT [[sec]]"}},
        {"SET_DEFAULT_VALUES",
         "Moves TQ_MON TQ_DEFAULT TQ_DEFAULT SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2",
         {"static - [TORQMON]",
          "list TQ_SETTINGS [TQ_DEFAULT] sc=Torq cbf=9 pos=1 {TQ_DEFAULT=SetDefault/TQ_DEFAULT|TQ_LIMITS=SetLimits}"}},
        {"SET_LIMIT_VALUES", "Moves TQ_MON TQ_LIMITS TQ_LIMITS SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2", limits},
        {"COLL_DETECT",
         "Moves COLL_DETECT CD_EXPERT CD_EXPERT SIMPLE_SKB MOD_SIMPLE_SKB def=- files=1 type=2",
         {"static - [COLLISION DETECTION]", "list CD_ONOFF [ON] sc=OnOff pos=1 {ON=ON|OFF=OFF}", "static - [ Delay=]",
          "list DLY_ONOFF [ON] sc=Dly pos=1 {ON=ON|OFF=OFF}", "name CD_USED_ID [TM0] access=0"}},
    };
    for (const auto& [key, identity, fields] : kForms) {
        EXPECT_EQ(Identity(Form(key)), identity);
        EXPECT_EQ(Fields(key), fields) << key;
    }
    // Two forms share this setting, and the stored value is that of SET_DEFAULT_VALUES, which
    // comes first in the catalogue.
    EXPECT_EQ(host.Setting("TQ_SETTINGS", "Default"), "TQ_DEFAULT");
}

TEST_F(Instructions, SettingsReplaceWhatTheFormsPropose) {
    ASSERT_TRUE(host.Put("$NUM_OUT", "4096"));
    // Each row replaces one property and must leave its neighbours alone. The backslash leads to
    // the section of a single list entry, so SEGMENT_5 gets another value and SEGMENT_6 another
    // display text.
    constexpr std::tuple<const char*, const char*, const char*> kSettings[] = {
        {"OUT_NO", "Max", "2048"},
        {"IN_NO", "Max", "100"},
        {"OUT_CONT", "Default", ""},
        {"TQ_SETTINGS", "Default", "TQ_LIMITS"},
        {"MAP_NO\\SEGMENT_5", "Value", "21"},
        {"MAP_NO\\SEGMENT_6", "Display", "Gripper bus"},
        {"TRIG_PATH", "Min", "-50"},
        {"WAIT_TM", "Format", "%.2f"},
        {"OUT_TM_NEW_PLS", "Step", "0.5"},
    };
    for (const auto& [section, key, value] : kSettings) host.Setting(section, key, value);
    Build();

    // The controller's 4096 outputs win over the 2048 from the settings, and the setting is
    // brought into line. The 100 inputs stay, although there is a controller size to compare them
    // with.
    EXPECT_EQ(host.Setting("OUT_NO", "Max"), "4096");
    EXPECT_EQ(host.Setting("IN_NO", "Max"), "100");
    for (const auto* key : {"OUTX", "OUT_C", "PULSE", "SYNOUT", "SYNPULSE"}) {
        EXPECT_EQ(Form(key).Get<CNumberField>("OUT_NO").Max(), 4096) << key;
    }
    EXPECT_EQ(Form("WAIT_FOR").Get<CNumberField>("IN_NO").Max(), 100);
    // The empty default is a choice of its own and not the same as no setting, so it must push out
    // the proposed CONTINUE.
    for (const auto* key : {"OUTX", "OUT_C", "PULSE"}) EXPECT_EQ(Form(key).ValueOf("OUT_CONT"), "") << key;
    // The setting names TQ_LIMITS, but a form whose variant is given by this entry keeps its own,
    // or both forms would write the same instruction.
    EXPECT_EQ(Form("SET_DEFAULT_VALUES").ValueOf("TQ_SETTINGS"), "TQ_DEFAULT");
    EXPECT_EQ(Form("SET_LIMIT_VALUES").ValueOf("TQ_SETTINGS"), "TQ_LIMITS");
    // The bars on both sides make sure that the two entries are complete and stand next to each
    // other. Their keys are still the segment names.
    EXPECT_EQ(Fields("MAP").back().find("|21=SEGMENT_5/SEGMENT_5|6=Gripper bus/SEGMENT_6|") != std::string::npos, true)
        << Fields("MAP").back();
    EXPECT_EQ(Fields("PATH_TRIGGER")[1], "float TRIG_PATH [0] sc=PATH -50..1000/0.5 format=\"\"");
    EXPECT_EQ(Fields("WAIT")[1], "float WAIT_TM [1] sc=TM 0..30/0.05 format=\"%.2f\"");
    EXPECT_EQ(Fields("PULSE")[7], "float OUT_TM_NEW_PLS [0.1] sc=Time 0.1..3/0.5");
}

TEST_F(Instructions, AnalogChannelsAreOfferedByTheirNames) {
    Build();
    // Fills a new field from the present state and settings on each call, so the changes below
    // take effect without another build.
    const auto offered = [&] {
        CListField channels(state);
        FillAnoutChannelList(state, channels);
        return Entries(channels);
    };
    // A database entry that merely repeats its own key, or holds only blanks, does not count as a
    // name, so channels 1 and 2 keep theirs.
    host.ConfigEntry("IO", "ANOUT_1", "ANOUT_1");
    host.ConfigEntry("IO", "ANOUT_2", "   ");
    host.ConfigEntry("IO", "ANOUT_3", "Glue flow");
    state.Io.AnOutCount = 4;
    EXPECT_EQ(offered(), " pos=1 {CHANNEL_1=CHANNEL_1|CHANNEL_2=CHANNEL_2|CHANNEL_3=Glue flow|CHANNEL_4=CHANNEL_4}");

    // The list is never left empty: channel 1 comes back, also in the settings.
    for (int n = 1; n <= 4; ++n) host.Setting("ANA_CHAN_RANGE", Concat("Channel_", n), n % 2 == 0 ? "0" : "false");
    EXPECT_EQ(offered(), " pos=1 {CHANNEL_1}");
    EXPECT_EQ(host.Setting("ANA_CHAN_RANGE", "Channel_1"), "True");
    // No analog outputs at all ends in the same fallback, so the list still has an entry to stand
    // on.
    state.Io.AnOutCount = 0;
    host.Setting("ANA_CHAN_RANGE", "Channel_1", "False");
    EXPECT_EQ(offered(), " pos=1 {CHANNEL_1}");
    EXPECT_EQ(host.Setting("ANA_CHAN_RANGE", "Channel_1"), "True");
}

/// Each partner's switch in the synchronisation data set: key, member, shortcut, name and choices.
std::string Switches(CParamList& list) {
    Texts switches;
    // Only the first group is read. If there are no partners it holds a single placeholder switch.
    for (const auto& param : list.Groups().At(1).Params()) {
        const auto& choice = param.Value().As<CListField>();
        switches.push_back(Concat(param.Value().KEY, ' ', param.Var, ' ', param.Value().Shortcut.value_or("-"), ' ',
                                  param.Name, Entries(choice), param.Value().EnableASCII ? "" : " ascii=0"));
    }
    return Join(switches, "; ");
}

TEST_F(Instructions, CooperationForms) {
    ASSERT_TRUE(host.Put("$PROGCOOP", "TRUE"));
    Build();
    // The name is R1, the prefix R with the number of this controller, and cannot be typed over
    // while names are given automatically, hence ascii=0.
    const std::string kDataSet = "? SYNC_LIST_PARAMS [R1] sc=Coop# cbf=2 ascii=0";
    const std::tuple<const char*, const char*, Texts> kForms[] = {
        {"MOTSYNC",
         "COOP SYNCHRON MOTSYNC MOTSYNC SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2",
         {"static SYNC_TEXT [Sync=]", "free SYNC_STRING [] sc=", "static - [->]", kDataSet}},
        {"PROGSYNC",
         "COOP SYNCHRON PROGSYNC PROGSYNC SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2",
         {"static - [PROGSYNC]", "static - [ ] access=0", "free SYNC_STRING [] sc=", "static - [->]", kDataSet,
          "list NO_WAIT [1] sc=NoWait pos=2 {0=NO WAIT|1=WAIT}"}},
        {"REMOTESTART",
         "COOP REMOTE RM_START RM_START SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2",
         {"static - [REMOTE START]", "list RM_CONTROL [R2] sc=IR# pos=1 {R2=Left|R3=Right}", "free RM_TASK [] sc="}},
        {"REMOTEWAIT",
         "COOP REMOTE RM_WAIT RM_WAIT SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2",
         {"static - [REMOTE WAIT]", "list RM_CONTROL [R2] sc=IR# pos=1 {R2=Left|R3=Right}"}},
        {"WSENTER",
         "COOP WSENTER WSENTER WSENTER SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2",
         {"static - [ENTERSPACE]", "list WS_NAME [1] sc=name cbf=1 pos=1 {1=Table|2=Fixture}",
          "list IN_CONT [CONTINUE] sc=Cont pos=2 {=|CONTINUE=CONT}"}},
        // Built after the entry, so it starts on the entry's workspace and not on releasing all of them.
        {"WSEXIT",
         "COOP WSEXIT WSEXIT WSEXIT SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2",
         {"static - [EXITSPACE]", "list WS_NAME [1] sc=ws_name cbf=1 pos=2 {0=Release All|1=Table|2=Fixture}"}},
    };
    for (const auto& [key, identity, fields] : kForms) {
        EXPECT_EQ(Identity(Form(key)), identity);
        EXPECT_EQ(Fields(key), fields) << key;
    }
    EXPECT_EQ(Identity(Form("GEOLINK")),
              "COOP SYNCHRON GEOLINK GEOLINK SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2");
    // The length of the BASE list depends on the frames of the cell, so its start is checked by
    // itself and the field is then taken off, which leaves six fields for an exact comparison.
    auto geolink = Fields("GEOLINK");
    // This has to stop the test on a wrong size, since back and pop_back are undefined on an empty
    // vector.
    ASSERT_EQ(geolink.size(), 7);
    EXPECT_TRUE(geolink.back().starts_with("list BASE [1] sc=Base access=0 pos=2 {0=NULLFRAME|1=")) << geolink.back();
    geolink.pop_back();
    EXPECT_EQ(geolink, (Texts{"static - [GEOLINK]", "static - [ ] access=0",
                              "list ROBOT [MASTER] sc=Robot cbf=1 pos=1 {MASTER=MASTER|SLAVE=SLAVE}",
                              "free SYNC_STRING [] sc=", "static - [->]", kDataSet}));

    auto& list = List("SyncList");
    auto& group = list.Groups().At(1);
    EXPECT_EQ(Concat(group.Title, ' ', group.StructType, ' ', group.Prefix(), ' ', group.KEY, ' ', group.PARAMLIST, ' ',
                     group.Def.value_or(0), ' ', list.Def.value_or(0)),
              "Synchronisation YDAT Y SYNC_LIST_PARAMS SyncList 1 1");
    EXPECT_EQ(Switches(list),
              "SYNC_2 C2 R2 [Left] pos=1 {0=FALSE|1=TRUE}; SYNC_3 C3 R3 [Right] pos=1 {0=FALSE|1=TRUE}");

    // The first start stores what the lists propose.
    constexpr std::pair<const char*, const char*> kDefaults[] = {
        {"ROBOT", "MASTER"}, {"BASE", "1"},           {"NO_WAIT", "1"},           {"RM_CONTROL", "R2"},
        {"WS_NAME", "1"},    {"IN_CONT", "CONTINUE"}, {"SYNC_LIST_PARAMS", "R1"},
    };
    for (const auto& [section, value] : kDefaults) EXPECT_EQ(host.Setting(section, "Default"), value) << section;
    // WSENTER and WAIT_FOR share the setting IN_CONT. WSENTER is built first and stores CONTINUE,
    // which WAIT_FOR then takes instead of the empty entry it starts with when there is no
    // cooperation.
    EXPECT_EQ(Form("WAIT_FOR").ValueOf("IN_CONT"), "CONTINUE");
}

TEST_F(Instructions, CooperationWithoutPartnersOrWorkspaces) {
    ASSERT_TRUE(host.Put("$MOTIONCOOP", "TRUE"));
    // A blank address takes a partner out, and a blank name in the next line a workspace. Both
    // must be done before the build, which collects them.
    for (const auto* partner : {"2", "3"}) ASSERT_TRUE(host.Put(Concat("$COOP_JOV[", partner, "].IP_ADDR[]"), " "));
    for (const auto* space : {"1", "2"}) ASSERT_TRUE(host.Put(Concat("$WS_CONFIG[", space, "].WS_NAME[]"), " "));
    Build();
    // With no partner left, one placeholder switch with the single choice 0 keeps the data set
    // from being empty.
    EXPECT_EQ(Switches(List("SyncList")), "Sync_ C0 R# NoControllerConfigured pos=1 {0=NoControllerConfigured}");
    EXPECT_EQ(Entries(Form("REMOTESTART").Get<CListField>("RM_CONTROL")), " pos=1 {}");
    EXPECT_EQ(Entries(Form("WSENTER").Get<CListField>("WS_NAME")), " pos=1 {}");
    // Releasing all workspaces needs no workspace, so the exit keeps this entry while the entry
    // form has nothing to offer.
    EXPECT_EQ(Fields("WSEXIT")[1], "list WS_NAME [0] sc=ws_name cbf=1 pos=1 {0=Release All}");
    for (const auto* section : {"RM_CONTROL", "WS_NAME"}) EXPECT_EQ(host.Setting(section, "Default"), "") << section;

    // A partner without a name is known by its address; a workspace name keeps its blanks, up to the last one, 32.
    ASSERT_TRUE(host.Put("$COOP_JOV[4].IP_ADDR[]", "10.0.0.4"));
    ASSERT_TRUE(host.Put("$WS_CONFIG[32].WS_NAME[]", " Press "));
    Build();
    EXPECT_EQ(Switches(List("SyncList")), "SYNC_4 C4 R4 [10.0.0.4] pos=1 {0=FALSE|1=TRUE}");
    EXPECT_EQ(Fields("REMOTEWAIT")[1], "list RM_CONTROL [R4] sc=IR# pos=1 {R4}");
    // A default for WS_NAME is already stored here, the empty one of the build before. The exit
    // therefore starts on releasing all, and not on workspace 32 as it would after a first start.
    EXPECT_EQ(Fields("WSEXIT")[1], "list WS_NAME [0] sc=ws_name cbf=1 pos=1 {0=Release All|32= Press }");
}

TEST_F(Instructions, WhoNamesTheSynchronisationDataSets) {
    ASSERT_TRUE(host.Put("$MOTIONCOOP", "TRUE"));
    // PositionOf counts from 1 and the list of texts from 0, hence the subtraction.
    const auto dataSet = [&](std::string_view key) {
        return Fields(key)[Form(key).PositionOf("SYNC_LIST_PARAMS") - 1];
    };
    // Another prefix in quotes, or one too short for them, which is taken as it stands.
    for (const auto* prefix : {"\" Q \"", "Q"}) {
        host.Setting("SYNC_LIST_PARAMS", "AutoPrefix", prefix);
        Build();
        EXPECT_EQ(dataSet("MOTSYNC"), "? SYNC_LIST_PARAMS [Q1] sc=Coop# cbf=2 ascii=0") << prefix;
        // The automatic name also replaces the stored R1 or Q1, so the setting follows the prefix
        // on every build.
        EXPECT_EQ(host.Setting("SYNC_LIST_PARAMS", "Default"), "Q1");
        EXPECT_EQ(List("SyncList").Get("SYNC_3").Value().Shortcut, "Q3");
    }
    // So is a separator too short for quotes. One that no name can hold is not taken.
    host.Setting("SYNC_LIST_PARAMS", "AutoSeparation", "x");
    // Switching partner 3 on adds its name to that of this controller, so the proposal is Q1, the
    // separator and Q3.
    List("SyncList").Get("SYNC_3").Value().SetValue("1");
    EXPECT_EQ(GetNextSyncListName(state, Form("MOTSYNC")), "Q1xQ3");
    host.Setting("SYNC_LIST_PARAMS", "AutoSeparation", "-");
    // The minus sign gives way to an underscore, as the result has to be a valid name.
    EXPECT_EQ(GetNextSyncListName(state, Form("MOTSYNC")), "Q1_Q3");

    // Without automatic naming the name of the last start is not kept, the operator's own one is.
    host.Setting("SYNC_LIST_PARAMS", "AutoName", " fAlSe ");
    Build();
    EXPECT_FALSE(state.SyncAutoName);
    // The stored Q1 was an automatic name and gives way to SYNCDAT, whereas WELD below was entered
    // by hand and stays. The field can now be edited, so ascii=0 is gone.
    EXPECT_EQ(host.Setting("SYNC_LIST_PARAMS", "Default"), "SYNCDAT");
    for (const auto* key : {"MOTSYNC", "PROGSYNC"})
        EXPECT_EQ(dataSet(key), "? SYNC_LIST_PARAMS [SYNCDAT] sc=Coop# cbf=2");
    host.Setting("SYNC_LIST_PARAMS", "Default", "WELD");
    Build();
    EXPECT_EQ(host.Setting("SYNC_LIST_PARAMS", "Default"), "WELD");
    EXPECT_EQ(dataSet("GEOLINK"), "? SYNC_LIST_PARAMS [WELD] sc=Coop# cbf=2");

    // Neither an empty word nor "no" turns automatic naming off. It then takes the default back,
    // and WELD becomes Q1, since the prefix is still Q.
    for (const auto* word : {"", "no"}) {
        host.Setting("SYNC_LIST_PARAMS", "AutoName", word);
        Build();
        EXPECT_TRUE(state.SyncAutoName) << word;
        EXPECT_EQ(host.Setting("SYNC_LIST_PARAMS", "Default"), "Q1");
    }
}

TEST_F(Instructions, TheMonitoringDataSetIsTheFirstOneCalled) {
    // Both kinds of line end are accepted, and case and blanks around the call are ignored, though
    // the name comes back as it was written: tm7. In the last row nothing counts: a call without
    // an argument, a name without brackets, and TQM as the argument of another call.
    constexpr std::pair<std::string_view, std::string_view> kCases[] = {
        {"", ""},
        {"PTP XP1\r\nTQM_FIFO_READ(TM1)\r\nTQM_START_MON(TM2)", "TM1"},
        {"PTP XP1\nTQM_FIFO_READ(TM1)\nTQM_START_MON(TM2)", "TM1"},
        {"PTP XP1\n   tqm_fifo_read( tm7 )  \n", "tm7"},
        {"TQM_DLY()\nTQM_OFF TM3\nTM4(TQM)", ""},
    };
    for (const auto& [code, name] : kCases) EXPECT_EQ(FindTqmCallName(state, code), name) << code;
}

TEST_F(Instructions, TheConditionGrowsFromItsTemplates) {
    // The user list is read during the build, so the file has to exist before it.
    host.PutFile(R"(ZEDEZUD\INIT\WAIT_UserList.ini)", "[USERLIST]\nItem1=Ready\nItem2=Count\n");
    Build();
    // Four fields make an operand. It starts with a system signal, so the entries Ready and Count
    // from the user list are present but have access 0.
    const Texts operand = {
        "free - [] sc=Not skb=EWF_NOT_OP_SKB ascii=0",
        "list - [$IN] sc=Var skb=EWF_SYS_LIST_SKB cbf=1 pos=1 "
        "{$IN=IN|$OUT=OUT|$CYCFLAG=CYCFLAG|$TIMER_FLAG=TIMER|$FLAG=FLAG|Ready=Ready@0|Count=Count@0}",
        "number - [1] sc=No# skb=SIMPLE_SKB cbf=1 1..1024/1",
        "free - [] sc= skb=EWF_TEXT_SKB ascii=0",
    };
    // A term is an operand in brackets with a NOT of its own in front, seven fields in all. The
    // full condition adds a heading and the continue list, which makes nine.
    const Texts term =
        Joined({{"free - [] sc=Not skb=EWF_NOT_TERM_SKB ascii=0", "static - [ ( ] skb=EWF_BRACKET_OPENED"},
                operand,
                {"static - [ ) ] skb=EWF_BRACKET_CLOSED"}});
    const std::tuple<const char*, Texts> kForms[] = {
        {"EXT_WAIT_FOR_X", operand},
        {"EXT_WAIT_FOR_TERM", term},
        {"EXT_WAIT_FOR", Joined({{"static EWF_STATIC [WAIT FOR ]"},
                                 term,
                                 {"list EWF_CONT [] sc=Cont skb=SIMPLE_SKB pos=1 {=|CONTINUE=CONT}"}})},
    };
    for (const auto& [key, fields] : kForms) {
        EXPECT_EQ(Identity(Form(key)),
                  Concat("I/O ", key, ' ', key, ' ', key, " SIMPLE_SKB MOD_SIMPLE_SKB def=2 files=1 type=2"));
        EXPECT_EQ(Fields(key), fields) << key;
    }
    // Position 5 of the condition and 4 of the term are the same list, moved by the heading. If
    // they were one object, editing the condition would change the template as well.
    EXPECT_NE(Form("EXT_WAIT_FOR").Fields().At(5), Form("EXT_WAIT_FOR_TERM").Fields().At(4)) << "a copy, not shared";
    EXPECT_EQ(host.Setting("EWF_CONT", "Default"), "") << "the first start stores what the list proposes";

    // Inputs are counted as outputs are.
    const std::pair<const char*, int> kMaxima[] = {
        {"$IN", 1024}, {"$OUT", 1024}, {"$CYCFLAG", 32}, {"$TIMER_FLAG", 32}, {"$FLAG", 1024}};
    // Just the five system kinds have a maximum; the entries of the user list have none.
    ASSERT_EQ(state.EwfOperandMaxList.count(), 5);
    for (const auto& [kind, maximum] : kMaxima) EXPECT_EQ(state.EwfOperandMaxList.At(kind), maximum) << kind;

    // Works on a copy of the field, so that switching the lists does not touch the form in the
    // catalogue.
    CListField kinds = Form("EXT_WAIT_FOR").Fields().At(5)->As<CListField>();
    // Both fill functions put in all entries and differ in which they show: this one turns the
    // system kinds to access 0 and shows Ready and Count, the other does the reverse.
    FillEwfOwnerList(state, kinds);
    EXPECT_EQ(kinds.SKB(), "EWF_OWNER_LIST_SKB");
    EXPECT_EQ(Entries(kinds).substr(Entries(kinds).find('{')),
              "{$IN=IN@0|$OUT=OUT@0|$CYCFLAG=CYCFLAG@0|$TIMER_FLAG=TIMER@0|$FLAG=FLAG@0|Ready=Ready|Count=Count}");
    FillEwfSysList(state, kinds);
    // The comparison starts at the position, so going back to the system list must also choose the
    // first entry again.
    EXPECT_EQ(Entries(kinds), operand[1].substr(operand[1].find(" pos=")));
}

}  // namespace
}  // namespace deravidedoz
