#include <utility>

#include "model/field_setup.h"
#include "model/param_list.h"
#include "model/text_fields.h"

namespace deravidedoz {
namespace {

template <typename Kind, typename Options>
std::shared_ptr<Kind> MakeBoundedField(ModelState& state, const Options& options) {
    auto field = MakeField<Kind>(state, options);
    SetUpLimits(state, *field, options);
    return field;
}

}  // namespace

CParam::CParam(ModelState& state, std::shared_ptr<CField> value) : state_(&state), value_(std::move(value)) {}

CParam CParam::ValueStatic(ModelState& state, const TextOptions& options) {
    return {state, MakeField<CStaticField>(state, options)};
}

CParam CParam::ValueFree(ModelState& state, const TextOptions& options) {
    return {state, MakeField<CFreeField>(state, options)};
}

CParam CParam::ValueName(ModelState& state, const TextOptions& options) {
    return {state, MakeField<CNameField>(state, options)};
}

CParam CParam::ValueNumber(ModelState& state, const NumberOptions& options) {
    return {state, MakeBoundedField<CNumberField>(state, options)};
}

CParam CParam::ValueFloat(ModelState& state, const FloatOptions& options) {
    return {state, MakeBoundedField<CFloatField>(state, options)};
}

CParam CParam::ValueList(ModelState& state, CListField list, const ListOptions& options) {
    SetUpCore(state, list, options);
    list.UpdateItemsFromRegistry();
    return {state, std::make_shared<CListField>(std::move(list))};
}

bool CParam::Enable() const {
    return state_->Shows(Access());
}

void CParam::SetValue(std::string_view text) {
    if (text != GetValue()) value_->SetValue(text);
}

CParam CParam::Copy() const {
    CParam copy(*state_, value_->Copy());
    copy.Name = Name;
    copy.Unit = Unit;
    copy.Var = Var;
    copy.Slider = Slider;
    copy.Prefix = Prefix;
    copy.Absent = Absent;
    copy.dataSet_ = dataSet_;
    return copy;
}

}  // namespace deravidedoz
