/*
 * Lets the package take a structure's text apart, change it and write it out again. Parse, Merge
 * and SelectMember alter one value held between calls, and the getters and Format read it, so the
 * order of calls matters.
 */
#include <utility>

#include "standin/scanner.h"
#include "standin/services.h"

namespace deravidedoz::standin {
namespace {

class StructValue final : public Service<HostStructValue> {
public:
    using Service::Service;

    bool Parse(std::string_view text) override {
        Call();
        // Emptied first, so a text that fails to parse leaves no members of the former one behind.
        value_ = {Value::Kind::Structure};
        return Lay(text);
    }

    std::vector<std::string> GetMemberNames() override {
        Call();
        std::vector<std::string> names;
        names.reserve(value_.members.size());
        for (const Member& member : value_.members) names.push_back(ShownName(member));
        return names;
    }

    std::optional<std::string> GetMember(std::string_view name) override {
        Call();
        // Members are stored without the "[]", so a name from GetMemberNames can be passed back as
        // it is.
        if (name.ends_with("[]")) name.remove_suffix(2);
        const Value* member = FindMember(value_, Trim(name));
        return member != nullptr ? std::optional(FormatBare(*member)) : std::nullopt;
    }

    void SelectMember(int index) override {
        Call();
        auto& members = value_.members;
        // Removes the member, counting from 1; the later ones move up, so the former third becomes
        // the second. Other indexes change nothing.
        if (index >= 1 && index <= std::ssize(members)) members.erase(members.begin() + (index - 1));
    }

    bool Merge(std::string_view members) override {
        Call();
        return IsBlank(members) || Lay(members);
    }

    std::string Format() override {
        Call();
        return standin::Format(value_);
    }

private:
    bool Lay(std::string_view text) {
        auto structure = ParseStructure(text);
        if (!structure) return false;
        Overlay(value_, std::move(*structure));
        return true;
    }

    Value value_{Value::Kind::Structure};
};

}  // namespace

std::unique_ptr<HostStructValue> MakeStructValue(Machine& machine) {
    return std::make_unique<StructValue>(machine);
}

}  // namespace deravidedoz::standin
