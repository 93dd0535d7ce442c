#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace deravidedoz {

/// A dialog for the host to post. The package fills a new one for each dialog.
struct HostDialogCommand {
    struct Softkey {
        std::string text;
        bool enabled = false;
    };

    std::int32_t Kind = 0;
    std::string Module;  ///< with `Key`, finds the text
    std::string Owner;
    std::string Key;
    std::vector<std::string> Params;
    std::vector<Softkey> Softkeys;  ///< in the order that `HostDialogAnswer::Answer` counts

    void AddParam(std::string text) { Params.push_back(std::move(text)); }
    void AddSoftkey(std::string text, bool enabled) { Softkeys.push_back({std::move(text), enabled}); }
};

/// A message for the host to post, which asks nothing. The package fills a new one for each message.
struct HostMessageCommand {
    std::int32_t Kind = 0;
    std::string Module;
    std::string Owner;
    std::string Key;
    std::vector<std::string> Params;

    void AddParam(std::string text) { Params.push_back(std::move(text)); }
};

/// The answer to a posted dialog, shared by host and package.
class HostDialogAnswer {
public:
    virtual ~HostDialogAnswer() = default;
    /// The position (from 0) of the soft key that was pressed.
    virtual std::int16_t Answer() = 0;

    /// Called once when the operator has answered, unless the package has let go of this object by then. The host
    /// keeps the object and a copy of the handler alive during the call.
    std::function<void()> AnswerEvent;
};

/// Posts dialogs and messages. The package owns one for its whole life.
class HostPointDialogs {
public:
    virtual ~HostPointDialogs() = default;
    /// Null when the dialog is not shown.
    virtual std::shared_ptr<HostDialogAnswer> PostDialog(const HostDialogCommand& command) = 0;
    virtual void PostMessage(const HostMessageCommand& command) = 0;
};

}  // namespace deravidedoz
