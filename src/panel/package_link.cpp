#include "panel/package_link.h"

#include <utility>

#include "standin/lines.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz::panel {

void PackageLink::Start() {
    started_ = false;
    if (!package_) package_.reset(factory_(&standIn_));
    if (!package_) throw Failure("the package cannot be created");
    package_->IXVP_InitMorvel(standIn_.Client(), nullptr);
    started_ = true;
}

void PackageLink::AskPermission(const Subject& subject, std::string_view sourceFileName) {
    const auto& [command, variant, revision, params] = subject.instruction;
    auto flags = callback::kNone;
    const bool allowed = Started().IXVP_IsAllowed(flags, params, sourceFileName, subject.fileName, subject.line,
                                                  subject.editMode, command, variant, revision, subject.callMode);
    CheckOutcome();
    if (!allowed) throw Failure("not allowed at this line");
}

std::string PackageLink::GetForm(Subject& subject, std::string_view params) {
    auto& instruction = subject.instruction;
    std::string description;
    auto flags = callback::kNone;
    Started().IXVP_GetInlineForm(description, flags, params, subject.fileName, subject.line, subject.editMode,
                                 instruction.command, instruction.variant, instruction.revision);
    CheckOutcome();
    return description;
}

std::int32_t PackageLink::Focus(std::int16_t field) {
    auto flags = callback::kNone;
    Started().IXVP_InlineFormGotFocus(flags, field);
    CheckOutcome();
    return flags;
}

std::int32_t PackageLink::ChangeField(Subject& subject, std::int16_t field, std::string_view value) {
    auto& instruction = subject.instruction;
    auto flags = callback::kNone;
    Started().IXVP_ChangedInlineForm(flags, Concat("%P ", field, ':', value), subject.fileName, subject.line,
                                     instruction.command, instruction.variant, instruction.revision);
    CheckOutcome();
    return flags;
}

ParamListText PackageLink::GetParamList() {
    ParamListText list;
    Started().IXVP_GetParamList(list.description, list.handle);
    CheckOutcome();
    return list;
}

std::int32_t PackageLink::ChangeParam(std::string_view handle, std::int16_t param, std::string_view value) {
    auto flags = callback::kNone;
    Started().IXVP_ChangedParamList(flags, Concat("%P 1:", param, ':', value), handle);
    CheckOutcome();
    return flags;
}

std::int32_t PackageLink::PressKey(std::int16_t procedure, std::string_view word) {
    auto flags = callback::kNone;
    Started().IXVP_ModulProc(flags, procedure, word);
    CheckOutcome();
    return flags;
}

std::string PackageLink::GetSoftKeyBar(const Subject& subject) {
    std::string name;
    Started().IXVP_GetSKB(name, subject.editMode);
    CheckOutcome();
    return name;
}

void PackageLink::AskForTouchUp(const Subject& subject, std::int16_t point) {
    const auto& [command, variant, revision, params] = subject.instruction;
    std::string pointName;
    FrameTriple frames;
    Started().IXVP_GetPointName(pointName, params, point, subject.fileName, subject.line, command, variant, revision,
                                frames.tool, frames.base, frames.ipoMode);
    CheckOutcome();
}

std::int32_t PackageLink::Accept(const Subject& subject) {
    const auto& [command, variant, revision, params] = subject.instruction;
    auto flags = callback::kNone;
    Started().IXVP_Accept(flags, params, subject.fileName, subject.line, command, variant, revision, subject.callMode);
    CheckOutcome();
    return flags;
}

ProgramText PackageLink::GetText(const Subject& subject) {
    std::string text;
    std::string fileName = subject.fileName;
    std::string search;
    auto flags = callback::kNone;
    Started().IXVP_GetYELNCode(text, fileName, search, flags, subject.callMode);
    CheckOutcome();
    if ((flags & callback::kLineReference) == 0) return {standin::WithLineFeeds(std::move(text))};
    return {"", ParseInteger(std::string_view(search).substr(search.rfind(':') + 1))};
}

std::shared_ptr<BlockChange> PackageLink::GetChanges(std::string_view fold) {
    std::shared_ptr<BlockChange> changes;
    Started().IBlockChangeHelper2_GetChanges(fold, changes);
    return changes;
}

std::string PackageLink::ChangeFold(const std::shared_ptr<BlockChange>& changes, std::string_view fold,
                                    std::int16_t line) {
    std::string text(fold);
    Started().IBlockChangeHelper2_ChangeMOXBlock(changes, text, Concat("Line:", line, ';'));
    CheckOutcome();
    return standin::WithLineFeeds(std::move(text));
}

void PackageLink::Cancel() {
    if (started_) package_->IXVP_CancelInlineForm();
}

Package& PackageLink::Started() {
    if (!started_) Start();
    // A verdict that an earlier call left behind when it broke down is not about this one.
    standIn_.Display().TakeVerdict();
    return *package_;
}

void PackageLink::CheckOutcome() {
    auto& screen = standIn_.Display();
    const auto status = package_->IXVP_LastError();
    const bool failed = Status{status} != Status::Ok && screen.OpenDialog() == nullptr;
    if (screen.TakeVerdict() == standin::Verdict::Rejected) {
        throw Rejection(failed ? Concat("status ", status) : "the package has cancelled the form");
    }
    if (failed) throw Failure(Concat("status ", status));
}

}  // namespace deravidedoz::panel
