#include "model/inline_form.h"

#include <functional>
#include <utility>

#include "model/host_numbering.h"
#include "model/services.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

int FileTypeOf(std::string_view fileName) {
    const auto extension = ToUpper(Right(fileName, 4));
    if (extension == ".SRC") return file_type::kProgram;
    if (extension == ".DAT") return file_type::kDataList;
    if (extension == ".SUB") return file_type::kSubroutine;
    return file_type::kOther;
}

/// The list names of those parameter-list fields that are wanted.
template <typename Wanted>
std::vector<std::string> ParamListNames(const KeyedCollection<std::shared_ptr<CField>>& fields, Wanted wanted) {
    std::vector<std::string> names;
    for (const auto& field : fields) {
        if (field->Is<CParamListField>() && std::invoke(wanted, *field)) names.push_back(field->PARAMLIST);
    }
    return names;
}

}  // namespace

void CInlineForm::FileName(std::string_view fileName) {
    fileName_ = fileName;
    for (const auto& field : fields_) field->FileName(fileName_);
}

bool CInlineForm::IsFileTypAllowed(std::string_view fileName) const {
    return (AllowedFileTypes & FileTypeOf(fileName)) != 0;
}

CField* CInlineForm::Field(int position) const {
    const auto* field = fields_.Find(position);
    return field != nullptr ? field->get() : nullptr;
}

CField* CInlineForm::FieldByKey(std::string_view key) const {
    const auto* field = fields_.Find(key);
    return field != nullptr ? field->get() : nullptr;
}

std::shared_ptr<CField> CInlineForm::EnabledField(int number) const {
    int position = 0;
    Guarded(*state_, [&] { position = PositionOfEnabled(fields_, number, &CField::Enable); });
    return position == 0 ? nullptr : fields_.At(position);
}

int CInlineForm::DefFieldByKey(std::string_view key) const {
    int number = 0;
    Guarded(*state_, [&] {
        number = NumberOfEnabled(fields_, &CField::Enable, [&](const auto& field) { return field->KEY == key; });
    });
    return number;
}

int CInlineForm::PositionOf(std::string_view key) const {
    const auto* field = fields_.Find(key);
    return field == nullptr ? 0 : static_cast<int>(field - fields_.Find(1)) + 1;
}

std::vector<std::string> CInlineForm::Paramlists() const {
    return ParamListNames(fields_, [](const CField&) { return true; });
}

std::vector<std::string> CInlineForm::EnabledParamlists() const {
    return ParamListNames(fields_, &CField::Enable);
}

void CInlineForm::RebindParamLists() const {
    for (const auto& field : fields_) {
        if (field->Is<CParamListField>()) field->SetValue(field->GetValue());
    }
}

void CInlineForm::AddField(std::shared_ptr<CField> field) {
    const std::string_view key = Require(field.get()).KEY;
    fields_.Add(std::move(field), key);
}

void CInlineForm::RemoveLastField() {
    fields_.Remove(count());
}

void CInlineForm::RemoveLastFields(int n) {
    for (; n > 0; --n) RemoveLastField();
}

std::shared_ptr<CInlineForm> CInlineForm::Copy() const {
    auto copy = CopyIdentity();
    copy->fileName_ = fileName_;
    copy->AddCopiesOf(*this);
    return copy;
}

std::shared_ptr<CInlineForm> CInlineForm::CopyAll(std::string_view groupName, std::optional<std::string_view> fileName,
                                                  std::int16_t lineNo) const {
    auto copy = CopyIdentity();
    copy->GroupName = groupName;
    if (fileName) {
        copy->fileName_ = *fileName;
        copy->LineNo = lineNo;
    }
    copy->AddCopiesOf(*this);
    return copy;
}

std::shared_ptr<CInlineForm> CInlineForm::CopySwitchField(const std::shared_ptr<CField>& field,
                                                          std::string_view key) const {
    auto copy = CopyIdentity();
    copy->fileName_ = fileName_;
    for (const auto& own : fields_) copy->AddField(own->KEY == key ? field : own->Copy());
    return copy;
}

std::shared_ptr<CInlineForm> CInlineForm::CopyIdentity() const {
    auto copy = std::make_shared<CInlineForm>(*state_);
    copy->Def({.keyword = Keyword,
               .variant = Variante,
               .skb = SKB,
               .modSkb = ModSKB,
               .defField = DefField,
               .fileTypes = AllowedFileTypes,
               .placement = ILFType,
               .parentKey = ParentKey,
               .parentVar = ParentVar,
               .shortcut = Shortcut,
               .skbDefault = SKBDefault,
               .modSkbDefault = ModSKBDefault});
    return copy;
}

void CInlineForm::AddCopiesOf(const CInlineForm& source) {
    for (const auto& field : source.fields_) AddField(field->Copy());
}

}  // namespace deravidedoz
