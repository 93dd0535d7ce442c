/*
 * Builds the motion and spline instructions as inline forms and files them in the catalogue. A
 * typed form starts with a list of the types it can be switched to, followed by its points and the
 * data of the motion, put together from small helpers so that related forms keep the same field
 * order. LIN and CIRC are copied as LINX and CIRCX, so the copies must be made after their
 * originals and before those are changed. Spline segments refer to their block by its keyword and
 * variant.
 */
#include "catalog/motion_forms.h"

#include <utility>

#include "catalog/approximation.h"
#include "catalog/definitions.h"
#include "catalog/velocity.h"

namespace deravidedoz {
namespace {

/// The forms share one stored default, so each selects its own type afterwards.
std::shared_ptr<CInlineForm> NewTypedForm(CatalogState& state, CListField types, std::string_view own,
                                          std::string_view shortcut, std::string_view key) {
    // Read before the list is moved into the form, because a moved-from list can no longer be
    // relied on for a search.
    const auto position = types.PositionOf(own);
    auto form = NewForm(state);
    form->AddList(std::move(types), {.pos = position, .shortcut = shortcut, .key = key, .cbf = kSwitchesForm});
    form->Get(key).SetValue(own);
    return form;
}

// The three forms carry the same types under the key MOVETYPE, in the same order, and differ in
// which one is selected: CIRC starts at position 3.
std::shared_ptr<CInlineForm> NewMotionForm(CatalogState& state, std::string_view own) {
    CListField types(state);
    types.Add({.Value = "PTP", .KEY = own == "LIN" ? "PTP" : ""});
    types.AddItem("LIN");
    types.AddItem("CIRC");
    return NewTypedForm(state, std::move(types), own, "IPO", "MOVETYPE");
}

CListField FillSplineTypeList(CListField list) {
    for (const auto* type : {"SPL", "SLIN", "SCIRC"}) list.AddItem(type);
    return list;
}

void AddPoint(CInlineForm& form, std::string_view frames) {
    form.AddParamList("P0", frames, {.shortcut = "Point#", .key = "POINT1", .cbf = callback::kHasParamList});
}

// A circle's POINT1 is the auxiliary point, a plain name with prefix X and no frame data. The
// target is POINT2 and carries the frames, whereas in forms built with AddPoint the target is
// POINT1 and has them.
void AddCirclePoints(CInlineForm& form, std::string_view frames) {
    form.AddName("P0", {.shortcut = "HelpPoint#", .key = "POINT1", .prefix = "X"});
    form.AddParamList("P0", frames, {.shortcut = "TargetPoint#", .key = "POINT2", .cbf = callback::kHasParamList});
}

/// A block change that carried this field over would send every motion to the same place.
void ExcludeFromBlockChange(CatalogState& state, std::string_view key) {
    // The setting is written under the field's key without naming a form, so one call covers the
    // forms that share the key.
    WriteSetting(state, key, "BlockCommandNotAllowed", "True");
}

void AddCont(CInlineForm& form, CListField choices, PRM_DEF access = PRM_DEF::Shown) {
    form.AddList(std::move(choices), {.pos = 1, .shortcut = "CONT", .access = access, .key = "CONT"});
}

void AddPathDataSet(CInlineForm& form, PRM_DEF access = PRM_DEF::Shown) {
    form.AddParamList("CPDAT0", "LDAT",
                      {.shortcut = "Params", .access = access, .key = "CP_PARAMS", .cbf = callback::kHasParamList});
}

/// What follows the points of LIN and CIRC.
void AddPathMotionData(CatalogState& state, CInlineForm& form) {
    CListField cont(state);
    FillContListCp(state, cont);
    AddCont(form, std::move(cont));
    AddCpVelocity(state, form, "Vel=");
    // The unit has two keys: USR_VEL_UNIT for the free field and CP_VEL_UNIT for the fixed text.
    // The code that switches between motions looks for both.
    form.AddUnitElement(state.VelUnits, kMetresPerSecond,
                        {.freeKey = "USR_VEL_UNIT", .staticKey = "CP_VEL_UNIT", .skb = "UNIT_CPVEL_SKB"});
    AddPathDataSet(form);
}

/// Splines are always written in m/s.
void AddSplineData(CatalogState& state, CInlineForm& form, std::string_view label, PRM_DEF access) {
    AddCpVelocity(state, form, label, access);
    form.AddStatic(kMetresPerSecond, {.access = access, .key = "CP_VEL_UNIT"});
    // The unit's stored default belongs to the motions: while units can be switched nothing renews it, and a spline
    // that showed it would be labelled in a unit that its velocity is not in.
    form.Get("CP_VEL_UNIT").SetValue(kMetresPerSecond);
    AddPathDataSet(form, access);
}

void DefineMotion(CatalogState& state, std::shared_ptr<CInlineForm> form, std::string_view variant,
                  std::string_view skb, std::optional<int> defField) {
    DefineForm(state, std::move(form),
               {.group = kMotionGroup, .keyword = "MOVE", .variant = variant, .skb = skb, .defField = defField});
}

void InitSegment(CatalogState& state, std::string_view variant) {
    // SCIRC gets an auxiliary and a target point and its own bar; SPL and SLIN have a single point
    // and share SPL_SKB.
    const bool circle = variant == "SCIRC";
    const auto form = NewTypedForm(state, FillSplineTypeList(CListField(state)), variant, "SPL", "SPLINETYPE");
    if (circle) {
        AddCirclePoints(*form, "FSPL");
    } else {
        AddPoint(*form, "FSPL");
    }
    // Hidden for as long as the segment takes these values from its block.
    AddSplineData(state, *form, "Vel=", PRM_DEF::Hidden);
    // SPL_PARENT and SPL_CP must match the keyword and variant given in InitIlfSplineBlock, or the
    // segment would name a block that is not defined there.
    DefineForm(state, form,
               {.group = kMotionGroup,
                .keyword = "SPLINE",
                .variant = variant,
                .skb = circle ? "SCIRC_SKB" : "SPL_SKB",
                .defField = 2,
                .placement = Placement::InSpline,
                .parentKey = "SPL_PARENT",
                .parentVar = "SPL_CP"});
}

}  // namespace

void InitIlfPtp(CatalogState& state) {
    CListField cont(state);
    FillContListPtp(state, cont);

    const auto form = NewMotionForm(state, "PTP");
    AddPoint(*form, "FDAT");
    AddCont(*form, std::move(cont));
    form->AddStatic("Vel=", {.key = "PTP_VEL_PRE"});
    // A PTP velocity is a percentage from 1 to 100, so it has its own key and takes no part in the
    // unit handling of the path motions.
    form->AddNumber(100, {.min = 1, .max = 100, .step = 1, .shortcut = "Vel", .key = "PTP_VEL"});
    form->AddStatic("%", {.key = "PTP_VEL_UNIT"});
    form->AddParamList("PDAT0", "PDAT", {.shortcut = "Params", .key = "PTP_PARAMS", .cbf = callback::kHasParamList});
    DefineMotion(state, form, "PTP", "PTP_SKB", 3);
}

void InitIlfLin(CatalogState& state) {
    const auto form = NewMotionForm(state, "LIN");
    AddPoint(*form, "FDAT");
    ExcludeFromBlockChange(state, "POINT1");
    AddPathMotionData(state, *form);
    DefineMotion(state, form, "LIN", "LIN_SKB", 3);
}

void InitIlfCirc(CatalogState& state) {
    const auto form = NewMotionForm(state, "CIRC");
    AddCirclePoints(*form, "FDAT");
    ExcludeFromBlockChange(state, "POINT2");
    AddPathMotionData(state, *form);
    DefineMotion(state, form, "CIRC", "CIRC_SKB", 4);
}

void InitIlfLinX(CatalogState& state) {
    // The copy is a form of its own, so later changes to LIN leave its shape alone. InitIlfLin
    // must have run, since its entry is looked up here.
    DefineMotion(state, state.IlfCatalog.At("LIN")->Copy(), "LINX", "LIN_SKB", 3);
}

void InitIlfCircX(CatalogState& state) {
    DefineMotion(state, state.IlfCatalog.At("CIRC")->Copy(), "CIRCX", "CIRC_SKB", 3);
}

void InitIlfMoveCommand(CatalogState& state) {
    // No fields at all, and therefore no field to start on.
    DefineMotion(state, NewForm(state), "COMMAND", kSimpleSkb, std::nullopt);
}

void InitIlfPtpWildcard(CatalogState& state) {
    DefineForm(state, NewForm(state),
               {.group = kMotionGroup, .keyword = "WILDCARD", .variant = "PTP_WC", .skb = kSimpleSkb});
}

void InitIlfSplineBlock(CatalogState& state) {
    CListField cont(state);
    FillContListCp(state, cont, kByDistance);

    const auto form = NewForm(state);
    form->AddStatic("SPLINE");
    form->AddParamList("S0", "FDAT", {.shortcut = "Name#", .key = "SPL_NAME", .cbf = callback::kHasParamList});
    ExcludeFromBlockChange(state, "SPL_NAME");
    // Starts hidden, unlike velocity and data set, which the block shows from the start while its
    // segments hide them.
    AddCont(*form, std::move(cont), PRM_DEF::Hidden);
    AddSplineData(state, *form, " Vel=", PRM_DEF::Shown);
    DefineForm(
        state, form,
        {.group = kMotionGroup, .keyword = "SPL_PARENT", .variant = "SPL_CP", .skb = "SPLINE_SKB", .defField = 3});
}

void InitIlfSlin(CatalogState& state) {
    InitSegment(state, "SLIN");
}

void InitIlfSpl(CatalogState& state) {
    InitSegment(state, "SPL");
}

void InitIlfScirc(CatalogState& state) {
    InitSegment(state, "SCIRC");
}

}  // namespace deravidedoz
