/*
 * Reads, writes, declares and teaches variables, both those of programs and the global ones. A
 * path is split into a program and a name, and the name is resolved in a scope that joins the
 * program's data list with the globals. Scopes point into the lists, so they are built afresh for
 * a call and not kept. Teaching works out the robot's position from the flange that `Jog` stores
 * and from the frames of the point.
 */
#include "standin/controller.h"

#include <utility>

#include "standin/default_cell.h"
#include "standin/expression.h"
#include "standin/paths.h"
#include "standin/scanner.h"

namespace deravidedoz::standin {
namespace {

using Kind = Value::Kind;

constexpr std::string_view kFlange = "$FLANGE";
constexpr std::string_view kAxes = "$AXIS_ACT";
// A frame holds neither status and turn nor external axes, so a taught position gets these fixed
// ones.
constexpr std::string_view kStatusTurnAndExternalAxes = "S 1,T 2,E1 0,E2 0,E3 0,E4 0,E5 0,E6 0";

std::optional<Value> CartesianPosition(const Scope& scope, const FrameTriple& frames) {
    const auto base = EvaluateFrame(scope, frames.base);
    const auto flange = EvaluateFrame(scope, kFlange);
    const auto tool = EvaluateFrame(scope, frames.tool);
    if (!base || !flange || !tool) return std::nullopt;
    // The tool's place seen from the base. With unrotated frames, base X 100, flange X 500 and
    // tool X 50 give -100 + 500 + 50 = 450; under "#TCP" the base is seen from the tool instead,
    // and X is -450.
    const Frame toolInBase = Compose(Compose(Invert(*base), *flange), *tool);
    auto position = FrameValue(Rounded(EqualsIgnoreCase(frames.ipoMode, "#TCP") ? Invert(toolInBase) : toolInBase));
    auto rest = ParseStructure(kStatusTurnAndExternalAxes);
    if (!position || !rest) return std::nullopt;
    position->text = "E6POS";
    Overlay(*position, std::move(*rest));
    return position;
}

std::string TypeShownBy(const Value& value) {
    switch (value.kind) {
    case Kind::Bool:
        return "BOOL";
    case Kind::Number:
        return IsOfType(value, "INT") ? "INT" : "REAL";
    case Kind::Enum:
        return "ENUM";
    case Kind::Text:
        return "CHAR";
    case Kind::Structure:
        if (IsAxisType(value.text)) return "E6AXIS";
        return IsCartesianType(value.text) ? "E6POS" : "STRUC";
    case Kind::Array:
        // An array is named after its first element, so it must have one.
        return TypeShownBy(value.elements.front());
    case Kind::Unset:
        break;
    }
    return "UNKNOWN";
}

}  // namespace

Controller::Controller(Programs& programs) : Globals(DefaultVariables(), "the default cell"), programs_(programs) {}

Scope Controller::ScopeOf(std::string_view program) {
    // The global list and a program without a data list both get the globals alone.
    Programs::Data* data = IsGlobalList(program) ? nullptr : programs_.FindData(program);
    if (data == nullptr) return {.globals = &Globals};
    return {&data->list, data->path, &Globals};
}

std::optional<std::string> Controller::Get(std::string_view path) {
    const auto [program, expression] = SplitVariablePath(path);
    return Evaluate(ScopeOf(program), expression);
}

bool Controller::Put(std::string_view path, std::string_view value) {
    const auto [program, name] = SplitVariablePath(path);
    const Scope scope = ScopeOf(program);
    const auto reference = ParseReference(scope, name);
    return reference && scope.Write(*reference, value);
}

bool Controller::Declare(std::string_view program, std::string_view declaration) {
    auto variable = ParseDeclaration(declaration);
    return variable && Declare(program, std::move(*variable));
}

bool Controller::Declare(std::string_view program, Variable variable) {
    if (IsGlobalList(program)) return Globals.Add(std::move(variable));
    Programs::Data* data = programs_.FindOrAddData(program);
    return data != nullptr && data->list.Add(std::move(variable));
}

VarState Controller::StateOf(std::string_view program, std::string_view name) {
    const Scope scope = ScopeOf(program);
    const auto reference = ParseReference(scope, name);
    // A declared variable still counts as undeclared when the member or element asked for is not
    // there.
    if (!reference || scope.Read(*reference) == nullptr) return VarState::Undeclared;
    return scope.IsLocal(reference->name) ? VarState::InDataList : VarState::Global;
}

std::optional<std::string> Controller::TypeOf(std::string_view program, std::string_view name) {
    const Scope scope = ScopeOf(program);
    const auto reference = ParseReference(scope, name);
    const Value* value = reference ? scope.Read(*reference) : nullptr;
    if (value == nullptr) return std::nullopt;
    // The value of a whole-numbered REAL looks like an INT's.
    return scope.Find(reference->name)->type == "REAL" ? "REAL" : TypeShownBy(*value);
}

void Controller::Jog(const Frame& flange) {
    if (auto value = FrameValue(flange)) {
        Globals.AddOrReplace({.type = "FRAME", .name = std::string(kFlange), .value = std::move(*value)});
    }
}

bool Controller::Teach(std::string_view path, const FrameTriple& frames) {
    const auto [program, name] = SplitVariablePath(path);
    // The name is used below as a whole reference without steps, so it must be a plain name.
    if (!IsValidName(name)) return false;
    const Scope scope = ScopeOf(program);
    const Variable* point = scope.Find(name);
    if (point != nullptr && IsAxisType(point->type)) {
        // An axis point takes the current axes as they are; the frames play no part.
        const Value* axes = scope.Read({kAxes});
        return axes != nullptr && scope.Write({name}, *axes);
    }
    auto position = CartesianPosition(scope, frames);
    if (!position) return false;
    if (point != nullptr)
        return (IsCartesianType(point->type) || point->type == "FRAME") && scope.Write({name}, std::move(*position));
    // A new point goes to the data list of the program, or to the globals when the path names the
    // global list.
    return Declare(program, {.type = "E6POS", .name = std::string(name), .value = std::move(*position)});
}

}  // namespace deravidedoz::standin
