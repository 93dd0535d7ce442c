#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/description.h"
#include "panel/package_link.h"

namespace deravidedoz::panel {

/// The form that the operator sees, and its parameter list. It knows only what the package's descriptions say.
/// What cannot be done throws `Failure`.
class OpenForm {
public:
    /// Every description that the package gives goes to `lastDescription`.
    OpenForm(PackageLink& package, Subject& subject, std::string& lastDescription)
        : package_(package), subject_(subject), lastDescription_(lastDescription) {}

    const std::string& Command() const { return subject_.instruction.command; }
    const std::string& Variant() const { return subject_.instruction.variant; }
    const std::vector<ShownField>& Fields() const { return fields_; }
    /// Null when no list is open.
    const std::vector<ShownField>* Params() const { return list_ ? &list_->params : nullptr; }
    /// The package has no form to show any more: it failed to describe it, or handed it over to another package.
    bool IsLost() const { return lost_; }

    /// Asks the package for the form. `params` is empty unless an existing instruction is being opened.
    void Fetch(std::string_view params = {});
    /// Asks for it again if the callback flags say that it has changed, and tells whether they do.
    bool Refresh(std::int32_t flags);

    /// Answers the callback flags of the focus.
    std::int32_t Focus(std::int32_t field);
    void Set(std::int32_t field, std::string_view value);
    /// Opens the list only when the focus offers one, as a panel does.
    void OpenParams(std::int32_t field);
    void SetParam(std::int32_t param, std::string_view value);
    void PressKey(std::int16_t procedure, std::string_view word);

private:
    struct ParamList {
        std::int32_t field = 0;
        std::string handle;
        std::vector<ShownField> params;
    };

    void FetchParams();

    PackageLink& package_;
    Subject& subject_;
    std::string& lastDescription_;
    std::vector<ShownField> fields_;
    std::optional<ParamList> list_;
    std::int32_t focus_ = 0;
    bool lost_ = false;
};

}  // namespace deravidedoz::panel
