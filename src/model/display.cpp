/*
 * Puts together the text that a fold line displays for an inline form. The fields come first, each
 * asked for its own display text, then tool and base, then the torque monitoring label; an
 * approximation distance follows directly behind a field that shows CONT. These additions are read
 * from the form in state.CurrentIlf and from the catalogue's lists, so both must be up to date
 * before the display is asked for. Without a current form the additions are empty.
 */
#include "model/helpers.h"
#include "model/inline_form.h"
#include "model/param_list.h"
#include "model/services.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::int32_t kMaxApproxMillimetres = 300;
constexpr std::int32_t kMaxApproxPercent = 100;

/// The catalogue's list for the field with that key; null when the form has no such field.
CParamList* ListOf(const ModelState& state, const CInlineForm& form, std::string_view key) {
    const CField* field = form.FieldByKey(key);
    return field != nullptr ? &CatalogList(state, field->PARAMLIST) : nullptr;
}

/// The distance of a point-to-point motion is measured by its criterion.
CParam& PtpDistance(CParamList& list, std::string_view criterion) {
    CParam& distance = list.Get("APO_DIS");
    const bool inMillimetres = criterion == "C_DIS";
    // This changes the catalogue's parameter itself, so unit and maximum outlast the call: C_DIS
    // gives mm and 300, every other criterion % and 100.
    distance.Unit = inMillimetres ? "mm" : "%";
    distance.Value().As<CNumberField>().Max(inMillimetres ? kMaxApproxMillimetres : kMaxApproxPercent);
    return distance;
}

// Null unless the form is a MOVE whose CONT field holds a value. The point-to-point variants have
// unit and maximum adjusted to the criterion on the way; the others take the distance as the
// catalogue holds it.
const CParam* ApproxDistance(const ModelState& state, const CInlineForm& form) {
    if (form.Keyword != "MOVE" || !form.Has("CONT")) return nullptr;
    const auto criterion = form.ValueOf("CONT");
    if (IsBlank(criterion)) return nullptr;
    if (IsOneOf(form.Variante, "NORMAL_PTP", "PTP")) {
        if (CParamList* list = ListOf(state, form, "PTP_PARAMS")) return &PtpDistance(*list, criterion);
    } else if (IsOneOf(form.Variante, "NORMAL", "CIRC", "LIN")) {
        if (CParamList* list = ListOf(state, form, "CP_PARAMS")) return &list->Get("APO_CPDIS");
    }
    return nullptr;
}

std::string GetDisplayApprox(const ModelState& state) {
    // With no setting stored the distance stays hidden, unlike tool and base, whose default is
    // True.
    if (!ToBool(ReadSetting(state, "WRITE_APO", "State", "False")) || !state.CurrentIlf) return {};
    const CParam* distance = ApproxDistance(state, *state.CurrentIlf);
    return distance != nullptr ? Concat("= ", distance->GetValue(), ' ', distance->Unit) : "";
}

bool IsAxisPoint(const ModelState& state, std::string_view fileName, std::string_view point) {
    // Upper case makes the search independent of how the host spells the word; without a value
    // from the host the point counts as no axis point.
    return Contains(ToUpper(state.Client->GetVar(Concat(fileName, "/X", point)).value_or("")), "AXIS");
}

/// Null for an instruction that shows no frames.
CParamList* FrameList(const ModelState& state, const CInlineForm& form, std::string_view fileName) {
    if (form.Variante == "SPL_CP") return &CatalogList(state, "FDAT");
    if (form.Variante == "CIRC") return ListOf(state, form, "POINT2");
    if (!IsOneOf(form.Variante, "NORMAL_PTP", "NORMAL", "NormalSGLIN", "NormalSG", "LIN", "PTP")) return nullptr;
    // The field is looked for first, so the host is asked about the point only when the form has
    // one.
    if (!form.Has("POINT1") || IsAxisPoint(state, fileName, form.ValueOf("POINT1"))) return nullptr;
    return ListOf(state, form, "POINT1");
}

std::string GetDisplayToolBase(ModelState& state, std::string_view fileName) {
    if (!ToBool(ReadSetting(state, "WRITE_TBI", "State", "True")) || !state.CurrentIlf) return {};
    CParamList* frames = FrameList(state, *state.CurrentIlf, fileName);
    if (frames == nullptr) return {};
    const auto frame = [&](std::string_view label, std::string_view kind) {
        const auto number = frames->Get(kind).GetValue();
        return Concat(' ', label, '[', number, ']', FrameNameSuffix(state, kind, number));
    };
    auto text = frame("Tool", "TOOL");
    text += frame("Base", "BASE");
    if (frames->Get("IPO_FRAME").GetValue() == "#TCP") text += " extTCP";
    return text;
}

/// The first frame list of the form that has the switch decides.
bool MonitorsTorque(const ModelState& state, const CInlineForm& form) {
    if (!form.Find<CParamListField>("POINT1") && !form.Find<CParamListField>("POINT2")) return false;
    if (form.EnabledParamlists().empty()) return false;
    for (const auto& name : form.Paramlists()) {
        // Positions start at 1: the list's first group names the frame list to look in.
        const auto& kind = CatalogList(state, name).Groups().At(1).PARAMLIST;
        if (!IsOneOf(kind, "FSPL", "FDAT")) continue;
        if (const CParam* monitoring = CatalogList(state, kind).ParamByKey("TQ_STATE")) {
            return monitoring->GetValue() == "TRUE";
        }
    }
    return false;
}

std::string GetDisplayTorqueMonLabel(const ModelState& state) {
    if (!state.CurrentIlf || !MonitorsTorque(state, *state.CurrentIlf)) return {};
    return Concat(' ', TorqueMonLabel(state));
}

}  // namespace

std::string CInlineForm::GetDisplay(std::string_view separator) const {
    std::string text;
    for (const auto& field : fields_) {
        const auto shown = field->GetDisplay();
        const std::string_view quote = field->IsLongText() ? "'" : "";
        Append(text, field->Enable() ? separator : "", quote, shown, quote);
        // The shown text decides, not the key, so a CONT field that is disabled or blank gets no
        // distance.
        if (shown == "CONT") text += GetDisplayApprox(*state_);
    }
    text += GetDisplayToolBase(*state_, fileName_);
    text += GetDisplayTorqueMonLabel(*state_);
    return Displayed(text);
}

// Doubled blanks must go first: "A =  5" becomes "A = 5", then "A =5", then "A=5". Were the equals
// sign handled first, one blank would remain after it.
std::string CInlineForm::FormatDisplay(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "  ", " "), "= ", "="), " =", "=");
}

}  // namespace deravidedoz
