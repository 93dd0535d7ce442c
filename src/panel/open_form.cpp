#include "panel/open_form.h"

#include <utility>

#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz::panel {
namespace {

constexpr char kHandoverMark = '#';
constexpr std::string_view kCommentCommand = "COMMENT";

const ShownField& Numbered(const std::vector<ShownField>& fields, std::string_view noun, std::int32_t number) {
    if (number < 1 || number > std::ssize(fields)) throw Failure(Concat("there is no ", noun, ' ', number));
    return fields[number - 1];
}

void CheckEntry(const std::vector<ShownField>& fields, std::string_view noun, std::int32_t number,
                std::string_view value) {
    const auto objection = Numbered(fields, noun, number).Objection(value);
    if (objection) throw Failure(Concat(noun, ' ', number, ' ', *objection));
}

}  // namespace

void OpenForm::Fetch(std::string_view params) {
    lost_ = true;  // until the package has answered
    lastDescription_ = package_.GetForm(subject_, params);
    if (lastDescription_.starts_with(kHandoverMark)) return;
    fields_ = ReadDescription(lastDescription_);
    for (ShownField& field : fields_) field.commas = Command() == kCommentCommand ? Commas::Kept : Commas::EndTheValue;
    // No field follows the last one, so a free text there keeps its commas.
    if (!fields_.empty() && fields_.back().kind == FieldKind::Free && fields_.back().commas == Commas::EndTheValue) {
        fields_.back().commas = Commas::KeptUpToAnEntry;
    }
    lost_ = false;
}

bool OpenForm::Refresh(std::int32_t flags) {
    const bool changed = (flags & callback::kFormChanged) != 0;
    if (changed) Fetch();
    return changed;
}

std::int32_t OpenForm::Focus(std::int32_t field) {
    Numbered(fields_, "field", field);
    const auto flags = package_.Focus(Narrow<std::int16_t>(field));
    focus_ = field;
    if ((flags & callback::kCloseParamList) != 0) list_.reset();
    return flags;
}

void OpenForm::Set(std::int32_t field, std::string_view value) {
    CheckEntry(fields_, "field", field, value);
    Focus(field);
    if (!Refresh(package_.ChangeField(subject_, Narrow<std::int16_t>(field), value))) fields_[field - 1].Enter(value);
}

void OpenForm::OpenParams(std::int32_t field) {
    const auto flags = Focus(field);
    list_.reset();
    if ((flags & callback::kHasParamList) == 0) throw Failure(Concat("field ", field, " has no parameter list"));
    FetchParams();
}

void OpenForm::SetParam(std::int32_t param, std::string_view value) {
    // The package describes the list of the focused field, whichever list is open.
    if (list_ && list_->field != focus_) OpenParams(list_->field);
    if (!list_) throw Failure("no parameter list is open");
    CheckEntry(list_->params, "parameter", param, value);
    Refresh(package_.ChangeParam(list_->handle, Narrow<std::int16_t>(param), value));
    FetchParams();
}

void OpenForm::PressKey(std::int16_t procedure, std::string_view word) {
    Refresh(package_.PressKey(procedure, word));
}

void OpenForm::FetchParams() {
    auto [description, handle] = package_.GetParamList();
    if (description.empty()) throw Failure(Concat("field ", focus_, " shows no parameters"));
    list_ = ParamList{focus_, std::move(handle), ReadDescription(description)};
    lastDescription_ = std::move(description);
}

}  // namespace deravidedoz::panel
