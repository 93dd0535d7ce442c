#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/log.h"
#include "model/model_state.h"

namespace deravidedoz {

// Status

void SetLastError(ModelState& state, Status status);

/// Runs a step that may fail without anyone being told. Answers whether it ran to its end.
template <typename Step>
bool Attempt(Step&& step) {
    try {
        step();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

/// Runs a step whose failure is not passed on but becomes `Status::Failed`. Answers whether it ran to its end.
template <typename Step>
bool Guarded(ModelState& state, Step&& step) {
    if (Attempt(step)) return true;
    SetLastError(state, Status::Failed);
    return false;
}

/// The answer of a step that may fail without anyone being told; an empty one when it does.
template <typename Step>
auto Attempted(Step&& step) {
    decltype(step()) answer{};
    Attempt([&] { answer = step(); });
    return answer;
}

// Catalogue

struct FoundForm {
    std::shared_ptr<CInlineForm> form;  ///< the catalogue's own object, or null
    Status status = Status::Ok;         ///< `UnknownVariant` or `UnknownCommand` when the search found nothing
};

/// Searches nothing while a status is set: the answer is then no form and `Status::Ok`.
FoundForm FindInlineForm(ModelState& state, std::string_view keyword, std::string_view variant,
                         std::optional<std::int16_t> lineNo = {});
/// For each keyword that some form has (letter case counts), removes the form filed under it; fails when none is.
void RemoveFormsByKeyword(ModelState& state, std::initializer_list<std::string_view> keywords);
/// The catalogue's list of that name; fails when there is none.
CParamList& CatalogList(const ModelState& state, std::string_view name);

// Settings

std::string ReadSetting(const ModelState& state, std::string_view section, std::string_view key,
                        std::string_view fallback);
/// The text of an entry of the configuration database, as one line; none when it has no such entry.
std::optional<std::string> ReadConfigText(const ModelState& state, std::string_view section, std::string_view key);
/// The text of a key in the operator's language, as one line.
std::string ReadLanguageText(const ModelState& state, std::string_view module, std::string_view key);
void WriteSetting(ModelState& state, std::string_view section, std::string_view key, std::string_view value);
/// A setting that the package cannot use. The operator is told which one, and the log keeps its text, once after each
/// start; what was built in is used instead.
void RefuseSetting(ModelState& state, std::string_view section, std::string_view key, std::string_view text);
/// The setting "Default" of a section that names a variable. It is used only if it is a name of the robot language:
/// one that is not is refused, and the fallback is used.
std::string ReadSettingName(ModelState& state, std::string_view section, std::string_view fallback);
/// True for "True" in any letter case, and for nothing else.
bool ReadSettingBool(const ModelState& state, std::string_view section, std::string_view key,
                     std::string_view fallback);

// Controller

/// A variable whose text the package shows or writes, as one line; none when it cannot be read.
std::optional<std::string> ReadControllerText(ModelState& state, std::string_view path);

// Data lists

/// Adds the declaration to the data list of the program or module. It is one line there, whatever its value holds.
bool DeclareInDataList(HostClient& client, std::string_view program, std::string_view declaration);
/// Gives a declared variable a new value, which stands in the line of its declaration.
bool SetDataListValue(HostClient& client, std::string_view path, std::string_view value);

// Messages and log

/// The message modules besides `kApplication`.
inline constexpr std::string_view kPackageModule = "MVQUARN";
inline constexpr std::string_view kParamListModule = "PL";
inline constexpr std::string_view kEditorModule = "TH";
inline constexpr std::string_view kTorqueModule = "TQM";

inline constexpr std::string_view kLogSource = "MV_ORVO";
/// Where the record of something that went wrong inside the package is filed.
inline constexpr LogOrigin kFaultLog{
    .source = kPackageModule, .module = kPackageModule, .category = kPackageModule, .number1 = 4, .number2 = 4};

/// The host finds the text by key and module, and gives the type its meaning.
struct Message {
    std::string_view key;
    std::int16_t type = 0;
    std::string_view module = kPackageModule;
};

inline constexpr Message kInternalError{"InternalError", 0, kApplication};
inline constexpr Message kSettingRefused{"SettingNotUsed", 0, kApplication};

/// Shows the message without a log record.
void Notify(ModelState& state, const Message& message, std::string_view parameter = {});
/// Shows the message and logs it in the name of the procedure.
void ShowMessage(ModelState& state, const Message& message, std::string_view procedure,
                 std::string_view parameter = {});
/// Shows a message whose parameter is itself a text key. Never fails.
void ShowMessageDb(ModelState& state, const Message& message, std::string_view parameterKey);
/// One record, if `ChangeLogOn`.
void WriteLog(ModelState& state, std::string_view event, std::string_view detail, const LogOrigin& origin);

}  // namespace deravidedoz
