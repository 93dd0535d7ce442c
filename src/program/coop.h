#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace deravidedoz {

class CInlineForm;
struct ModelState;
struct ProgramState;

/// The number of this controller among those that cooperate, and the highest number.
inline constexpr int kOwnController = 1;
inline constexpr int kMaxControllers = 16;

/// The field that names a synchronisation data set, and its section of the settings.
inline constexpr std::string_view kSyncListField = "SYNC_LIST_PARAMS";

struct CoopControllerRec {
    int Index = 0;       ///< in $COOP_JOV[]
    std::string IpAddr;  ///< 16 characters, filled up with blanks
    std::string Name;    ///< 24 characters, likewise
};

/// Reads `CoopControllers` from the controller.
void LoadCoopControllers(ProgramState& state);
/// Address and name from the members of one element of $COOP_JOV[]; nothing when it has no address.
std::optional<CoopControllerRec> ParseCoopJovEntry(ModelState& state, std::string_view members);

enum class PointUpdate : std::int16_t { TaughtImplicitly = 1, TouchedUp = 2, Deleted = 3 };

/// Tells the controller what happened to a point, named without its "X". Answers whether that could be written.
bool SetCoopUpdate(ModelState& state, PointUpdate update, std::string_view pointName);

/// What stands before each controller's number in an automatic name, and what stands between two controllers.
std::string ReadAutoPrefix(ModelState& state);
std::string ReadAutoSeparation(ModelState& state);
/// A name after the controllers that take part, such as "R1_R2_R4". Empty without automatic naming, for a form
/// without a synchronisation list, and with `Status::Failed`.
std::string GetNextSyncListName(ProgramState& state, const CInlineForm& form);
/// Gives the form's data set such a name. The partners stay as the operator has chosen them, even if a data set of
/// that name holds others, as it does when one of its controllers has been away.
void RenameSyncList(const CInlineForm& form, std::string_view name);

}  // namespace deravidedoz
