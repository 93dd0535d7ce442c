#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/dialog.h"
#include "host/point_dialogs.h"
#include "model/services.h"
#include "program/program_state.h"
#include "text/export.h"

namespace deravidedoz {

/// Where the records about points are filed.
inline constexpr LogOrigin kPointLog{.source = kLogSource, .module = kPackageModule, .category = kPackageModule};

/// The package's dialogs and the host's do not agree on what `Fire` answers.
enum class ShownWhen : std::uint8_t { FireIsTrue, FireIsFalse };

/// Fires the dialog, which is `OpenHostDialog` afterwards if it is shown. Answers whether it is.
bool OpenDialog(ProgramState& state, const std::shared_ptr<ICDialog>& dialog, ShownWhen shownWhen);

/// The position of the soft key that was pressed.
enum class PointDlgAnswer : std::int16_t { Cancel = 0, Yes = 5, No = 6, Ok = 6 };

/// A question that holds an acceptance back until it is answered. To be created with `std::make_shared`: the host's
/// answer reaches only a dialog that still exists, and keeps it alive while it is handled.
class DERAVIDEDOZ_EXPORT PointDialog : public ICDialog, public std::enable_shared_from_this<PointDialog> {
public:
    PointDialog(const PointDialog&) = delete;
    PointDialog& operator=(const PointDialog&) = delete;
    ~PointDialog() override;

    bool Fire(std::string_view title, HostClient& client) final;

    /// Called when the answer has been handled, even if that failed.
    std::function<void()> AnswerEvent;

protected:
    explicit PointDialog(ProgramState& state) : state_(state) {}

    enum class Softkeys : std::uint8_t { CancelYesNo, CancelOk };
    static HostDialogCommand Question(std::string_view key, Softkeys softkeys);

    /// All but module and owner.
    virtual HostDialogCommand Command() const = 0;
    virtual void OnAnswer(PointDlgAnswer answer) = 0;

    void Confirm() { client_->ConfirmPending(application_); }
    void Reject() { client_->RejectPending(application_); }

    ProgramState& state_;
    std::string application_;
    Checked<HostClient> client_;  ///< set by `Fire`

private:
    void HandleAnswer();
    void RaiseAnswerEvent() const;

    Checked<HostDialogAnswer> answer_;
};

}  // namespace deravidedoz
