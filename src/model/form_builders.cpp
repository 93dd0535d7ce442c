#include <utility>

#include "model/field_setup.h"
#include "model/inline_form.h"
#include "model/services.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

template <typename Kind>
std::shared_ptr<Kind> MakeTextField(ModelState& state, std::string_view value, const TextOptions& options) {
    auto field = MakeField<Kind>(state, options);
    field->Value(FieldSetting(state, *field, "Default", value));
    return field;
}

/// Selects the stored default. The first start has none, and stores the entry at the position.
void SelectDefault(ModelState& state, CListField& list, int position) {
    // The empty text would not do: it is the value of many an entry.
    constexpr std::string_view kNothingStored = "%%%%%%";
    const auto stored = ReadSetting(state, list.KEY, "Default", kNothingStored);
    if (stored == kNothingStored) {
        list.pos(position);
        WriteSetting(state, list.KEY, "Default", list.Value());
    } else {
        list.SetValue(stored);
    }
}

/// A field whose value is the name of a variable takes only a name from the settings.
template <typename Kind>
std::shared_ptr<Kind> MakeNameField(ModelState& state, std::string_view value, const TextOptions& options) {
    auto field = MakeField<Kind>(state, options);
    field->Value(field->KEY.empty() ? std::string(value) : ReadSettingName(state, field->KEY, value));
    return field;
}

}  // namespace

void CInlineForm::AddStatic(std::string_view value, const TextOptions& options) {
    AddField(MakeTextField<CStaticField>(*state_, value, options));
}

void CInlineForm::AddFree(std::string_view value, const TextOptions& options) {
    AddField(FreeField(value, options));
}

std::shared_ptr<CFreeField> CInlineForm::FreeField(std::string_view value, const TextOptions& options) const {
    return MakeTextField<CFreeField>(*state_, value, options);
}

void CInlineForm::AddName(std::string_view value, const TextOptions& options) {
    auto field = MakeNameField<CNameField>(*state_, value, options);
    field->Prefix(options.prefix);
    AddField(std::move(field));
}

void CInlineForm::AddParamList(std::string_view value, std::string_view list, const TextOptions& options) {
    auto field = MakeNameField<CParamListField>(*state_, value, options);
    // The file goes first: defining a form must not point the shared list anywhere.
    field->FileName(fileName_);
    field->PARAMLIST = list;
    AddField(std::move(field));
}

// In both kinds of number the value goes before the limits, so it is kept whole for a maximum that is raised later.

void CInlineForm::AddNumber(std::int32_t value, const NumberOptions& options) {
    auto field = MakeField<CNumberField>(*state_, options);
    field->Value(ToInt32(FieldSetting(*state_, *field, "Default", Concat(value < 0 ? "" : " ", value))));
    SetUpLimits(*state_, *field, options);
    AddField(std::move(field));
}

void CInlineForm::AddFloat(double value, const FloatOptions& options) {
    auto field = MakeField<CFloatField>(*state_, options);
    field->SetValue(FieldSetting(*state_, *field, "Default", RealToText(value)));
    SetUpLimits(*state_, *field, options);
    AddField(std::move(field));
}

void CInlineForm::AddList(CListField list, const ListOptions& options) {
    SetUpCore(*state_, list, options);
    if (!options.key.empty()) {
        list.UpdateItemsFromRegistry();
        if (options.pos) SelectDefault(*state_, list, *options.pos);
    } else if (options.pos) {
        list.pos(*options.pos);
    }
    AddField(std::make_shared<CListField>(std::move(list)));
}

void CInlineForm::AddUnitElement(const CFreeUnitList::Units& units, std::string_view value,
                                 const UnitElementOptions& options) {
    if (state_->CpVelUnitSwitch && CFreeUnitList::GetNumActiveUnits(units) > 1) {
        auto field = FreeField(value, {.key = options.freeKey, .skb = options.skb, .enableASCII = false});
        field->ValueList(CFreeUnitList::GetActiveUnits(units));
        AddField(std::move(field));
    } else {
        AddStatic(value, {.key = options.staticKey});
        WriteSetting(*state_, "CP_VEL_UNIT", "Default", kMetresPerSecond);
    }
}

void CInlineForm::Def(const FormIdentity& identity) {
    GroupName = identity.group;
    Keyword = identity.keyword;
    Variante = identity.variant.value_or(Keyword);
    Shortcut = identity.shortcut.value_or(Variante);
    SKB = identity.skb;
    ModSKB = identity.modSkb;
    SKBDefault = identity.skbDefault.value_or(SKB);
    ModSKBDefault = identity.modSkbDefault.value_or(ModSKB);
    AllowedFileTypes = identity.fileTypes;
    ILFType = identity.placement;
    if (identity.defField) DefField = identity.defField;
    if (identity.parentKey) ParentKey = *identity.parentKey;
    if (identity.parentVar) ParentVar = *identity.parentVar;
    if (identity.fileName) FileName(*identity.fileName);
}

}  // namespace deravidedoz
