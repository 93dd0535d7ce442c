/*
 * Prepares and checks the data behind teaching a point: which point fields a form has, which
 * variable a name stands for, and whether that variable may be taught. The form and name helpers
 * only inspect their arguments, apart from the check of a name's validity, which asks the state's
 * tools. The two touch-up checks query the host and show a message for each variable they refuse.
 */
#include "program/points.h"

#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr Message kTouchUpNotAllowed{"LimitPointCorrectionTouchUpNotAllowed", 30};
constexpr Message kRuntimeValue{"RuntimeValueTouchUpNotAllowed", 32};

}  // namespace

std::shared_ptr<CInlineForm> FindFormOrSetStatus(ModelState& state, std::string_view keyword,
                                                 std::string_view variant) {
    const auto found = FindInlineForm(state, keyword, variant);
    // An Ok lookup leaves the last error alone, so an earlier failure is not wiped out by it.
    if (found.status != Status::Ok) SetLastError(state, found.status);
    return found.form;
}

int GetIlfPointCount(const CInlineForm& form) {
    // POINT2 counts only beside POINT1; a form without the first field has 0 points.
    if (!form.Has(kPoint1)) return 0;
    return form.Has(kPoint2) ? 2 : 1;
}

CParamListField* FindFramePoint(const CInlineForm& form) {
    auto* first = form.Find<CParamListField>(kPoint1);
    // The search is typed: a POINT1 that is no parameter list field is passed over in favour of
    // POINT2.
    return first != nullptr ? first : form.Find<CParamListField>(kPoint2);
}

std::string PointVariable(std::string_view pointName) {
    return Concat('X', pointName);
}

std::string PointPath(std::string_view modulePath, std::string_view pointName) {
    return Concat(modulePath, '/', PointVariable(pointName));
}

std::string_view PointTypeOf(std::string_view value) {
    // Both axis types name themselves in the value; no member of a point does.
    return Contains(ToUpper(value), "AXIS") ? "E6AXIS" : "E6POS";
}

bool HasValidName(ModelState& state, const CField& field) {
    // The empty value is refused first, because the prefix alone, such as "X", could pass as a
    // name.
    return !field.GetValue().empty() && state.Tools->IsValidMoxName(field.DataName());
}

CField* FindInvalidName(ModelState& state, const CInlineForm& form) {
    for (const auto& field : form.Fields()) {
        const bool namesVariable = field->Is<CParamListField>() || (field->Is<CNameField>() && field->KEY == kPoint1);
        if (namesVariable && field->Enable() && !HasValidName(state, *field)) return field.get();
    }
    return nullptr;
}

bool CheckTouchUpRight(ModelState& state, std::initializer_list<std::string_view> variables) {
    bool allowed = true;
    const bool checked = Guarded(state, [&] {
        const bool unrestricted = state.Files->QueryUnrestricted();
        const bool limited = state.Services.CreateUserRights()->QueryUserRight(*state.Client, "UM_TOUCHUP");
        if (unrestricted || !limited) return;
        // A limited right covers the correction of existing points only.
        for (const auto variable : variables) {
            // Empty information means that the point does not exist yet. The loop goes on after a
            // refusal, so two missing points give two messages.
            if (!state.Files->GetVarInfo(*state.Client, variable).empty()) continue;
            Notify(state, kTouchUpNotAllowed);
            allowed = false;
        }
    });
    // If the host call throws, `allowed` is still true; `checked` turns that into a no.
    return checked && allowed;
}

bool CheckRuntimeValueTouchUp(ModelState& state, std::initializer_list<std::string_view> variables) {
    bool found = false;
    for (const auto variable : variables) {
        if (!state.Files->IsRuntimeValue(*state.Client, variable)) continue;
        Notify(state, kRuntimeValue, variable);
        found = true;
    }
    return found;
}

}  // namespace deravidedoz
