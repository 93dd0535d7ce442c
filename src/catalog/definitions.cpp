/*
 * Makes inline forms, files them in the catalogue and fills the two-entry value lists that many
 * fields share. Both DefineForm and ReplaceForm put a form in the catalogue through FileForm.
 */
#include "catalog/definitions.h"

#include <utility>

namespace deravidedoz {
namespace {

CListField WithTwoEntries(CListField list, CListItem first, CListItem second) {
    list.Add(std::move(first));
    list.Add(std::move(second));
    return list;
}

}  // namespace

std::shared_ptr<CInlineForm> NewForm(ModelState& state) {
    return std::make_shared<CInlineForm>(state);
}

void FileForm(ModelState& state, std::string_view key, std::shared_ptr<CInlineForm> form) {
    state.IlfCatalog.Add(std::move(form), key);
}

void ReplaceForm(ModelState& state, std::string_view key, std::shared_ptr<CInlineForm> form) {
    const std::string ownKey(key);  // the view may lie in the form that goes
    // Filing fails on a taken key, so the old entry has to go first.
    if (state.IlfCatalog.Find(ownKey) != nullptr) state.IlfCatalog.Remove(ownKey);
    // Passed as a copy of the pointer, since the next line still needs it.
    FileForm(state, ownKey, form);
    state.CurrentIlf = std::move(form);
}

void DefineForm(ModelState& state, std::shared_ptr<CInlineForm> form, FormIdentity identity, std::string_view key) {
    // Held in a local so that the text outlives the call to Def: "OUTX_SKB" gives "MOD_OUTX_SKB".
    const auto modSkb = Concat("MOD_", identity.skb);
    if (identity.modSkb.empty()) identity.modSkb = modSkb;
    form->Def(identity);
    // WAIT_FOR has no variant and is filed under its keyword.
    FileForm(state, key.empty() ? identity.variant.value_or(identity.keyword) : key, std::move(form));
}

CListField FillListTrueFalse(CListField list) {
    return WithTwoEntries(std::move(list), {"TRUE", "TRUE"}, {"FALSE", "FALSE"});
}

CListField FillListOnOff(CListField list) {
    return WithTwoEntries(std::move(list), {"ON", "ON"}, {"OFF", "OFF"});
}

CListField FillListOnOffSym(CListField list) {
    return WithTwoEntries(std::move(list), {"#ON", "ON"}, {"#OFF", "OFF"});
}

CListField FillListCont(CListField list) {
    return WithTwoEntries(std::move(list), {"", ""}, {"CONTINUE", "CONT"});
}

}  // namespace deravidedoz
