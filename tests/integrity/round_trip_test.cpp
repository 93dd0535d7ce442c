// An operator does things at random, and after each of them nothing may be lost.
// `--gtest_random_seed=N` runs other sequences than the usual ones.

#include <algorithm>
#include <array>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "catalog/catalog.h"
#include "integrity/random_operator.h"
#include "integrity/rig.h"
#include "model/inline_form.h"
#include "standin/lines.h"
#include "support/hosted.h"
#include "text/fold_metadata.h"
#include "text/numbers.h"

namespace deravidedoz::integrity {
namespace {

using panel::FieldKind;
using standin::TakeLine;

constexpr int kSequences = 20;
constexpr int kSteps = 150;
constexpr std::size_t kLongestProgram = 25;
constexpr std::string_view kFoldStart = ";FOLD";

constexpr std::string_view kCommonSetup = R"(
    put TOOL_DATA[1] {Z 120}
    put TOOL_DATA[2] {X 15,Z 80,B 30}
    put BASE_DATA[1] {X 300,Y -100,A 90}
    config IO IN_2 Part present
    config IO OUT_2 Gripper, left
    config Flag FlagText3 IN
    open /R1/OTHER.SRC
    declare DECL BOOL Ready=TRUE
    open /R1/MAIN.SRC
    declare DECL BOOL Ready=TRUE
    declare DECL INT Count=1
)";

constexpr auto kUsualForms = std::to_array<std::string_view>({"MOVE PTP",          "MOVE LIN",
                                                              "MOVE CIRC",         "SPL_PARENT SPL_CP",
                                                              "OUT OUTX",          "OUT OUT_C",
                                                              "OUT PULSE",         "OUT SYNOUT",
                                                              "OUT SYNPULSE",      "ANA ANOUT_STAT",
                                                              "ANA ANOUT_DYN",     "WAIT WAIT",
                                                              "WAIT_FOR WAIT_FOR", "EXT_WAIT_FOR EXT_WAIT_FOR",
                                                              "IBUS MAP",          "COMMENT NORMAL",
                                                              "COMMENT STAMP",     "TQ_MON TQ_DEFAULT",
                                                              "TQ_MON TQ_LIMITS",  "COLL_DETECT CD_EXPERT",
                                                              "INIT INIT",         "INIT EXT"});
constexpr auto kCooperationForms = std::to_array<std::string_view>(
    {"SYNCHRON PROGSYNC", "SYNCHRON GEOLINK", "REMOTE RM_START", "REMOTE RM_WAIT", "WSENTER WSENTER", "WSEXIT WSEXIT"});
constexpr auto kSplineForms =
    std::to_array<std::string_view>({"SPLINE SPL", "SPLINE SLIN", "SPLINE SCIRC", "TRIGGER PATH_TRIGGER"});
/// The last three only stand for a motion, and open as one.
constexpr auto kMotionForms = std::to_array<std::string_view>(
    {"MOVE PTP", "MOVE LIN", "MOVE CIRC", "MOVE LIN", "MOVE", "MOVE COMMAND", "WILDCARD PTP_WC"});
/// Never inserted on their own. A motion takes the fields of MOTSYNC with soft key 6, and gives them up again by way
/// of its X copy; a condition is made of operands and terms.
constexpr auto kPartsOfForms =
    std::to_array<std::string_view>({"MOVE LINX", "MOVE CIRCX", "SYNCHRON MOTSYNC", "EXT_WAIT_FOR_X EXT_WAIT_FOR_X",
                                     "EXT_WAIT_FOR_TERM EXT_WAIT_FOR_TERM"});
/// What a synchronised motion counts as.
constexpr std::string_view kSynchronised = "SYNCHRON MOTSYNC";

struct Cell {
    std::string_view name;
    std::string_view setup;

    bool Cooperates() const { return Contains(setup, "COOP TRUE"); }
};

constexpr auto kCells = std::to_array<Cell>({
    {"Plain", ""},
    {"Units", "setting CP_VEL SwitchUnit True\n setting WRITE_APO DistCriterionPTP C_DIS"},
    {"Cooperation", "put $PROGCOOP TRUE"},
    {"All", "put $MOTIONCOOP TRUE\n setting CP_VEL SwitchUnit True\n setting SYNC_LIST_PARAMS AutoName False"},
});

void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.name;
}

std::string Kind(const Written& instruction) {
    return Concat(instruction.command, ' ', instruction.variant);
}

bool IsPoint(std::string_view name) {
    return name.starts_with('X');
}

/// Whether a declaration is that of a point or data set which these lines name, with its prefix or without.
bool Mentions(std::string_view lines, std::string_view name) {
    return std::ranges::any_of(Words(lines), [&](std::string_view word) {
        return EqualsIgnoreCase(word, name) || EqualsIgnoreCase(word, name.substr(1));
    });
}

/// The operator can give each operand of a condition another long text, but a signal keeps only one.
bool HasSignalTwice(const View& form) {
    std::set<std::string> signals;
    const auto values = form.Values();
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i - 1].starts_with('$') && !signals.insert(values[i - 1] + values[i]).second) return true;
    }
    return false;
}

/// What the operator is to have written in a cell.
std::set<std::string> Writable(const Cell& cell) {
    std::set<std::string> kinds(kUsualForms.begin(), kUsualForms.end());
    kinds.insert(kSplineForms.begin(), kSplineForms.end());
    if (cell.Cooperates()) {
        kinds.insert(kCooperationForms.begin(), kCooperationForms.end());
        kinds.emplace(kSynchronised);
    }
    return kinds;
}

/// Whether a declaration has only changed in that the frames of a circle's target now name this circle's auxiliary
/// point. Another circle through the same target may have named its own.
bool ClaimsAuxiliaryPoint(const Written& circle, std::string_view before, std::string_view after) {
    const std::regex auxiliaryPoint(R"(POINT2\[\] "[^"]*")");
    const auto words = Words(circle.Code());
    const auto circ = std::ranges::find_if(words, [](std::string_view word) { return IsOneOf(word, "CIRC", "SCIRC"); });
    if (circ == words.end() || circ + 1 == words.end()) return false;
    return Contains(ToUpper(after), Concat("POINT2[] \"", ToUpper(*(circ + 1)), '"')) &&
           std::regex_replace(std::string(before), auxiliaryPoint, "") ==
               std::regex_replace(std::string(after), auxiliaryPoint, "");
}

/// Whether a declaration has only changed in the orientation of a data set, from one that this instruction's form does
/// not offer: #JOINT only path motions do, #IGNORE only spline segments. It may do so only in a data set that no other
/// instruction uses.
bool OrientationGivesWay(const Written& instruction, std::string_view before, std::string_view after) {
    const std::regex orientation(R"(ORI_TYP #[A-Z_]+)");
    const bool segment = instruction.command == "SPLINE";
    const bool offered = segment ? !Contains(before, "ORI_TYP #JOINT") : !Contains(before, "ORI_TYP #IGNORE");
    return !offered && std::regex_replace(std::string(before), orientation, "") ==
                           std::regex_replace(std::string(after), orientation, "");
}

/// A signal's name that the operator opened and left empty is no name, and is not shown when the line is opened again.
View WithoutEmptyName(View view) {
    if (!IsOneOf(view.command, "OUT", "WAIT_FOR")) return view;
    std::erase_if(view.fields,
                  [](const panel::ShownField& field) { return field.kind == FieldKind::Free && field.value.empty(); });
    return view;
}

std::vector<std::string> Texts(const std::vector<Written>& instructions) {
    std::vector<std::string> texts;
    for (const auto& instruction : instructions) texts.push_back(instruction.text);
    return texts;
}

/// One operator on one cell.
class Sequence {
public:
    Sequence(const Cell& cell, std::uint32_t seed, std::set<std::string>& writtenKinds)
        : cell_(cell),
          rig_(Concat(cell.setup, "\nrestart", kCommonSetup)),
          dice_(seed),
          typeDice_(~seed),
          writtenKinds_(writtenKinds) {}

    void Step() {
        TakeStock();
        rig_.Host().Display().ClearLog();
        accepted_.clear();
        if (before_.empty()) {
            Insert();
        } else if (before_.size() > kLongestProgram) {
            Delete();
        } else {
            const auto steps = {&Sequence::Insert,     &Sequence::Insert, &Sequence::Insert,      &Sequence::Insert,
                                &Sequence::Change,     &Sequence::Change, &Sequence::ChangeBlock, &Sequence::Reopen,
                                &Sequence::Reopen,     &Sequence::Paste,  &Sequence::Paste,       &Sequence::Wander,
                                &Sequence::LookBetween};
            (this->*dice_.Pick(steps))();
        }
        EXPECT_EQ(rig_.Undeclared(rig_.Program()), std::vector<std::string>()) << rig_.Host().FileName();
        ExpectLoggedAsWritten();
        ExpectFramesAgree();
    }

    const std::string& Script() const { return rig_.Script(); }

private:
    // What the operator does

    void Insert() {
        const bool inBlock = GoToAnyPlace();
        if (!rig_.Do("insert ", AnyForm(inBlock))) return ExpectNothingWritten();
        FinishForm("New");
    }

    void Change() {
        const auto instruction = dice_.Pick(before_);
        if (Open(instruction)) FinishForm("Change");
    }

    /// `record` is the event that the change log is to tell of the written line.
    bool FinishForm(std::string_view record) {
        operator_.Fiddle();
        if (rig_.Form() != nullptr && rig_.Form()->Command() == "MOVE" && dice_.OneIn(10)) {
            HandOverToSeam();
            ExpectNothingWritten();
            return false;
        }
        if (rig_.Form() != nullptr && dice_.OneIn(8)) operator_.TouchUp(1 + dice_.Below(2));
        if (dice_.OneIn(6) || !operator_.Accept()) {
            rig_.GiveUp();
            ExpectNothingWritten();
            return false;
        }
        const auto written = TakeWritten();
        accepted_.emplace_back(record, written);
        ExpectWrittenAsShown(View(operator_.Seen()), written);
        return true;
    }

    void Reopen() {
        const auto instruction = dice_.Pick(before_);
        // A plain WAIT FOR opens as a condition, and is written as one.
        const bool staysTheSame = IsUpToDate(instruction) && instruction.variant != "WAIT_FOR";
        if (!Open(instruction)) return;
        if (!rig_.Do("accept")) {
            // Another instruction with the same data set can bring in what this form would refuse. A block change
            // writes nothing that an acceptance refuses. The types of the frames, which the controller may choose the
            // interpolation mode by, may have changed since.
            EXPECT_TRUE(Contains(rig_.Output(), "FixedToolNotAllowed") || Contains(rig_.Output(), "OrientationType") ||
                        Contains(rig_.Output(), "WrongToolTypeOrBaseType"))
                << rig_.Output();
            return rig_.GiveUp();
        }
        ASSERT_EQ(rig_.Form(), nullptr);
        const auto written = TakeWritten();
        accepted_.emplace_back("Change", written);
        if (!staysTheSame) return;
        EXPECT_EQ(written.text, HasOwnTarget(instruction) ? instruction.text : WithoutCollisionDetection(instruction));
        for (const auto& name : Differences(dataBefore_, rig_.Declarations())) {
            if (OrientationGivesWay(instruction, dataBefore_[name], rig_.Declarations()[name]) &&
                !NamedByAnother(instruction, name)) {
                continue;
            }
            if (ClaimsAuxiliaryPoint(instruction, dataBefore_[name], rig_.Declarations()[name])) continue;
            ADD_FAILURE() << dataBefore_[name] << " has become\n" << rig_.Declarations()[name];
        }
    }

    /// A line opens with its own values whatever was opened before it: another line, or a new one, only looked at.
    void LookBetween() {
        const auto instruction = dice_.Pick(before_);
        const auto first = Inspect(instruction);
        if (testing::Test::HasFailure()) return;
        if (dice_.OneIn(2)) {
            Inspect(dice_.Pick(before_));
        } else if (const bool inBlock = GoToAnyPlace(); rig_.Do("insert ", AnyForm(inBlock))) {
            operator_.LookAtAll();
            rig_.GiveUp();
            ExpectNothingWritten();
        }
        const auto again = Inspect(instruction);
        EXPECT_EQ(again.Values(), first.Values()) << instruction.text;
        EXPECT_EQ(again.params, first.params) << instruction.text;
    }

    /// Whether another instruction of the program names the point or data set. The block that holds a segment names
    /// what the segment does.
    bool NamedByAnother(const Written& instruction, std::string_view name) const {
        return std::ranges::any_of(before_, [&](const Written& other) {
            return other.line != instruction.line && !Contains(other.text, instruction.text) &&
                   Mentions(other.Code(), name);
        });
    }

    /// Whether a motion's target is a point of its own program, or, like HOME, one that only the controller declares.
    bool HasOwnTarget(const Written& instruction) {
        if (instruction.command != "MOVE") return true;
        const auto words = Words(instruction.Code());
        const auto frames = std::ranges::find(words, "FDAT_ACT");
        if (frames == words.end() || frames + 1 == words.end()) return true;
        return rig_.Declarations().contains(ToUpper(Concat('X', frames[1].substr(1))));
    }

    /// A motion's form offers collision detection only for a target that its program declares. For another target it
    /// is off whenever the form opens, whatever the frame data that a paste has found holds.
    static std::string WithoutCollisionDetection(const Written& motion) {
        std::string_view rest = motion.text;
        std::string header(TakeLine(rest));
        const auto label = header.substr(0, header.find(";%{")).find(" CD");
        if (label != std::string::npos) header.erase(label, 3);
        std::string text = header + '\n';
        while (!rest.empty()) {
            const auto line = TakeLine(rest);
            if (!Contains(line, "TQM_")) Append(text, line, '\n');
        }
        return text;
    }

    void Paste() {
        const auto source = dice_.Pick(before_);
        const auto sourceData = dataBefore_;
        const bool upToDate = IsUpToDate(source);
        auto shown = Inspect(source);
        ASSERT_TRUE(rig_.Do("copy"));
        if (dice_.OneIn(2)) SwitchProgram();
        GoToAnyPlace();
        if (!rig_.Do("paste")) return ExpectNothingWritten(/*pasted=*/true);
        ASSERT_EQ(rig_.Dialog(), nullptr);

        const auto copy = TakeWritten();
        const auto data = rig_.Declarations();
        for (const auto& name : Differences(dataBefore_, data)) {
            // A paste declares a point under the name that the line gives it, and the robot language ignores case.
            if (IsPoint(name)) {
                EXPECT_TRUE(sourceData.contains(name) && EqualsIgnoreCase(data.at(name), sourceData.at(name)))
                    << name << ": " << data.at(name);
            }
        }
        // A block and a collision detection get a name of their own, and a motion may have become a segment.
        if (copy.variant != source.variant || IsOneOf(copy.variant, "SPL_CP", "CD_EXPERT")) return;
        if (upToDate) {
            EXPECT_EQ(copy.params, source.params);
        }
        EXPECT_EQ(Inspect(copy).Values(), shown.Values());
    }

    void ChangeBlock() {
        if (!Open(dice_.Pick(before_)) || !FinishForm("Change") || testing::Test::HasFailure()) return;
        const auto before = rig_.Instructions();
        const auto dataBefore = rig_.Declarations();
        const auto model = AtCursor();
        rig_.Do("block 1 end");

        const auto after = rig_.Instructions();
        ASSERT_EQ(after.size(), before.size());
        // A soft key that switches the variant records nothing, so the changes may be for the variant before.
        std::set<std::string> changedVariants;
        std::string alike;
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(Kind(after[i]), Kind(before[i]));
            if (after[i].command == model.command) alike += after[i].text;
            if (after[i].text == before[i].text) continue;
            changedVariants.insert(after[i].variant);
            Remember(after[i]);
        }
        EXPECT_LE(changedVariants.size(), 1);
        for (const auto& name : Differences(dataBefore, rig_.Declarations())) {
            EXPECT_TRUE(!IsPoint(name) && Mentions(alike, name)) << name << " has changed";
        }
    }

    void Delete() {
        const auto instruction = dice_.Pick(before_);
        rig_.Do("goto ", instruction.line);
        ASSERT_TRUE(rig_.Do("delete"));
        EXPECT_LT(rig_.Instructions().size(), before_.size());
        EXPECT_EQ(rig_.Declarations(), dataBefore_);
    }

    void Wander() {
        operator_.Jog();
        if (typeDice_.OneIn(2)) ChangeFrameTypes();
        if (dice_.OneIn(2)) SwitchProgram();
        if (dice_.OneIn(8)) {
            ASSERT_TRUE(rig_.Do("restart"));
        }
    }

    /// The controller may choose the interpolation mode itself, by the types of the tool and the base, and these
    /// change between edits. Only the first few tools and bases are set up.
    void ChangeFrameTypes() {
        const auto type = [&] { return typeDice_.Pick({"#BASE", "#TCP"}); };
        switch (typeDice_.Below(3)) {
        case 0:
            rig_.Do("put AUTO_IPO_M ", typeDice_.Pick({"TRUE", "FALSE"}));
            break;
        case 1:
            rig_.Do("put TOOL_TYPE[", 1 + typeDice_.Below(2), "] ", type());
            break;
        default:
            rig_.Do("put BASE_TYPE[", 1 + typeDice_.Below(2), "] ", type());
            break;
        }
    }

    void SwitchProgram() {
        rig_.Do("open ", rig_.Host().FileName() == "/R1/MAIN.SRC" ? "/R1/OTHER.SRC" : "/R1/MAIN.SRC");
        TakeStock();
    }

    void TakeStock() {
        before_ = rig_.Instructions();
        programBefore_ = rig_.Program();
        dataBefore_ = rig_.Declarations();
    }

    /// Answers whether a new instruction would stand inside a spline block.
    bool GoToAnyPlace() {
        if (before_.empty()) return false;
        auto neighbour = dice_.Pick(before_);
        const auto inBlock = [&] { return IsOneOf(neighbour.command, "SPL_PARENT", "SPLINE", "TRIGGER"); };
        if (!inBlock()) neighbour = dice_.Pick(before_);
        if (dice_.OneIn(4)) return !rig_.Do("goto ", dice_.Pick({"0", "end"}));
        rig_.Do("goto ", neighbour.line);
        return inBlock();
    }

    std::string_view AnyForm(bool inBlock) {
        if (dice_.OneIn(10) != inBlock) return dice_.Pick(kSplineForms);
        if (dice_.OneIn(3)) return dice_.OneIn(6) ? "SPL_PARENT SPL_CP" : dice_.Pick(kMotionForms);
        return cell_.Cooperates() && dice_.OneIn(3) ? dice_.Pick(kCooperationForms) : dice_.Pick(kUsualForms);
    }

    bool Open(const Written& instruction) {
        rig_.Do("goto ", instruction.line);
        const bool opened = rig_.Do("edit");
        EXPECT_TRUE(opened) << instruction.text;
        return opened;
    }

    /// Looks at every value of the instruction, and cancels.
    View Inspect(const Written& instruction) {
        const auto program = rig_.Program();
        const auto data = rig_.Declarations();
        if (!Open(instruction)) return {};
        auto view = operator_.LookAtAll();
        EXPECT_EQ(rig_.ListDisagreements(instruction, view.params), std::vector<std::string>());
        EXPECT_TRUE(rig_.Do("cancel"));
        EXPECT_EQ(rig_.Program(), program);
        EXPECT_EQ(Differences(rig_.Declarations(), data), std::vector<std::string>());
        return view;
    }

    /// The seam package takes the motion over with the values that the form shows, those of its clause by key.
    void HandOverToSeam() {
        constexpr std::string_view kOwnerTag = "handover #ORVOMVVELMOD#";
        std::vector<std::string> shown;
        const bool path = IsOneOf(rig_.Form()->Variant(), "LIN", "CIRC");
        for (const auto& field : rig_.Form()->Fields()) {
            if (field.kind == FieldKind::Static) continue;
            // The hand-over trims each of its two parts at both ends, so a blank around their last value is lost.
            shown.emplace_back(
                Trim(field.kind == FieldKind::Real ? RealToText(LeadingNumber(field.value)) : field.value));
        }
        rig_.Do("key 100 START");
        ASSERT_EQ(rig_.Form(), nullptr);
        const auto& printed = rig_.Output();
        const auto start = printed.find(kOwnerTag);
        ASSERT_NE(start, std::string::npos) << printed;
        const auto output = Trim(std::string_view(printed).substr(start, printed.find('\n', start) - start));
        std::vector<std::string> handedOver;
        for (const auto part : Split(output.substr(kOwnerTag.size()), "@MV@")) {
            if (part.empty()) continue;
            ASSERT_TRUE(part.starts_with("%P ")) << output;
            for (const auto entry : Split(part.substr(3), ", ")) {
                ASSERT_NE(entry.find(':'), std::string_view::npos) << output;
                handedOver.emplace_back(Trim(entry.substr(entry.find(':') + 1)));
            }
        }
        if (!path) shown.clear();
        EXPECT_EQ(handedOver, shown) << output;
    }

    // What has to hold afterwards

    /// Every motion, segment and block moves in the frames that its first line shows, until another line that
    /// shares its frame data changes them.
    void ExpectFramesAgree() {
        const auto displayed = [&](const Written& instruction) {
            const auto written = frameData_.find(rig_.Host().FileName() + instruction.text);
            return written != frameData_.end() && written->second == rig_.FrameData(instruction);
        };
        EXPECT_EQ(rig_.FrameDisagreements(rig_.Instructions(), displayed), std::vector<std::string>());
    }

    /// A point that was taught meanwhile stays taught, and what a paste has declared stays declared.
    void ExpectNothingWritten(bool pasted = false) {
        EXPECT_EQ(rig_.Program(), programBefore_);
        for (const auto& name : Differences(dataBefore_, rig_.Declarations())) {
            EXPECT_TRUE(pasted ? !dataBefore_.contains(name) : IsPoint(name)) << name << " has changed";
        }
    }

    Written AtCursor() {
        const auto instructions = rig_.Instructions();
        const auto found = std::ranges::find(instructions, rig_.Cursor(), &Written::line);
        return found != instructions.end() ? *found : Written{};
    }

    /// The instruction that has just been written. No other has changed, and no data set but its own.
    Written TakeWritten() {
        auto written = AtCursor();
        auto others = rig_.Instructions();
        auto expected = before_;
        const auto atCursor = [&](const Written& instruction) { return instruction.line == written.line; };
        if (others.size() == expected.size()) std::erase_if(expected, atCursor);
        std::erase_if(others, atCursor);
        EXPECT_EQ(Texts(others), Texts(expected));
        for (const auto& name : Differences(dataBefore_, rig_.Declarations())) {
            EXPECT_TRUE(IsPoint(name) || Mentions(written.text, name)) << name << " has changed";
        }
        Remember(written);
        return written;
    }

    void Remember(const Written& written) {
        EXPECT_EQ(rig_.Undeclared(written.text), std::vector<std::string>()) << written.text;
        circumstances_[rig_.Host().FileName() + written.text] = Circumstances(written);
        frameData_[rig_.Host().FileName() + written.text] = rig_.FrameData(written);
        writtenKinds_.insert(Kind(written));
        if (Contains(written.text.substr(0, written.text.find(";%{")), " Sync=")) {
            writtenKinds_.emplace(kSynchronised);
        }
    }

    void ExpectWrittenAsShown(const View& shown, const Written& written) {
        ASSERT_EQ(Kind(written), Concat(shown.command, ' ', shown.variant));
        ExpectInCode(shown, written);
        // Opened again, both operands show the one long text that the signal has kept.
        if (HasSignalTwice(shown)) circumstances_[rig_.Host().FileName() + written.text] = kRefreshed;
        // Not every time, or the next form would always find what this look has left behind.
        if (written.variant == "WAIT_FOR" || HasSignalTwice(shown) || dice_.OneIn(2)) return;

        const auto again = Inspect(written);
        EXPECT_EQ(again.Values(), WithoutEmptyName(shown).Values());
        for (const auto& [name, value] : shown.params) {
            if (again.params.contains(name)) {
                EXPECT_EQ(again.params.at(name), value) << name;
            }
        }
    }

    /// The robot runs the code, not the first line that the form is filled from.
    static void ExpectInCode(const View& shown, const Written& written) {
        const auto code = ReplaceAll(written.Code(), "-", " -");
        const auto words = Words(code);
        const auto values = shown.Values();
        const auto hasUnit = [&](std::string_view unit) { return std::ranges::count(values, unit) > 0; };
        const double perMetre = hasUnit("mm/s") ? 1000 : hasUnit("inch/min") ? 60000 / 25.4 : 1;
        for (const auto& field : shown.fields) {
            const auto isValue = [&](std::string_view word) {
                if (field.kind == FieldKind::Name) return Contains(word, field.value);
                const auto number = ParseReal(word);
                // Rounded to 5 places, give or take what a double cannot hold of a tie.
                return number && std::abs(*number - LeadingNumber(field.value) / perMetre) <= 0.5e-5 + 1e-12;
            };
            if (field.kind != FieldKind::Name && field.kind != FieldKind::Number && field.kind != FieldKind::Real)
                continue;
            EXPECT_TRUE(std::ranges::any_of(words, isValue)) << field.value << " is not in\n" << written.text;
        }
    }

    /// What an instruction shares with others. Its first line repeats frames and long texts, and is renewed when it
    /// is written again. The data sets of its own program are shared with the lines that name them, and what the
    /// controller declares, such as the frame data FHOME of HOME, with every line of every program that names it.
    std::string Circumstances(const Written& instruction) {
        std::string shared;
        for (const auto& [name, declaration] : rig_.Declarations()) {
            if (!IsPoint(name) && Mentions(instruction.text, name)) shared += declaration;
        }
        shared += rig_.Globals(instruction.Code());
        for (const auto number : Words(instruction.params)) {
            if (!ParseInteger(number)) continue;
            for (const auto& [section, key] : kLongTexts) {
                Append(shared, rig_.Host().ConfigEntry(section, Concat(key, number)).value_or("-"), '\n');
            }
        }
        return shared;
    }

    /// Each line that an acceptance has written is logged once, as it was written, and no other line. A paste and a
    /// block change are not logged.
    void ExpectLoggedAsWritten() {
        // The first line of a geometric link names its base by number, where the form shows the base's entry in its
        // list; and that of a motion whose synchronisation has no name shows it as an automatic one.
        const std::regex linkBase(R"((GEOLINK.*?-> *\S+ +)\S+)");
        const auto withoutBlanks = [&](std::string_view text) {
            auto compared = std::regex_replace(std::string(text), linkBase, "$1");
            std::erase(compared, ' ');
            return ReplaceAll(compared, "Sync=->", "AutoSync->");
        };
        std::vector<std::string> logged;
        for (const auto& record : rig_.LineRecords()) {
            // "SN 3: WAIT Time= 1 sec", or else " To:" and the line, with the program in brackets behind it.
            const auto text = record.details.empty() ? std::string() : record.details.back();
            logged.push_back(Concat(record.event, ' ', withoutBlanks(text.substr(text.find(':') + 1))));
        }
        std::vector<std::string> expected;
        for (const auto& [event, written] : accepted_) {
            if (event == "New" && written.command == "MOVE") continue;  // new motions are left out
            const auto header = std::string_view(written.text).substr(0, written.text.find('\n'));
            const auto metadata = FindFoldMetadata(header);
            ASSERT_TRUE(metadata && header.starts_with(kFoldStart)) << header;
            auto display = std::string(header.substr(kFoldStart.size(), metadata->start - kFoldStart.size()));
            if (event == "Change") Append(display, " (", rig_.Host().FileName(), ')');
            expected.push_back(Concat(event, ' ', withoutBlanks(display)));
        }
        EXPECT_EQ(logged, expected);
    }

    bool IsUpToDate(const Written& instruction) {
        return circumstances_[rig_.Host().FileName() + instruction.text] == Circumstances(instruction);
    }

    /// Circumstances that no instruction is found in.
    static constexpr std::string_view kRefreshed = "\n";
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLongTexts{
        {{"IO", "IN_"}, {"IO", "OUT_"}, {"Flag", "FlagText"}, {"Timer", "TimerText"}, {"Notice", "NoticeText"}}};

    const Cell& cell_;
    Rig rig_;
    Dice dice_;
    /// Its own, so that the frame types change without changing what the operator does.
    Dice typeDice_;
    RandomOperator operator_{rig_, dice_};
    std::vector<Written> before_;
    std::string programBefore_;
    Data dataBefore_;
    std::map<std::string, std::string> circumstances_;  ///< by program and text, as they were when it was written
    std::map<std::string, std::optional<std::string>> frameData_;  ///< by program and text, as they were when written
    std::set<std::string>& writtenKinds_;
    /// What the acceptances of this step have written, each with the event that the log is to tell of it.
    std::vector<std::pair<std::string, Written>> accepted_;
};

class RoundTrip : public testing::TestWithParam<Cell> {};

TEST_P(RoundTrip, LosesNothing) {
    const Cell& cell = GetParam();
    const auto firstSeed = static_cast<std::uint32_t>(GTEST_FLAG_GET(random_seed)) * kSequences;
    std::set<std::string> written;
    for (auto seed = firstSeed; seed < firstSeed + kSequences; ++seed) {
        Sequence sequence(cell, seed, written);
        for (int step = 0; step < kSteps && !HasFailure(); ++step) sequence.Step();
        ASSERT_FALSE(HasFailure()) << "seed " << seed << ":\n" << sequence.Script();
    }
    if (firstSeed != 0) return;
    // The usual sequences are only worth their time if they get to write every instruction.
    EXPECT_EQ(written, Writable(cell));
}

INSTANTIATE_TEST_SUITE_P(, RoundTrip, testing::ValuesIn(kCells), testing::PrintToStringParamName());

TEST(RoundTripForms, AreThoseOfTheCatalogue) {
    Hosted<CatalogState> controller;
    ASSERT_TRUE(controller.host.Put("$MOTIONCOOP", "TRUE"));
    InitIlfCatalog(controller.state);
    std::set<std::string> catalogue;
    for (const auto& form : controller.state.IlfCatalog) catalogue.insert(Concat(form->Keyword, ' ', form->Variante));
    ExitIlfCatalog(controller.state);

    std::set<std::string> tried(kPartsOfForms.begin(), kPartsOfForms.end());
    for (const auto& cell : kCells) {
        for (const auto& kind : Writable(cell)) tried.insert(kind);
    }
    for (const auto form : kMotionForms) {
        if (Contains(form, " ")) tried.emplace(form);
    }
    EXPECT_EQ(tried, catalogue);
}

TEST(RoundTripSequences, AreRepeatable) {
    constexpr int kFewSteps = 40;
    std::set<std::string> written;
    std::string scripts[2];
    for (auto& script : scripts) {
        Sequence sequence(kCells.back(), 7, written);
        for (int step = 0; step < kFewSteps && !HasFailure(); ++step) sequence.Step();
        script = sequence.Script();
    }
    EXPECT_EQ(scripts[0], scripts[1]);
}

}  // namespace
}  // namespace deravidedoz::integrity
