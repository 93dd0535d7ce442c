#include "package/soft_keys.h"

#include <initializer_list>

#include "catalog/definitions.h"
#include "catalog/motion_sync.h"
#include "catalog/param_access.h"
#include "catalog/velocity.h"
#include "codegen/outputs.h"
#include "model/helpers.h"
#include "package/changes.h"
#include "package/fill_rules.h"
#include "package/free_names.h"
#include "package/package_tag.h"
#include "program/block_changer.h"
#include "waitcond/condition_editor.h"

namespace deravidedoz {
namespace {

using callback::kFormChanged;
using callback::kNone;

/// The next refresh opens this variant instead of the one that the host asks for.
std::int32_t OpenNext(PackageState& state, std::string_view variant) {
    state.PendingVariant = variant;
    return kFormChanged;
}

std::int32_t OpenNext(PackageState& state, std::string_view command, std::string_view variant) {
    state.PendingCommand = command;
    return OpenNext(state, variant);
}

// Motions

/// As if the operator had chosen the type in the form's first field.
void ChooseType(PackageState& state, std::string_view type) {
    HandleChangedIlf(state, Concat("%P1:", type));
}

std::int32_t SwitchType(PackageState& state, std::string_view type) {
    ChooseType(state, type);
    // A list whose entry has been renamed does not offer the type by this name. Opening the catalogue's form of it all
    // the same would bring back the line that it was left with, in place of this one.
    if (state.Failed() || !state.CurrentIlf || state.CurrentIlf->Variante != type) return kNone;
    return OpenNext(state, type);
}

std::int32_t CycleSegmentType(PackageState& state) {
    const auto& type = state.CurrentIlf->Variante;
    if (type == "SPL") return SwitchType(state, "SLIN");
    if (type == "SLIN") return SwitchType(state, "SCIRC");
    if (type == "SCIRC") return SwitchType(state, "SPL");
    return kNone;
}

/// Goes round: nothing of its own, the velocity, both, the data set.
std::int32_t CycleSegmentsOwn(PackageState& state) {
    auto& form = *state.CurrentIlf;
    auto& keptName = state.EditModel().FoldParaListName;
    if (const auto name = GetEnabledFieldValue(state, "CP_PARAMS"); name && !name->empty()) keptName = *name;

    auto& dataSet = form.Get<CParamListField>("CP_PARAMS");
    const bool ownVelocity = form.Get("CP_VEL_PRE").Access != PRM_DEF::Hidden;
    const bool ownDataSet = dataSet.Access != PRM_DEF::Hidden;
    if (ownVelocity == ownDataSet) {
        SetSplineVelAccess(!ownVelocity, "CP_VEL", form);
        return kFormChanged;
    }
    SetSplineVelAccess(!ownDataSet, "CP_PARAMS", form);
    if (keptName.empty()) {
        dataSet.SetNextValue({.start = state.LastSuggestion.CP_PARAMS});
    } else {
        dataSet.SetValue(keptName);
    }
    return kFormChanged;
}

std::int32_t MotionKey(PackageState& state, std::string_view word) {
    if (IsOneOf(word, "PTP", "LIN", "CIRC")) return SwitchType(state, word);
    if (word == "TOGGLE_MOV") return CycleSegmentType(state);
    if (word == "TOGGLE_PAR") return CycleSegmentsOwn(state);
    return kNone;
}

std::int32_t FreeNamesKey(PackageState& state, std::string_view type) {
    SetFreePointName(state);
    const auto before = state.CurrentIlf;
    ChooseType(state, type);
    const bool switched = state.CurrentIlf && state.CurrentIlf.Get() != before.Get();
    return switched ? OpenNext(state, state.CurrentIlf->Variante) : kFormChanged;
}

std::int32_t SynchronisationKey(PackageState& state) {
    const auto type = state.CurrentIlf->Variante;
    if (!IsOneOf(type, "LIN", "CIRC")) return kNone;
    ChooseType(state, type);
    if (!state.Failed()) SetIlfMotSyncList(state);
    return OpenNext(state, type);
}

// Comments

std::int32_t SwitchComment(PackageState& state, std::string_view variant) {
    auto& other = *state.IlfCatalog.At(Concat(variant, "_COMMENT"));
    // A stamp without a time gets the present one when it is opened.
    if (variant == "STAMP" && !state.EditExistingLine) other.Get("COMMENT_TIME").SetValue("");
    // A stored line that becomes a stamp has the time and name that it was stored with, or none: never those of the
    // stamp that was opened before it.
    if (variant == "STAMP" && state.EditExistingLine && &other != state.CurrentIlf.Get()) {
        const CInlineForm* stored = state.ShownIlf.Get();
        const bool storedAsStamp = stored != nullptr && stored->Variante == "STAMP";
        for (const std::string_view key : {"COMMENT_TIME", "COMMENT_NAME"}) {
            other.Get(key).SetValue(storedAsStamp ? stored->ValueOf(key) : "");
        }
    }
    CarryOver(*state.CurrentIlf, other, "COMMENT_TEXT");
    return OpenNext(state, variant);
}

std::int32_t ClearCommentField(CInlineForm& form, std::string_view key) {
    if (!form.Has(key)) return kNone;
    form.Get(key).SetValue("");
    form.DefField = form.DefFieldByKey(key);
    return kFormChanged;
}

std::int32_t RenewStamp(PackageState& state) {
    constexpr std::string_view kTime = "COMMENT_TIME";
    const auto& form = *state.CurrentIlf;
    if (!form.Has(kTime)) return kNone;
    form.Get(kTime).SetValue(StampTime(state));
    const int number = form.DefFieldByKey(kTime);
    RecordFieldEntry(state, Concat("%P ", number, ':', form.ValueOf(kTime)), number, kTime);
    RenewBlockChangeRecord(state, form.LineNo);
    return kFormChanged;
}

std::int32_t CommentKey(PackageState& state, std::string_view word) {
    if (IsOneOf(word, "STAMP", "NORMAL")) return SwitchComment(state, word);
    if (word == "REFRESH_NAME") return ClearCommentField(*state.CurrentIlf, "COMMENT_NAME");
    if (word == "REFRESH_TEXT") return ClearCommentField(*state.CurrentIlf, "COMMENT_TEXT");
    if (word == "REFRESH_TIME") return RenewStamp(state);
    return kNone;
}

// Inputs and outputs

std::int32_t OpenSignalName(CInlineForm& form) {
    auto* name = SignalNameField(form);
    if (name == nullptr) return kNone;
    name->EnableASCII = true;
    // Nothing before the name is ever hidden, so its position is the number that it is about to get.
    form.DefField = form.PositionOf(name->KEY);
    return kFormChanged;
}

std::int32_t SwitchOutput(PackageState& state, std::string_view variant, std::initializer_list<std::string_view> keys) {
    const auto other = FindInlineForm(state, state.CurrentIlf->Keyword, variant).form;
    if (!other) return kNone;
    for (const auto key : keys) CarryOver(*state.CurrentIlf, *other, key);
    return OpenNext(state, variant);
}

std::int32_t OutputKey(PackageState& state, std::string_view word) {
    if (word == "FREE_NAME") return OpenSignalName(*state.CurrentIlf);
    if (IsOneOf(word, "OUTX", "PULSE")) return SwitchOutput(state, word, {"OUT_NO", "OUT_STATE", "OUT_CONT"});
    if (!IsOneOf(word, "SYNOUT", "SYNPULSE")) return kNone;
    if (IsSubroutineFile(state.CurrentIlf->FileName())) {
        RefuseFileType(state, state.CurrentIlf->FileName());
        return kNone;
    }
    return SwitchOutput(state, word, {"OUT_NO", "OUT_STATE", "OUT_TM_DELAY", "OUT_PATH"});
}

std::int32_t OtherCommandKey(PackageState& state, std::string_view word) {
    if (IsOneOf(word, "WSENTER", "WSEXIT", "WAIT", "EXT_WAIT_FOR", "WAIT_FOR")) return OpenNext(state, word, word);
    if (word == "IBUS") return OpenNext(state, word, "MAP");
    return kNone;
}

std::int32_t RunProcedure(PackageState& state, ModulProcId procedure, std::string_view word) {
    switch (procedure) {
    case ModulProcId::Motion:
        return MotionKey(state, word);
    case ModulProcId::Comment:
        return CommentKey(state, word);
    case ModulProcId::Output:
        return OutputKey(state, word);
    case ModulProcId::OtherCommand:
        return OtherCommandKey(state, word);
    case ModulProcId::FreeNames:
        return FreeNamesKey(state, word);
    case ModulProcId::Synchronisation:
        return SynchronisationKey(state);
    case ModulProcId::VelocityUnit:
        return ChangeCpVelUnit(state);
    case ModulProcId::Condition:
        return HandleEwfModulProc(state, word);
    case ModulProcId::Seam:
        return OpenNext(state, kSeamCommand, word) | callback::kFormFilled;
    }
    return kNone;
}

}  // namespace

std::int32_t HandleModulProc(PackageState& state, ModulProcId procedure, std::string_view word) {
    const auto flags = RunProcedure(state, procedure, word);
    if (state.Failed()) {
        // No refresh follows, and a later one must not open what this key had in mind.
        state.PendingVariant.clear();
    } else if ((flags & kFormChanged) != 0) {
        state.ModulProcActive = true;
    }
    return flags;
}

}  // namespace deravidedoz
