/*
 * Adapts the shared parameter lists to the motion in hand by showing or hiding parameters and
 * single list entries. A lookup goes from a form's field to the list that the field names, then to
 * the parameter and, where needed, to the entry. The access is written into the catalogue's own
 * lists, so it stays in force for whichever form uses the list next, until it is set again. Two
 * small tables pair the motions with their spline counterparts.
 */
#include "catalog/param_access.h"

#include <array>
#include <utility>

#include "program/shared_data.h"

namespace deravidedoz {
namespace {

CParam* FindFormParam(const ModelState& state, const CInlineForm& form, std::string_view fieldKey,
                      std::string_view paramKey) {
    const auto* field = form.FieldByKey(fieldKey);
    return field != nullptr ? FindParam(state, field->PARAMLIST, paramKey) : nullptr;
}

CListField* ListOf(CParam* param) {
    // Null both for a missing parameter and for one whose value is not a list, so callers need a
    // single check.
    return param != nullptr ? dynamic_cast<CListField*>(&param->Value()) : nullptr;
}

}  // namespace

CParam* FindParam(const ModelState& state, std::string_view list, std::string_view key) {
    const auto* found = state.ParamListCatalog.Find(list);
    return found != nullptr ? (*found)->ParamByKey(key) : nullptr;
}

void SetParamAccess(ModelState& state, bool enable, const CInlineForm& form, std::string_view fieldKey,
                    std::initializer_list<std::string_view> paramKeys) {
    for (const auto key : paramKeys) {
        if (auto* param = FindFormParam(state, form, fieldKey, key)) param->Access(ShownIf(enable));
    }
}

void SetParamItemAccess(ModelState& state, bool enable, const CInlineForm& form, std::string_view fieldKey,
                        std::string_view paramKey, std::initializer_list<std::string_view> itemKeys) {
    auto* list = ListOf(FindFormParam(state, form, fieldKey, paramKey));
    if (list == nullptr) return;
    for (const auto key : itemKeys) {
        if (auto* item = list->ItemByKey(key)) item->Access = ShownIf(enable);
    }
}

void SetFramesParamAccess(ModelState& state) {
    // Needs a current form. The field must also be a parameter list field: another type under the
    // same key does not count.
    const auto namesFrames = [&](std::string_view key) {
        return state.CurrentIlf->Find<CParamListField>(key) != nullptr;
    };
    const bool hasPoint = namesFrames("POINT1") || namesFrames("POINT2");
    // A form with neither points nor a spline name says nothing about collision detection, so the
    // access stays as it was.
    if (!hasPoint && !namesFrames("SPL_NAME")) return;
    if (auto* detection = FindParam(state, "FDAT", "TQ_STATE")) detection->Access(ShownIf(hasPoint));
}

void SetSplineParamAccess(ModelState& state, const CInlineForm& form) {
    const bool segment = form.Keyword == "SPLINE";
    // A form with keyword SPLINE and variant SCIRC is offered IGNORE, CIRC_TYP and JERK_FAC but
    // not WRIST_PTP. A form with keyword MOVE gets the reverse for all four.
    const bool spline = segment || form.Keyword == "SPL_PARENT";
    SetParamItemAccess(state, !spline, form, "CP_PARAMS", "ORI_TYP", {"WRIST_PTP"});
    SetParamItemAccess(state, segment, form, "CP_PARAMS", "ORI_TYP", {"IGNORE"});
    // A circular segment has its own, and the block that is being edited hands one on to its segments.
    const bool circular = form.Variante == "SCIRC" || (state.CurrentIlf && state.CurrentIlf->Variante == "SPL_CP");
    SetParamAccess(state, spline && circular, form, "CP_PARAMS", {"CIRC_TYP"});
    SetParamAccess(state, spline, form, "CP_PARAMS", {"JERK_FAC"});
}

void DropForeignOrientation(ProgramState& state, const CInlineForm& form, bool namedByOperator) {
    auto* orientation = ListOf(FindFormParam(state, form, "CP_PARAMS", "ORI_TYP"));
    const auto* selected = orientation != nullptr ? orientation->Item(orientation->pos()) : nullptr;
    // A type that is still offered needs no correction, and without a selected entry there is
    // nothing to judge.
    if (selected == nullptr || selected->Enable(state)) return;
    // The field is known to exist here, since the orientation list was found through it.
    const auto dataSet = form.Get("CP_PARAMS").DataName();
    // The declaration is looked up only once the three cheaper conditions hold. Without a
    // declaration, a wrist PTP on a spline block is dropped like other types that are not offered.
    const bool namedDeclared = namedByOperator && form.Keyword == "SPL_PARENT" && selected->KEY == "WRIST_PTP" &&
                               state.Files->LookupDecl(*state.Client, dataSet);
    if (namedDeclared || IsSharedVariable(state, form, dataSet)) return;
    orientation->pos(1);
}

void SetSplineVelAccess(bool enable, std::string_view fieldKey, CInlineForm& form) {
    form.SwitchSplineAccess(enable, fieldKey);
}

void GetCpVelFields(ModelState& state, bool enable, std::string_view fieldKey, std::string_view catalogKey,
                    const CInlineForm& form) {
    // `form` only decides whether anything happens; the form that changes is the catalogue's
    // entry.
    const auto* entry = state.IlfCatalog.Find(catalogKey);
    if (entry != nullptr && form.IsSplineSegment()) SetSplineVelAccess(enable, fieldKey, **entry);
}

std::string_view GetCounterpartKeyword(std::string_view keyword) {
    if (keyword == "MOVE") return "SPLINE";
    if (keyword == "SPLINE") return "MOVE";
    return keyword;
}

std::string_view GetCounterpartVariant(std::string_view variant) {
    using Pair = std::pair<std::string_view, std::string_view>;
    constexpr std::array kCounterparts{Pair{"PTP", "SPL"}, Pair{"LIN", "SLIN"}, Pair{"CIRC", "SCIRC"}};
    // Works in both directions: "PTP" gives "SPL" and "SLIN" gives "LIN". A variant outside the
    // table gives an empty view, unlike GetCounterpartKeyword, which hands an unknown keyword
    // back.
    for (const auto& [motion, segment] : kCounterparts) {
        if (variant == motion) return segment;
        if (variant == segment) return motion;
    }
    return {};
}

}  // namespace deravidedoz
