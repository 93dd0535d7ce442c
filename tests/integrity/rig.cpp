#include "integrity/rig.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <gtest/gtest.h>

#include "integrity/guarded_package.h"
#include "standin/lines.h"
#include "text/fold_metadata.h"

namespace deravidedoz::integrity {
namespace {

using standin::TakeLine;

// A dot and a minus count as part of a word, so "-1.5" is one word and a data set stays joined to
// its member. '=', '(' and '#' separate words: "PDAT_ACT=PP1" gives two, and "#TCP" gives "TCP".
// The cast is needed because isalnum is undefined for negative char values.
bool IsInWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || Contains("_$.-", {&c, 1});
}

/// How many of the words behind this one are points or data sets.
std::size_t NamesBehind(std::string_view word) {
    if (IsOneOf(word, "CIRC", "SCIRC")) return 2;
    return IsOneOf(word, "PTP", "LIN", "SPL", "SLIN", "PDAT_ACT", "LDAT_ACT", "FDAT_ACT", "YDAT_ACT", "STOOL", "SBASE",
                   "SIPO_MODE", "SLOAD", "SACC_CP", "SORI_TYP", "SCIRC_TYP", "SJERK", "TQM_FIFO_READ", "TQM_START_MON",
                   "TQM_SWAP_VALUES", "TQM_MON_ON", "TQM_MON_OFF")
               ? 1
               : 0;
}

/// The words of these lines that name points and data sets.
std::vector<std::string_view> NamesIn(std::string_view code) {
    std::vector<std::string_view> names;
    while (!code.empty()) {
        const auto line = TakeLine(code);
        if (standin::IsRemark(line)) continue;
        for (std::size_t behind = 0; const auto word : Words(line)) {
            if (behind > 0) names.push_back(word);
            // While names are still due, a word is taken as a name and not looked up as a keyword.
            // For "CIRC XP1 XP2" the count goes 2, 1, 0, and both points are collected.
            behind = behind > 0 ? behind - 1 : NamesBehind(word);
        }
    }
    return names;
}

bool IsMotion(const Written& instruction) {
    return instruction.command == "MOVE" && IsOneOf(instruction.variant, "PTP", "LIN", "CIRC");
}

bool IsSegment(const Written& instruction) {
    return instruction.command == "SPLINE" && IsOneOf(instruction.variant, "SPL", "SLIN", "SCIRC");
}

bool IsBlock(const Written& instruction) {
    return instruction.command == "SPL_PARENT";
}

/// What the first line shows, between ";FOLD" and what the form is filled from.
std::string Display(const Written& instruction) {
    const auto header = std::string_view(instruction.text).substr(0, instruction.text.find('\n'));
    return std::string(header.substr(0, header.find(";%{")));
}

/// The text after each of these words, up to the first character of `ends`, by the word without its blanks and
/// brackets.
std::map<std::string, std::string> ValuesAfter(std::string_view text, std::initializer_list<std::string_view> words,
                                               std::string_view ends) {
    // Uses the first occurrence of a word and makes no entry for a word that is missing, so
    // callers can tell "not there" from "empty". With " Tool[" and the end "]", the text "
    // Tool[3]:a" gives the key "Tool" and the value "3". If no end character follows, the value
    // runs to the end of the text.
    std::map<std::string, std::string> values;
    for (const auto word : words) {
        const auto at = text.find(word);
        if (at == std::string_view::npos) continue;
        const auto value = text.substr(at + word.size());
        const auto key = word.substr(0, word.find_last_not_of(" [(") + 1);
        values.emplace(Trim(key), Trim(value.substr(0, value.find_first_of(ends))));
    }
    return values;
}

/// The numbers that the display gives the tool and the base.
std::map<std::string, std::string> ShownFrames(std::string_view display) {
    return ValuesAfter(display, {" Tool[", " Base["}, "]");
}

/// The members of frame data that the robot moves by.
std::map<std::string, std::string> FrameMembers(std::string_view aggregate) {
    return ValuesAfter(aggregate, {"TOOL_NO ", "BASE_NO ", "IPO_FRAME ", "TQ_STATE "}, ",}");
}

/// The point that a motion line goes to.
std::string_view TargetOf(std::string_view code) {
    // The first motion word decides. A circle names its auxiliary point first, so "CIRC XP1 XP2"
    // gives XP2, while "LIN XP3" gives XP3. The result is a view into `code` and is empty if no
    // motion word or no point is found.
    const auto words = Words(code);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!IsOneOf(words[i], "PTP", "LIN", "CIRC", "SPL", "SLIN", "SCIRC")) continue;
        const std::size_t behind = IsOneOf(words[i], "CIRC", "SCIRC") ? 2 : 1;
        return i + behind < words.size() ? words[i + behind] : "";
    }
    return "";
}

/// The data sets that a block's robot line takes its frames from, by the function that takes them.
std::map<std::string, std::string> BlockFrameData(std::string_view code) {
    return ValuesAfter(code.substr(0, code.find('\n', code.find("SPLINE WITH"))),
                       {"STOOL( ", "SBASE( ", "SIPO_MODE( ", "SLOAD( "}, ".");
}

/// The value of a fold entry, by its number.
std::string EntryOf(std::string_view params, int number) {
    // The colon is part of the match, so entry 2 is not mistaken for 12. From "%P 1:A, 2:B" the
    // number 2 gives "B". A missing entry gives an empty string.
    if (const auto start = params.find("%P"); start != std::string_view::npos) params.remove_prefix(start + 2);
    for (const auto entry : Split(params, ",")) {
        const auto trimmed = Trim(entry);
        if (trimmed.starts_with(Concat(number, ':'))) return std::string(trimmed.substr(trimmed.find(':') + 1));
    }
    return "";
}

}  // namespace

std::vector<std::string> Differences(const Data& a, const Data& b) {
    std::vector<std::string> names;
    for (const auto& [name, declaration] : a) {
        if (!b.contains(name) || b.at(name) != declaration) names.push_back(name);
    }
    // Names found in both were compared above, so this loop adds just those that `a` lacks, and no
    // name is listed twice.
    for (const auto& [name, declaration] : b) {
        if (!a.contains(name)) names.push_back(name);
    }
    return names;
}

// The words are views into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (const auto* end = text.begin();;) {
        const auto* begin = std::find_if(end, text.end(), IsInWord);
        if (begin == text.end()) return words;
        end = std::find_if_not(begin, text.end(), IsInWord);
        words.emplace_back(begin, end);
    }
}

Rig::Rig(std::string_view preparation) {
    host_.Load(INTEGRITY_CELL);
    host_.Knobs().time = LocalTime{.year = 2024, .month = 3, .day = 9, .hour = 8, .minute = 5};
    panel_.emplace(host_, CreateGuardedPackage, out_);
    // A refused preparation fails the test but does not stop it: a constructor cannot use ASSERT,
    // so the rig exists afterwards in whatever state the script left.
    EXPECT_TRUE(Run(preparation)) << script_;
}

bool Rig::Run(std::string_view script) {
    // The results are joined with &=, which does not short-circuit, so the lines after a refused
    // one still run.
    bool worked = true;
    while (!script.empty()) worked &= Execute(Trim(TakeLine(script)));
    return worked;
}

// Dialogs go first, in a loop because answering one may bring up another; the form is cancelled
// once none is left.
void Rig::GiveUp() {
    while (Dialog() != nullptr) Do("answer cancel");
    if (Form() != nullptr) Do("cancel");
}

std::vector<Written> Rig::Instructions() const {
    constexpr int kPlainFold = -1;
    std::vector<Written> instructions;
    // A stack of indices into `instructions`. With a segment inside a spline block it grows from
    // [0] to [0, 1], so the segment's lines go to entry 1, and after its end the following lines
    // go to entry 0 again.
    std::vector<int> owners;  // of the folds that are open
    const auto program = host_.Text();
    std::int32_t lineNo = 0;
    for (std::string_view rest = *program; !rest.empty();) {
        const auto line = TakeLine(rest);
        ++lineNo;
        if (const auto fold = FindFoldMetadata(line); fold && !fold->command.empty()) {
            owners.push_back(static_cast<int>(instructions.size()));
            instructions.push_back(
                {lineNo, std::string(fold->command), std::string(fold->variant), std::string(fold->params)});
        } else if (line.starts_with(";FOLD")) {
            // A fold without a command belongs to the instruction around it. Outside of any
            // instruction it has no owner, which is reported below.
            owners.push_back(owners.empty() ? kPlainFold : owners.back());
        }
        if (owners.empty() || owners.back() == kPlainFold) {
            ADD_FAILURE() << "line " << lineNo << " belongs to no instruction:\n" << *program;
            return {};
        }
        // The line is added before the fold is popped, so ";ENDFOLD" still belongs to the
        // instruction that it closes.
        Append(instructions[owners.back()].text, line, '\n');
        if (line.starts_with(";ENDFOLD")) owners.pop_back();
    }
    EXPECT_TRUE(owners.empty()) << "a fold has no end:\n" << *program;
    return instructions;
}

Data Rig::Declarations() const {
    Data data;
    const auto text = host_.DataListText();
    for (std::string_view rest = text; !rest.empty();) {
        const auto line = TakeLine(rest);
        // The name is the last word before '=': "DECL FDAT FP1={...}" is stored under "FP1" with
        // the whole line as its value. Keys are in upper case, so lookups must use ToUpper. If a
        // name is declared twice, the first declaration stays.
        const auto head = line.substr(0, line.find('='));
        const auto name = head.substr(head.rfind(' ') + 1);
        if (!name.starts_with("LAST_")) data.emplace(ToUpper(name), line);
    }
    return data;
}

std::vector<standin::LogRecord> Rig::LineRecords() {
    std::vector<standin::LogRecord> records;
    for (const auto& record : host_.Display().Log()) {
        if (record.source == "MV_ORVO" && record.module == "DERAVIDEDOZ" && IsOneOf(record.event, "New", "Change")) {
            records.push_back(record);
        }
    }
    return records;
}

std::vector<std::string> Rig::Undeclared(std::string_view code) {
    std::vector<std::string> undeclared;
    // A name that is used twice is listed twice.
    for (const auto name : NamesIn(code)) {
        if (!host_.Get(name)) undeclared.emplace_back(name);
    }
    return undeclared;
}

std::string Rig::Globals(std::string_view code) {
    const auto data = Declarations();
    // The set lists a data set once however often it is used, and in sorted order, so the result
    // does not depend on the order of use. XHOME, for example, is entered as FHOME.
    std::set<std::string> globals;
    for (const auto name : NamesIn(code)) {
        const auto variable = ToUpper(name.substr(0, name.find('.')));
        if (data.contains(variable)) continue;
        // No line depends on the value of a point, but many on its frame data.
        globals.insert(variable.starts_with('X') ? "F" + variable.substr(1) : variable);
    }
    std::string values;
    for (const auto& name : globals) {
        if (const auto value = host_.Get(name)) Append(values, name, '=', *value, '\n');
    }
    return values;
}

std::string Rig::FrameDataOf(const Written& instruction, std::vector<std::string>& disagreements) {
    const auto code = instruction.Code();
    if (IsBlock(instruction)) {
        const auto own = Concat('F', EntryOf(instruction.params, 2));
        auto taken = BlockFrameData(code);
        // Indexing the map gives an empty string for a function that the block does not call, so a
        // missing call is a disagreement too.
        for (const auto* function : {"STOOL", "SBASE", "SIPO_MODE", "SLOAD"}) {
            if (!EqualsIgnoreCase(taken[function], own))
                disagreements.push_back(Concat(function, " does not take ", own));
        }
        return own;
    }
    // A motion with a tag is moved by the package that the tag names.
    if ((!IsMotion(instruction) && !IsSegment(instruction)) || Contains(instruction.params, "@")) return "";
    const auto target = TargetOf(code);
    // The frame data share the name of the point behind its first letter: XP1 goes with FP1.
    const auto own = Concat('F', target.substr(target.empty() ? 0 : 1));
    if (IsSegment(instruction)) return own;
    std::string_view rest = code;
    while (!rest.empty()) {
        const auto line = standin::TakeLine(rest);
        if (!line.starts_with("FDAT_ACT=")) continue;
        if (!EqualsIgnoreCase(line.substr(9), own)) disagreements.push_back(Concat(line, " for ", own));
        // Returns the data set that the line really names, even if it is not the point's own,
        // because that is what the robot runs with. The first FDAT_ACT line decides.
        return std::string(line.substr(9));
    }
    disagreements.push_back("no FDAT_ACT");
    return own;
}

// Nothing is returned both for an instruction without frame data and for a data set that has no
// value.
std::optional<std::string> Rig::FrameData(const Written& instruction) {
    std::vector<std::string> ignored;
    const auto dataSet = FrameDataOf(instruction, ignored);
    return dataSet.empty() ? std::nullopt : host_.Get(dataSet);
}

std::vector<std::string> Rig::FrameDisagreements(const std::vector<Written>& instructions,
                                                 const std::function<bool(const Written&)>& displayed) {
    std::vector<std::string> disagreements;
    const auto data = Declarations();
    for (const auto& instruction : instructions) {
        std::vector<std::string> found;
        const auto dataSet = FrameDataOf(instruction, found);
        if (dataSet.empty()) continue;
        const auto stored = host_.Get(dataSet);
        if (!stored) found.push_back(Concat("no ", dataSet));
        auto members = FrameMembers(stored.value_or(""));
        const auto display = Display(instruction);
        // A segment switches the monitoring on with another function than a motion. Both this and
        // the " CD" at the end of the display are in the instruction's own text, so they are
        // compared even where `displayed` does not hold.
        const bool monitored = Contains(instruction.Code(), IsSegment(instruction) ? "TQM_MON_ON(" : "TQM_START_MON(");
        if (!IsBlock(instruction) && monitored != display.ends_with(" CD")) {
            found.emplace_back(monitored ? "collision detection runs unshown" : "collision detection shown, not run");
        }
        if (stored && displayed(instruction)) {
            // The frame data of points that the controller declares, such as HOME's, are not the line's to switch.
            if (!IsBlock(instruction) && data.contains(ToUpper(dataSet)) &&
                monitored != (members["TQ_STATE"] == "TRUE")) {
                found.push_back(Concat("collision detection is ", members["TQ_STATE"], " in ", dataSet));
            }
            // An axis point is in no frames, and a segment moves in those of its block.
            const auto target = TargetOf(instruction.Code());
            // A circle is never treated as an axis motion, whatever its point holds. For the
            // others the declared value of the target decides, by the type name in it.
            const bool axisPoint = instruction.variant != "CIRC" && !target.empty() &&
                                   Contains(ToUpper(host_.Get(target).value_or("")), "AXIS");
            const bool framesShown = !IsSegment(instruction) && !axisPoint;
            auto shown = ShownFrames(display);
            // Taken before the lookups below, since operator[] adds empty entries to the map. If
            // just one of the two frames is shown, the other compares as empty and is reported as
            // well.
            const bool anyShown = !shown.empty();
            if (shown.contains("Tool") != framesShown || shown.contains("Base") != framesShown) {
                found.emplace_back(framesShown ? "no frames shown" : "frames shown");
            }
            if (anyShown && shown["Tool"] != members["TOOL_NO"]) {
                found.push_back(Concat("tool ", members["TOOL_NO"], " in ", dataSet));
            }
            if (anyShown && shown["Base"] != members["BASE_NO"]) {
                found.push_back(Concat("base ", members["BASE_NO"], " in ", dataSet));
            }
            if (anyShown && Contains(display, " extTCP") != (members["IPO_FRAME"] == "#TCP")) {
                found.push_back(Concat("mode ", members["IPO_FRAME"], " in ", dataSet));
            }
        }
        for (const auto& what : found) disagreements.push_back(Concat(what, ":\n", instruction.text));
    }
    return disagreements;
}

// A parameter that the form has not shown is skipped, and without a stored data set nothing is
// compared. A missing data set is left to FrameDisagreements.
std::vector<std::string> Rig::ListDisagreements(const Written& instruction,
                                                const std::map<std::string, std::string>& params) {
    std::vector<std::string> ignored;
    const auto dataSet = FrameDataOf(instruction, ignored);
    const auto stored = dataSet.empty() ? std::nullopt : host_.Get(dataSet);
    if (!stored) return {};
    auto members = FrameMembers(*stored);
    std::vector<std::string> disagreements;
    for (const auto& [name, member] : {std::pair{"Tool", "TOOL_NO"},
                                       {"Base", "BASE_NO"},
                                       {"ExternalTCP", "IPO_FRAME"},
                                       {"CollisionDetection", "TQ_STATE"}}) {
        const auto shown = params.find(name);
        if (shown != params.end() && shown->second != members[member]) {
            disagreements.push_back(
                Concat(name, '[', shown->second, "] for ", dataSet, ' ', *stored, ":\n", instruction.text));
        }
    }
    return disagreements;
}

bool Rig::Execute(std::string_view line) {
    if (line.empty()) return true;
    Append(script_, line, '\n');
    const bool worked = panel_->Execute(line);
    // Takes the text out of the stream and then empties it, so that the next line's output starts
    // fresh. `output_` keeps the echo; the script leaves it out because it already has the
    // command, and adds the rest behind '#' so that it can be run again.
    output_ = std::move(out_).str();
    out_.str("");
    std::string_view printed = output_;
    TakeLine(printed);  // the echo
    while (!printed.empty()) Append(script_, "#   ", TakeLine(printed), '\n');
    return worked;
}

}  // namespace deravidedoz::integrity
