#pragma once

#include <initializer_list>
#include <string_view>

#include "catalog/catalog_state.h"
#include "model/inline_form.h"
#include "model/param_list.h"

namespace deravidedoz {

// One list serves all motions, so what it offers is set anew for the motion in hand. Whatever is missing (a list, a
// parameter, an entry, a field) is skipped.

/// Null when the catalogue has no such list, or the list no such parameter.
CParam* FindParam(const ModelState& state, std::string_view list, std::string_view key);

/// Both work on the list that a field of the form names.
void SetParamAccess(ModelState& state, bool enable, const CInlineForm& form, std::string_view fieldKey,
                    std::initializer_list<std::string_view> paramKeys);
void SetParamItemAccess(ModelState& state, bool enable, const CInlineForm& form, std::string_view fieldKey,
                        std::string_view paramKey, std::initializer_list<std::string_view> itemKeys);

/// Collision detection belongs to a point: a spline block has none.
void SetFramesParamAccess(ModelState& state);
/// Orientation control and jerk, which differ between path motions, spline blocks and segments.
void SetSplineParamAccess(ModelState& state, const CInlineForm& form);
/// A form shows, and writes, an orientation type that its kind of motion offers: one that it does not, inherited from
/// the list's last use or read from a data set that this line alone uses, gives way to the first type. The type of a
/// data set that other lines use stays, and so does the wrist PTP of a declared data set that the operator has just
/// named for a spline block: the acceptance refuses them by name rather than move those lines otherwise.
void DropForeignOrientation(ProgramState& state, const CInlineForm& form, bool namedByOperator);

/// Shows or hides a spline segment's own velocity ("CP_VEL") or data set ("CP_PARAMS").
void SetSplineVelAccess(bool enable, std::string_view fieldKey, CInlineForm& form);
/// The same on the catalogue's form under that key, provided that `form` is a segment.
void GetCpVelFields(ModelState& state, bool enable, std::string_view fieldKey, std::string_view catalogKey,
                    const CInlineForm& form);

/// The keyword and the variant of the other family: a motion's among the spline segments, and the other way round.
std::string_view GetCounterpartKeyword(std::string_view keyword);
std::string_view GetCounterpartVariant(std::string_view variant);

}  // namespace deravidedoz
