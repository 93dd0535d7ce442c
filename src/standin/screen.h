#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace deravidedoz::standin {

struct Message {
    std::string key;
    std::string module;
    std::int32_t type = 0;  ///< the kind of a posted message
    std::string parameter;

    bool operator==(const Message&) const = default;
};

struct Dialog {
    std::string key;                   ///< "TouchUp" for the stand-in's own
    std::vector<std::string> answers;  ///< the soft keys that can be pressed, such as Cancel, Yes, No
    std::vector<std::string> params;

    bool operator==(const Dialog&) const = default;
};

using Event = std::variant<Message, Dialog>;

/// "message PointImplizitTouched (MVQUARN, 104): P1" or "dialog TouchUp: Cancel Yes No".
std::string Describe(const Event& event);

/// What the package has said about the action that waits for a dialog.
enum class Verdict : std::uint8_t { None, Confirmed, Rejected };

struct LogRecord {
    std::string event;
    std::vector<std::string> details;
    std::string source;
    std::string module;
    std::int16_t level = 0;
    std::string category;
    std::int32_t number1 = 0;
    std::int32_t number2 = 0;
};

/// All that the package tells the operator. It is only recorded: the editor acts on it after the package's call
/// has returned.
class Screen {
public:
    /// Of events that nobody takes, and of log records, only the newest are kept.
    static constexpr std::size_t kKept = 1000;

    /// The messages and dialogs since the last call, in the order they came.
    std::vector<Event> TakeEvents();
    /// The messages among `TakeEvents`.
    std::vector<Message> TakeMessages();
    /// Whether `ConfirmPending` or `RejectPending` was called since the last call. A rejection outweighs.
    Verdict TakeVerdict();
    const std::deque<LogRecord>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

    /// Null when there is none.
    const Dialog* OpenDialog() const { return dialog_ ? &*dialog_ : nullptr; }
    /// Closes the dialog and gives the package the answer, named in any letter case. False, and nothing happens,
    /// when no dialog offers it. What the package's handler throws comes through.
    bool Answer(std::string_view answer);

    // For the services.
    using AnswerHandler = std::function<void(std::size_t answerIndex)>;
    void Show(Message message);
    /// Replaces the open dialog, which is never answered.
    void Ask(Dialog dialog, AnswerHandler handler);
    void Decide(Verdict verdict);
    void Write(LogRecord record);

private:
    std::deque<Event> events_;
    std::deque<LogRecord> log_;
    std::optional<Dialog> dialog_;
    AnswerHandler handler_;
    Verdict verdict_ = Verdict::None;
};

}  // namespace deravidedoz::standin
