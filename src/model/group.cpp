#include <algorithm>
#include <utility>

#include "model/entry_reader.h"
#include "model/helpers.h"
#include "model/host_numbering.h"
#include "model/param_list.h"
#include "model/services.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

/// A list takes a stored value even while it does not offer it. Else it would keep the value of the line before, and
/// write that into the data set.
void TakeStoredValue(CField& field, std::string_view value) {
    auto* list = dynamic_cast<CListField*>(&field);
    if (const auto position = list != nullptr ? list->PositionOf(value) : std::nullopt) {
        list->pos(*position);
    } else {
        field.SetValue(value);
    }
}

/// Whether the field can hold the stored value as it stands, rather than keeping some other one. A number is taken
/// as its field brings it within bounds: the distance of a point-to-point motion is stored in millimetres or in
/// percent as its criterion says, and an opening that converts the criterion must still read it.
bool Holds(const CField& field, std::string_view value) {
    const auto* list = dynamic_cast<const CListField*>(&field);
    return list == nullptr || list->PositionOf(value).has_value();
}

}  // namespace

void CGroup::Prefix(std::string_view prefix) {
    prefix_ = prefix;
    for (CParam& param : params_) param.Prefix = prefix_;
}

void CGroup::FileName(std::string_view fileName) {
    // No file is no other program: it comes with the copy of a form that was never opened.
    if (!fileName.empty() && fileName != lastFile_) {
        lastFile_ = fileName;
        ForgetEdits();
    }
    fileName_ = fileName;
    for (const CParam& param : params_) param.Value().FileName(fileName_);
}

void CGroup::StructPath(std::string_view dataSet) {
    if (!EqualsIgnoreCase(dataSet, dataSet_)) ForgetEdits();
    dataSet_ = dataSet;
    for (CParam& param : params_) param.StructPath(dataSet_);
    if (!edited_) ReadActualValues();
}

std::unique_ptr<HostStructValue> CGroup::ReadDataSet(std::string_view dataSet) const {
    const auto aggregate = state_->Client->GetVar(Concat(fileName_, '/', prefix_, dataSet));
    return aggregate ? ParseStruct(*state_, *aggregate) : nullptr;
}

void CGroup::ReadActualValues() {
    unreadable_.reset();
    const auto stored = Enable() ? ReadDataSet(dataSet_) : nullptr;
    if (!stored) return;
    for (const CParam& param : params_) {
        auto member = stored->GetMember(param.Var);
        if (member && !unreadable_ && param.Enable() && !Holds(param.Value(), Trim(*member))) {
            unreadable_ = std::string(Trim(*member));
        }
        // An old data set may lack a member, which must not keep the value of whatever line was open before.
        if (!member && !param.Absent.empty()) member = param.Absent;
        const auto defaults = member ? nullptr : ReadDataSet(kDefaultRecord);
        if (defaults) member = defaults->GetMember(param.Var);
        if (member) TakeStoredValue(param.Value(), Trim(*member));
    }
}

void CGroup::TakeDefaultRecord() {
    unreadable_.reset();
    const auto defaults = ReadDataSet(kDefaultRecord);
    for (const CParam& param : params_) {
        auto member = defaults ? defaults->GetMember(param.Var) : std::nullopt;
        if (!member && !param.Absent.empty()) member = param.Absent;
        if (member) TakeStoredValue(param.Value(), Trim(*member));
    }
}

void CGroup::AddParamFull(CParam param, const ParamOptions& options) {
    param.Name = options.name;
    param.Unit = options.unit;
    param.Var = options.var;
    param.Slider = options.slider;
    param.Absent = options.absent;
    AddParam(std::move(param));
}

void CGroup::AddParam(CParam param) {
    const std::string_view key = param.Value().KEY;
    params_.Add(std::move(param), key);
}

CParam* CGroup::EnabledParam(int number) {
    return Param(PositionOfEnabled(params_, number, &CParam::Enable));
}

int CGroup::NumberOfVar(std::string_view var) const {
    return NumberOfEnabled(params_, &CParam::Enable, [&](const CParam& param) { return param.Var == var; });
}

bool CGroup::Enable() const {
    return std::ranges::any_of(params_, &CParam::Enable);
}

std::optional<std::vector<std::string>> CGroup::GetParamListKEYS(std::optional<std::string_view> values) {
    if (state_->Failed()) return std::nullopt;
    std::vector<std::string> keys;
    if (!values) {
        for (const CParam& param : params_) keys.push_back(param.Value().KEY);
        return keys;
    }
    for (const ParamEntry& entry : ScanEntries(*values)) {
        if (!entry.HasColon()) {
            SetLastError(*state_, Status::MalformedEntry);
            return std::nullopt;
        }
        const ParamEntry inGroup{entry.Value()};
        if (!Attempt([&] { keys.push_back(Require(EnabledParam(inGroup.Number())).Value().KEY); })) break;
    }
    return keys;
}

std::string CGroup::GetAggregat() const {
    std::string members;
    for (const CParam& param : params_) {
        if (param.Enable()) Append(members, members.empty() ? "" : ", ", param.Var, ' ', param.GetValue());
    }
    return members.empty() ? "" : Concat('{', members, '}');
}

std::string CGroup::GetActualParams(int groupNumber) const {
    std::string entries;
    int number = 0;
    for (const CParam& param : params_) {
        if (!param.Enable()) continue;
        ++number;
        Append(entries, number > 1 ? ", " : "", groupNumber, ':', number, ':', param.GetValue());
    }
    return entries;
}

void CGroup::UpdateParam(std::string_view entry) {
    const ParamEntry change{entry};
    if (!Admit(*state_, entry) || !change.HasColon()) return;
    Guarded(*state_, [&] {
        CParam* param = EnabledParam(change.Number());
        if (param == nullptr) return;
        const auto before = param->GetValue();
        param->SetValue(change.Value());
        if (param->GetValue() != before) edited_ = true;
    });
}

void CGroup::SetParamDefProperty(std::string_view entry) {
    Def = 1;
    if (const ParamEntry change{entry}; change.HasColon()) {
        Def = std::max(1, PositionOfEnabled(params_, change.Number(), &CParam::Enable));
    }
}

CGroup CGroup::Copy() const {
    CGroup copy(*state_);
    copy.KEY = KEY;
    copy.PARAMLIST = PARAMLIST;
    copy.Title = Title;
    copy.StructType = StructType;
    copy.Def = Def;
    copy.prefix_ = prefix_;
    copy.dataSet_ = dataSet_;
    copy.FileName(fileName_);
    for (const CParam& param : params_) copy.AddParam(param.Copy());
    return copy;
}

}  // namespace deravidedoz
