#include "codegen/declarations.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/param_access.h"
#include "model/helpers.h"
#include "model/inline_form.h"
#include "model/services.h"
#include "program/points.h"
#include "program/shared_data.h"

namespace deravidedoz {
namespace {

/// One instruction on its way from the source's data list into the target's.
class Transfer {
public:
    Transfer(CodegenState& state, std::string_view targetFile)
        : state_(state),
          form_(*state.CurrentIlf),
          source_(state.Tools->GetModulePath(state.InsertFileName)),
          target_(state.Tools->GetModulePath(targetFile)),
          fromSegment_(std::exchange(state.EditModel().SplineToMove, false)),
          newPathDataSet_(std::exchange(state.EditModel().NewPathDataSet, false)) {}

    bool PathDataSet() {
        auto* field = UnknownDataSet("CP_PARAMS");
        if (field == nullptr) return true;
        if (newPathDataSet_) return DeclareDefaults(*field, "LDAT");
        const auto value = Read(field->DataName());
        if (!value) return false;
        field->SetFreeValue();
        return Declare("LDAT", field->DataName(), WithOfferedOrientation(*field, *value));
    }

    bool PtpDataSet() {
        auto* field = UnknownDataSet("PTP_PARAMS");
        if (field == nullptr) return true;
        if (!fromSegment_) return CopyDataSet(*field, "PDAT", [&] { field->SetFreeValue(); });
        // A segment has no such data, so the motion gets what the list holds.
        field->SetFreeValue();
        field->List().WriteToStructure();
        return true;
    }

    bool Point(std::string_view key) {
        auto* field = form_.Find<CVariableField>(key);
        if (field == nullptr) return true;
        const auto name = field->GetValue();
        const bool hasFrames = field->Is<CParamListField>();
        if (Knows("X" + name)) return !hasFrames || FramesOfKnownPoint(name);

        const auto point = Read("X" + name);
        const auto frames = hasFrames ? Frames(name) : std::nullopt;
        if (!point || (hasFrames && !frames)) return false;
        field->SetFreeValue();
        // Frame data of this name cannot be declared twice. Were the point left behind, a second paste would take
        // it for known and move to it in those frames.
        if (hasFrames && Declares("F" + field->GetValue())) return false;
        const bool declared = Declare(PointTypeOf(*point), "X" + field->GetValue(), *point);
        return (!frames || Declare("FDAT", "F" + field->GetValue(), *frames)) && declared;
    }

    bool BlockFrames() {
        auto* field = form_.Find<CParamListField>("SPL_NAME");
        if (field == nullptr) return true;
        if (Knows("X" + field->GetValue())) return FramesOfKnownPoint(field->GetValue());
        return CopyDataSet(*field, "FDAT", [&] { field->SetFreeSplineValue({}, /*advance=*/false); });
    }

    bool SyncDataSet() {
        auto* field = UnknownDataSet("SYNC_LIST_PARAMS");
        if (field == nullptr) return true;
        return CopyDataSet(*field, "YDAT", [&] {
            if (!state_.SyncAutoName) field->SetFreeValue();
        });
    }

    /// Data that the target had before are changed only once all else is declared, so that a paste that fails leaves
    /// them as they were. One that the acceptance refuses afterwards gives them back when it ends.
    bool RewriteFrames() const {
        bool rewritten = true;
        for (const auto& [path, frames] : framesToRewrite_) {
            if (const auto before = state_.Client->GetVar(path)) state_.BeforeFrameChange.Save(path, *before);
            rewritten &= SetDataListValue(*state_.Client, path, frames);
        }
        return rewritten;
    }

private:
    bool Knows(std::string_view name) const { return state_.Files->LookupDecl(*state_.Client, name); }

    bool Declares(std::string_view name) const {
        return state_.Client->VarExists(Concat(target_, '/', name)) == VarState::InDataList;
    }

    std::optional<std::string> Read(std::string_view name) const {
        return state_.Client->GetVar(Concat(source_, '/', name));
    }

    bool Declare(std::string_view type, std::string_view name, std::string_view value) const {
        return DeclareInDataList(*state_.Client, target_, Concat("DECL ", type, ' ', name, '=', value));
    }

    /// The field, if the form shows it and the target does not know its data set.
    CParamListField* UnknownDataSet(std::string_view key) const {
        auto* field = form_.Find<CParamListField>(key);
        return field != nullptr && field->Access != PRM_DEF::Hidden && !Knows(field->DataName()) ? field : nullptr;
    }

    /// A data set of the line's own, under a name that the target does not have, with the controller's defaults.
    bool DeclareDefaults(CParamListField& field, std::string_view type) const {
        field.SetFreeValue();
        const auto defaults = state_.Client->GetVar(Concat(Require(field.List().Group(1)).Prefix(), kDefaultRecord));
        return defaults && Declare(type, field.DataName(), *defaults);
    }

    template <typename Rename>
    bool CopyDataSet(const CField& field, std::string_view type, const Rename& rename) const {
        const auto value = Read(field.DataName());
        if (!value) return false;
        rename();
        return Declare(type, field.DataName(), *value);
    }

    bool SameFrames(const std::optional<std::string>& stored, std::string_view frames) const {
        const auto before = stored ? ParseStruct(state_, *stored) : nullptr;
        const auto after = ParseStruct(state_, frames);
        if (!before || !after) return false;
        return std::ranges::all_of(std::array{"TOOL_NO", "BASE_NO", "IPO_FRAME", "TQ_STATE"}, [&](const char* member) {
            return before->GetMember(member) == after->GetMember(member);
        });
    }

    /// A spline cannot move the wrist point to point, and only a segment can ignore the orientation.
    static std::string WithOfferedOrientation(const CParamListField& field, std::string dataSet) {
        for (const auto& type : field.List().Get("ORI_TYP").Value().As<CListField>().Items) {
            if (type.Access == PRM_DEF::Hidden) dataSet = ReplaceAll(dataSet, type.Value, "#VAR");
        }
        return dataSet;
    }

    /// A segment has moved in the frames of its block, whatever its own frame data say, and one outside any block in
    /// its own.
    std::optional<std::string> Frames(std::string_view point) const {
        if (!fromSegment_) return Read(Concat('F', point));
        if (!state_.CopyModel || !state_.CopyModel->KnowsSplineParent()) return std::nullopt;
        const auto& copied = *state_.CopyModel;
        const auto frames = copied.HasSplineParent() ? copied.ParentFDAT : Read(Concat('F', point));
        if (!frames || frames->empty()) return std::nullopt;
        return MergeStructValue(state_, *frames, copied.TqState ? "TQ_STATE TRUE" : "TQ_STATE FALSE").value_or(*frames);
    }

    bool FramesOfKnownPoint(std::string_view point) {
        const auto name = Concat('F', point);
        if (!Knows(name)) {
            // Without any in the source either, the generator declares them from the list.
            const auto frames = Frames(point);
            return !frames || Declare("FDAT", name, *frames);
        }
        if (!fromSegment_ || !EqualsIgnoreCase(source_, target_)) return true;
        const auto frames = Frames(point);
        if (!frames) return false;
        const auto path = Concat(target_, '/', name);
        if (SameFrames(state_.Client->GetVar(path), *frames)) return true;
        // The motions that name the point as well move in the frames that it has.
        if (IsSharedVariable(state_, form_, name)) return false;
        framesToRewrite_.emplace_back(path, *frames);
        return true;
    }

    CodegenState& state_;
    CInlineForm& form_;
    std::string source_;
    std::string target_;
    bool fromSegment_;
    bool newPathDataSet_;
    std::vector<std::pair<std::string, std::string>> framesToRewrite_;  ///< path and value
};

}  // namespace

bool WriteDataListDecls(CodegenState& state, std::string_view fileName) {
    bool complete = true;
    const bool ran = Guarded(state, [&] {
        Transfer transfer(state, fileName);
        complete &= transfer.PathDataSet();
        complete &= transfer.PtpDataSet();
        complete &= transfer.Point("POINT1");
        complete &= transfer.Point("POINT2");
        complete &= transfer.BlockFrames();
        complete &= transfer.SyncDataSet();
        if (complete && !state.Failed()) complete = transfer.RewriteFrames();
    });
    return ran && complete;
}

}  // namespace deravidedoz
