#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace deravidedoz {

/// The frames that a point is taught in, as expressions of the robot language.
struct FrameTriple {
    std::string tool = "$NULLFRAME";
    std::string base = "$WORLD";
    std::string ipoMode = "#BASE";

    bool operator==(const FrameTriple&) const = default;
};

/// Where the controller finds a declaration of the variable.
enum class VarState : std::int16_t {
    Undeclared = 0,
    Global = 1,
    InDataList = 2,  ///< declared in the data list of the program that the path names
};

/// Robot variables, data lists and the host action that waits for a dialog. Implemented by the host.
///
/// A path is a name with an optional element or member, alone or behind a program's file name, module path or data
/// path and "/". What the controller refuses is answered with false or nothing.
class IHostClient {
public:
    /// The only mode of `DeclareVar` that the package uses.
    static constexpr std::int16_t kDeclareInDataList = 2;
    /// What a point dialog passes to `DialogReleased`.
    static constexpr std::int16_t kPointDialog = 8;

    virtual ~IHostClient() = default;

    virtual bool SetVar(std::string_view path, std::string_view value) = 0;
    /// Reads a variable, or has the controller evaluate an expression.
    virtual std::optional<std::string> GetVar(std::string_view path) = 0;
    /// Stores the robot's position in the point, which is declared if need be.
    virtual bool TouchUpPoint(std::string_view path, const FrameTriple& frames) = 0;
    virtual VarState VarExists(std::string_view path) = 0;
    /// Adds a line "DECL TYPE NAME=VALUE" to the data list of a program, named by its file or its module path.
    virtual bool DeclareVar(std::string_view program, std::int16_t mode, std::string_view declaration) = 0;

    /// The action that waits for a dialog goes on.
    virtual void ConfirmPending(std::string_view application) = 0;
    /// The action that waits for a dialog is given up, and the open form with it.
    virtual void RejectPending(std::string_view application) = 0;
    virtual void DialogOpened(bool opened) = 0;
    virtual void DialogReleased(std::int16_t dialogKind) = 0;
};

/// The host's editor, as far as the package asks about it.
class IPkgBrokerHandler {
public:
    virtual ~IPkgBrokerHandler() = default;
    /// Whether the host has an edit in progress.
    virtual bool QueryEditChanged() = 0;
};

/// The program that the operator is editing.
class IHostEditedModule {
public:
    virtual ~IHostEditedModule() = default;
    /// The text of the edited program, or null. It never changes: an edit makes a new text.
    virtual std::shared_ptr<const std::string> GetModuleText() = 0;
};

/// The package's one channel to the controller and the editor. The host hands it over at start-up, and both share it.
class HostClient : public IHostClient, public IPkgBrokerHandler, public IHostEditedModule {};

}  // namespace deravidedoz
