/*
 * Joins a fold's header, collected lines and closing line into its text, and provides the
 * parameter values and data sets that the text refers to.
 */
#include "codegen/fold.h"

#include "model/services.h"

namespace deravidedoz {

std::string Fold::Header() const {
    return Header(CInlineForm::FormatDisplay(form.GetDisplay()));
}

std::string Fold::Header(std::string_view display) const {
    return Concat(";FOLD", display, form.GetParams({.tag = tag, .includeStatics = false, .withRevision = true}));
}

std::string Fold::Text() const {
    std::string text;
    AppendLine(text, header ? *header : Header());
    return Concat(text, lines, ";ENDFOLD");
}

std::string GetParamExpression(const ModelState& state, std::string_view key) {
    const auto* field = state.CurrentIlf->FieldByKey(key);
    if (field != nullptr && field->Enable()) return field->GetValue();
    for (const auto& name : state.CurrentIlf->Paramlists()) {
        if (const auto* param = CatalogList(state, name).ParamByKey(key)) {
            // A disabled parameter is read from the default record: prefix "A" and variable "B"
            // give "ADEFAULT.B". An enabled one is addressed through its own structure path.
            return Concat(param->Enable() ? param->StructPath() : param->Prefix + "DEFAULT", '.', param->Var);
        }
    }
    return field != nullptr ? field->GetValue() : "";
}

void WriteDataSets(ModelState& state, CParamList& list) {
    if (state.Failed() || !list.Enable()) return;
    if (!list.WriteToStructure() && !state.Failed()) SetLastError(state, Status::Failed);
}

}  // namespace deravidedoz
