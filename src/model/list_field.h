#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/field.h"
#include "model/keyed_collection.h"

namespace deravidedoz {

/// One entry of a list field.
struct CListItem {
    std::string Value;
    std::optional<std::string> Disp;  ///< the value is displayed when there is none
    PRM_DEF Access = PRM_DEF::Shown;
    std::string KEY;
    std::string SKB;  ///< the field's own bar when blank

    bool Enable(const ModelState& state) const { return state.Shows(Access); }
    /// Empty when the entry is not enabled.
    std::string GetDisplay(const ModelState& state) const;
    std::string GetFormated(const ModelState& state) const;
};

/// A choice among entries. The selection is a position: it stays where it is when entries come, go or are hidden.
class CListField final : public CField {
public:
    explicit CListField(ModelState& state) : CField(state) {}

    KeyedCollection<CListItem> Items;

    int count() const { return Items.count(); }
    /// Appends the entry, under its `KEY` when it has one.
    void Add(CListItem item);
    void AddItem(std::string_view value, std::optional<std::string_view> display = {});
    /// Null when there is no such entry.
    CListItem* Item(int position) { return Items.Find(position); }
    CListItem* ItemByKey(std::string_view key) { return Items.Find(key); }
    /// The position of the first entry, offered or not, that has this value or, failing that, has it in
    /// another letter case.
    std::optional<int> PositionOf(std::string_view value) const;
    void Delete() { Items.Clear(); }

    int pos() const { return pos_.value_or(1); }
    void pos(int position) { pos_ = position; }

    /// Unlike `GetValue`, empty when the selection lies beyond the last entry.
    std::string Value() const;
    std::string GetValue() const override;
    /// Selects the first enabled entry with the trimmed text as its value or, failing that, has it in another letter
    /// case; nothing changes when there is none.
    void SetValue(std::string_view text) override;

    using CField::SKB;
    const std::string& SKB() const override;
    bool Enable() const override;

    /// Takes the entries' texts and values, and the shortcut, from the settings again.
    void UpdateFromRegistry(bool readDefault);
    /// Just the texts and values of the entries that have a key. Fails when the field has none and an entry does.
    void UpdateItemsFromRegistry();

    std::string GetDisplay() const override;
    std::string GetFormated() const override;
    std::shared_ptr<CField> Copy() const override;

private:
    std::optional<int> pos_;
};

}  // namespace deravidedoz
