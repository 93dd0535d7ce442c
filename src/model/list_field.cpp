#include "model/list_field.h"

#include <algorithm>
#include <utility>

#include "model/services.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

template <typename Predicate>
std::optional<int> FirstPosition(const KeyedCollection<CListItem>& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin()) + 1;
}

/// The value of an entry goes into the fold, and is found again by the value that the fold gives back: trimmed, and
/// ended by a comma. A setting that could not be found again is refused.
std::string StoredValueSetting(ModelState& state, std::string_view section, const std::string& built) {
    const auto stored = ReadSetting(state, section, "Value", built);
    if (stored == built) return built;
    if (Contains(stored, ",")) {
        RefuseSetting(state, section, "Value", stored);
        return built;
    }
    return std::string(Trim(stored));
}

}  // namespace

std::string CListItem::GetDisplay(const ModelState& state) const {
    return Enable(state) ? Disp.value_or(Value) : "";
}

void CListField::Add(CListItem item) {
    const auto key = item.KEY;
    Items.Add(std::move(item), key);
}

void CListField::AddItem(std::string_view value, std::optional<std::string_view> display) {
    Items.Add({.Value = std::string(value), .Disp = std::optional<std::string>(display)});
}

std::optional<int> CListField::PositionOf(std::string_view value) const {
    if (const auto exact = FirstPosition(Items, [&](const CListItem& item) { return item.Value == value; }))
        return exact;
    return FirstPosition(Items, [&](const CListItem& item) { return EqualsIgnoreCase(item.Value, value); });
}

std::string CListField::Value() const {
    return pos() > count() ? "" : GetValue();
}

std::string CListField::GetValue() const {
    return Items.At(pos()).Value;
}

void CListField::SetValue(std::string_view text) {
    const auto value = Trim(text);
    const auto offers = [&](const CListItem& item) { return item.Enable(*state_) && item.Value == value; };
    const auto offersInAnyCase = [&](const CListItem& item) {
        return item.Enable(*state_) && EqualsIgnoreCase(item.Value, value);
    };
    if (const auto position = FirstPosition(Items, offers)) {
        pos_ = position;
    } else if (const auto inAnyCase = FirstPosition(Items, offersInAnyCase)) {
        pos_ = inAnyCase;
    }
}

const std::string& CListField::SKB() const {
    const auto& bar = Items.At(pos()).SKB;
    return IsBlank(bar) ? skb_ : bar;
}

bool CListField::Enable() const {
    return CField::Enable() && std::ranges::any_of(Items, [&](const CListItem& item) { return item.Enable(*state_); });
}

void CListField::UpdateFromRegistry(bool readDefault) {
    if (KEY.empty()) return;
    UpdateItemsFromRegistry();
    if (readDefault) {
        const auto value = ReadSetting(*state_, KEY, "Default", "");
        if (!IsBlank(value)) SetValue(value);
    }
    if (auto shortcut = ReadSetting(*state_, KEY, "Shortcut", ""); !shortcut.empty()) Shortcut = std::move(shortcut);
}

void CListField::UpdateItemsFromRegistry() {
    for (CListItem& item : Items) {
        if (item.KEY.empty()) continue;
        if (KEY.empty()) throw Failure(Concat("an entry has a key, but its list has none: ", item.KEY));
        const auto section = Concat(KEY, '\\', item.KEY);
        if (item.Disp) item.Disp = ReadSetting(*state_, section, "Display", *item.Disp);
        item.Value = StoredValueSetting(*state_, section, item.Value);
    }
}

std::string CListField::GetDisplay() const {
    return Enable() ? Items.At(pos()).GetDisplay(*state_) : "";
}

std::shared_ptr<CField> CListField::Copy() const {
    return DetachedCopy(*this);
}

}  // namespace deravidedoz
