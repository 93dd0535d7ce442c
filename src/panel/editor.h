#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "panel/document.h"
#include "panel/open_form.h"
#include "panel/package_link.h"
#include "standin/stand_in.h"

namespace deravidedoz::panel {

/// The program editor: turns what the operator does into calls on the package, and its answers into program text.
///
/// An action that is refused throws `Failure` with the reason, and leaves the program as it was.
class Editor {
public:
    /// For a line number: the last line.
    static constexpr std::int32_t kEnd = std::numeric_limits<std::int32_t>::max();
    using RefusalHandler = std::function<void(std::string_view reason)>;

    /// Starts the package.
    Editor(standin::StandIn& standIn, PackageFactory factory);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    std::int32_t Cursor() const { return document_.Cursor(); }
    /// Null when no form is open.
    const OpenForm* Form() const { return form_ ? &*form_ : nullptr; }
    /// The last description of a form or a list, or the text of a handover.
    const std::string& Description() const { return description_; }
    std::string SoftKeyBar();

    void Open(std::string_view fileName);
    void Goto(std::int32_t line);
    void Find(std::string_view text);

    // These leave a form open, unless the package hands it over to another.
    void Insert(std::string_view command, std::string_view variant);
    void Edit();
    void WorkOnForm(const std::function<void(OpenForm&)>& action);

    void Accept();
    void Cancel();
    void TouchUp(std::int16_t point);
    void Answer(std::string_view answer);

    void Copy();
    void Paste();
    void Delete();
    /// A fold that cannot be changed is reported and left alone; the others are changed all the same.
    void ChangeBlock(std::int32_t from, std::int32_t to, const RefusalHandler& onRefusal);

    void Restart();
    /// Gives up whatever is under way, even behind a dialog. Never fails.
    void Abandon();

private:
    /// An instruction on its way into the program, by a form or by a paste.
    struct Pending {
        Subject subject;
        Span span;          ///< the lines that its text will replace
        bool held = false;  ///< its acceptance waits for the answer to a dialog
    };
    struct Clipboard {
        Instruction instruction;
        std::string fileName;
    };

    void RequireNoDialog() const;
    void RequireNothingPending() const;
    void RequireIdle() const;
    OpenForm& RequireForm();
    Pending& Current();

    Subject SubjectOf(const Occurrence& occurrence, std::int16_t callMode) const;
    void BeginNew(Instruction instruction, std::int16_t callMode, Position place);
    void ShowForm();
    std::int32_t AskToAccept();
    void Resume(standin::Verdict verdict);
    void Complete();
    std::string FetchText();
    std::string ChangedFold(const Listing& listing, const Span& fold);
    void Close();

    template <typename Steps>
    void AllOrAbandon(Steps steps);

    standin::StandIn& standIn_;
    PackageLink package_;
    Document document_;
    std::optional<Pending> pending_;
    std::optional<OpenForm> form_;
    std::optional<Clipboard> clipboard_;
    std::shared_ptr<BlockChange> changes_;
    std::string description_;
};

}  // namespace deravidedoz::panel
