// The program text of motions: what a transcript does not show or cannot provoke.

#include <optional>
#include <utility>

#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kInternalErrorShown = "message InternalError (DERAVIDEDOZ, 0)";

struct MotionText : PackageFixture {
    /// Opens a new instruction and accepts it as it was proposed.
    void OpenAndAccept(std::string_view command, std::string_view variant) {
        Open(command, variant);
        // The result is not checked, and the messages are dropped so that later checks see only
        // those of the text.
        Accept();
        TakeMessages();
    }
};

TEST_F(MotionText, OnlyTheWordTrueStartsAMotionBackwards) {
    // The first case is a cell without the setting.
    const std::pair<std::optional<std::string_view>, std::string_view> cases[] = {
        {std::nullopt, "FALSE"}, {"TRUE", "TRUE"}, {" true ", "TRUE"}, {"True", "TRUE"},   {"", "FALSE"},
        {"yes", "FALSE"},        {"1", "FALSE"},   {"TRUE1", "FALSE"}, {"T RUE", "FALSE"},
    };
    for (const auto& [setting, written] : cases) {
        // A setting stays on the host for the following rounds, so the case without one has to
        // come first.
        if (setting) host.Setting("BACKWARD", "Backward", *setting);
        for (const auto* variant : {"PTP", "LIN"}) {
            SCOPED_TRACE(Concat(variant, " with \"", setting.value_or("none"), '"'));
            OpenAndAccept("MOVE", variant);
            EXPECT_TRUE(Contains(GetCode().text, Concat("\r$BWDSTART=", written, "\r")));
            Cancel();
        }
    }
}

TEST_F(MotionText, ASettingsStoreThatFailsBeforeTheFirstLineFailsTheCall) {
    for (const auto& [command, variant] : {std::pair{"MOVE", "PTP"}, {"OUT", "OUTX"}}) {
        SCOPED_TRACE(variant);
        OpenAndAccept(command, variant);
        // Armed after the acceptance, so the first call that can fail belongs to the text.
        host.Faults().Arm(1);
        const auto code = GetCode();
        // Without this check the test could pass although the failure had another cause.
        EXPECT_TRUE(host.Faults().Fired());
        EXPECT_EQ(code.text, "");
        EXPECT_EQ(code.flags, callback::kFailed);
        EXPECT_EQ(LastError(), Status::Failed);
        EXPECT_EQ(TakeMessages(), Texts{std::string(kInternalErrorShown)});
        Cancel();
    }
    // The call failed before a data set was declared, so nothing is left that no line uses.
    EXPECT_FALSE(host.Get("PPDAT1"));
}

TEST_F(MotionText, AVariantThatHasNoTextWritesNothing) {
    // LINX can be opened as a form, but no text can be written for it. The data set must not be
    // declared in that case either.
    OpenAndAccept("MOVE", "LINX");
    const auto code = GetCode();
    EXPECT_EQ(code.text, "");
    EXPECT_EQ(code.flags, callback::kFailed);
    EXPECT_EQ(LastError(), Status::UnknownVariant);
    EXPECT_FALSE(host.Get("LLDAT1"));
}

TEST_F(MotionText, APathVelocityInAUnitWithoutFactorIsNotWritten) {
    // Both units are active, so the form offers a choice, but "ft/s" has factor 0 and cannot be
    // converted.
    RestartWithUnits(R"(<TechParamReal Unit="m/min" FactorSI="60" IlfMode="Active"/>)"
                     R"(<TechParamReal Unit="ft/s" FactorSI="0" IlfMode="Active"/>)");
    Open("MOVE", "LIN");
    // The acceptance refuses the unit as well: a block change writes such a line without one.
    Change("%P 5:1.5, 6:ft/s");
    const auto code = GetCode();
    EXPECT_EQ(code.text, "");
    EXPECT_EQ(code.flags, callback::kFailed);
    EXPECT_EQ(LastError(), Status::Failed);
    EXPECT_EQ(TakeMessages(), Texts{"message MissingCPVelUnitData (MVQUARN, 31): ft/s"});
    // The refused velocity must not become the proposal for the next line. The record may also be
    // missing, which counts as an empty text.
    EXPECT_FALSE(Contains(host.Get("LAST_QUARN").value_or(""), "1.5"));
}

}  // namespace
}  // namespace deravidedoz
