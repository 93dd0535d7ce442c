/*
 * Answers questions about files, variables and the right to touch up from the state of one shared
 * machine. Each method goes through `Call()` and hands the question on to the files, the
 * controller or the conditions, so nothing is kept here between calls. The controller knows a
 * variable by its type and its `VarState`, and the methods turn these two into the texts and flags
 * of the interface.
 */
#include <algorithm>

#include "standin/services.h"

namespace deravidedoz::standin {
namespace {

constexpr std::string_view kOpenProgram;

class Files final : public Service<HostFiles> {
public:
    using Service::Service;

    /// The package sees the cell as the root, wherever its folder is.
    std::string GetBaseDirectory() override {
        // Nothing of the machine is needed for the answer; the call is made for its effect alone.
        Call();
        return "/";
    }

    std::optional<std::int64_t> GetFileDate(std::string_view path) override { return Call().files.Date(path); }
    std::unique_ptr<HostXmlDocument> LoadXmlDocument(std::string_view path) override {
        return MakeXmlDocument(Call(), path);
    }

    // A variable `SPEED` of type `REAL` gives "REAL SPEED", and one without a type an empty text.
    std::string GetVarInfo(HostClient& /*client*/, std::string_view name) override {
        const auto type = Call().controller.TypeOf(kOpenProgram, name);
        return type ? Concat(*type, ' ', name) : "";
    }

    bool LookupDecl(HostClient& /*client*/, std::string_view name) override {
        return Call().controller.StateOf(kOpenProgram, name) != VarState::Undeclared;
    }

    // Stricter than `LookupDecl`: a declared variable counts only if its state is `InDataList`.
    bool FindModuleVar(HostClient& /*client*/, std::string_view dataPath, std::string_view name) override {
        return Call().controller.StateOf(dataPath, name) == VarState::InDataList;
    }

    std::string GetVarType(HostClient& /*client*/, std::string_view fileName, std::string_view name) override {
        return "#TYP_" + Call().controller.TypeOf(fileName, name).value_or("UNKNOWN");
    }

    std::string GetVarState(HostClient& /*client*/, std::string_view fileName, std::string_view name) override {
        return Call().controller.StateOf(fileName, name) == VarState::Undeclared ? "#UNKNOWN" : "#INITIALIZED";
    }

    bool IsRuntimeValue(HostClient& /*client*/, std::string_view name) override {
        return std::ranges::any_of(Call().conditions.runtimeValues,
                                   [name](const std::string& computed) { return EqualsIgnoreCase(computed, name); });
    }

    bool QueryUnrestricted() override { return Call().conditions.touchUpUnrestricted; }
};

}  // namespace

std::unique_ptr<HostFiles> MakeFiles(Machine& machine) {
    return std::make_unique<Files>(machine);
}

}  // namespace deravidedoz::standin
