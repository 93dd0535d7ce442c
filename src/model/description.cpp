// The notation in which a form or a parameter list is described to the host. Every blank counts, and a line ends with
// a single CR. What is not enabled is described by the empty text, and gets no number.

#include <algorithm>
#include <functional>

#include "model/inline_form.h"
#include "model/param_list.h"
#include "model/services.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

std::string_view Flag(bool value) {
    return value ? "TRUE" : "FALSE";
}

std::string Translated(const ModelState& state, std::string_view key) {
    return ReadLanguageText(state, kPackageModule, key);
}

/// A quoted text. Its line ends are those of the notation, so a text of the form holds none: the host would read its
/// pieces as the lines that follow.
std::string Quoted(std::string_view text) {
    return Concat('"', OneLine(text), '"');
}

/// The value of a free-text field, the one quoted text that is escaped.
std::string QuotedAndEscaped(std::string_view text) {
    return Quoted(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\""));
}

/// How the element of every field ends.
std::string ShortcutTail(const CField& field) {
    return field.Shortcut ? Concat(",\rSHORTCUT[] ", Quoted(*field.Shortcut), "\r}") : "\r}";
}

/// The same for a field that the operator can change.
std::string InputTail(const CField& field) {
    return Concat(",\rASCII ", Flag(field.EnableASCII), ShortcutTail(field));
}

template <typename Number, typename ToText>
std::string ValueAndBounds(const CBoundedField<Number>& field, ToText toText) {
    std::string text = toText(field.Value());
    if (const auto min = field.Min()) Append(text, ", MIN ", toText(*min));
    if (const auto max = field.Max()) Append(text, ", MAX ", toText(*max));
    if (const auto step = field.Step()) Append(text, ", STEP ", toText(*step));
    return text;
}

struct Numbering {
    int count = 0;
    int ofDefault = 1;  ///< a default that is hidden gives way to the one before it
};

template <typename Item, typename Describe>
Numbering AppendNumbered(std::string& text, std::string_view label, const KeyedCollection<Item>& items,
                         Describe describe, std::optional<int> defaultPosition = {}) {
    Numbering numbering;
    int position = 0;
    for (const Item& item : items) {
        if (const std::string element = std::invoke(describe, item); !element.empty()) {
            ++numbering.count;
            Append(text, numbering.count > 1 ? ", \r" : "", label, '[', numbering.count, "] ", element);
        }
        if (++position == defaultPosition) numbering.ofDefault = numbering.count;
    }
    return numbering;
}

/// The numbered elements of a list or a group, the number of the default among them, and the closing brace.
template <typename Item, typename Describe>
void AppendBody(std::string& text, std::string_view label, std::string_view defaultLabel,
                const KeyedCollection<Item>& items, Describe describe, std::optional<int> defaultPosition) {
    const auto numbering = AppendNumbered(text, label, items, describe, defaultPosition);
    if (defaultPosition) Append(text, ",\r", defaultLabel, ' ', numbering.ofDefault);
    text += "\r}";
}

}  // namespace

std::string CInlineForm::GetFormated() const {
    std::string text = "{INLINEFORM: \r";
    const auto numbering = AppendNumbered(text, "FIELD", fields_, &CField::GetFormated);
    if (DefField) Append(text, ",\rDEFFIELD ", std::min(*DefField, numbering.count));
    text += "\r}";
    return text;
}

std::string CParamList::GetFormated() const {
    if (!Enable()) return {};
    std::string text = "{PARAMLIST: \r";
    AppendBody(text, "GROUP", "DEFGROUP", groups_, &CGroup::GetFormated, Def);
    return text;
}

std::string CGroup::GetFormated() const {
    if (!Enable()) return {};
    auto text = Concat("{GROUP: \rTITLE[] ", Quoted(Translated(*state_, Title)), ",\r");
    AppendBody(text, "PARAM", "DEFPARAM", params_, &CParam::GetFormated, Def);
    return text;
}

std::string CParam::GetFormated() const {
    if (!Enable()) return {};
    auto text = Concat("{PARAM: \rNAME[] ", Quoted(Translated(*state_, Name)), ",\rUNIT[] ", Quoted(Unit), ",\r");
    Append(text, "VALUE ", value_->GetFormated(), '\r', Slider ? ",\rSLIDER TRUE" : "", "\r}");
    return text;
}

std::string CStaticField::GetFormated() const {
    if (!Enable()) return {};
    return Concat("{VALUE\r{STATIC:VALUE[] ", Quoted(Value()), '}', ShortcutTail(*this));
}

std::string CFreeField::GetFormated() const {
    if (!Enable()) return {};
    return Concat("{VALUE\r{FREE:VALUE[] ", QuotedAndEscaped(Value()), '}', InputTail(*this));
}

std::string CVariableField::GetFormated() const {
    if (!Enable()) return {};
    return Concat("{VALUE\r{NAME:VALUE[] ", Quoted(Value()), '}', InputTail(*this));
}

std::string CNumberField::GetFormated() const {
    if (!Enable()) return {};
    const auto numbers = ValueAndBounds(*this, [](std::int32_t number) { return std::to_string(number); });
    return Concat("{VALUE\r{NUMBER:VALUE ", numbers, ",\rLIMIT ", Flag(Limit), '}', InputTail(*this));
}

std::string CFloatField::GetFormated() const {
    if (!Enable()) return {};
    auto numbers = ValueAndBounds(*this, [&](double number) { return state_->Tools->DoubleToText(number); });
    if (Format) Append(numbers, ", FORMAT[] ", Quoted(*Format));
    return Concat("{ VALUE \r{FLOAT:VALUE ", numbers, ",\rLIMIT ", Flag(Limit), '}', InputTail(*this));
}

std::string CListField::GetFormated() const {
    if (!Enable()) return {};
    std::string text = "{VALUE {LIST: \r";
    int position = 0;
    int number = 0;
    int selected = 1;
    for (const CListItem& item : Items) {
        ++position;
        if (!item.Enable(*state_)) continue;
        ++number;
        Append(text, number > 1 ? ", " : "", "ITEM[", number, "] ", item.GetFormated(*state_), '\r');
        if (position < pos()) ++selected;
    }
    if (pos_) Append(text, ", POS ", selected);
    Append(text, '}', InputTail(*this));
    return text;
}

std::string CListItem::GetFormated(const ModelState& state) const {
    auto text = Concat("{ VALUE[] ", Quoted(Value));
    if (Disp) Append(text, ", DISP[] ", Quoted(GetDisplay(state)));
    text += '}';
    return text;
}

}  // namespace deravidedoz
