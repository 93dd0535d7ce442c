/*
 * Joins the model to its surroundings: the form and list catalogues, the settings, the controller,
 * the operator's messages and the log. Nothing is stored here; what lasts goes into the ModelState
 * passed in or to the host. Texts that the Read functions return, and texts bound for a data list,
 * go through OneLine, so a line break in a setting or variable does not reach the callers. The
 * reporting functions build on one another: ShowMessage is Notify followed by WriteLog, and
 * RefuseSetting uses the same pair for a bad setting.
 */
#include "model/services.h"

#include <algorithm>

#include "model/helpers.h"
#include "model/inline_form.h"
#include "text/strings.h"

namespace deravidedoz {

void SetLastError(ModelState& state, Status status) {
    state.LastErrorStatus = status;
}

FoundForm FindInlineForm(ModelState& state, std::string_view keyword, std::string_view variant,
                         std::optional<std::int16_t> lineNo) {
    if (state.Failed()) return {};
    // The status tells how far the search came. With only variants A and B filed under a keyword,
    // asking for C gives UnknownVariant, while a keyword that no form has stays at UnknownCommand.
    Status status = Status::UnknownCommand;
    for (const auto& form : state.IlfCatalog) {
        if (form->Keyword != keyword) continue;
        if (form->Variante == variant) {
            // This writes into the catalogue's shared object, so every holder of the form sees the
            // new line number.
            if (lineNo) form->LineNo = *lineNo;
            return {.form = form};
        }
        status = Status::UnknownVariant;
    }
    return {.status = status};
}

void RemoveFormsByKeyword(ModelState& state, std::initializer_list<std::string_view> keywords) {
    for (const auto keyword : keywords) {
        // The form is found by its keyword, exactly, and goes by the key under which such forms are filed.
        const auto hasKeyword = [&](const auto& form) { return form->Keyword == keyword; };
        // A keyword that no form has is passed over without a failure. The scan is finished before
        // Remove changes the catalogue, so no iterator is in use at that moment.
        if (std::ranges::any_of(state.IlfCatalog, hasKeyword)) state.IlfCatalog.Remove(keyword);
    }
}

// The reference is to the catalogue's own list, so a change made through it is seen by everyone
// who looks the list up.
CParamList& CatalogList(const ModelState& state, std::string_view name) {
    return Require(state.ParamListCatalog.At(name).get());
}

std::string ReadSetting(const ModelState& state, std::string_view section, std::string_view key,
                        std::string_view fallback) {
    return OneLine(state.Settings->Get(kApplication, section, key, fallback));
}

std::optional<std::string> ReadConfigText(const ModelState& state, std::string_view section, std::string_view key) {
    auto text = state.Services.Config().GetConfigString(section, key);
    if (text) *text = OneLine(*text);
    return text;
}

std::string ReadLanguageText(const ModelState& state, std::string_view module, std::string_view key) {
    return OneLine(state.Services.Config().GetLanguageString(module, key));
}

void WriteSetting(ModelState& state, std::string_view section, std::string_view key, std::string_view value) {
    state.Settings->Set(kApplication, section, key, value);
}

void RefuseSetting(ModelState& state, std::string_view section, std::string_view key, std::string_view text) {
    auto setting = Concat(section, '\\', key);
    // Only section and key identify the entry, not its text: a second bad value in the same entry
    // is neither shown nor logged.
    if (!state.RefusedSettings.insert(setting).second) return;
    Notify(state, kSettingRefused, setting);
    WriteLog(state, kSettingRefused.key, Concat(setting, '=', text), kFaultLog);
}

std::string ReadSettingName(ModelState& state, std::string_view section, std::string_view fallback) {
    auto name = ReadSetting(state, section, "Default", fallback);
    // The fallback is accepted without the name check, so only a text that differs from it can be
    // refused.
    if (name == fallback || IsVariableName(name)) return name;
    RefuseSetting(state, section, "Default", name);
    return std::string(fallback);
}

bool ReadSettingBool(const ModelState& state, std::string_view section, std::string_view key,
                     std::string_view fallback) {
    return EqualsIgnoreCase(ReadSetting(state, section, key, fallback), "TRUE");
}

std::optional<std::string> ReadControllerText(ModelState& state, std::string_view path) {
    auto text = state.Client->GetVar(path);
    if (text) *text = OneLine(*text);
    return text;
}

bool DeclareInDataList(HostClient& client, std::string_view program, std::string_view declaration) {
    return client.DeclareVar(program, HostClient::kDeclareInDataList, OneLine(declaration));
}

bool SetDataListValue(HostClient& client, std::string_view path, std::string_view value) {
    return client.SetVar(path, OneLine(value));
}

void Notify(ModelState& state, const Message& message, std::string_view parameter) {
    state.Messages->Show(*state.Client, message.key, message.type, parameter, message.module);
}

void ShowMessage(ModelState& state, const Message& message, std::string_view procedure, std::string_view parameter) {
    // The message is shown even when the change log is off. If showing it fails, no record is
    // written.
    Notify(state, message, parameter);
    WriteLog(state, message.key, parameter, {.source = procedure, .module = procedure, .category = procedure});
}

void ShowMessageDb(ModelState& state, const Message& message, std::string_view parameterKey) {
    // The probe has three outcomes. No answer, or a failure, falls back to a plain message with
    // the untranslated key; zero or more uses ShowDb; a negative number shows nothing.
    const auto probe = Attempted([&] { return state.Messages->AddWithDBParams(*state.Client, ""); });
    Attempt([&] {
        if (!probe) {
            Notify(state, message, parameterKey);
        } else if (*probe >= 0) {
            state.Messages->ShowDb(*state.Client, message.key, message.type, parameterKey, message.module);
        }
    });
}

void WriteLog(ModelState& state, std::string_view event, std::string_view detail, const LogOrigin& origin) {
    // The switch is tested first, so no log object is created while logging is off.
    if (!state.ChangeLogOn) return;
    const auto log = state.Services.CreateLog();
    log->Event(event);
    log->Detail(detail);
    log->Write(origin);
}

}  // namespace deravidedoz
