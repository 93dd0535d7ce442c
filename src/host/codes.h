#pragma once

#include <cstdint>

namespace deravidedoz {

/// What `IXVP_LastError` answers.
enum class Status : std::int16_t {
    Ok = 0,
    UnknownVariant = 1,  ///< also: no program text for the form, or nothing that it could be used with
    UnknownCommand = 2,
    MalformedEntry = 5,
    NoCurrentForm = 6,
    Failed = 10,
    UnknownHandle = 12,
    SecondPointPending = 20,
    FirstPointPending = 21,
    PointOrFrameCondition = 22,  ///< a refusal was shown, or a dialog is open
    NotCalibrated = 23,
    Refused = 30,
};

/// The bits of `nCallbackFlags`.
namespace callback {
constexpr std::int32_t kNone = 0;
constexpr std::int32_t kFormChanged = 1;  ///< the host asks for the form again
constexpr std::int32_t kHasParamList = 2;
constexpr std::int32_t kCloseParamList = 4;
constexpr std::int32_t kFormFilled = 8;      ///< also: the soft-key bar was switched
constexpr std::int32_t kAccepted = 16;       ///< from `IXVP_Accept`
constexpr std::int32_t kLineReference = 16;  ///< from `IXVP_GetYELNCode`: the text belongs at the line in `strSearch`
constexpr std::int32_t kFailed = 128;        ///< replaces every other bit
}  // namespace callback

/// The values of `nMode`: what the operator is doing.
namespace call_mode {
constexpr std::int16_t kInsert = 0;
constexpr std::int16_t kChange = 1;
constexpr std::int16_t kReopen = 2;
constexpr std::int16_t kPaste = 3;
constexpr std::int16_t kDelete = 4;
constexpr std::int16_t kCopy = 5;
constexpr std::int16_t kUnchecked = 6;
constexpr std::int16_t kNone = 999;
}  // namespace call_mode

/// The two halves of `nEdMode`: whether the line may be edited, and where it lies.
namespace edit_mode {
constexpr std::int16_t kEditBits = 0x0F;   ///< not 0: the line may be edited
constexpr std::int16_t kPlaceBits = 0xF0;  ///< one of the places below
constexpr std::int16_t kEditable = 3;
constexpr std::int16_t kTopLevel = 0x00;
constexpr std::int16_t kInsideFold = 0x10;
constexpr std::int16_t kInsideSplineBlock = 0x20;
constexpr std::int16_t kOnClosedFold = 0x30;

constexpr bool IsEditable(std::int16_t nEdMode) {
    return (nEdMode & kEditBits) != 0;
}
constexpr int Place(std::int16_t nEdMode) {
    return nEdMode & kPlaceBits;
}
}  // namespace edit_mode

}  // namespace deravidedoz
