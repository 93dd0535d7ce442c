#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace deravidedoz {

/// A structure value of the robot language, such as "{FDAT: TOOL_NO 1,BASE_NO 0}". The package owns each one that
/// it creates.
class HostStructValue {
public:
    virtual ~HostStructValue() = default;

    /// Replaces the value; false when the text is no aggregate.
    virtual bool Parse(std::string_view text) = 0;
    /// In their order. The name of a text member ends in "[]".
    virtual std::vector<std::string> GetMemberNames() = 0;
    /// A text comes without its quotes.
    virtual std::optional<std::string> GetMember(std::string_view name) = 0;
    /// Takes the member at this place (from 1) out of the value.
    virtual void SelectMember(int index) = 0;
    /// Lays the members of an aggregate, or of a member list without braces, over the value.
    virtual bool Merge(std::string_view members) = 0;
    virtual std::string Format() = 0;
};

}  // namespace deravidedoz
