#include "model/param_list.h"

#include <algorithm>
#include <utility>

#include "model/entry_reader.h"
#include "model/host_numbering.h"
#include "model/services.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

/// The controller takes no longer value in one command.
constexpr std::size_t kLongestAggregate = 479;

constexpr Message kTypesDiffer{"InternalError", 10, kApplication};
constexpr Message kDefaultParamsNotFound{"DefaultParamsNotFound", 0, kParamListModule};
constexpr Message kCrossCommandStringOver{"CrossCommandStringOver", 0, kParamListModule};
constexpr Message kRedeclFailed{"RedeclFailed", 0, kParamListModule};
constexpr Message kSetVarFailed{"SetVarFailed", 0, kParamListModule};

void Report(ModelState& state, const Message& message, std::string_view parameter) {
    Notify(state, message, parameter);
    SetLastError(state, Status::Failed);
}

std::string_view Unquoted(std::string_view text) {
    return text.size() > 1 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

std::string_view DefaultRecordFile(const ModelState& state, std::string_view prefix) {
    const auto place = state.Client->GetVar(Concat("GET_DECL_PLACE(\"", prefix, kDefaultRecord, "\") "));
    return place && ToUpper(Trim(Unquoted(*place))).ends_with("$GLOBAL.DAT") ? "/R1/$GLOBAL.DAT" : "/R1/$CONFIG.DAT";
}

/// Several groups may share a variable; the first of them speaks for it.
const CGroup& FirstOfVariable(const KeyedCollection<CGroup>& groups, const CGroup& group) {
    return *std::ranges::find(groups, group.StructPath(), [](const CGroup& other) { return other.StructPath(); });
}

/// The stored value with the values of every enabled group of the variable laid over it.
std::string LaidOver(const KeyedCollection<CGroup>& groups, std::string_view path, std::string_view stored,
                     HostStructValue& value) {
    value.Parse(stored);
    for (const CGroup& group : groups) {
        if (group.Enable() && group.StructPath() == path) value.Merge(group.GetAggregat());
    }
    return value.Format();
}

}  // namespace

void CParamList::FileName(std::string_view fileName) {
    fileName_ = fileName;
    for (CGroup& group : groups_) group.FileName(fileName_);
}

void CParamList::AddGroupFull(CGroup group, const GroupOptions& options) {
    group.Title = options.title;
    group.StructType = options.structType;
    group.Prefix(options.prefix);
    if (options.def) group.Def = options.def;
    if (!options.key.empty()) group.KEY = options.key;

    CGroup& added = groups_.Add(std::move(group), options.key);
    added.FileName(DefaultRecordFile(*state_, options.prefix));
    added.StructPath(kDefaultRecord);
}

void CParamList::AddGroup(CGroup group) {
    groups_.Add(std::move(group));
}

CParam* CParamList::ParamByKey(std::string_view key) {
    for (CGroup& group : groups_) {
        if (CParam* param = group.ParamByKey(key)) return param;
    }
    return nullptr;
}

CGroup* CParamList::EnabledGroup(int number) {
    return Group(PositionOfEnabled(groups_, number, &CGroup::Enable));
}

bool CParamList::Enable() const {
    return std::ranges::any_of(groups_, &CGroup::Enable);
}

bool CParamList::IsEmpty(const KeyedCollection<CGroup>& groups) {
    return std::ranges::none_of(groups, [](const CGroup& group) {
        return std::ranges::any_of(group.Params(),
                                   [](const CParam& param) { return param.Access() > PRM_DEF::Hidden; });
    });
}

void CParamList::ForgetEdits() {
    for (CGroup& group : groups_) group.ForgetEdits();
}

void CParamList::TakeDefaultRecord() {
    for (CGroup& group : groups_) group.TakeDefaultRecord();
}

void CParamList::SetActualParamList(std::string_view values) {
    const auto entries = AdmitEntries(*state_, values);
    if (entries.empty()) return;
    Guarded(*state_, [&] { SetDefGroupFromEntry(entries.front()); });
    VisitEntries(*state_, entries, Strays::Ignore, [&](const ParamEntry& entry) { UpdateGroupParam(entry); });
}

/// The next description puts the focus back where the operator was.
void CParamList::SetDefGroupFromEntry(const ParamEntry& entry) {
    const int position = PositionOfEnabled(groups_, entry.HasColon() ? entry.Number() : 1, &CGroup::Enable);
    if (entry.HasColon()) groups_.At(position).SetParamDefProperty(entry.Value());
    Def = position;
}

void CParamList::UpdateGroupParam(const ParamEntry& entry) {
    const int number = entry.Number();
    if (number >= 1 && number <= count()) Require(EnabledGroup(number)).UpdateParam(entry.Value());
}

bool CParamList::WriteToStructure() {
    if (!Enable()) return false;
    std::vector<const CGroup*> variables;
    for (const CGroup& group : groups_) {
        const CGroup& first = FirstOfVariable(groups_, group);
        if (group.StructType != first.StructType) {
            Report(*state_, kTypesDiffer, kParamListModule);
            return false;
        }
        if (&group == &first) variables.push_back(&group);
    }
    const auto value = state_->Services.CreateStructValue();
    return std::ranges::all_of(variables, [&](const CGroup* first) { return WriteVariable(*first, *value); }) &&
           !state_->Failed();
}

/// Lays the groups' values over the variable, so that the members which no parameter shows are kept. A new variable
/// gets those from the default record.
bool CParamList::WriteVariable(const CGroup& first, HostStructValue& value) {
    HostClient& client = *state_->Client;
    const auto path = first.StructPath();
    const auto defaultRecord = Concat(first.Prefix(), kDefaultRecord);
    auto stored = client.GetVar(Concat(fileName_, '/', path));
    const bool declared = stored.has_value();
    if (!declared) stored = client.GetVar(defaultRecord);
    if (!stored) {
        Notify(*state_, kDefaultParamsNotFound, defaultRecord);
        return false;
    }

    const auto merged = LaidOver(groups_, path, *stored, value);
    if (const auto length = Length(merged); length > kLongestAggregate) {
        Report(*state_, kCrossCommandStringOver, std::to_string(length));
    }

    const bool written =
        declared ? SetDataListValue(client, Concat(state_->Tools->GetModulePath(fileName_), '/', path), merged)
                 : DeclareInDataList(client, fileName_, Concat("DECL ", first.StructType, ' ', path, " = ", merged));
    if (!written) Report(*state_, declared ? kSetVarFailed : kRedeclFailed, merged);
    return written;
}

CParamList CParamList::Copy() const {
    CParamList copy(*state_);
    copy.Def = Def;
    copy.fileName_ = fileName_;
    for (const CGroup& group : groups_) copy.AddGroup(group.Copy());
    return copy;
}

}  // namespace deravidedoz
