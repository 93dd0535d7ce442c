#include "panel/editor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "text/strings.h"

namespace deravidedoz::panel {
namespace {

/// The package counts lines in 16 bits.
constexpr auto kHighestLine = std::numeric_limits<std::int16_t>::max();

std::int16_t PackageLine(std::int32_t line) {
    if (line > kHighestLine) {
        throw Failure(Concat("line ", line, " is beyond ", kHighestLine, ", the last that can be edited"));
    }
    return static_cast<std::int16_t>(line);
}

bool IsTurnedDown(std::int32_t flags) {
    return (flags & (callback::kFormChanged | callback::kFailed)) != 0;
}

}  // namespace

/// For steps that leave nothing to go on with when one of them fails.
template <typename Steps>
void Editor::AllOrAbandon(Steps steps) {
    try {
        steps();
    } catch (const Failure&) {
        Abandon();
        throw;
    }
}

Editor::Editor(standin::StandIn& standIn, PackageFactory factory)
    : standIn_(standIn), package_(standIn, factory), document_(standIn) {
    try {
        package_.Start();
    } catch (const Failure&) {
        // The operator can still mend the setting that is to blame. The first action that needs the package tries
        // again, and tells the reason.
    }
}

std::string Editor::SoftKeyBar() {
    RequireForm();
    return package_.GetSoftKeyBar(Current().subject);
}

void Editor::Open(std::string_view fileName) {
    RequireNothingPending();
    document_.Open(fileName);
    changes_.reset();
}

void Editor::Goto(std::int32_t line) {
    RequireNothingPending();
    document_.Goto(line == kEnd ? document_.Current().LineCount() : line);
}

void Editor::Find(std::string_view text) {
    RequireNothingPending();
    document_.Find(text);
}

void Editor::Insert(std::string_view command, std::string_view variant) {
    RequireIdle();
    BeginNew({std::string(command), std::string(variant)}, call_mode::kInsert, document_.Place());
    ShowForm();
}

void Editor::Edit() {
    RequireIdle();
    const auto occurrence = document_.InstructionAtCursor();
    pending_ = Pending{SubjectOf(occurrence, call_mode::kChange), occurrence.span};
    ShowForm();
}

void Editor::WorkOnForm(const std::function<void(OpenForm&)>& action) {
    auto& form = RequireForm();
    try {
        action(form);
    } catch (const Rejection&) {
        Abandon();
        throw;
    } catch (const Failure&) {
        if (form.IsLost()) Abandon();
        throw;
    }
    if (form.IsLost()) Cancel();
}

void Editor::Accept() {
    WorkOnForm([this](OpenForm& form) {
        const auto flags = AskToAccept();
        if (Current().held || !IsTurnedDown(flags)) return;
        form.Refresh(flags);
        throw Failure("the form was rejected");
    });
    if (!Current().held) Complete();
}

void Editor::Cancel() {
    RequireForm();
    Close();
    package_.Cancel();
}

void Editor::TouchUp(std::int16_t point) {
    RequireNoDialog();
    if (form_) {
        WorkOnForm([&](OpenForm&) { package_.AskForTouchUp(Current().subject, point); });
    } else {
        package_.AskForTouchUp(SubjectOf(document_.InstructionAtCursor(), call_mode::kNone), point);
    }
    if (standIn_.Display().OpenDialog() == nullptr) throw Failure("no point can be taught here");
}

void Editor::Answer(std::string_view answer) {
    auto& screen = standIn_.Display();
    if (screen.OpenDialog() == nullptr) throw Failure("no dialog is open");
    try {
        if (!screen.Answer(answer)) throw Failure(Concat("the dialog does not offer ", answer));
    } catch (const Failure&) {
        // After a breakdown nobody knows how far the package got, so its confirmation is worth nothing.
        const auto verdict = screen.TakeVerdict();
        Resume(verdict == standin::Verdict::Confirmed ? standin::Verdict::None : verdict);
        throw;
    }
    Resume(screen.TakeVerdict());
}

void Editor::Copy() {
    RequireIdle();
    auto subject = SubjectOf(document_.InstructionAtCursor(), call_mode::kCopy);
    package_.AskPermission(subject, subject.fileName);
    clipboard_ = Clipboard{std::move(subject.instruction), std::move(subject.fileName)};
}

void Editor::Paste() {
    RequireIdle();
    if (!clipboard_) throw Failure("nothing was copied");
    const auto& copied = *clipboard_;
    BeginNew(copied.instruction, call_mode::kPaste, document_.Place());
    AllOrAbandon([&] {
        package_.AskPermission(Current().subject, copied.fileName);
        const auto flags = AskToAccept();
        if (!Current().held && IsTurnedDown(flags)) throw Failure("the instruction was rejected");
    });
    if (!Current().held) Complete();
}

void Editor::Delete() {
    RequireIdle();
    const auto occurrence = document_.InstructionAtCursor();
    const auto subject = SubjectOf(occurrence, call_mode::kDelete);
    AllOrAbandon([&] {
        package_.AskPermission(subject, subject.fileName);
        if (IsTurnedDown(package_.Accept(subject))) throw Failure("the deletion was rejected");
    });
    package_.Cancel();
    document_.Remove(occurrence.span);
}

void Editor::ChangeBlock(std::int32_t from, std::int32_t to, const RefusalHandler& onRefusal) {
    RequireIdle();
    const auto& listing = document_.Current();
    if (!changes_ || !changes_->IsRecorded()) throw Failure("no changes are recorded");
    if (from > to) throw Failure("the block ends before it begins");
    std::vector<Replacement> changed;
    for (auto line = std::max(from, 1); line <= std::min(to, listing.LineCount()); ++line) {
        const auto fold = listing.FoldStartingAt(line);
        if (!fold) continue;
        try {
            auto text = ChangedFold(listing, *fold);
            if (text.empty()) continue;
            changed.push_back({*fold, std::move(text)});
            line = fold->end.line - 1;  // the folds inside it came back with it
        } catch (const Failure& failure) {
            onRefusal(failure.what());
            if (line > kHighestLine) break;  // once is enough
        }
    }
    document_.Replace(changed);
}

void Editor::Restart() {
    RequireIdle();
    package_.Start();
}

void Editor::Abandon() {
    Close();
    try {
        package_.Cancel();
    } catch (const Failure&) {
        // The edit is over all the same, and what ended it is the better reason to give.
    }
}

void Editor::RequireNoDialog() const {
    if (standIn_.Display().OpenDialog() != nullptr) throw Failure("a dialog is open");
}

void Editor::RequireNothingPending() const {
    if (pending_) throw Failure(form_ ? "a form is open" : "a dialog is open");
}

void Editor::RequireIdle() const {
    RequireNoDialog();
    RequireNothingPending();
}

OpenForm& Editor::RequireForm() {
    RequireNoDialog();
    if (!form_) throw Failure("no form is open");
    return *form_;
}

Editor::Pending& Editor::Current() {
    if (!pending_) throw Failure("no form is open");
    return *pending_;
}

Subject Editor::SubjectOf(const Occurrence& occurrence, std::int16_t callMode) const {
    return {occurrence.instruction, document_.FileName(), PackageLine(occurrence.span.begin.line), occurrence.editMode,
            callMode};
}

void Editor::BeginNew(Instruction instruction, std::int16_t callMode, Position place) {
    const auto line = PackageLine(place.line);
    const auto room = document_.MakeRoom(place);
    const auto editMode = document_.Current().EditModeOfNewLine(line);
    pending_ = Pending{{std::move(instruction), document_.FileName(), line, editMode, callMode}, room};
}

void Editor::ShowForm() {
    auto& subject = Current().subject;
    AllOrAbandon([&] { package_.AskPermission(subject, subject.fileName); });
    form_.emplace(package_, subject, description_);
    standIn_.Knobs().editInProgress = true;
    WorkOnForm([&](OpenForm& form) { form.Fetch(subject.instruction.params); });
}

std::int32_t Editor::AskToAccept() {
    auto& pending = Current();
    const auto flags = package_.Accept(pending.subject);
    pending.held = standIn_.Display().OpenDialog() != nullptr;
    return flags;
}

void Editor::Resume(standin::Verdict verdict) {
    const bool rejected = verdict == standin::Verdict::Rejected;
    if (!pending_ || (!rejected && standIn_.Display().OpenDialog() != nullptr)) return;
    const bool held = std::exchange(pending_->held, false);
    if (held && verdict == standin::Verdict::Confirmed) {
        Complete();
    } else if (rejected || !form_) {  // a paste has no form to go back to
        Close();
        package_.Cancel();
    }
}

void Editor::Complete() {
    AllOrAbandon([this] {
        auto text = FetchText();
        auto changes = form_ ? package_.GetChanges(text) : changes_;
        // The program changes last, when nothing can fail any more.
        package_.Cancel();
        document_.Write({Current().span, std::move(text)});
        changes_ = std::move(changes);
    });
    Close();
}

std::string Editor::FetchText() {
    auto& [subject, span, held] = Current();
    auto text = package_.GetText(subject);
    if (text.lineReference && subject.callMode != call_mode::kChange) {
        document_.TakeRoomBack();
        span = document_.MakeRoom(document_.Current().StartOf(*text.lineReference));
        text = package_.GetText(subject);
    }
    if (text.lines.empty()) throw Failure("the package wrote no text");
    return std::move(text.lines);
}

std::string Editor::ChangedFold(const Listing& listing, const Span& fold) {
    const auto line = PackageLine(fold.begin.line);
    std::string text;
    AllOrAbandon([&] { text = package_.ChangeFold(changes_, listing.Text(fold), line); });
    package_.Cancel();
    return text;
}

void Editor::Close() {
    form_.reset();
    pending_.reset();
    document_.TakeRoomBack();
    standIn_.Knobs().editInProgress = false;
}

}  // namespace deravidedoz::panel
