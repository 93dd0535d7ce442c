/*
 * Builds the two inline forms for analog outputs, one that sets a fixed value and one that follows
 * a variable, and defines both under the keyword ANA in the I/O group. InitIlfAnout is the entry
 * point and needs a state whose settings, tools and output count are ready. The settings decide
 * which channels and variables the lists offer. Filling the channel list can also write a setting,
 * so it is not a pure read.
 */
#include "catalog/analog_forms.h"

#include <utility>

#include "catalog/definitions.h"
#include "model/services.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

constexpr int kTechnologyValues = 6;

std::optional<std::string> ChannelLongText(CatalogState& state, int channel) {
    const auto key = Concat("ANOUT_", channel);
    // The tools convert the text in place, so the tests after that see the result. A text that
    // equals its key, such as "ANOUT_3", or is blank counts as none, and the caller shows the
    // plain channel name.
    auto text = ReadConfigText(state, "IO", key);
    if (!text || !state.Tools->ConvertLongText(*text) || *text == key || IsBlank(*text)) return std::nullopt;
    return text;
}

void AddChannel(CatalogState& state, CInlineForm& form) {
    // Both forms get their channel field here, so its key and its first selection stay the same in
    // both.
    CListField channels(state);
    FillAnoutChannelList(state, channels);
    form.AddList(std::move(channels), {.pos = 1, .shortcut = "Channel", .key = "ANA_CHAN"});
}

void DefineAnalog(CatalogState& state, std::shared_ptr<CInlineForm> form, std::string_view variant) {
    DefineForm(state, std::move(form),
               {.group = kIoGroup, .keyword = "ANA", .variant = variant, .skb = kSimpleSkb, .defField = 2});
}

void InitStaticOutput(CatalogState& state) {
    const auto form = NewForm(state);
    form->AddStatic("ANOUT");
    AddChannel(state, *form);
    form->AddStatic(" =");
    form->AddFloat(0.0, {.min = 0.0, .max = 1.0, .step = 0.01, .shortcut = "Value", .key = "ANA_VALUE"});
    // Empty at first, but it has a key, unlike the other labels of this form.
    form->AddStatic("", {.key = "ANA_STAT_UNIT"});
    DefineAnalog(state, form, "ANOUT_STAT");
}

void InitDynamicOutput(CatalogState& state) {
    // Filled before the form is built and moved into it further down, so it must not be used after
    // that.
    CListField variables(state);
    FillAnoutVarList(state, variables);

    const auto form = NewForm(state);
    form->AddStatic("ANOUT");
    // The only field of this form that sets a callback flag.
    form->AddList(FillListOnOff(CListField(state)),
                  {.pos = 1, .shortcut = "OnOff", .key = "ANA_ONOFF", .cbf = callback::kFormChanged});
    AddChannel(state, *form);
    form->AddStatic("=", {.key = "ANA_STATIC1"});
    // The only number field here with its limit switched off.
    form->AddFloat(1.0,
                   {.min = 0.0, .max = 10.0, .step = 0.05, .shortcut = "Factor", .key = "ANA_FACTOR", .limit = false});
    form->AddStatic("*", {.key = "ANA_STATIC2"});
    form->AddList(std::move(variables), {.pos = 1, .shortcut = "Var", .key = "ANA_VAR"});
    form->AddStatic(" Offset=", {.key = "ANA_STATIC3"});
    form->AddFloat(0.0, {.min = -1.0, .max = 1.0, .step = 0.1, .shortcut = "Offset", .key = "ANA_OFFSET"});
    form->AddStatic("", {.key = "ANA_OFFS_UNIT"});
    form->AddStatic(" Delay=", {.key = "ANA_STATIC4"});
    form->AddFloat(0.0, {.min = -0.2, .max = 0.5, .step = 0.01, .shortcut = "Delay", .key = "ANA_DELAY"});
    form->AddStatic("[sec]", {.key = "ANA_DELAY_UNIT"});
    DefineAnalog(state, form, "ANOUT_DYN");
}

}  // namespace

void InitIlfAnout(CatalogState& state) {
    InitStaticOutput(state);
    InitDynamicOutput(state);
}

void FillAnoutChannelList(CatalogState& state, CListField& list) {
    for (int channel = 1; channel <= state.Io.AnOutCount; ++channel) {
        // A channel without a setting counts as "True", so only those switched off are left out.
        if (!ToBool(ReadSetting(state, "ANA_CHAN_RANGE", Concat("Channel_", channel), "True"))) continue;
        const auto value = Concat("CHANNEL_", channel);
        list.AddItem(value, ChannelLongText(state, channel).value_or(value));
    }
    // The list must not stay empty. With no outputs, or with all switched off, channel 1 is
    // offered and its setting is switched on.
    if (list.count() == 0) {
        WriteSetting(state, "ANA_CHAN_RANGE", "Channel_1", "True");
        list.AddItem("CHANNEL_1");
    }
}

void FillAnoutVarList(CatalogState& state, CListField& list) {
    // Added without asking the settings, so this list needs no such fallback.
    list.AddItem("$VEL_ACT", "VEL_ACT ");
    for (int n = 1; n <= kTechnologyValues; ++n) {
        if (!ToBool(ReadSetting(state, "ANA_VAR_RANGE", Concat("TechVal[", n, "]"), "True"))) continue;
        list.AddItem(Concat("$TECHVAL[", n, "]"), Concat("TECHVAL[", n, "] "));
    }
}

}  // namespace deravidedoz
