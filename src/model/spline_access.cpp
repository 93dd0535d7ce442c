/*
 * Shows or hides the fields that hold a spline segment's own velocity and data set, as the text of
 * a fold demands. Both public readers first hide the two and then show those that the entries name
 * by field number; one answers only whether reading succeeded, the other also returns the keys. On
 * a form that is not a spline segment the entries are still read, but no access changes.
 */
#include "model/entry_reader.h"
#include "model/inline_form.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kVelocity = "CP_VEL";
constexpr std::string_view kDataSet = "CP_PARAMS";

void HideOwnValues(CInlineForm& form) {
    form.SwitchSplineAccess(false, kVelocity);
    form.SwitchSplineAccess(false, kDataSet);
}

/// Visits the fields that a fold's text names, and answers whether it was read to its end.
template <typename Visit>
bool VisitNamedFields(ModelState& state, const CInlineForm& form, std::string_view text, Visit visit) {
    return VisitEntries(state, AdmitEntries(state, text), Strays::Refuse, [&](const ParamEntry& entry) {
        if (const CField* field = form.Field(entry.Number())) visit(*field);
    });
}

}  // namespace

bool CInlineForm::IsSplineSegment() const {
    return IsOneOf(Variante, "SPL", "SLIN", "SCIRC");
}

void CInlineForm::SwitchSplineAccess(bool show, std::string_view key) {
    // Other keys are ignored, so the visitors can pass the key of whatever field an entry names.
    if (!IsSplineSegment() || !IsOneOf(key, kVelocity, kDataSet)) return;
    const auto apply = [&](std::string_view fieldKey) {
        if (CField* field = FieldByKey(fieldKey)) field->Access = ShownIf(show);
    };
    apply(key);
    // The velocity's prefix and unit follow it, since they mean nothing without the number.
    if (key == kVelocity) {
        apply("CP_VEL_PRE");
        apply("CP_VEL_UNIT");
    }
}

bool CInlineForm::SplineAccessByKey(std::string_view text) {
    // An empty text leaves the fields as they are, whereas one of blanks hides both before
    // answering false.
    if (state_->Failed() || text.empty()) return false;
    HideOwnValues(*this);
    if (IsBlank(text)) return false;
    return VisitNamedFields(*state_, *this, WithoutHostTail(text),
                            [&](const CField& field) { SwitchSplineAccess(true, field.KEY); });
}

std::optional<std::vector<std::string>> CInlineForm::GetSplineKEYS(std::string_view text) {
    if (state_->Failed() || IsBlank(text)) return std::nullopt;
    HideOwnValues(*this);
    std::vector<std::string> keys;
    const bool read = VisitNamedFields(*state_, *this, text, [&](const CField& field) {
        SwitchSplineAccess(true, field.KEY);
        if (!field.KEY.empty()) keys.push_back(field.KEY);
    });
    // The keys collected so far are dropped, but fields already shown stay shown.
    if (!read) return std::nullopt;
    return keys;
}

}  // namespace deravidedoz
