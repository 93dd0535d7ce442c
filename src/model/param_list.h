#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/field.h"
#include "model/field_options.h"
#include "model/keyed_collection.h"
#include "model/list_field.h"
#include "model/param_entries.h"

namespace deravidedoz {

/// The data set that holds the controller's defaults, such as PDEFAULT.
inline constexpr std::string_view kDefaultRecord = "DEFAULT";

/// One component of a data set. Its value field holds value, limits, access and key.
class CParam {
public:
    static CParam ValueStatic(ModelState& state, const TextOptions& options = {});
    static CParam ValueFree(ModelState& state, const TextOptions& options = {});
    static CParam ValueName(ModelState& state, const TextOptions& options = {});
    static CParam ValueNumber(ModelState& state, const NumberOptions& options = {});
    static CParam ValueFloat(ModelState& state, const FloatOptions& options = {});
    static CParam ValueList(ModelState& state, CListField list, const ListOptions& options = {});

    CParam(CParam&&) = default;
    CParam& operator=(CParam&&) = default;

    std::string Name;  ///< a language key
    std::string Unit;
    std::string Var;  ///< the component
    bool Slider = false;
    std::string Prefix;
    /// What a data set written before this component existed stands for. Empty: the default record's value.
    std::string Absent;

    CField& Value() const { return *value_; }
    PRM_DEF Access() const { return value_->Access; }
    void Access(PRM_DEF access) { value_->Access = access; }
    bool Enable() const;

    /// The data set's variable: prefix and name.
    std::string StructPath() const { return Prefix + dataSet_; }
    void StructPath(std::string_view dataSet) { dataSet_ = dataSet; }

    std::string GetValue() const { return value_->GetValue(); }
    void SetValue(std::string_view text);
    std::string GetFormated() const;
    CParam Copy() const;

private:
    CParam(ModelState& state, std::shared_ptr<CField> value);

    ModelState* state_;
    Checked<CField> value_;
    std::string dataSet_;
};

struct ParamOptions {
    std::string_view name;
    std::string_view unit;
    std::string_view var;
    bool slider = false;
    std::string_view absent;
};

/// The parameters of one structure variable.
class CGroup {
public:
    explicit CGroup(ModelState& state) : state_(&state) {}

    std::string KEY;
    std::string PARAMLIST;  ///< the name of the list that it belongs to
    std::string Title;      ///< a language key
    std::string StructType;
    std::optional<int> Def;  ///< the position of the default parameter, among all of them

    const std::string& Prefix() const { return prefix_; }
    void Prefix(std::string_view prefix);
    void FileName(std::string_view fileName);

    /// The variable: prefix and name.
    std::string StructPath() const { return prefix_ + dataSet_; }
    /// Points the group at a data set and reads its values. They stay as they are when there is no such data set, and
    /// when the operator has changed this very one during the edit. A breakdown of the host comes through.
    void StructPath(std::string_view dataSet);
    /// The edit is over: what the operator changed may be read over again.
    void ForgetEdits() { edited_ = false; }
    /// Gives every parameter the value of the controller's default record, which is what a data set that is not
    /// declared, or a member that it lacks, stands for. A stored line starts from there, not from the line before.
    void TakeDefaultRecord();
    /// The first value of the data set read last that a shown parameter cannot hold, since its list does not offer it.
    const std::optional<std::string>& Unreadable() const { return unreadable_; }

    void AddParamFull(CParam param, const ParamOptions& options);
    void AddParam(CParam param);
    void Delete() { params_.Clear(); }

    int count() const { return params_.count(); }
    /// Null when there is no such parameter.
    CParam* Param(int position) { return params_.Find(position); }
    CParam* ParamByKey(std::string_view key) { return params_.Find(key); }
    const KeyedCollection<CParam>& Params() const { return params_; }
    /// By the host's numbering, which counts the enabled ones.
    CParam* EnabledParam(int number);
    /// The host's number of the parameter for this component; 0 when it is not enabled or not there.
    int NumberOfVar(std::string_view var) const;
    bool Enable() const;

    /// The keys of all parameters, or of those that the host's values name; nothing when a status is or gets set.
    std::optional<std::vector<std::string>> GetParamListKEYS(std::optional<std::string_view> values = {});
    /// "{VEL 100, ACC 50}" for the enabled parameters.
    std::string GetAggregat() const;
    std::string GetActualParams(int groupNumber) const;
    /// Both take "parameter:value". A value that changes counts as the operator's.
    void UpdateParam(std::string_view entry);
    void SetParamDefProperty(std::string_view entry);

    std::string GetFormated() const;
    CGroup Copy() const;

private:
    std::unique_ptr<HostStructValue> ReadDataSet(std::string_view dataSet) const;
    void ReadActualValues();

    ModelState* state_;
    KeyedCollection<CParam> params_;
    std::string prefix_;
    std::string fileName_;
    std::string dataSet_;
    std::string lastFile_;  ///< the last `fileName_` that was not empty
    std::optional<std::string> unreadable_;
    bool edited_ = false;
};

struct GroupOptions {
    std::string_view title;
    std::string_view structType;
    std::string_view prefix;
    std::optional<int> def;
    std::string_view key;
};

/// The editor that the host opens for a field which names a data set.
class CParamList {
public:
    explicit CParamList(ModelState& state) : state_(&state) {}

    std::optional<int> Def;  ///< the position of the default group, among all of them

    /// The module path of the program whose data list holds the variables.
    void FileName(std::string_view fileName);

    /// Takes the group, with all its parameters, and gives them the values of the controller's default record.
    void AddGroupFull(CGroup group, const GroupOptions& options);
    void AddGroup(CGroup group);
    void Delete() { groups_.Clear(); }

    int count() const { return groups_.count(); }
    KeyedCollection<CGroup>& Groups() { return groups_; }
    /// Null when there is no such group or parameter.
    CGroup* Group(int position) { return groups_.Find(position); }
    CParam* ParamByKey(std::string_view key);
    /// By the host's numbering, which counts the enabled ones.
    CGroup* EnabledGroup(int number);
    /// Fails when there is no such parameter.
    CParam& Get(std::string_view key) { return Require(ParamByKey(key)); }

    bool Enable() const;
    /// Whether every parameter of these groups is hidden.
    static bool IsEmpty(const KeyedCollection<CGroup>& groups);
    void ForgetEdits();
    void TakeDefaultRecord();

    /// Takes the host's values: "%P group:parameter:value, ...".
    void SetActualParamList(std::string_view values);
    /// Sets or declares the variables. True when all are written and no status is set.
    bool WriteToStructure();

    std::string GetFormated() const;
    CParamList Copy() const;

private:
    void SetDefGroupFromEntry(const ParamEntry& entry);
    void UpdateGroupParam(const ParamEntry& entry);
    bool WriteVariable(const CGroup& first, HostStructValue& value);

    ModelState* state_;
    KeyedCollection<CGroup> groups_;
    std::string fileName_;
};

}  // namespace deravidedoz
