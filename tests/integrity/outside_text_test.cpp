// Every text that the package takes from outside, with each character that a line, an entry or a quoted text could
// take for its end. Whatever the character, the instruction is written as one line, the form that the panel shows
// from the package's description holds what the fold holds, and the line opens again with the same form.

#include <algorithm>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "integrity/rig.h"
#include "standin/stand_in.h"

namespace deravidedoz::integrity {
namespace {

struct Source {
    std::string_view name;
    /// Puts the text where the package will find it. False when that place cannot hold it.
    std::function<bool(Rig&, const std::string&)> put;
    /// Opens the form that shows the text, after the package has been started again.
    std::string_view script;
    /// What makes the package refuse the text and use its own, so that the form may look different.
    std::string_view refused = {};
};

void PrintTo(const Source& source, std::ostream* out) {
    *out << source.name;
}

std::function<bool(Rig&, const std::string&)> Setting(std::string_view section, std::string_view key) {
    return [=](Rig& rig, const std::string& text) {
        rig.Host().Setting(section, key, text);
        return true;
    };
}

std::function<bool(Rig&, const std::string&)> ConfigEntry(std::string_view section, std::string_view key) {
    return [=](Rig& rig, const std::string& text) {
        rig.Host().ConfigEntry(section, key, text);
        return true;
    };
}

/// The controller holds no line end in a text.
std::function<bool(Rig&, const std::string&)> Variable(std::string_view path) {
    return [=](Rig& rig, const std::string& text) { return rig.Host().Put(path, Concat('"', text, '"')); };
}

/// A stored fold holds no line end either.
std::function<bool(Rig&, const std::string&)> StoredLine(std::string_view fold) {
    return [=](Rig& rig, const std::string& text) {
        if (HasLineBreak(text)) return false;
        return rig.Host().PutFile("R1\\STORED.SRC", Concat(ReplaceAll(fold, "TEXT", text), "\n;ENDFOLD\n"));
    };
}

const Source kSources[] = {
    {"the default of a comment", Setting("COMMENT_TEXT", "Default"), "insert COMMENT NORMAL"},
    {"the author of a stamp", Setting("COMMENT_NAME", "Default"), "insert COMMENT STAMP"},
    {"the display of a list entry", Setting("MAP_NO\\SEGMENT_1", "Display"), "insert IBUS MAP"},
    {"the value of a list entry", Setting("MAP_NO\\SEGMENT_1", "Value"), "insert IBUS MAP"},
    {"the chosen entry of a list", Setting("MAP_NO", "Default"), "insert IBUS MAP"},
    {"a shortcut", Setting("WAIT_TM", "Shortcut"), "insert WAIT WAIT"},
    {"the default of a static text", Setting("ANA_DELAY_UNIT", "Default"), "insert ANA ANOUT_DYN"},
    {"the label of collision detection", Setting("TM_LABEL", "Default"), "insert MOVE PTP\nparams 2\nparam 4 TRUE"},
    {"the name of a torque data set", Setting("TM_ID", "Default"), "insert MOVE PTP\nparams 2\nparam 4 TRUE"},
    {"the name of a motion data set", Setting("CP_PARAMS", "Default"), "insert MOVE LIN"},
    {"the name of a point", Setting("POINT1", "Default"), "insert MOVE PTP"},
    {"a velocity unit",
     [](Rig& rig, const std::string& text) {
         if (Contains(text, std::string(1, '\0'))) return false;
         rig.Host().Setting("CP_VEL", "SwitchUnit", "True");
         return rig.Host().PutFile(
             R"(HMI\Config\Save\VelUnitsConfig.xml)",
             Concat(R"(<Units><TechParamReal Unit="m/s" FactorSI="1" IlfMode="Active"/>)", R"(<TechParamReal Unit=")",
                    ReplaceAll(text, "\"", "&quot;"), R"(" FactorSI="1000" IlfMode="Active"/></Units>)"));
     },
     "insert MOVE LIN\nkey 7", ","},
    {"the long text of an output", ConfigEntry("IO", "OUT_1"), "insert OUT OUTX"},
    {"the long text of a condition's operand", ConfigEntry("IO", "IN_1"), "insert EXT_WAIT_FOR EXT_WAIT_FOR"},
    {"the name of a tool", Variable("TOOL_NAME[1,]"), "insert MOVE PTP"},
    {"the name of a workspace",
     [](Rig& rig, const std::string& text) {
         return rig.Host().Put("$PROGCOOP", "TRUE") && Variable("$WS_CONFIG[1].WS_NAME[]")(rig, text);
     },
     "insert WSENTER WSENTER"},
    {"a stored comment", StoredLine(";FOLD ; TEXT;%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CCOMMENT,%VNORMAL,%P 2:TEXT"),
     "open /R1/STORED.SRC\ngoto 1\nedit"},
    {"a stored stamp",
     StoredLine(";FOLD ; 9.3.24 8:05  NAME: TEXT CHANGES: TEXT;%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CCOMMENT,%VSTAMP,"
                "%P 1:;, 2:9.3.24 8:05, 3: NAME:, 4:TEXT, 5:CHANGES:, 6:TEXT"),
     "open /R1/STORED.SRC\ngoto 1\nedit"},
};

/// What may end a line, an entry or a quoted text, and the tab, which ends none.
const std::string kCharacters[] = {"\r", "\n", "\v", "\f", std::string(1, '\0'), "\xC2\x85", "\t", ",", "\""};

std::string Named(const std::string& character) {
    if (character == "\xC2\x85") return "NEL";
    return Concat("code ", static_cast<int>(static_cast<unsigned char>(character.front())));
}

bool HoldsLineEnd(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < ' ' && c != '\t'; }) ||
           Contains(text, "\xC2\x85");
}

struct Opened {
    std::vector<panel::ShownField> fields;
    std::size_t descriptionLines = 0;
};

std::string Shown(const std::vector<panel::ShownField>& fields) {
    std::string shown;
    for (const auto& field : fields) Append(shown, '[', field.value, "] ");
    return shown;
}

/// Opens the form that shows the text; none when the place of the text cannot hold it.
std::optional<Opened> Open(Rig& rig, const Source& source, const std::string& text) {
    if (!source.put(rig, text)) return std::nullopt;
    EXPECT_TRUE(rig.Do("restart"));
    EXPECT_TRUE(rig.Do("open /R1/MAIN.SRC"));
    EXPECT_TRUE(rig.Run(source.script)) << rig.Script();
    if (rig.Form() == nullptr) {
        ADD_FAILURE() << "no form\n" << rig.Script();
        return Opened{};
    }
    Opened opened{.fields = rig.Form()->Fields()};
    rig.Do("show description");
    opened.descriptionLines = static_cast<std::size_t>(std::ranges::count(rig.Output(), '\n'));
    return opened;
}

class OutsideText : public testing::TestWithParam<Source> {};

TEST_P(OutsideText, IsWrittenAsOneLineAndOpensAgainTheSame) {
    const Source& source = GetParam();
    Rig plain("");
    const auto usual = Open(plain, source, "AxB");
    ASSERT_TRUE(usual);
    for (const auto& character : kCharacters) {
        SCOPED_TRACE(Named(character));
        Rig rig("");
        const auto opened = Open(rig, source, Concat("A", character, "B"));
        if (!opened) continue;
        if (!Contains(source.refused, character)) {
            EXPECT_EQ(opened->fields.size(), usual->fields.size()) << Shown(opened->fields) << '\n' << rig.Script();
            EXPECT_EQ(opened->descriptionLines, usual->descriptionLines) << rig.Script();
        }
        for (const auto& field : opened->fields) EXPECT_FALSE(HoldsLineEnd(field.value)) << rig.Script();

        ASSERT_TRUE(rig.Do("accept")) << rig.Script();
        const auto written = rig.Instructions();
        ASSERT_EQ(written.size(), 1U) << rig.Program();
        for (const auto line : Split(written.front().text, "\n")) EXPECT_FALSE(HoldsLineEnd(line)) << rig.Program();

        ASSERT_TRUE(rig.Do("edit")) << rig.Script();
        EXPECT_EQ(Shown(rig.Form()->Fields()), Shown(opened->fields)) << rig.Script();
        rig.GiveUp();
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, OutsideText, testing::ValuesIn(kSources));

}  // namespace
}  // namespace deravidedoz::integrity
