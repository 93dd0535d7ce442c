#include "standin/screen.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "text/strings.h"

namespace deravidedoz::standin {
namespace {

template <typename Item>
void Keep(std::deque<Item>& items, Item item) {
    if (items.size() == Screen::kKept) items.pop_front();
    items.push_back(std::move(item));
}

}  // namespace

std::string Describe(const Event& event) {
    if (const auto* dialog = std::get_if<Dialog>(&event)) {
        return Concat("dialog ", dialog->key, ": ", Join(dialog->answers, " "));
    }
    const auto& message = std::get<Message>(event);
    return Concat("message ", message.key, " (", message.module, ", ", message.type, ')',
                  message.parameter.empty() ? "" : ": ", message.parameter);
}

std::vector<Event> Screen::TakeEvents() {
    std::vector<Event> events(std::make_move_iterator(events_.begin()), std::make_move_iterator(events_.end()));
    events_.clear();
    return events;
}

std::vector<Message> Screen::TakeMessages() {
    std::vector<Message> messages;
    for (Event& event : TakeEvents()) {
        if (auto* message = std::get_if<Message>(&event)) messages.push_back(std::move(*message));
    }
    return messages;
}

Verdict Screen::TakeVerdict() {
    return std::exchange(verdict_, Verdict::None);
}

bool Screen::Answer(std::string_view answer) {
    if (!dialog_) return false;
    const auto& offered = dialog_->answers;
    const auto chosen =
        std::ranges::find_if(offered, [answer](const auto& key) { return EqualsIgnoreCase(key, answer); });
    if (chosen == offered.end()) return false;
    const auto index = static_cast<std::size_t>(chosen - offered.begin());
    // Closed first: the handler may well open the next dialog.
    dialog_.reset();
    std::exchange(handler_, nullptr)(index);
    return true;
}

void Screen::Show(Message message) {
    Keep(events_, Event(std::move(message)));
}

void Screen::Ask(Dialog dialog, AnswerHandler handler) {
    Keep(events_, Event(dialog));
    dialog_ = std::move(dialog);
    handler_ = std::move(handler);
}

void Screen::Decide(Verdict verdict) {
    if (verdict_ != Verdict::Rejected) verdict_ = verdict;
}

void Screen::Write(LogRecord record) {
    Keep(log_, std::move(record));
}

}  // namespace deravidedoz::standin
