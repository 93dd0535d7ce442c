#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "program/point_dialog.h"

namespace deravidedoz {

enum class PointKind : std::int16_t {
    Point = 0,        ///< of a form with one point
    HelpPoint = 1,    ///< the first of two
    TargetPoint = 2,  ///< the second of two
};

/// The key of the form field that names such a point.
std::string_view FieldOf(PointKind kind);

struct PointQuestion {
    std::string key;
    std::string modulePath;
    std::string pointName;  ///< without its "X"
    FrameTriple frames;
    PointKind kind = PointKind::Point;
};

/// What the two questions about a renamed point have in common.
class DERAVIDEDOZ_EXPORT RenamedPointDialog : public PointDialog {
public:
    void Init(PointQuestion question) { question_ = std::move(question); }

protected:
    using PointDialog::PointDialog;

    bool TouchUp();
    /// The message key for an outcome such as "Copied".
    std::string KeyFor(std::string_view outcome) const;
    void Post(std::string key);
    void LogTouchUp();
    /// Lets the acceptance go on as far as it may, or gives it up when the point is not what the operator asked for.
    void Settle(bool pointReady);

    PointQuestion question_;

private:
    HostDialogCommand Command() const override;
    bool IsKelvra() const;
    std::string_view KeyPrefix() const;
};

/// The new name is that of no point: does it take over the old point's position (Yes), or the robot's (No)?
class DERAVIDEDOZ_EXPORT CPointCopy final : public RenamedPointDialog {
public:
    explicit CPointCopy(ProgramState& state) : RenamedPointDialog(state) {}

    /// Copies or teaches the point and tells the operator. Answers whether the point now exists.
    bool FireCopyMsg(PointDlgAnswer answer);

private:
    void OnAnswer(PointDlgAnswer answer) override;
    bool CopyPreviousPoint();
};

/// The new name is that of another point: is it taught again (Yes), or used as it is (No)?
class DERAVIDEDOZ_EXPORT CPointExist final : public RenamedPointDialog {
public:
    explicit CPointExist(ProgramState& state) : RenamedPointDialog(state) {}

    /// Teaches the point and tells the operator. Answers whether that worked.
    bool FireTouchUpMsg();

private:
    void OnAnswer(PointDlgAnswer answer) override;
};

/// A warning, which Ok acknowledges.
class CPointMessage final : public PointDialog {
public:
    explicit CPointMessage(ProgramState& state) : PointDialog(state) {}

    /// Ok writes the text, if any, to the change log.
    void Init(std::string_view key, std::string_view logText = {});

private:
    HostDialogCommand Command() const override;
    void OnAnswer(PointDlgAnswer answer) override;

    std::string key_;
    std::string logText_;
};

/// Takes a point's name for the one that the host was shown, so that the next acceptance does not ask about it
/// again. The parameter lists stay as they are.
void TakePointAsShown(ProgramState& state, PointKind kind, std::string_view pointName);

}  // namespace deravidedoz
