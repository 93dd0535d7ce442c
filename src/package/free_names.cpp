/*
 * Names the current form's points, data sets and spline block, working from the counter
 * LAST_XP_POINT in the program's module. The counter is read once; points may move the stored one,
 * while the data sets still start from the value read first.
 */
#include "package/free_names.h"

#include "model/inline_form.h"
#include "model/services.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

constexpr Message kFreePointName{"FreePointNameFound", 30};
constexpr Message kFreeDataSetName{"FreeNameFound", 30};
constexpr Message kFreeBlockName{"FreeNameFound", 0};

std::string CounterPath(std::string_view modulePath) {
    return Concat(modulePath, "/LAST_XP_POINT");
}

std::string ReadCounter(PackageState& state, std::string_view modulePath) {
    if (const auto counter = state.Client->GetVar(CounterPath(modulePath))) return std::string(Trim(*counter));
    // A module without a counter gets one declared at 0, so that the later write has a variable to
    // go to.
    DeclareInDataList(*state.Client, modulePath, "DECL INT LAST_XP_POINT=0");
    return "0";
}

/// The counter stays below the form's points, so that the same names come again if the line is never accepted.
void NamePoints(PackageState& state, const CInlineForm& form, std::string_view modulePath, std::string after) {
    int named = 0;
    for (const auto* key : {"POINT1", "POINT2"}) {
        auto* point = form.Find<CVariableField>(key);
        // Ends at the first missing point, so a form without POINT1 is not searched for POINT2.
        if (point == nullptr) return;
        point->SetNextValue({.start = "P" + after});
        const auto name = point->GetValue();
        const int number = ToInt16(Right(name, Length(name) - 1));
        // From counter 7, names P8 and P9 store 8 - 1 = 7 and 9 - 2 = 7. If P8 is taken and P9
        // comes first, 9 - 1 = 8 is stored.
        state.Client->SetVar(CounterPath(modulePath), Concat(Narrow<std::int16_t>(number - ++named)));
        Notify(state, kFreePointName, name);
        after = Concat(number);
    }
}

/// A name that is an automatic one already stays.
void NameDataSet(PackageState& state, const CInlineForm& form, std::string_view key, std::string_view stem,
                 std::string_view counter) {
    auto* dataSet = form.Find<CVariableField>(key);
    if (dataSet == nullptr) return;
    const auto name = dataSet->GetValue();
    // With the stem "CPDAT", "CPDAT12" stays, while "CPDATA" is replaced.
    if (name.starts_with(stem) && ParseReal(name.substr(stem.size()))) return;
    dataSet->SetNextValue({.start = Concat(stem, counter)});
    Notify(state, kFreeDataSetName, dataSet->GetValue());
}

}  // namespace

void SetFreePointName(PackageState& state) {
    const auto& form = *state.CurrentIlf;
    const auto modulePath = state.Tools->GetModulePath(form.FileName());
    const auto counter = ReadCounter(state, modulePath);
    NamePoints(state, form, modulePath, counter);
    NameDataSet(state, form, "CP_PARAMS", "CPDAT", counter);
    NameDataSet(state, form, "PTP_PARAMS", "PDAT", counter);
    if (auto* block = form.Find<CParamListField>("SPL_NAME")) {
        // Block names are sought from S1 on, independently of the point counter.
        block->SetFreeSplineValue({.start = "S1"});
        Notify(state, kFreeBlockName, block->GetValue());
    }
}

}  // namespace deravidedoz
