/*
 * Gives each test a simulated host with an open program and a small catalogue of forms and
 * parameter lists. The constructor files the lists before the forms that name them; tests then
 * load text with Program, declare variables in the host, open a form and call the functions under
 * test. Everything hangs on the shared host and state, so what one helper sets is seen by the
 * next. Messages, status and log records pile up there until a test takes them.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "model/inline_form.h"
#include "model/param_list.h"
#include "program/frames.h"
#include "program/points.h"
#include "program/program_state.h"
#include "support/hosted.h"
#include "text/strings.h"

namespace deravidedoz {

using standin::Verdict;

/// An open program, and a small catalogue: two motions, a spline block with a segment, and a comment.
struct ProgramTest : testing::Test, Hosted<ProgramState> {
    static constexpr std::string_view kProgram = "/R1/MAIN.SRC";

    ProgramTest() {
        host.Open(kProgram);
        state.PointDialogs = host.CreatePointDialogs();
        state.MaxToolNo = 16;
        state.MaxBaseNo = 32;
        FileList(kFrameList, "FDAT", "F",
                 {{"TOOL", "TOOL_NO"}, {"BASE", "BASE_NO"}, {"IPO_FRAME", "IPO_FRAME"}, {"TQ_STATE", "TQ_STATE"}});
        // A segment's list holds TQ_STATE alone, because tool, base and frame mode come from the
        // block around it.
        FileList(kSegmentFrameList, "FDAT", "F", {{"TQ_STATE", "TQ_STATE"}});
        FileList("LDAT", "LDAT", "L", {{"ACC", "ACC"}});

        FileForm({.keyword = "MOVE", .variant = "LIN"}).AddParamList("P1", kFrameList, {.key = kPoint1});
        CInlineForm& circle = FileForm({.keyword = "MOVE", .variant = "CIRC"});
        // The circle's first point is a bare name with a prefix and has no list behind it. Frames
        // can therefore come from P2 alone.
        circle.AddName("P1", {.key = kPoint1, .prefix = "X"});
        circle.AddParamList("P2", kFrameList, {.key = kPoint2});
        CInlineForm& block = FileForm({.keyword = kSplineParent, .variant = kSplineParentVariant});
        // The order of these three fields sets the numbers in a fold's parameter part: "1:S1,
        // 2:0.5, 3:CPDAT1" fills name, velocity and path parameters.
        block.AddParamList("S0", kFrameList, {.key = "SPL_NAME"});
        block.AddFloat(2.0, {.key = "CP_VEL"});
        block.AddParamList("CPDAT0", "LDAT", {.key = "CP_PARAMS"});
        FileForm({.keyword = "SPLINE",
                  .variant = "SPL",
                  .placement = Placement::InSpline,
                  .parentKey = kSplineParent,
                  .parentVar = kSplineParentVariant})
            .AddParamList("P1", kSegmentFrameList, {.key = kPoint1});
        FileForm({.keyword = "COMMENT", .variant = "NORMAL", .placement = Placement::Anywhere})
            .AddFree("", {.key = "TEXT"});
    }

    /// Each parameter is given by its key and its component.
    CParamList& FileList(std::string_view name, std::string_view type, std::string_view prefix,
                         std::initializer_list<std::pair<std::string_view, std::string_view>> params) {
        // The group is filled first and then moved into the list, so it must not be used after
        // that.
        CGroup group(state);
        group.PARAMLIST = name;
        for (const auto& [key, var] : params) group.AddParamFull(CParam::ValueFree(state, {.key = key}), {.var = var});
        auto& list = *state.ParamListCatalog.Add(std::make_shared<CParamList>(state), name);
        list.AddGroupFull(std::move(group), {.structType = type, .prefix = prefix});
        return list;
    }

    CInlineForm& FileForm(const FormIdentity& identity) {
        // Forms are filed by variant alone and the keyword takes no part, so two forms of the
        // fixture must not share a variant. A form without one is filed under the empty name.
        auto& form = *state.IlfCatalog.Add(std::make_shared<CInlineForm>(state), identity.variant.value_or(""));
        form.Def(identity);
        return form;
    }

    // The result is dereferenced unchecked: pass a variant that the constructor, or the test
    // itself, has filed.
    CInlineForm& Form(std::string_view variant) { return *state.IlfCatalog.At(variant); }
    CParamList& Frames() { return CatalogList(state, kFrameList); }

    /// Makes the form the current and the shown one.
    CInlineForm& OpenForm(std::string_view variant) {
        state.CurrentIlf = state.IlfCatalog.At(variant);
        state.CurrentIlf->FileName(kProgram);
        state.ShownIlf = state.CurrentIlf->Copy();
        // The host has to confirm the edit. Without this the shown form counts as stale and its
        // values are passed over.
        host.Knobs().editInProgress = true;
        return *state.CurrentIlf;
    }

    // The values go into the catalogue's frame list, not into one form, and are addressed by key,
    // so TOOL sets the component TOOL_NO. ChooseFrames(7, 0) leads to TOOL_DATA[7] and, for base
    // 0, to $WORLD.
    void ChooseFrames(int tool, int base, std::string_view ipoMode = kIpoBase) {
        Frames().Get("TOOL").SetValue(std::to_string(tool));
        Frames().Get("BASE").SetValue(std::to_string(base));
        Frames().Get("IPO_FRAME").SetValue(ipoMode);
    }

    // The state owns the module and the caller gets a plain pointer. The next call replaces the
    // module, so don't keep an earlier pointer across it.
    const IMoxModule* Program(std::string text) {
        host.Text(std::move(text));
        state.HostFoldModule = host.Model(host.Text());
        return state.HostFoldModule.get();
    }

    /// A spline block on lines 1 to 6 with an empty line 5, a comment that poses as one, and a plain line 10.
    const IMoxModule* ProgramWithBlock() {
        // The list prefixes tie these names to the block below: S1 with F gives FS1, and CPDAT1
        // with L gives LCPDAT1. Rename one side and the block loses its values.
        Declare("DECL FDAT FS1={TOOL_NO 2,BASE_NO 3,IPO_FRAME #TCP}");
        Declare("DECL LDAT LCPDAT1={ACC 55}");
        return Program(
            ";FOLD SPLINE S1 Tool[2]:50%P;%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CSPL_PARENT,%VSPL_CP,%P 1:S1, 2:0.5, 3:CPDAT1\n"
            ";FOLD SPL P7;%{E}%R 5.5.32,%MDERAVIDEDOZ,%CSPLINE,%VSPL,%P 1:P7\n"
            "SPL XP7\n"
            ";ENDFOLD\n"
            "\n"
            ";ENDFOLD\n"
            ";FOLD ; %CSPL_PARENT;%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CCOMMENT,%VNORMAL,%P 1:%CSPL_PARENT\n"
            "; text\n"
            ";ENDFOLD\n"
            "HALT\n");
    }

    // A failed ASSERT leaves just this helper, not the test that called it, and the macro compiles
    // only in a function that returns void.
    void Declare(std::string_view declaration) { ASSERT_TRUE(host.Declare(declaration)) << declaration; }
    void DeclarePoint(std::string_view name, int x) {
        // The name is given without its X, so "P1" declares XP1. Only the X coordinate varies,
        // which is enough to tell points apart.
        Declare(Concat("DECL E6POS X", name, "={X ", x, ",Y 20,Z 30,A 10,B 20,C 30,S 6,T 35,E1 7}"));
    }
    void Put(std::string_view path, std::string_view value) { ASSERT_TRUE(host.Put(path, value)) << path; }
    // A failed read becomes the word "nothing", so a comparison shows it as a plain mismatch.
    std::string Get(std::string_view expression) { return host.Get(expression).value_or("nothing"); }

    /// Binds base 5 to machine 2.
    void MountBase(std::string_view mechanism, int controller) {
        Put("MACHINE_FRAME_DAT[5].MACH_DEF_INDEX", "2");
        Put("MACHINE_DEF[2].MECH_TYPE", mechanism);
        Put("MACHINE_DEF[2].COOP_JOV_INDEX", std::to_string(controller));
    }

    /// Answers the open dialog, and gives the package's verdict on the held acceptance.
    Verdict Answer(std::string_view answer) {
        // Old messages and status are dropped first, so what the test reads afterwards stems from
        // this answer.
        TakeMessages();
        TakeStatus();
        EXPECT_TRUE(host.Display().Answer(answer)) << answer;
        return host.Display().TakeVerdict();
    }

    Texts TakeLog() {
        Texts records;
        for (const auto& record : host.Display().Log()) {
            // An event without details still gets its bar, as in "QuarnPointName-inconsistent
            // ILF|", and expected texts must include it.
            records.push_back(Concat(record.event, '|', Join(record.details, "|")));
        }
        host.Display().ClearLog();
        return records;
    }
};

}  // namespace deravidedoz
