#include <string_view>

#include <gtest/gtest.h>

#include "catalog/catalog.h"
#include "codegen/fold.h"
#include "support/hosted.h"

namespace deravidedoz {
namespace {

struct ParamExpression : testing::Test, Hosted<CodegenState> {
    ParamExpression() {
        InitIlfCatalog(state);
        state.CurrentIlf = state.IlfCatalog.At("PTP");
        host.Open("/R1/MAIN.SRC");
    }
    ~ParamExpression() override { ExitIlfCatalog(state); }

    CInlineForm& Form() { return *state.CurrentIlf; }
    CParam& Velocity() { return state.ParamListCatalog.At("PDAT")->Get("PTP_VEL"); }
};

// A field that the operator sees gives its own value. Behind a hidden one stands the data set's component: that of
// the line's own data set when the list shows it, else that of the default record.
TEST_F(ParamExpression, TheShownFieldComesFirstThenTheDataSet) {
    struct Case {
        std::string_view key;
        PRM_DEF field;
        PRM_DEF param;
        std::string_view expression;
    };
    constexpr Case kCases[] = {
        {"PTP_VEL", PRM_DEF::Shown, PRM_DEF::Shown, "100"},
        {"PTP_VEL", PRM_DEF::Hidden, PRM_DEF::Shown, "PSLOW.VEL"},
        {"PTP_VEL", PRM_DEF::Hidden, PRM_DEF::Hidden, "PDEFAULT.VEL"},
        {"PTP_VEL_PRE", PRM_DEF::Hidden, PRM_DEF::Hidden, "Vel="},  // hidden, and nothing behind it
        {"NO_SUCH_KEY", PRM_DEF::Shown, PRM_DEF::Shown, ""},
    };
    Form().Get("PTP_PARAMS").SetValue("SLOW");
    for (const auto& [key, field, param, expression] : kCases) {
        SCOPED_TRACE(key);
        Form().Get("PTP_VEL").Access = Form().Get("PTP_VEL_PRE").Access = field;
        Velocity().Access(param);
        EXPECT_EQ(GetParamExpression(state, key), expression);
    }
}

}  // namespace
}  // namespace deravidedoz
