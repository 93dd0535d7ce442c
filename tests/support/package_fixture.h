#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "package/cmv.h"
#include "standin/stand_in.h"
#include "support/hosted.h"
#include "text/strings.h"

namespace deravidedoz {

/// A started package on the default cell, with an empty program open. The wrappers make one host call each, about
/// `line`, and those that answer an integer answer its callback flags. Nothing is refreshed or checked on the way.
struct PackageFixture : testing::Test {
    static constexpr std::string_view kProgram = "/R1/MAIN.SRC";

    PackageFixture() {
        host.Open(kProgram);
        host.Text("\n");
        Restart();
    }

    void Restart() { package.IXVP_InitMorvel(host.Client(), nullptr); }
    /// Starts again with switchable velocity units, those of the unit file's elements.
    void RestartWithUnits(std::string_view elements) {
        host.PutFile(R"(HMI\Config\Save\VelUnitsConfig.xml)", Concat("<Units>", elements, "</Units>"));
        host.Setting("CP_VEL", "SwitchUnit", "True");
        Restart();
    }
    Status LastError() { return Status{package.IXVP_LastError()}; }
    Texts TakeMessages() { return TakeShown(host); }

    bool IsAllowed(std::int16_t mode) {
        std::int32_t flags = kUnset;
        return package.IXVP_IsAllowed(flags, line.params, line.fileName, line.fileName, line.lineNo, editMode,
                                      line.command, line.variant, "", mode);
    }

    /// Opens the form of a new line or, given the fold's text from "%P" on, of an existing one.
    std::int32_t Open(std::string_view command, std::string_view variant, std::string_view params = {}) {
        line = {std::string(params), line.fileName, line.lineNo, std::string(command), std::string(variant)};
        host.Knobs().editInProgress = true;
        return GetForm(params);
    }
    std::int32_t Refresh() { return GetForm({}); }

    std::int32_t Focus(std::int16_t field) {
        std::int32_t flags = kUnset;
        package.IXVP_InlineFormGotFocus(flags, field);
        return flags;
    }

    /// Takes "%P 2:P5, 5:50".
    std::int32_t Change(std::string_view params) {
        std::int32_t flags = kUnset;
        package.IXVP_ChangedInlineForm(flags, params, line.fileName, line.lineNo, line.command, line.variant, "");
        return flags;
    }

    /// Describes the list of the focused field, and keeps its `handle`.
    std::string GetParamList() {
        std::string list;
        package.IXVP_GetParamList(list, handle);
        return list;
    }

    /// Takes "%P 1:2:5".
    std::int32_t ChangeParams(std::string_view params) {
        std::int32_t flags = kUnset;
        package.IXVP_ChangedParamList(flags, params, handle);
        return flags;
    }

    std::int32_t PressKey(std::int16_t procedure, std::string_view word = {}) {
        std::int32_t flags = kUnset;
        package.IXVP_ModulProc(flags, procedure, word);
        return flags;
    }

    std::string SoftKeyBar() {
        std::string name;
        package.IXVP_GetSKB(name, editMode);
        return name;
    }

    /// Asks for the touch-up of a point, keeps the `pointName` that comes back, and answers the frames.
    FrameTriple TouchUp(std::int16_t point = 1) {
        FrameTriple frames;
        package.IXVP_GetPointName(pointName, line.params, point, line.fileName, line.lineNo, line.command, line.variant,
                                  "", frames.tool, frames.base, frames.ipoMode);
        return frames;
    }

    std::int32_t Accept(std::int16_t mode = call_mode::kInsert) {
        std::int32_t flags = kUnset;
        package.IXVP_Accept(flags, line.params, line.fileName, line.lineNo, line.command, line.variant, "", mode);
        return flags;
    }

    struct Code {
        std::string text;  ///< its lines are separated by CR
        std::string search;
        std::int32_t flags = kUnset;
    };
    Code GetCode(std::int16_t mode = call_mode::kInsert) {
        Code code;
        auto fileName = line.fileName;
        package.IXVP_GetYELNCode(code.text, fileName, code.search, code.flags, mode);
        return code;
    }

    void Cancel() {
        host.Knobs().editInProgress = false;
        package.IXVP_CancelInlineForm();
    }

    standin::StandIn host;
    CMV package{host};

    Instruction line{.fileName = std::string(kProgram), .lineNo = 1};
    std::int16_t editMode = edit_mode::kEditable;
    std::string description;  ///< of the form, from the last `Open` or `Refresh`
    std::string handle;
    std::string pointName;  ///< from the last `TouchUp`

private:
    /// Shows a call that leaves its flags as they came.
    static constexpr std::int32_t kUnset = -1;

    std::int32_t GetForm(std::string_view params) {
        std::int32_t flags = kUnset;
        std::string revision;
        package.IXVP_GetInlineForm(description, flags, params, line.fileName, line.lineNo, editMode, line.command,
                                   line.variant, revision);
        return flags;
    }
};

}  // namespace deravidedoz
