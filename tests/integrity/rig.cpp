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
            behind = behind > 0 ? behind - 1 : NamesBehind(word);
        }
    }
    return names;
}

}  // namespace

std::vector<std::string> Differences(const Data& a, const Data& b) {
    std::vector<std::string> names;
    for (const auto& [name, declaration] : a) {
        if (!b.contains(name) || b.at(name) != declaration) names.push_back(name);
    }
    for (const auto& [name, declaration] : b) {
        if (!a.contains(name)) names.push_back(name);
    }
    return names;
}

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
    EXPECT_TRUE(Run(preparation)) << script_;
}

bool Rig::Run(std::string_view script) {
    bool worked = true;
    while (!script.empty()) worked &= Execute(Trim(TakeLine(script)));
    return worked;
}

void Rig::GiveUp() {
    while (Dialog() != nullptr) Do("answer cancel");
    if (Form() != nullptr) Do("cancel");
}

std::vector<Written> Rig::Instructions() const {
    constexpr int kPlainFold = -1;
    std::vector<Written> instructions;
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
            owners.push_back(owners.empty() ? kPlainFold : owners.back());
        }
        if (owners.empty() || owners.back() == kPlainFold) {
            ADD_FAILURE() << "line " << lineNo << " belongs to no instruction:\n" << *program;
            return {};
        }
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
    for (const auto name : NamesIn(code)) {
        if (!host_.Get(name)) undeclared.emplace_back(name);
    }
    return undeclared;
}

std::string Rig::Globals(std::string_view code) {
    const auto data = Declarations();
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

bool Rig::Execute(std::string_view line) {
    if (line.empty()) return true;
    Append(script_, line, '\n');
    const bool worked = panel_->Execute(line);
    output_ = std::move(out_).str();
    out_.str("");
    std::string_view printed = output_;
    TakeLine(printed);  // the echo
    while (!printed.empty()) Append(script_, "#   ", TakeLine(printed), '\n');
    return worked;
}

}  // namespace deravidedoz::integrity
