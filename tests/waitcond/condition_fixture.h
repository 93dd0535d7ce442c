/*
 * Prepares a host with an open program and a filled form catalog, and works on the condition form
 * from there. Open comes first, as it puts the condition into state.CurrentIlf, on which Form,
 * Press and Change act. StoredParams gives back the text that Open takes, so a test can send a
 * condition round.
 */
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "catalog/catalog.h"
#include "catalog/condition_forms.h"
#include "support/hosted.h"
#include "waitcond/condition_editor.h"
#include "waitcond/condition_layout.h"
#include "waitcond/condition_reader.h"
#include "waitcond/condition_text.h"
#include "waitcond/long_texts.h"

namespace deravidedoz {

/// Drives the condition editor the way the package does.
class ConditionFixture : public testing::Test, public Hosted<ConditionState> {
protected:
    static constexpr std::string_view kUserListFile = R"(ZEDEZUD\INIT\WAIT_UserList.ini)";

    ConditionFixture() {
        host.Open("/R1/MAIN.SRC");
        InitIlfCatalog(state);
    }

    // Items are numbered from 1 in the order of the names. The tail follows directly, so it can
    // add items or start another section.
    void PutUserList(const Texts& names, std::string_view tail = {}) {
        std::string text = "[USERLIST]\n";
        int item = 0;
        for (const std::string& name : names) Append(text, "Item", ++item, '=', name, '\n');
        host.PutFile(kUserListFile, Concat(text, tail));
    }

    /// A new condition, or a stored one.
    Status Open(std::string_view params = {}) {
        state.CurrentIlf = state.IlfCatalog.At(kConditionKeyword);
        state.CurrentIlf->FileName(host.FileName());
        OpenCondition(state);
        // Only a truly empty text means a new condition: "%P " is read as a stored one.
        if (!params.empty()) FillCondition(state, params);
        return TakeStatus();
    }

    // True if the editor reports a changed form. The field is a field number, which hidden numbers
    // make smaller than the position.
    bool Press(int field, std::string_view word) {
        Form().DefField = field;
        return HandleEwfModulProc(state, word) == callback::kFormChanged;
    }

    void Change(int field, std::string_view value) {
        Form().DefField = field;
        Form().SetActualParams(Concat("%P ", field, ':', value));
        HandleChangedEwfField(state);
        RefreshEwfLongTexts(state);
    }

    CInlineForm& Form() { return *state.CurrentIlf; }
    Operand FirstOperand() { return Operands(Form()).at(0); }
    std::string Code() { return WriteConditionCode(state).value_or(""); }

    /// The parameter text of the fold that the form writes.
    std::string StoredParams() {
        // The 1 skips the comma, so the result starts at "%P". If the text is not found, npos + 1
        // wraps to 0 and the whole first line comes back.
        const std::string code = Code();
        const auto start = code.find(",%P ") + 1;
        return code.substr(start, code.find('\r') - start);
    }
};

}  // namespace deravidedoz
