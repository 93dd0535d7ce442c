#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/touch_up.h"
#include "model/inline_form.h"
#include "program/program_state.h"

namespace deravidedoz {

/// Keeps the host's touch-up dialogs and gets their answers. It hooks the `AnswerEvent` of a dialog that it is
/// given, and clears `OpenHostDialog` there.
class TouchUpOwner : public ITouchUp {
public:
    virtual void SetTouchUpDlg(std::shared_ptr<HostTouchUpDialog> dialog) = 0;
    virtual void SetTouchCircDlg(std::shared_ptr<HostCircTouchUpDialog> dialog) = 0;
};

struct TouchUpRequest {
    std::string_view params;      ///< the fold's parameter text; not read while a form is open
    std::int16_t pointParam = 1;  ///< 2 for the second point of a circle
    std::string_view fileName;
    int line = 0;
    std::string_view command;
    std::string_view variant;
};

struct TeachablePoint {
    std::string name;
    FrameTriple frames;
};

/// Opens the host's touch-up dialog for a point of the open form, or else of the line. Answers the point's name and
/// frames; nothing when it may not be taught, or a dialog is open already.
std::optional<TeachablePoint> GetIlfPointName(ProgramState& state, const TouchUpRequest& request, TouchUpOwner& owner);

/// The point that is asked for; nothing, and the operator has been told why, when it may not be taught.
std::optional<TeachablePoint> CheckPointFrameData(ProgramState& state, const TouchUpRequest& request,
                                                  const CInlineForm& form);

/// Drops a form that the host has closed without telling.
void LogPointNameInconsistent(ProgramState& state);

}  // namespace deravidedoz
