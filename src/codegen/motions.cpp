/*
 * Writes the point-to-point, linear and circular motions and converts the path velocity to the
 * unit that the program uses. For these motions the order of lines matters: the data set is named
 * first, the frames and parameters are activated next, and the motion command comes last. A
 * synchronised path motion places its sync call between activation and motion. GetSIStringValue
 * also serves the last-used record, which asks for more digits than the program line.
 */
#include "codegen/motions.h"

#include "catalog/motion_sync.h"
#include "catalog/velocity.h"
#include "model/services.h"

namespace deravidedoz {
namespace {

/// Activates the frames of the target point and the data set, which the line before has named.
void WriteActivation(const CodegenState& state, Fold& fold, std::string_view targetKey, std::string_view parameters) {
    fold.Line("FDAT_ACT=", fold.form.Get(targetKey).DataName());
    // Saved ahead of the QRN call, so that the acknowledgement below gets the value from before
    // the activation.
    if (state.RopgOption) fold.Line("ROPg_ProIP=$PRO_IP");
    fold.Line("QRN(", parameters, ")");
    if (state.RopgOption) {
        fold.Line("DIZ_AcknowledgeMotion_Ad(ROPg_ProIP, \"X", fold[targetKey], "\", #DIZ_", fold.form.Variante, ")");
    }
}

/// A synchronisation without a name is displayed as an automatic one.
std::string WriteFoldSyncText(const ModelState& state, const Fold& fold) {
    auto& label = fold.form.Get("SYNC_TEXT");
    auto& name = fold.form.Get("SYNC_STRING");
    if (!IsBlank(name.GetValue())) {
        name.SetValue(std::string(Trim(name.GetValue())));
        return fold.Header();
    }
    const auto automatic = ReadSetting(state, "SYNC_TEXT", "AutoSync", "AutoSync");
    const auto usual = ReadSetting(state, "SYNC_TEXT", "Default", "Sync=");
    // Access and label change together, so that the name is hidden exactly while the automatic
    // label stands.
    const auto show = [&](PRM_DEF access, std::string_view text) {
        name.Access = access;
        label.SetValue(text);
    };
    show(PRM_DEF::Hidden, automatic);
    try {
        // The header has to be built while the name is hidden. The form then gets its usual label
        // back on both paths, also when building the header throws, because it goes on being used
        // afterwards.
        auto header = fold.Header();
        show(PRM_DEF::Shown, usual);
        return header;
    } catch (const Failure&) {
        show(PRM_DEF::Shown, usual);
        throw;
    }
}

}  // namespace

void WritePtp(CodegenState& state, Fold& fold) {
    fold.Line("$BWDSTART=", fold.backwardStart);
    fold.Line("PDAT_ACT=", fold.form.Get("PTP_PARAMS").DataName());
    WriteActivation(state, fold, "POINT1", "#PTP_PARAMS," + GetParamExpression(state, "PTP_VEL"));
    // Compared without regard to case, so "home" also sets $H_POS.
    if (EqualsIgnoreCase(fold["POINT1"], "HOME")) fold.Line("$H_POS=XHOME");
    fold.Line("PTP X", fold["POINT1"], ' ', fold["CONT"]);
}

void WritePathMotion(CodegenState& state, Fold& fold) {
    const bool circle = fold.form.Variante == "CIRC";
    const bool synchronised = IsSynchronised(fold.form);
    // Comes before the sync call is written, because it may trim SYNC_STRING, which that call then
    // reads.
    if (synchronised) fold.header = WriteFoldSyncText(state, fold);

    fold.Line("$BWDSTART=", fold.backwardStart);
    fold.Line("LDAT_ACT=", fold.form.Get("CP_PARAMS").DataName());
    // A circle ends in POINT2 and only passes through POINT1, so the frames of POINT2 are the ones
    // to activate.
    WriteActivation(state, fold, circle ? "POINT2" : "POINT1",
                    "#CP_PARAMS," + GetSIStringValue(state, 5, UnknownUnit::Report));
    if (synchronised) {
        fold.Line("YDAT_ACT=", fold.form.Get("SYNC_LIST_PARAMS").DataName());
        fold.Line("YDAT_ACT.C1=1");
        fold.Line("QRN_PROGSYNC(#MotionSync,\"", fold["SYNC_STRING"], "\")");
    }
    if (circle) {
        fold.Line("CIRC X", fold["POINT1"], ", X", fold["POINT2"], ' ', fold["CONT"]);
    } else {
        fold.Line("LIN X", fold["POINT1"], ' ', fold["CONT"]);
    }
}

void WritePtpWildcard(CodegenState& /*state*/, Fold& fold) {
    fold.header = ";FOLD PTP !;%{PE}%MDERAVIDEDOZ,%CWILDCARD,%VPTP_WC";
    fold.Line("PTP !");
}

// Gives the velocity as text in metres per second. Without a CP_VEL field, or with an unknown
// unit, the last suggestion is returned, and the unknown unit sets a status as well.
std::string GetSIStringValue(CodegenState& state, int digits, UnknownUnit unknownUnit) {
    const auto* velocity = state.CurrentIlf->Find<CFloatField>("CP_VEL");
    if (velocity == nullptr) return state.LastSuggestion.CP_VEL;

    double metresPerSecond = velocity->Value();
    if (const auto* unit = state.CurrentIlf->FieldByKey("USR_VEL_UNIT")) {
        const auto factor = CFreeUnitList::GetSIFactor(state.VelUnits, unit->GetValue());
        if (!factor) {
            SetLastError(state, Status::Failed);
            if (unknownUnit == UnknownUnit::Report) {
                ShowMessage(state, kMissingVelUnit, "GetSIStringValue", unit->GetValue());
            }
            return state.LastSuggestion.CP_VEL;
        }
        // The factor is the number of user units in one metre per second: with a factor of 1000,
        // an entry of 250 becomes 0.25.
        metresPerSecond /= *factor;
    } else if (!state.CpVelUnitSwitch) {
        // No unit is involved, so the field's own text is returned without rounding.
        return velocity->GetValue();
    }
    return state.Tools->DoubleToText(state.Tools->RoundDouble(metresPerSecond, digits));
}

}  // namespace deravidedoz
