#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/access.h"
#include "model/checked.h"
#include "model/model_state.h"

namespace deravidedoz {

/// What all seven kinds of field share. A form or a parameter owns its fields.
class CField {
public:
    virtual ~CField() = default;

    std::string KEY;                     ///< within the form; also the field's section of the settings
    std::string PARAMLIST;               ///< the catalogue list that belongs to the field, if any
    std::int32_t CBF = callback::kNone;  ///< callback flags for the host when the field changes
    PRM_DEF Access = PRM_DEF::Shown;
    bool EnableASCII = true;  ///< the operator may type the value
    std::optional<std::string> Shortcut;

    /// The soft-key bar while the field has the focus.
    virtual const std::string& SKB() const { return skb_; }
    void SKB(std::string_view bar) { skb_ = bar; }

    virtual void FileName(std::string_view fileName) { fileName_ = fileName; }

    /// Only enabled fields are described to the host and counted by it.
    virtual bool Enable() const { return state_->Shows(Access); }

    /// Whether the field holds the name that the operator gave a signal.
    bool IsLongText() const;

    /// The value as a fold stores it.
    virtual std::string GetValue() const = 0;
    virtual void SetValue(std::string_view text) = 0;
    /// Takes a value that a fold stored. Answers false, and keeps the value it had, when the text is none that this
    /// field can hold: the robot would otherwise run with another one.
    virtual bool SetStoredValue(std::string_view text) {
        SetValue(text);
        return true;
    }
    /// The value as the fold line displays it; empty when the field is not enabled.
    virtual std::string GetDisplay() const;
    /// The field's element of the form description; empty when the field is not enabled.
    virtual std::string GetFormated() const = 0;
    virtual std::shared_ptr<CField> Copy() const = 0;

    /// What stands before the value in the data list. Fails for a field that names no variable.
    virtual std::string Prefix() const;
    /// Prefix and value: the variable that the field names.
    std::string DataName() const { return Prefix() + GetValue(); }

    template <typename Kind>
    bool Is() const {
        return dynamic_cast<const Kind*>(this) != nullptr;
    }
    /// Fails for a field of another kind.
    template <typename Kind>
    Kind& As() {
        return Require(dynamic_cast<Kind*>(this));
    }

protected:
    explicit CField(ModelState& state) : state_(&state) {}
    CField(const CField&) = default;
    CField(CField&&) = default;
    CField& operator=(const CField&) = default;
    CField& operator=(CField&&) = default;

    /// A copy belongs to no file and no list until it is told.
    template <typename Kind>
    static std::shared_ptr<Kind> DetachedCopy(const Kind& field) {
        auto copy = std::make_shared<Kind>(field);
        CField& core = *copy;
        core.PARAMLIST.clear();
        core.fileName_.clear();
        return copy;
    }

    ModelState* state_;
    std::string skb_;
    std::string fileName_;
};

}  // namespace deravidedoz
