#include "program/frame_list.h"

#include <optional>
#include <string>
#include <utility>

#include "model/param_list.h"
#include "model/services.h"
#include "program/frames.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::int16_t kIpoModeMessageType = 31;

/// Empty for a number that names no frame of the controller; nothing when the type cannot be read.
std::optional<std::string> ReadFrameType(ModelState& state, std::string_view array, int number, int max) {
    if (number < 1 || number > max) return "";
    return state.Client->GetVar(Concat(array, '[', number, ']'));
}

struct TypedFrame {
    int number = 0;
    std::string_view type;
};

/// Frame 0 has no type, and goes with any other.
std::optional<std::string_view> CommonIpoMode(const TypedFrame& tool, const TypedFrame& base) {
    if (tool.number == 0 && base.number == 0) return kIpoBase;
    if (tool.number != 0 && base.number != 0 && tool.type != base.type) return std::nullopt;
    const auto type = tool.number != 0 ? tool.type : base.type;
    if (!IsOneOf(type, kIpoBase, kIpoTcp)) return std::nullopt;
    return type;
}

/// The mode that the types of the tool and the base decide on, or the message key of what stands in the way.
struct IpoModeChoice {
    std::string mode;
    std::string_view obstacle;
};

IpoModeChoice ChooseIpoMode(ProgramState& state, int tool, int base) {
    const auto baseType = ReadFrameType(state, "BASE_TYPE", base, state.MaxBaseNo);
    if (!baseType) return {.obstacle = "ErrorReadingBaseType"};
    const auto toolType = ReadFrameType(state, "TOOL_TYPE", tool, state.MaxToolNo);
    if (!toolType) return {.obstacle = "ErrorReadingToolType"};
    const auto mode = CommonIpoMode({tool, *toolType}, {base, *baseType});
    if (!mode) return {.obstacle = "WrongToolTypeOrBaseType"};
    return {.mode = std::string(*mode)};
}

bool ControllerChoosesIpoMode(ModelState& state) {
    return state.Client->GetVar("AUTO_IPO_M") == "TRUE";
}

bool Admit(ModelState& state, const IpoModeChoice& choice, bool showMessages) {
    if (!choice.obstacle.empty() && showMessages) {
        ShowMessage(state, {choice.obstacle, kIpoModeMessageType}, "CheckIpoMode");
    }
    return choice.obstacle.empty();
}

CListItem ListFrame(ModelState& state, std::string_view kind, std::string_view names, int number) {
    const auto name = state.Tools->GetArrayElement(names, Narrow<std::int16_t>(number));
    const auto variable = Concat(kind, "_DATA[", number, ']');
    const auto display = IsBlank(name) ? variable : Concat('[', number, "] ", Trim(name));
    // A list takes the texts of its entries from the settings whenever it is brought up to date.
    WriteSetting(state, Concat(kind, '\\', variable), "Display", display);
    return {.Value = std::to_string(number), .Disp = display, .KEY = variable};
}

}  // namespace

bool ShowIpoModeUnlessAutomatic(ProgramState& state) {
    const bool automatic = ControllerChoosesIpoMode(state);
    CatalogList(state, kFrameList).Get("IPO_FRAME").Access(ShownIf(!automatic));
    return automatic;
}

bool ChoosesIpoMode(ProgramState& state, const CInlineForm& form) {
    if (state.FramesEdited) return true;
    if (state.EditExistingLine) return false;
    // A new line that names a point or block already there shares its frame data.
    const auto* frames = FrameDataField(form);
    return frames == nullptr || state.Client->VarExists(Concat(state.Tools->GetModulePath(form.FileName()), '/',
                                                               frames->DataName())) == VarState::Undeclared;
}

bool CheckIpoMode(ProgramState& state, const CInlineForm& form) {
    if (!ShowIpoModeUnlessAutomatic(state)) return true;
    // The points of a block are stored in the mode that it has; the types only have to go together still.
    if (TakesBlockFrames(form)) {
        const auto block = BlockFrames(state);
        return !block || Admit(state, ChooseIpoMode(state, block->tool, block->base), /*showMessages=*/true);
    }
    CParamList& list = CatalogList(state, kFrameList);
    const auto choice =
        ChooseIpoMode(state, ToInt32(list.Get("TOOL").GetValue()), ToInt32(list.Get("BASE").GetValue()));
    if (!choice.mode.empty() && ChoosesIpoMode(state, form)) list.Get("IPO_FRAME").SetValue(choice.mode);
    return Admit(state, choice, /*showMessages=*/true);
}

void FillFrameNameList(ProgramState& state, CListField& list, bool refresh) {
    const std::string& kind = list.KEY;
    int max = 0;
    std::string* listed = nullptr;
    if (kind == "TOOL") {
        max = state.MaxToolNo;
        listed = &state.ListedToolNames;
    } else if (kind == "BASE") {
        max = state.MaxBaseNo;
        listed = &state.ListedBaseNames;
    }
    const auto names = ReadControllerText(state, Concat(kind, "_NAME[,]")).value_or("");
    if (refresh && listed != nullptr && *listed == names) return;

    // Built aside: half a list would turn the selected frame into another.
    CListField filled(state);
    filled.AddItem("0", "NULLFRAME");
    for (int number = 1; number <= max; ++number) filled.Add(ListFrame(state, kind, names, number));
    list.Items = std::move(filled.Items);
    if (listed != nullptr) *listed = names;
}

}  // namespace deravidedoz
