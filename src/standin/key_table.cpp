/*
 * Reads a text of sections and keys into nested maps and writes it back in sorted order. The
 * constructor takes the text line by line and stores each pair through `Set`, while `Text` does
 * the reverse. `Escape` and `Unescape` are a pair: what one writes, the other must restore, or a
 * table would not survive being saved and loaded.
 */
#include "standin/key_table.h"

#include <map>

#include "standin/cell_error.h"
#include "standin/lines.h"

namespace deravidedoz::standin {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// "%" is in both lists, so that a value that really holds "%0D" is written as "%250D" and does not
// come back as a CR.
constexpr std::string_view kUnsafeInValue = "%\r\n";
// A key ends at the first "=", and a line that begins with "[" or ";" would be read as a section
// or a remark.
constexpr std::string_view kUnsafeInKey = "%\r\n=[;";

std::string Escape(std::string_view text, std::string_view unsafe) {
    std::string escaped;
    for (const char c : text) {
        if (unsafe.find(c) == std::string_view::npos) {
            escaped += c;
        } else {
            // A CR is 13, which gives 13 / 16 = 0 and 13 % 16 = 13, hence "%0D".
            Append(escaped, '%', kHexDigits[c / kHexDigits.size()], kHexDigits[c % kHexDigits.size()]);
        }
    }
    return escaped;
}

/// Any other "%" stands for itself, as in a file that was written by hand.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Behind a "%" at the very end this is empty, and after one with a single character left
        // it is too short, so both stay as they are. Small letters are no digits here either:
        // "%0d" stays too.
        const auto digits = text.substr(i + 1, 2);
        if (text[i] == '%' && digits.size() == 2 && digits.find_first_not_of(kHexDigits) == std::string_view::npos) {
            plain += static_cast<char>(kHexDigits.find(digits[0]) * kHexDigits.size() + kHexDigits.find(digits[1]));
            i += digits.size();
        } else {
            plain += text[i];
        }
    }
    return plain;
}

template <typename Mapped>
std::map<std::string, Mapped> Sorted(const NameMap<Mapped>& map) {
    return {map.begin(), map.end()};
}

}  // namespace

KeyTable::KeyTable(std::string_view text, std::string_view file) {
    std::optional<std::string> section;
    for (int lineNo = 1; !text.empty(); ++lineNo) {
        const auto line = TakeLine(text);
        if (IsRemark(line)) continue;
        if (line.starts_with('[')) {
            if (!line.ends_with(']')) throw CellError(file, lineNo, "the section's name does not end with \"]\"");
            section = Unescape(line.substr(1, line.size() - 2));
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) throw CellError(file, lineNo, R"(neither "[SECTION]" nor "KEY=VALUE")");
        if (!section) throw CellError(file, lineNo, "a key before the first section");
        Set(*section, Unescape(line.substr(0, equals)), Unescape(line.substr(equals + 1)));
    }
    // Loading went through `Set`, which marks the table as changed.
    Changed = false;
}

std::optional<std::string> KeyTable::Get(std::string_view section, std::string_view key) const {
    const auto* entries = Lookup(sections_, section);
    const auto* value = entries != nullptr ? Lookup(*entries, key) : nullptr;
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

void KeyTable::Set(std::string_view section, std::string_view key, std::string_view value) {
    // For a key that is there already, the later value wins and the first spelling of the key
    // stays.
    const auto [entry, isNew] = sections_[std::string(section)].try_emplace(std::string(key));
    // `isNew` matters for a new key with an empty value, which equals the text just created for
    // it.
    if (isNew || entry->second != value) Changed = true;
    entry->second = value;
}

std::string KeyTable::Text() const {
    std::string text;
    for (const auto& [section, entries] : Sorted(sections_)) {
        Append(text, '[', Escape(section, kUnsafeInValue), "]\n");
        for (const auto& [key, value] : Sorted(entries)) {
            Append(text, Escape(key, kUnsafeInKey), '=', Escape(value, kUnsafeInValue), '\n');
        }
    }
    return text;
}

}  // namespace deravidedoz::standin
