/*
 * Implements the fields whose value is a text, and the search for a variable name that is still
 * undeclared. Both searches of CVariableField, and the spline search, end in SetSearchedValue,
 * which takes names from the host's numbering and asks the controller about them. CParamListField
 * holds only a name itself: it hands its file and value on to the shared catalogue list named by
 * PARAMLIST.
 */
#include "model/text_fields.h"

#include <utility>

#include "model/param_list.h"
#include "model/services.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {

std::shared_ptr<CField> CStaticField::Copy() const {
    return DetachedCopy(*this);
}

CFreeField::CFreeField(ModelState& state) : CTextField(state) {
    Shortcut = "";
}

// The count is taken before the first append. Given its own two units, the field ends with four;
// asking for the size in each round would never end.
void CFreeField::ValueList(const CFreeUnitList::Units& units) {
    // By index, since the field may be handed its own units.
    for (std::size_t i = 0, count = units.size(); i < count; ++i) AddUnitList(units[i]);
}

void CFreeField::AddUnitList(CFreeUnitList unit) {
    units_.push_back(std::move(unit));
}

void CFreeField::SetNextValue(std::optional<std::string_view> start) {
    const std::string name(start.value_or(Value()));
    // Without a next name the start itself becomes the value.
    SetValue(state_->Tools->NextName(name, HostTools::kNoLengthLimit).value_or(name));
}

std::shared_ptr<CField> CFreeField::Copy() const {
    return DetachedCopy(*this);
}

void CVariableField::Value(std::string_view text) {
    CTextField::Value(Trim(text));
}

void CVariableField::SetNextValue(const NameSearch& search) {
    SetSearchedValue(SearchPrefix(), search, Start::Skip);
}

void CVariableField::SetFreeValue(const NameSearch& search) {
    SetSearchedValue(SearchPrefix(), search, Start::KeepIfFree);
}

void CVariableField::SetSearchedValue(std::string_view prefix, const NameSearch& search, Start start) {
    HostTools& tools = *state_->Tools;
    // The limit covers prefix and name together: a prefix of one character leaves 23 for the name.
    const auto maxLength = Narrow<std::int16_t>(NameMaxLen - static_cast<std::int64_t>(Length(prefix)));
    const auto isFree = [&](std::string_view name) {
        // Only Undeclared counts as free; any other answer makes the search go on.
        return state_->Client->VarExists(Concat(fileName_, '/', prefix, name)) == VarState::Undeclared;
    };

    auto name = tools.NormalizeName(search.start.value_or(Value()));
    // If the host counts P1, P2, P3 and the first two are taken, a start at P1 ends at P3. With
    // Skip, P1 is not even tested. When the host has no further name, the last one tried is kept.
    bool found = start == Start::KeepIfFree && isFree(name);
    while (!found) {
        auto next = tools.NextName(name, maxLength);
        if (!next) break;
        name = std::move(*next);
        found = !search.check || isFree(name);
    }
    SetValue(name);
}

std::shared_ptr<CField> CNameField::Copy() const {
    return DetachedCopy(*this);
}

CParamList& CParamListField::List() const {
    return CatalogList(*state_, PARAMLIST);
}

void CParamListField::FileName(std::string_view fileName) {
    CField::FileName(fileName);
    if (!PARAMLIST.empty()) List().FileName(state_->Tools->GetModulePath(fileName_));
}

bool CParamListField::Enable() const {
    return List().Enable() && CField::Enable();
}

void CParamListField::SetValue(std::string_view text) {
    Value(text);
    // List() would fail without a catalogue entry, so the value is stored and the groups are left
    // alone. Otherwise each group receives the trimmed value and reads that data set.
    if (state_->ParamListCatalog.Find(PARAMLIST) == nullptr) return;
    for (CGroup& group : List().Groups()) group.StructPath(Value());
}

std::string CParamListField::PrefixGroup(int position) const {
    return List().Groups().At(position).Prefix();
}

std::vector<std::string> CParamListField::GetPrefixes() const {
    std::vector<std::string> prefixes;
    for (const CGroup& group : List().Groups()) prefixes.push_back(group.Prefix());
    return prefixes;
}

void CParamListField::SetFreeSplineValue(const NameSearch& search, bool advance) {
    // Takes Prefix() and not SearchPrefix(), so F is not replaced by X here.
    SetSearchedValue(Prefix(), search, advance ? Start::Skip : Start::KeepIfFree);
}

std::string CParamListField::SearchPrefix() const {
    // Frame data are named after their point, so it is the point that must be new.
    const auto prefix = Prefix();
    // For the name P1 under prefix F, the controller is asked about XP1.
    return prefix == "F" ? "X" : prefix;
}

std::shared_ptr<CField> CParamListField::Copy() const {
    auto copy = std::make_shared<CParamListField>(*this);
    // Setting the file again also points the shared list at this field's file, so copying a field
    // affects the other fields on that list.
    copy->FileName(fileName_);
    return copy;
}

}  // namespace deravidedoz
