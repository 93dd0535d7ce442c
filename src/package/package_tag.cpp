#include "package/package_tag.h"

#include "catalog/definitions.h"
#include "catalog/motion_sync.h"
#include "package/lifecycle.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kMark = "@MV@";

std::optional<std::string_view> GetOwnerPackageTag(std::string_view command) {
    if (command == kSeamCommand) return "#ORVOMVVELMOD#";
    return std::nullopt;
}

/// The entries up to the last field of the plain motion.
std::string TruncateLastFieldParam(const CInlineForm& form) {
    const int last = form.PositionOf("CP_PARAMS");
    std::vector<std::string> entries;
    for (int position = 1; position <= last; ++position) {
        const auto& field = Require(form.Field(position));
        if (field.Enable() && !field.Is<CStaticField>()) entries.push_back(Concat(position, ':', field.GetValue()));
    }
    return "%P " + Join(entries, ", ");
}

/// By key, since their positions differ between LIN and CIRC.
std::string TruncateSyncParams(const CInlineForm& form) {
    if (!IsSynchronised(form)) return {};
    return Concat("%P SYNC_STRING:", form.ValueOf("SYNC_STRING"),
                  ", SYNC_LIST_PARAMS:", form.ValueOf("SYNC_LIST_PARAMS"));
}

}  // namespace

std::optional<std::string> CancelForeignIlf(PackageState& state, std::string_view command) {
    const auto owner = GetOwnerPackageTag(command);
    if (!owner) return std::nullopt;
    // The motion goes over as the operator has left it on the form.
    RenewMotionTag(state);
    EndEdit(state);
    return Concat(*owner, state.MotionSyncTail);
}

std::optional<PackageTagParts> SplitPackageTag(PackageState& state, std::string_view params) {
    // In a comment or a long text the mark is just text.
    if (state.CurrentIlf->GroupName != kMotionGroup || !Contains(params, kMark)) return std::nullopt;
    const auto parts = state.Services.CreateTokenizer()->Split(params, kMark);
    if (parts.size() == 1) return PackageTagParts{parts[0], ""};
    if (parts.size() == 2) return PackageTagParts{parts[0], parts[1]};
    return std::nullopt;
}

void RenewMotionTag(PackageState& state) {
    if (state.CurrentIlf && !Attempt([&] { StripSyncParams(state); })) state.MotionSyncTail.clear();
}

void StripSyncParams(PackageState& state) {
    const auto& form = *state.CurrentIlf;
    // The seam package writes the text into its own fold line.
    state.MotionSyncTail = IsOneOf(form.Variante, "LIN", "CIRC")
                               ? OneLine(Concat(TruncateLastFieldParam(form), kMark, TruncateSyncParams(form)))
                               : "";
}

}  // namespace deravidedoz
