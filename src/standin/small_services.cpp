/*
 * Answers the smaller host services out of one shared Machine: messages and log entries go to its
 * screen, settings and configuration to its key tables, and the time, the user right and the
 * parameter answer come from its conditions. Each class takes the machine through the inherited
 * constructor and reaches it through Call(). Methods that need nothing from the machine still run
 * Call() as a plain statement, so that they count for the fault switch too. Only the log keeps
 * state of its own between calls.
 */
#include <ctime>
#include <utility>

#include "standin/services.h"

namespace deravidedoz::standin {
namespace {

class Messages final : public Service<HostMessages> {
public:
    using Service::Service;

    void Show(HostClient& /*client*/, std::string_view key, std::int16_t type, std::string_view parameter,
              std::string_view module) override {
        Call().screen.Show({std::string(key), std::string(module), type, std::string(parameter)});
    }

    /// A language key answers itself, so there is nothing to look up.
    void ShowDb(HostClient& client, std::string_view key, std::int16_t type, std::string_view parameterKey,
                std::string_view module) override {
        // Leaves the Call() to Show; one more here would count a single request twice.
        Show(client, key, type, parameterKey, module);
    }

    std::optional<std::int32_t> AddWithDBParams(HostClient& /*client*/, std::string_view /*text*/) override {
        return Call().conditions.dbParamsAnswer;
    }
};

// Gathers one entry over several calls: Reset, then Event, then a Detail for each further line,
// then Write. Event replaces the former text, while Detail adds to the list.
class Log final : public Service<HostLog> {
public:
    using Service::Service;

    void Reset() override {
        Call();
        event_.clear();
        details_.clear();
    }

    void Event(std::string_view event) override {
        Call();
        event_ = event;
    }

    void Detail(std::string_view detail) override {
        Call();
        details_.emplace_back(detail);
    }

    void Write(const LogOrigin& origin) override {
        // The event and details stay in place afterwards, so without a Reset the next entry would
        // carry these details as well.
        Call().screen.Write({event_, details_, std::string(origin.source), std::string(origin.module), origin.level,
                             std::string(origin.category), origin.number1, origin.number2});
    }

private:
    std::string event_;
    std::vector<std::string> details_;
};

class Settings final : public Service<SettingsStore> {
public:
    using Service::Service;

    std::string Get(std::string_view application, std::string_view section, std::string_view key,
                    std::string_view fallback) override {
        // The fallback is only returned, not stored, so a later Get with another fallback gives
        // that other one.
        return Call().settings.Get(SettingsSection(application, section), key).value_or(std::string(fallback));
    }

    void Set(std::string_view application, std::string_view section, std::string_view key,
             std::string_view value) override {
        Call().settings.Set(SettingsSection(application, section), key, value);
    }
};

class Database final : public Service<ConfigDatabase> {
public:
    using Service::Service;

    std::optional<std::string> GetConfigString(std::string_view section, std::string_view key) override {
        return Call().config.Get(section, key);
    }

    bool SetConfigString(std::string_view value, std::string_view section, std::string_view key) override {
        // The host interface takes the value first, the table takes it last. All three are string
        // views, so a wrong order would still compile.
        Call().config.Set(section, key, value);
        return true;
    }

    std::string GetLanguageString(std::string_view /*module*/, std::string_view key) override {
        Call();
        return std::string(key);
    }
};

class Clock final : public Service<HostClock> {
public:
    using Service::Service;

    LocalTime Now() override {
        // A time set in the conditions stops the clock: each call returns that same time while it
        // stays set.
        if (const auto& stopped = Call().conditions.time) return *stopped;
        constexpr int kFirstYear = 1900;
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // The C library counts years from 1900 and months from 0, so tm_year 124 and tm_mon 2
        // become 2024 and 3. Days, hours and minutes need no shift.
        return {kFirstYear + local.tm_year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
    }
};

class UserRights final : public Service<HostUserRights> {
public:
    using Service::Service;

    bool QueryUserRight(HostClient& /*client*/, std::string_view right) override {
        // True goes with the limit being on, and for this one right only; other names give false.
        // Call() stands first, so a query for another right is counted too.
        return Call().conditions.touchUpRightLimited && right == "UM_TOUCHUP";
    }
};

class Tokenizer final : public Service<HostTokenizer> {
public:
    using Service::Service;

    std::vector<std::string> Split(std::string_view text, std::string_view separator) override {
        Call();
        // The namespace has to be spelled out: inside this class a bare Split would find the
        // method itself and recurse without end.
        const auto pieces = deravidedoz::Split(text, separator);
        return {pieces.begin(), pieces.end()};
    }
};

class Regex final : public Service<HostRegex> {
public:
    using Service::Service;

    std::vector<RegexMatch> Search(std::string_view text, std::string_view pattern, RegexOptions options) override {
        return Call().regexes.Search(text, pattern, options);
    }
};

class ModuleFactory final : public Service<MoxModuleFactory> {
public:
    using Service::Service;

    std::shared_ptr<const IMoxModule> CreateMoxModule(std::shared_ptr<const std::string> text) override {
        // StandIn::Model asks the same foldModels and takes the forPanel side, so both must go on
        // passing the shared string itself, not a copy of it.
        return Call().foldModels.Of(std::move(text)).forPackage;
    }
};

}  // namespace

// As with the other factories below, the caller owns the service, and the machine has to outlive
// it.
std::unique_ptr<HostMessages> MakeMessages(Machine& machine) {
    return std::make_unique<Messages>(machine);
}

std::unique_ptr<HostLog> MakeLog(Machine& machine) {
    return std::make_unique<Log>(machine);
}

std::unique_ptr<SettingsStore> MakeSettingsStore(Machine& machine) {
    return std::make_unique<Settings>(machine);
}

std::unique_ptr<ConfigDatabase> MakeConfigDatabase(Machine& machine) {
    return std::make_unique<Database>(machine);
}

std::unique_ptr<HostClock> MakeClock(Machine& machine) {
    return std::make_unique<Clock>(machine);
}

std::unique_ptr<HostUserRights> MakeUserRights(Machine& machine) {
    return std::make_unique<UserRights>(machine);
}

std::unique_ptr<HostTokenizer> MakeTokenizer(Machine& machine) {
    return std::make_unique<Tokenizer>(machine);
}

std::unique_ptr<HostRegex> MakeRegex(Machine& machine) {
    return std::make_unique<Regex>(machine);
}

std::unique_ptr<MoxModuleFactory> MakeMoxModuleFactory(Machine& machine) {
    return std::make_unique<ModuleFactory>(machine);
}

}  // namespace deravidedoz::standin
