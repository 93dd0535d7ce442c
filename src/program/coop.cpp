#include "program/coop.h"

#include <utility>

#include "model/helpers.h"
#include "model/inline_form.h"
#include "model/param_list.h"
#include "model/services.h"
#include "program/points.h"
#include "program/program_state.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::size_t kAddressWidth = 16;
constexpr std::size_t kNameWidth = 24;

CoopControllerRec Controller(int index, std::string_view address, std::string_view name) {
    return {index, FixedWidth(address, kAddressWidth), FixedWidth(name, kNameWidth)};
}

/// The settings hold these texts in quotes. One that is too short to have any is taken as it is.
std::string Unquoted(std::string_view stored) {
    const auto length = Length(stored);
    if (length < 2) return std::string(stored);
    return std::string(Trim(Right(Left(stored, length - 1), length - 2)));
}

std::string ReadQuotedSetting(const ModelState& state, std::string_view key, std::string_view fallback) {
    return Unquoted(ReadSetting(state, kSyncListField, key, fallback));
}

/// The two settings are pieces of the names of data sets, so each must be one that a name can hold.
std::string ReadNamePiece(ModelState& state, std::string_view key, std::string_view fallback) {
    auto piece = ReadQuotedSetting(state, key, fallback);
    if (IsValidIdentifier(piece) && Length(piece) < NameMaxLen) return piece;
    RefuseSetting(state, kSyncListField, key, piece);
    return Unquoted(fallback);
}

std::string ComposeSyncListName(ProgramState& state, const CField& field) {
    const auto prefix = ReadAutoPrefix(state);
    const auto separation = ReadAutoSeparation(state);
    CParamList& list = CatalogList(state, field.PARAMLIST);
    auto name = Concat(prefix, kOwnController);
    for (int partner = kOwnController + 1; partner <= kMaxControllers; ++partner) {
        const CParam* param = list.ParamByKey(Concat("SYNC_", partner));
        if (param == nullptr) {
            // The operator cannot switch off a controller that is gone, and the robot would wait for it.
            state.Client->SetVar(Concat(field.DataName(), ".C", partner), "0");
        } else if (ToBool(param->GetValue())) {
            Append(name, separation, prefix, partner);
        }
    }
    return name;
}

}  // namespace

void LoadCoopControllers(ProgramState& state) {
    state.CoopControllers = {Controller(kOwnController, "", "")};
    const auto table = ReadControllerText(state, "$COOP_JOV[]").value_or("");
    const auto elements = CMoxModel::MatchCurlyBracketsStream(table, kMaxControllers);
    for (int index = kOwnController + 1; index <= std::ssize(elements); ++index) {
        if (auto partner = ParseCoopJovEntry(state, elements[index - 1])) {
            partner->Index = index;
            state.CoopControllers.push_back(std::move(*partner));
        }
    }
}

std::optional<CoopControllerRec> ParseCoopJovEntry(ModelState& state, std::string_view members) {
    const auto element = ParseStruct(state, members);
    if (!element) return std::nullopt;
    std::string address;
    std::string name;
    for (const auto& member : element->GetMemberNames()) {
        const auto value = element->GetMember(member);
        if (value && EqualsIgnoreCase(Trim(member), "IP_ADDR[]")) address = Trim(*value);
        if (value && EqualsIgnoreCase(Trim(member), "NAME[]")) name = Trim(*value);
    }
    if (address.empty()) return std::nullopt;
    return Controller(0, address, name);
}

bool SetCoopUpdate(ModelState& state, PointUpdate update, std::string_view pointName) {
    return state.Client->SetVar("$COOP_UPDATE", Concat("{FLAG 2,TYPE ", static_cast<int>(update), ",NAME[] \"",
                                                       PointVariable(pointName), "\"}"));
}

std::string ReadAutoPrefix(ModelState& state) {
    return ReadNamePiece(state, "AutoPrefix", R"("R")");
}

std::string ReadAutoSeparation(ModelState& state) {
    return ReadNamePiece(state, "AutoSeparation", R"("_")");
}

std::string GetNextSyncListName(ProgramState& state, const CInlineForm& form) {
    const CField* field = form.FieldByKey(kSyncListField);
    std::string name;
    if (state.SyncAutoName && field != nullptr) Guarded(state, [&] { name = ComposeSyncListName(state, *field); });
    return name;
}

void RenameSyncList(const CInlineForm& form, std::string_view name) {
    auto& field = form.Get<CParamListField>(kSyncListField);
    CGroup& switches = Require(field.List().Group(1));
    const CGroup chosen = switches.Copy();
    field.SetValue(name);
    for (int number = 0; const CParam& partner : chosen.Params()) {
        switches.UpdateParam(Concat(++number, ':', partner.GetValue()));
    }
}

}  // namespace deravidedoz
