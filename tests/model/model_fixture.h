/*
 * Gives the model tests a host with an open program, an empty form and ready-made parameter lists.
 * The builders put groups together from the shared state and file the lists in its catalogue, so a
 * test and the model code work on the same objects.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "model/inline_form.h"
#include "model/param_list.h"
#include "model/services.h"
#include "support/hosted.h"

namespace deravidedoz {

/// An open program and an empty form.
struct ModelTest : testing::Test, Hosted<> {
    static constexpr std::string_view kProgram = "/R1/MAIN.SRC";

    ModelTest() { host.Open(kProgram); }

    CListField ListOf(std::initializer_list<std::string_view> values) {
        CListField list(state);
        for (const auto value : values) list.AddItem(value);
        return list;
    }

    /// Whole numbers, each under the name of its component.
    CGroup GroupOf(std::initializer_list<std::string_view> components) {
        CGroup group(state);
        for (const auto var : components) {
            // The component serves as settings key, name and variable at once.
            group.AddParamFull(CParam::ValueNumber(state, {.key = var}), {.name = var, .var = var});
        }
        return group;
    }

    // The list is filed before it is filled, and the reference returned is to the filed list. The
    // group must get the list's name before it is moved in.
    CParamList& FileList(std::string_view name, CGroup group, const GroupOptions& options) {
        auto& list = *state.ParamListCatalog.Add(std::make_shared<CParamList>(state), name);
        group.PARAMLIST = name;
        list.AddGroupFull(std::move(group), options);
        return list;
    }

    /// VEL, ACC and the approximation distance.
    CParamList& FileMotionList() {
        auto group = GroupOf({"VEL", "ACC"});
        // Key and variable differ here, APO_DIS against APO_DIST, so a test can tell which of the
        // two a lookup uses.
        group.AddParamFull(CParam::ValueNumber(state, {.key = "APO_DIS"}), {.var = "APO_DIST"});
        return FileList("PDAT", std::move(group), {.structType = "PDAT", .prefix = "P"});
    }

    CParamList& FileFrameList() {
        CGroup group(state);
        group.AddParamFull(CParam::ValueNumber(state, {.key = "TOOL"}), {.var = "TOOL_NO"});
        group.AddParamFull(CParam::ValueNumber(state, {.key = "BASE"}), {.var = "BASE_NO"});
        group.AddParamFull(CParam::ValueFree(state, {.key = "IPO_FRAME"}), {.var = "IPO_FRAME"});
        group.AddParamFull(CParam::ValueFree(state, {.key = "TQ_STATE"}), {.var = "TQ_STATE"});
        return FileList("FDAT", std::move(group), {.structType = "FDAT", .prefix = "F"});
    }

    // A failed ASSERT leaves just this helper; the calling test runs on.
    void Declare(std::string_view declaration) { ASSERT_TRUE(host.Declare(declaration)) << declaration; }

    /// Of all fields, in their order.
    Texts Values() const {
        Texts values;
        for (const auto& field : form->Fields()) values.push_back(field->GetValue());
        return values;
    }

    // Base classes are constructed first, so state is ready when the form takes it.
    std::shared_ptr<CInlineForm> form = std::make_shared<CInlineForm>(state);
};

}  // namespace deravidedoz
