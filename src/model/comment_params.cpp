// The readers of the comment forms. A comment may hold commas, so its values are found between the entries of their
// form's fixed labels, not by the general reader.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/entry_reader.h"
#include "model/inline_form.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr int kCommentText = 2;
constexpr int kStampTime = 2;
constexpr int kStampName = 4;
constexpr int kStampChanges = 6;

struct Cut {
    std::string_view between;
    std::string_view behind;
};

std::optional<Cut> CutAt(std::string_view text, std::string_view opening, std::string_view closing) {
    const auto start = text.find(opening);
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start + opening.size());
    const auto end = text.find(closing);
    if (end == std::string_view::npos) return std::nullopt;
    return Cut{text.substr(0, end), text.substr(end + closing.size())};
}

std::string CommentEntry(int position, std::string_view value = {}) {
    return Concat("%P ", position, ':', value);
}

void ReadWholeStamp(CInlineForm& form, std::string_view text) {
    const auto set = [&](int position, std::string_view value) {
        form.SetCommentParams(CommentEntry(position, value), position);
    };
    if (const auto time = CutAt(text, "1:;, 2:", ", 3: NAME")) set(kStampTime, time->between);
    if (const auto name = CutAt(text, "3: NAME:, 4:", ", 5:CHANGES:, 6:")) {
        set(kStampName, name->between);
        set(kStampChanges, name->behind);
    }
}

/// The digit behind "%P ".
int FirstCommentNumber(std::string_view text) {
    constexpr std::size_t kPlace = 3;
    if (text.size() <= kPlace || !IsDigit(text[kPlace])) throw Failure(Concat("not a comment's entry: ", text));
    return text[kPlace] - '0';
}

}  // namespace

void CInlineForm::SetCommentParams(std::string_view text, int position, std::optional<std::string_view> fileName) {
    ReadInto(*state_, *this, fileName, [&] {
        const auto entry = Trim(text);
        const auto head = CommentEntry(position);
        if (entry.starts_with(head) && Admit(*state_, entry)) fields_.At(position)->SetValue(entry.substr(head.size()));
    });
}

void CInlineForm::SetCommentParamsILF(std::string_view text) {
    const int number = FirstCommentNumber(text);
    if (!Admit(*state_, text)) return;
    if (Variante == "NORMAL") {
        SetCommentParams(text, kCommentText);
    } else if (Variante == "STAMP" && (number == kStampName || number == kStampChanges)) {
        SetCommentParams(text, number);
    } else if (Variante == "STAMP") {
        ReadWholeStamp(*this, text);
    }
}

}  // namespace deravidedoz
