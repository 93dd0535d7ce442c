// The readers of the comment forms. A comment's texts may hold commas, colons and whatever looks like an entry, so the
// fold is not cut at every comma: a text runs up to the entry of a later field. The stamp stores its fixed labels
// between its texts, and a label, found as a whole entry, is where the text before it ends.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/checked.h"
#include "model/entry_reader.h"
#include "model/inline_form.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr char kSeparator = ',';

/// The fields that hold the texts of a line; the comment's other fields are its fixed labels.
std::span<const int> TextPositions(const CInlineForm& form) {
    // Spelled out: with a deduced type g++ 12 leaves these arrays writable.
    static constexpr std::array<int, 1> kNormal{2};
    static constexpr std::array<int, 3> kStamp{2, 4, 6};
    if (form.Variante == "NORMAL") return kNormal;
    if (form.Variante == "STAMP") return kStamp;
    return {};
}

/// The stamp stores its labels too, and with them the time, which is one of its static fields.
bool StoresLabels(const CInlineForm& form) {
    return form.Variante == "STAMP";
}

std::string_view TrimEnd(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// The entries that follow the first "%P", blanks around them left out. Unlike the general reader's, a closing comma
/// belongs to the last text.
std::string_view EntriesOf(std::string_view text) {
    constexpr std::string_view kMark = "%P";
    text = Trim(text);
    if (const auto mark = text.find(kMark); mark != kNowhere) text.remove_prefix(mark + kMark.size());
    return Trim(text);
}

struct CommentEntry {
    int number;
    std::string_view value;
};

/// Cuts a comment's entries apart. Their numbers rise, as the writer puts them in the order of the fields.
class CommentEntries {
public:
    CommentEntries(const CInlineForm& form, std::string_view entries) : form_(form), entries_(entries) {}

    std::vector<CommentEntry> Read() const {
        std::vector<CommentEntry> read;
        for (auto head = FirstHead(); head;) {
            const std::size_t end = EndOfValue(head->number, head->valueStart);
            read.push_back(
                {head->number, entries_.substr(head->valueStart, end == kNowhere ? kNowhere : end - head->valueStart)});
            head = end == kNowhere ? std::nullopt : NumberAt(end);
        }
        return read;
    }

private:
    struct Head {
        int number;
        std::size_t valueStart;
    };

    /// The number of the first entry is read as the other readers read it, and like them this one passes over an entry
    /// without a colon.
    std::optional<Head> FirstHead() const {
        const std::size_t firstEnd = entries_.find(kSeparator);
        if (const ParamEntry first{entries_.substr(0, firstEnd)}; first.HasColon()) {
            return Head{first.Number(), entries_.find(':') + 1};
        }
        for (auto at = firstEnd; at != kNowhere; at = entries_.find(kSeparator, at + 1)) {
            if (const auto head = NumberAt(at)) return head;
        }
        return std::nullopt;
    }

    /// The number of an entry that begins at `at` with the separator. Blanks may stand around the number, as the
    /// general reader allows.
    std::optional<Head> NumberAt(std::size_t at) const {
        if (at >= entries_.size() || entries_[at] != kSeparator) return std::nullopt;
        const std::size_t digits = SkipBlanks(at + 1);
        std::size_t end = digits;
        while (end < entries_.size() && IsDigit(entries_[end])) ++end;
        const std::size_t colon = SkipBlanks(end);
        if (end == digits || colon >= entries_.size() || entries_[colon] != ':') return std::nullopt;
        const auto number = ParseInteger(entries_.substr(digits, end - digits));
        if (!number) return std::nullopt;
        return Head{*number, colon + 1};
    }

    std::size_t SkipBlanks(std::size_t at) const {
        while (at < entries_.size() && entries_[at] == ' ') ++at;
        return at;
    }

    /// The next separator from `from` on that begins an entry, or the end.
    std::size_t NextEntry(std::size_t from) const {
        for (auto at = entries_.find(kSeparator, from); at != kNowhere; at = entries_.find(kSeparator, at + 1)) {
            if (NumberAt(at)) return at;
        }
        return kNowhere;
    }

    bool IsLabel(int position) const {
        const auto texts = TextPositions(form_);
        return position >= 1 && position <= form_.count() && std::ranges::find(texts, position) == texts.end();
    }

    /// Where a value that begins at `start` ends: before the label that comes next among the fields, found as a whole
    /// entry, or before that where an entry of a field between the two begins. Where the label is missing, as in a fold
    /// written without its labels, before the next entry of any later field.
    std::size_t EndOfValue(int number, std::size_t start) const {
        int label = std::max(number, 0) + 1;
        while (label <= form_.count() && !IsLabel(label)) ++label;
        const std::size_t labelAt = label <= form_.count() ? FindLabel(label, start) : kNowhere;
        const int below = labelAt == kNowhere ? form_.count() + 1 : label;
        return std::min(FindEntry(number, below, start), labelAt);
    }

    /// The first entry after `from` numbered above `above` and below `below`.
    std::size_t FindEntry(int above, int below, std::size_t from) const {
        for (auto at = entries_.find(kSeparator, from); at != kNowhere; at = entries_.find(kSeparator, at + 1)) {
            if (const auto head = NumberAt(at); head && head->number > above && head->number < below) return at;
        }
        return kNowhere;
    }

    /// The label's entry after `from`, followed by the end or by another entry. Blanks around it do not count.
    std::size_t FindLabel(int position, std::size_t from) const {
        const std::string label = form_.Field(position)->GetValue();
        for (auto at = entries_.find(kSeparator, from); at != kNowhere; at = entries_.find(kSeparator, at + 1)) {
            const auto head = NumberAt(at);
            if (!head || head->number != position) continue;
            const std::size_t behind = NextEntry(head->valueStart);
            const auto value =
                entries_.substr(head->valueStart, behind == kNowhere ? kNowhere : behind - head->valueStart);
            if (Trim(value) == Trim(label)) return at;
        }
        return kNowhere;
    }

    const CInlineForm& form_;
    std::string_view entries_;
};

/// Every text of the line by its position, empty where the fold gives none.
std::vector<std::string_view> ReadTexts(const CInlineForm& form, std::string_view text) {
    const auto entries = CommentEntries(form, EntriesOf(text)).Read();
    std::vector<std::string_view> texts;
    for (const int position : TextPositions(form)) {
        const auto entry = std::ranges::find(entries, position, &CommentEntry::number);
        texts.push_back(entry == entries.end() ? std::string_view{} : TrimEnd(entry->value));
    }
    return texts;
}

std::string EntryHead(int position) {
    return Concat("%P ", position, ':');
}

}  // namespace

void CInlineForm::SetCommentParams(std::string_view text, int position, std::optional<std::string_view> fileName) {
    ReadInto(*state_, *this, fileName, [&] {
        const auto entry = Trim(text);
        const auto head = EntryHead(position);
        if (entry.starts_with(head) && Admit(*state_, entry)) fields_.At(position)->SetValue(entry.substr(head.size()));
    });
}

void CInlineForm::SetCommentParamsILF(std::string_view text) {
    ReadInto(*state_, *this, std::nullopt, [&] {
        if (!Admit(*state_, text)) return;
        const auto texts = ReadTexts(*this, text);
        const auto positions = TextPositions(*this);
        for (std::size_t i = 0; i < positions.size(); ++i) fields_.At(positions[i])->SetValue(texts[i]);
    });
}

void CInlineForm::SetCommentChange(std::string_view text) {
    ReadInto(*state_, *this, std::nullopt, [&] {
        const ParamEntry entry{EntriesOf(text)};
        if (!entry.HasColon() || !Admit(*state_, text)) return;
        const int number = entry.Number();
        if (number < 1 || number > count()) return;
        // The labels are the form's own.
        const int position = GetFieldPTable()[number];
        const auto texts = TextPositions(*this);
        if (std::ranges::find(texts, position) != texts.end()) Require(Field(position)).SetValue(entry.Value());
    });
}

const CField* CInlineForm::FindMisreadCommentText() const {
    const auto fold = GetParams({.includeStatics = StoresLabels(*this)});
    const auto texts = ReadTexts(*this, fold);
    const auto positions = TextPositions(*this);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const CField& field = *fields_.At(positions[i]);
        if (texts[i] != TrimEnd(field.GetValue())) return &field;
    }
    return nullptr;
}

}  // namespace deravidedoz
