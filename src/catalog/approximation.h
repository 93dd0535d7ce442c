#pragma once

#include <string>
#include <string_view>

#include "catalog/catalog_state.h"
#include "model/list_field.h"

namespace deravidedoz {

/// The criteria by which a motion is approximated: a share of the way, or a distance.
inline constexpr std::string_view kByPercent = "C_PTP";
inline constexpr std::string_view kByDistance = "C_DIS";
/// What a path motion says while point-to-point motions are approximated by distance as well.
inline constexpr std::string_view kBothByDistance = "C_DIS C_DIS";

struct ApproxLimit {
    int max = 100;
    std::string_view unit = "%";
};

/// The criterion that this installation uses for point-to-point motions, and the one for path motions.
std::string_view GetPtpApproxCriterion(const ModelState& state);
std::string_view GetCpApproxCriterion(const ModelState& state);

/// For the installation's criterion when none is given.
ApproxLimit GetApproxMax(ModelState& state, std::string_view criterion = {});
/// Gives the approximation distance of point-to-point motions the unit and the maximum of a criterion.
void LimitPtpApproxDistance(ModelState& state, std::string_view criterion = {});
/// Shows or hides the approximation distance in both motion data sets.
void SetApproxParamAccess(ModelState& state, bool enable);

/// Both append "exact stop" and "CONT", the latter with the installation's criterion unless one is given.
void FillContListPtp(const ModelState& state, CListField& list, std::string_view criterion = {});
void FillContListCp(const ModelState& state, CListField& list, std::string_view criterion = {});
/// The place of "CONT" in these lists.
inline constexpr int kApproximatedPos = 2;
/// Makes a motion form an approximated motion or an exact stop. The approximation distances follow.
void SetApproximated(ModelState& state, CInlineForm& form, bool approximated);

}  // namespace deravidedoz
