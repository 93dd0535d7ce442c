#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/package.h"
#include "panel/listing.h"
#include "standin/stand_in.h"

namespace deravidedoz::panel {

/// What a call is about: an instruction, where it stands or is to go, and what the operator does with it.
struct Subject {
    Instruction instruction;
    std::string fileName;
    std::int16_t line = 0;
    std::int16_t editMode = 0;
    std::int16_t callMode = call_mode::kNone;
};

struct ParamListText {
    std::string description;
    std::string handle;
};

struct ProgramText {
    std::string lines;  ///< each ending with LF
    /// The line where the instruction belongs instead; there is no text then.
    std::optional<std::int32_t> lineReference;
};

/// The package has given the edit up, by `RejectPending`.
class Rejection : public Failure {
public:
    using Failure::Failure;
};

/// The calls into the package, with results as values. One that ends with a status, and no dialog to explain it,
/// throws `Failure`. The integers that are answered are callback flags.
class PackageLink {
public:
    PackageLink(standin::StandIn& standIn, PackageFactory factory) : standIn_(standIn), factory_(factory) {}

    /// When this fails, the next call tries again.
    void Start();

    /// Fails unless the package allows it.
    void AskPermission(const Subject& subject, std::string_view sourceFileName);
    std::string GetForm(Subject& subject, std::string_view params);
    std::int32_t Focus(std::int16_t field);
    std::int32_t ChangeField(Subject& subject, std::int16_t field, std::string_view value);
    ParamListText GetParamList();
    std::int32_t ChangeParam(std::string_view handle, std::int16_t param, std::string_view value);
    std::int32_t PressKey(std::int16_t procedure, std::string_view word);
    std::string GetSoftKeyBar(const Subject& subject);
    void AskForTouchUp(const Subject& subject, std::int16_t point);
    std::int32_t Accept(const Subject& subject);
    ProgramText GetText(const Subject& subject);
    std::shared_ptr<BlockChange> GetChanges(std::string_view fold);
    /// The new lines of the fold, each ending with LF; none when it is to be left alone.
    std::string ChangeFold(const std::shared_ptr<BlockChange>& changes, std::string_view fold, std::int16_t line);
    void Cancel();

private:
    Package& Started();
    void CheckOutcome();

    standin::StandIn& standIn_;
    PackageFactory factory_;
    std::unique_ptr<Package> package_;
    bool started_ = false;
};

}  // namespace deravidedoz::panel
