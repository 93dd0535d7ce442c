/*
 * Answers the package's calls from the state of one `Machine`. Variables and declarations go to
 * its controller, verdicts on a pending question to its screen, and the remaining answers come
 * from its conditions and open document. The methods reach the machine through `Call()`, even
 * those with nothing else to do.
 */
#include "standin/paths.h"
#include "standin/services.h"

namespace deravidedoz::standin {
namespace {

class Client final : public Service<HostClient> {
public:
    using Service::Service;

    bool SetVar(std::string_view path, std::string_view value) override { return Call().controller.Put(path, value); }
    std::optional<std::string> GetVar(std::string_view path) override { return Call().controller.Get(path); }
    bool TouchUpPoint(std::string_view path, const FrameTriple& frames) override {
        // Goes through the machine rather than straight to the controller, as the touch-up dialogs
        // do, so both ways of teaching share one path.
        return Call().TouchUp(path, frames);
    }

    VarState VarExists(std::string_view path) override {
        const auto [program, name] = SplitVariablePath(path);
        return Call().controller.StateOf(program, name);
    }

    bool DeclareVar(std::string_view program, std::int16_t mode, std::string_view declaration) override {
        Controller& controller = Call().controller;
        // Another mode ends the test before the controller is asked, so nothing is declared.
        return mode == kDeclareInDataList && controller.Declare(program, declaration);
    }

    void ConfirmPending(std::string_view /*application*/) override { Call().screen.Decide(Verdict::Confirmed); }
    void RejectPending(std::string_view /*application*/) override { Call().screen.Decide(Verdict::Rejected); }
    void DialogOpened(bool /*opened*/) override { Call(); }
    void DialogReleased(std::int16_t /*dialogKind*/) override { Call(); }

    bool QueryEditChanged() override { return Call().conditions.editInProgress; }

    std::shared_ptr<const std::string> GetModuleText() override {
        const Machine& machine = Call();
        const auto* document = machine.programs.OpenDocument();
        return document != nullptr && machine.conditions.hasModuleText ? document->text : nullptr;
    }
};

}  // namespace

std::shared_ptr<HostClient> MakeClient(Machine& machine) {
    return std::make_shared<Client>(machine);
}

}  // namespace deravidedoz::standin
