#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "model/entry_reader.h"
#include "model/inline_form.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

// Writing

enum class Listed : std::uint8_t { All, Enabled };

std::string StoredValue(const CField& field) {
    // Nothing is quoted: what follows a comma would be read back as further entries, and a line end would end the
    // fold line.
    auto value = OneLine(field.GetValue());
    if (field.IsLongText()) std::ranges::replace(value, ',', ' ');
    return value;
}

std::string Entries(const CInlineForm& form, Listed listed, bool includeStatics) {
    std::string entries;
    int position = 0;
    for (const auto& field : form.Fields()) {
        ++position;
        if (!includeStatics && field->Is<CStaticField>()) continue;
        if (listed == Listed::Enabled && !field->Enable()) continue;
        Append(entries, entries.empty() ? "" : ", ", position, ':', StoredValue(*field));
    }
    return entries;
}

std::string Metadata(const CInlineForm& form, Listed listed, const MetadataOptions& options) {
    std::string text = ";%";
    if (options.tag) Append(text, '{', *options.tag, '}');
    if (options.withRevision) Append(text, "%R ", kRevision, ',');
    Append(text, "%M", kApplication, ",%C", form.Keyword, ",%V", form.Variante, ",%P ",
           Entries(form, listed, options.includeStatics));
    return text;
}

// Reading

/// The entries of a text. A free text in the last field, such as a trigger's statement, may hold commas: no field
/// follows it, so what follows its comma belongs to it up to whatever reads as another entry.
std::vector<ParamEntry> ReadEntries(ModelState& state, std::string_view text, const CField* last, int lastNumber) {
    auto entries = AdmitEntries(state, text);
    if (last != nullptr && last->Is<CFreeField>()) JoinPiecesInto(entries, lastNumber);
    return entries;
}

/// Visits the host's entries, each with the field that it names, or with null when its number lies outside the form.
/// A number within the form but beyond the enabled fields is a failure.
template <typename Visit>
bool VisitHostEntries(ModelState& state, const CInlineForm& form, std::string_view text, Strays strays, Visit visit) {
    // Taken once: a value may show or hide a field, but the host has counted before that.
    const std::vector<int> shown = form.GetFieldPTable(/*trim=*/true);
    const int lastShown = static_cast<int>(shown.size()) - 1;
    const auto entries = ReadEntries(state, text, form.Field(shown.back()), lastShown);
    std::vector<int> positions;
    return VisitEntries(state, entries, strays, [&](const ParamEntry& entry) {
        if (positions.empty()) positions = form.GetFieldPTable();
        const int number = entry.Number();
        const bool inForm = number >= 1 && number <= form.count();
        visit(entry, inForm ? &Require(form.Field(positions[number])) : nullptr);
    });
}

}  // namespace

std::string CInlineForm::GetParams(const MetadataOptions& options) const {
    return Metadata(*this, Listed::All, options);
}

std::string CInlineForm::GetSplineParams(const MetadataOptions& options) const {
    return Metadata(*this, Listed::Enabled, options);
}

std::string CInlineForm::GetFieldParams(bool includeStatics) const {
    const auto entries = Entries(*this, Listed::Enabled, includeStatics);
    return entries.empty() ? "" : Concat("%P ", entries);
}

std::optional<std::string> CInlineForm::SetParams(std::string_view text, std::optional<std::string_view> fileName) {
    std::optional<std::string> unheld;
    ReadInto(*state_, *this, fileName, [&] {
        if (IsBlank(text)) RebindParamLists();
        std::unordered_set<int> seen;
        const auto entries = ReadEntries(*state_, text, Field(count()), count());
        VisitEntries(*state_, entries, Strays::Ignore, [&](const ParamEntry& entry) {
            const int position = entry.Number();
            if (!seen.insert(position).second) throw Failure(Concat("two entries for field ", position));
            // A label is the form's own: an entry that names one, as a damaged fold may, would change it in every
            // line opened after this one.
            CField* field = Field(position);
            if (field == nullptr || field->Is<CStaticField>()) return;
            if (!field->SetStoredValue(entry.Value()) && !unheld) unheld = entry.Value();
        });
    });
    return unheld;
}

void CInlineForm::SetActualParams(std::string_view text, std::optional<std::string_view> fileName) {
    ReadInto(*state_, *this, fileName, [&] {
        VisitHostEntries(*state_, *this, text, Strays::Ignore, [](const ParamEntry& entry, CField* field) {
            if (field != nullptr) field->SetValue(entry.Value());
        });
    });
}

std::vector<int> CInlineForm::GetFieldPTable(bool trim) const {
    std::vector<int> table{0};
    table.reserve(count() + 1);
    for (int position = 1; position <= count(); ++position) {
        if (fields_.At(position)->Enable()) table.push_back(position);
    }
    if (!trim) table.resize(count() + 1);
    return table;
}

std::optional<std::vector<std::string>> CInlineForm::GetKEYS(std::optional<std::string_view> text) const {
    if (state_->Failed() || (text && IsBlank(*text))) return std::nullopt;
    std::vector<std::string> keys;
    const auto collect = [&](const CField* field) {
        if (field != nullptr && !field->KEY.empty()) keys.push_back(field->KEY);
    };
    if (!text) {
        for (const auto& field : fields_) collect(field.get());
    } else if (!VisitHostEntries(*state_, *this, WithoutHostTail(*text), Strays::Refuse,
                                 [&](const ParamEntry&, const CField* field) { collect(field); })) {
        return std::nullopt;
    }
    return keys;
}

std::int32_t CInlineForm::GetCBF(std::optional<std::string_view> text) const {
    std::int32_t flags = callback::kNone;
    if (state_->Failed()) return flags;
    if (!text) {
        for (const auto& field : fields_) flags |= field->CBF;
        return flags;
    }
    VisitHostEntries(*state_, *this, WithoutHostTail(*text), Strays::Refuse,
                     [&](const ParamEntry&, const CField* field) {
                         if (field != nullptr) {
                             flags |= field->CBF;
                         } else {
                             SetLastError(*state_, Status::MalformedEntry);
                         }
                     });
    return flags;
}

std::optional<FoldParamEntry> CInlineForm::GetParamByKey(std::string_view key, std::string_view text) const {
    std::optional<FoldParamEntry> found;
    Guarded(*state_, [&] {
        for (const ParamEntry& entry : AdmitEntries(*state_, text)) {
            if (!entry.HasColon()) {
                SetLastError(*state_, Status::MalformedEntry);
                break;
            }
            const int position = entry.LongNumber();
            if (const CField* field = Field(position); field != nullptr && field->KEY == key && field->Enable()) {
                found = FoldParamEntry{position, std::string(entry.Value())};
                break;
            }
        }
    });
    return found;
}

}  // namespace deravidedoz
