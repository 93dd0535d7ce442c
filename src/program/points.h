#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "model/inline_form.h"
#include "model/services.h"

namespace deravidedoz {

/// The keys of a form's point fields. A circle has both; its first point is the auxiliary one.
inline constexpr std::string_view kPoint1 = "POINT1";
inline constexpr std::string_view kPoint2 = "POINT2";

/// Its parameter is the name.
inline constexpr Message kInvalidMoxName{"InvalidMOXName", 0, kApplication};

/// The catalogue's form; null, with the status that says why, when there is none.
std::shared_ptr<CInlineForm> FindFormOrSetStatus(ModelState& state, std::string_view keyword, std::string_view variant);

/// 0, 1 or 2.
int GetIlfPointCount(const CInlineForm& form);
/// The point field that has the frame list, or null.
CParamListField* FindFramePoint(const CInlineForm& form);

/// "XP1" for "P1".
std::string PointVariable(std::string_view pointName);
std::string PointPath(std::string_view modulePath, std::string_view pointName);
/// The type under which a copy of a point with this value is declared: one in axis angles, of either axis type, stays
/// one, since declared as a Cartesian point it would be taken for a position in millimetres.
std::string_view PointTypeOf(std::string_view value);

/// Whether the field's value, behind its prefix, can be the name of a variable.
bool HasValidName(ModelState& state, const CField& field);
/// The first enabled point or data-set field without such a name, or null.
CField* FindInvalidName(ModelState& state, const CInlineForm& form);

/// Whether the operator may teach all these point variables. Each refusal is shown. No, and `Status::Failed`,
/// when the host cannot tell.
bool CheckTouchUpRight(ModelState& state, std::initializer_list<std::string_view> variables);
/// Whether the program computes any of them while it runs, so that it cannot be taught. Each one is shown.
bool CheckRuntimeValueTouchUp(ModelState& state, std::initializer_list<std::string_view> variables);

}  // namespace deravidedoz
