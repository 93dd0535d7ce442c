/*
 * Builds the parameter lists that motion forms attach to a point or a data set: frames, the
 * movement data of PTP, and those of path motions. For each list a group is filled with parameters
 * and handed to FileParamList, which wraps it in a list and files it under the name that the forms
 * refer to. Building the frame list also stores the highest tool and base number in the state.
 */
#include "catalog/motion_lists.h"

#include <memory>
#include <utility>

#include "catalog/approximation.h"
#include "model/helpers.h"
#include "model/services.h"
#include "program/frame_list.h"

namespace deravidedoz {
namespace {

constexpr Message kFewerFramesThanMax{"FieldIndexDifferentToMaxValue ", 31};

/// `kind` is "TOOL" or "BASE".
int ReadMaxFrameNo(CatalogState& state, std::string_view kind, int usual) {
    const auto text = state.Client->GetVar(Concat("MAX_", kind));
    // A variable that gives no text, or whose text is no number, leads to the usual maximum.
    const int max = text ? state.Tools->TextToInteger(*text).value_or(usual) : usual;
    if (GetVarArraySize(state, Concat(kind, "_DATA []"), "FRAME", -1) < max) {
        // Only a notice: with a maximum of 16 and 10 frames in the array it names TOOL_DATA[16],
        // and 16 is still returned.
        Notify(state, kFewerFramesThanMax, Concat(kind, "_DATA[", max, "]"));
    }
    return max;
}

CParam ListParam(CatalogState& state, CListField list, std::string_view shortcut, std::string_view key) {
    return CParam::ValueList(state, std::move(list), {.shortcut = shortcut, .key = key});
}

CParam FrameNumber(CatalogState& state, std::string_view kind) {
    CListField frames(state);
    // The fill receives no kind of its own, so the list's key has to say TOOL or BASE beforehand.
    frames.KEY = kind;
    FillFrameNameList(state, frames, /*refresh=*/false);
    return ListParam(state, std::move(frames), kind, kind);
}

CParam Percentage(CatalogState& state, std::string_view shortcut, std::string_view key,
                  PRM_DEF access = PRM_DEF::Shown) {
    return CParam::ValueNumber(state,
                               {.min = 1, .max = 100, .step = 1, .shortcut = shortcut, .access = access, .key = key});
}

void AddExternalTcp(CatalogState& state, CGroup& group) {
    CListField modes(state);
    // The value is the frame mode, while the operator sees whether the TCP is external: #TCP shows
    // as True.
    modes.AddItem("#TCP", "True");
    modes.AddItem("#BASE", "False");
    WriteSetting(state, "IPO_FRAME", "Shortcut", "extTCP");
    group.AddParamFull(ListParam(state, std::move(modes), "extTCP", "IPO_FRAME"),
                       {.name = "ExternalTCP", .var = "IPO_FRAME"});
}

void AddCollisionDetection(CatalogState& state, CGroup& group) {
    CListField states(state);
    states.AddItem("FALSE", "False");
    states.AddItem("TRUE", "True");
    // Frame data from before there was collision detection lack the member, and were never monitored.
    group.AddParamFull(ListParam(state, std::move(states), "CD", "TQ_STATE"),
                       {.name = "CollisionDetection", .var = "TQ_STATE", .absent = "FALSE"});
}

// Maximum and unit travel together in the limit: LDAT passes 300 mm, PDAT takes whatever
// GetApproxMax gives.
void AddApproxDistance(CatalogState& state, CGroup& group, std::string_view key, const ApproxLimit& limit) {
    group.AddParamFull(
        CParam::ValueNumber(state, {.min = 0, .max = limit.max, .step = 1, .shortcut = "DIS", .key = key}),
        {.name = "ApproximationDistance", .unit = limit.unit, .var = "APO_DIST", .slider = true});
}

void AddOrientationTypes(CatalogState& state, CGroup& group) {
    // The texts are looked up while the list is built; the values with # do not depend on the
    // language.
    const auto text = [&](std::string_view key) { return ReadLanguageText(state, kPackageModule, key); };
    CListField types(state);
    types.Add({.Value = "#VAR", .Disp = text("Standard")});
    types.Add({.Value = "#JOINT", .Disp = text("WristPTP"), .KEY = "WRIST_PTP"});
    types.Add({.Value = "#IGNORE", .Disp = text("IgnoreOrientation"), .KEY = "IGNORE"});
    types.Add({.Value = "#CONSTANT", .Disp = text("ConstantOrientation")});
    group.AddParamFull(ListParam(state, std::move(types), "ORI", "ORI_TYP"),
                       {.name = "OrientationType", .var = "ORI_TYP"});

    CListField circleTypes(state);
    circleTypes.AddItem("#BASE", text("BaseOriented"));
    circleTypes.AddItem("#PATH", text("PathOriented"));
    group.AddParamFull(ListParam(state, std::move(circleTypes), "CIR", "CIRC_TYP"),
                       {.name = "CircOrientationType", .var = "CIRC_TYP"});
}

void InitParamListFrames(CatalogState& state) {
    CGroup frames(state);
    // The maximum is stored before FrameNumber passes the state on to the fill. Keep this order
    // for both tool and base.
    state.MaxToolNo = ReadMaxFrameNo(state, "TOOL", 16);
    frames.AddParamFull(FrameNumber(state, "TOOL"), {.name = "Tool", .var = "TOOL_NO"});
    state.MaxBaseNo = ReadMaxFrameNo(state, "BASE", 32);
    frames.AddParamFull(FrameNumber(state, "BASE"), {.name = "Base", .var = "BASE_NO"});
    AddExternalTcp(state, frames);
    AddCollisionDetection(state, frames);
    FileParamList(state, "FDAT", std::move(frames),
                  {.title = "Frames", .structType = "FDAT", .prefix = "F", .def = 1, .key = "FRAMES"}, 2);

    // A spline segment moves in the frames of its block.
    CGroup segment(state);
    AddCollisionDetection(state, segment);
    // Same structure and prefix as FDAT, so a segment's frame data are of the same kind, with
    // collision detection as the one parameter offered.
    FileParamList(state, "FSPL", std::move(segment),
                  {.title = "Frames", .structType = "FDAT", .prefix = "F", .def = 1, .key = "FSPL"}, 1);
}

void InitParamListPdat(CatalogState& state) {
    CGroup group(state);
    // Hidden, since the motion form has a velocity field under the same key.
    group.AddParamFull(Percentage(state, "VEL", "PTP_VEL", PRM_DEF::Hidden),
                       {.name = "Velocity", .unit = "%", .var = "VEL", .slider = true});
    group.AddParamFull(Percentage(state, "ACC", ""),
                       {.name = "Acceleration", .unit = "%", .var = "ACC", .slider = true});
    AddApproxDistance(state, group, "APO_DIS", GetApproxMax(state));
    FileParamList(state, "PDAT", std::move(group),
                  {.title = "Movement", .structType = "PDAT", .prefix = "P", .def = 1, .key = "MOVEMENT"}, 2);
}

void InitParamListLdat(CatalogState& state) {
    CGroup group(state);
    // The lower limit lies above zero, so a path motion cannot be given a standstill as its
    // velocity. Hidden like the velocity of PDAT, because the motion form has its own CP_VEL.
    group.AddParamFull(
        CParam::ValueFloat(
            state,
            {.min = 0.001, .max = 2.0, .step = 0.01, .shortcut = "VEL", .access = PRM_DEF::Hidden, .key = "CP_VEL"}),
        {.name = "Velocity", .unit = "m/s", .var = "VEL", .slider = true});
    group.AddParamFull(Percentage(state, "ACC", "ACC"),
                       {.name = "Acceleration", .unit = "%", .var = "ACC", .slider = true});
    group.AddParamFull(Percentage(state, "RATIO", "JERK_FAC"),
                       {.name = "Jerk", .unit = "%", .var = "JERK_FAC", .slider = true});
    AddApproxDistance(state, group, "APO_CPDIS", {300, "mm"});
    // Starts hidden while the distance is shown; the two fill separate variables, APO_FAC and
    // APO_DIST.
    group.AddParamFull(Percentage(state, "FAC", "APO_FAC", PRM_DEF::Hidden),
                       {.name = "ApproximationFactor", .unit = "%", .var = "APO_FAC", .slider = true});
    AddOrientationTypes(state, group);
    FileParamList(state, "LDAT", std::move(group),
                  {.title = "Movement", .structType = "LDAT", .prefix = "L", .def = 1, .key = "MOVEMENT"}, 2);
}

}  // namespace

void InitParamLists(CatalogState& state) {
    InitParamListFrames(state);
    InitParamListPdat(state);
    InitParamListLdat(state);
}

void FileParamList(ModelState& state, std::string_view name, CGroup group, const GroupOptions& options,
                   int defaultGroup) {
    // Set before the group is moved into the list, so that the group in the list carries the name
    // it is filed under.
    group.PARAMLIST = name;
    auto list = std::make_shared<CParamList>(state);
    list->AddGroupFull(std::move(group), options);
    list->Def = defaultGroup;
    state.ParamListCatalog.Add(std::move(list), name);
}

}  // namespace deravidedoz
