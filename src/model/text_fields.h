#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/field.h"
#include "model/unit_list.h"

namespace deravidedoz {

/// The greatest length of a generated name, its prefix included.
inline constexpr int NameMaxLen = 24;

/// The fields whose value is a text.
class CTextField : public CField {
public:
    const std::string& Value() const { return value_; }
    virtual void Value(std::string_view text) { value_ = text; }

    std::string GetValue() const override { return value_; }
    void SetValue(std::string_view text) override { Value(text); }

protected:
    using CField::CField;

private:
    std::string value_;
};

/// A text that the operator cannot change.
class CStaticField final : public CTextField {
public:
    explicit CStaticField(ModelState& state) : CTextField(state) {}

    std::string GetFormated() const override;
    std::shared_ptr<CField> Copy() const override;
};

/// A free text, or one of a list of units.
class CFreeField final : public CTextField {
public:
    explicit CFreeField(ModelState& state);

    const CFreeUnitList::Units& ValueList() const { return units_; }
    /// Appends the units to those that the field has.
    void ValueList(const CFreeUnitList::Units& units);
    void AddUnitList(CFreeUnitList unit);

    /// One step of the host's numbering, from `start` or from the value.
    void SetNextValue(std::optional<std::string_view> start = {});

    std::string GetFormated() const override;
    std::shared_ptr<CField> Copy() const override;

private:
    CFreeUnitList::Units units_;
};

struct NameSearch {
    std::optional<std::string> start;  ///< the field's own value when not given
    bool check = true;                 ///< false: one step, whether that name is free or not
};

/// The fields that name a variable of the data list. Their value has no blanks around it.
class CVariableField : public CTextField {
public:
    using CTextField::Value;
    void Value(std::string_view text) override;

    /// The first free name after the start.
    void SetNextValue(const NameSearch& search = {});
    /// The start if it is free, else the first free name after it.
    void SetFreeValue(const NameSearch& search = {});

    std::string GetFormated() const override;

protected:
    using CTextField::CTextField;

    enum class Start { Skip, KeepIfFree };

    /// The prefix under which a name counts as taken.
    virtual std::string SearchPrefix() const { return Prefix(); }
    void SetSearchedValue(std::string_view prefix, const NameSearch& search, Start start);
};

/// A name with a prefix of its own, such as the auxiliary point of a circle.
class CNameField final : public CVariableField {
public:
    explicit CNameField(ModelState& state) : CVariableField(state) {}

    std::string Prefix() const override { return prefix_; }
    void Prefix(std::string_view prefix) { prefix_ = prefix; }

    std::shared_ptr<CField> Copy() const override;

private:
    std::string prefix_;
};

/// The name of the data set that the catalogue list `PARAMLIST` edits. All forms share that list: it works on the
/// file and the name that any such field was given last.
class CParamListField final : public CVariableField {
public:
    explicit CParamListField(ModelState& state) : CVariableField(state) {}

    /// Fails when the catalogue has no such list.
    CParamList& List() const;

    void FileName(std::string_view fileName) override;
    bool Enable() const override;
    /// Also points the list at the data set, which `Value` alone does not.
    void SetValue(std::string_view text) override;

    std::string Prefix() const override { return PrefixGroup(1); }
    std::string PrefixGroup(int position) const;
    std::vector<std::string> GetPrefixes() const;

    /// Searches among the frame data themselves, since a spline block has no point of its name.
    void SetFreeSplineValue(const NameSearch& search = {}, bool advance = true);

    std::shared_ptr<CField> Copy() const override;

private:
    std::string SearchPrefix() const override;
};

}  // namespace deravidedoz
