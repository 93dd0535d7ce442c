#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/field.h"
#include "model/field_options.h"
#include "model/keyed_collection.h"
#include "model/list_field.h"
#include "model/number_fields.h"
#include "model/text_fields.h"

namespace deravidedoz {

/// The bits of `AllowedFileTypes`.
namespace file_type {
constexpr std::int16_t kOther = 0;       ///< no form may stand in it
constexpr std::int16_t kProgram = 1;     ///< *.SRC
constexpr std::int16_t kDataList = 2;    ///< *.DAT
constexpr std::int16_t kSubroutine = 4;  ///< *.SUB
}  // namespace file_type

/// Where an instruction may stand.
enum class Placement : std::int16_t { InSpline = 1, OffSpline = 2, Anywhere = 3 };

struct FormIdentity {
    std::string_view group;
    std::string_view keyword;
    std::optional<std::string_view> variant;  ///< the keyword when not given
    std::string_view skb;
    std::string_view modSkb;
    std::optional<int> defField;
    std::int16_t fileTypes = file_type::kProgram;
    Placement placement = Placement::OffSpline;
    std::optional<std::string_view> parentKey;
    std::optional<std::string_view> parentVar;
    std::optional<std::string_view> shortcut;  ///< the variant when not given
    std::optional<std::string_view> fileName;
    std::optional<std::string_view> skbDefault;
    std::optional<std::string_view> modSkbDefault;
};

struct UnitElementOptions {
    std::string_view freeKey;
    std::string_view staticKey;
    std::string_view skb;
};

struct MetadataOptions {
    std::optional<std::string_view> tag;
    bool includeStatics = true;
    bool withRevision = false;
};

/// An entry of a fold's parameter text.
struct FoldParamEntry {
    int position = 0;
    std::string value;
};

/// The row of fields that the panel shows for one instruction.
///
/// Fields are counted in two ways. A *position* counts all of them and is what a fold stores. A *number* counts the
/// enabled ones and is what the host uses.
class CInlineForm {
public:
    static constexpr std::string_view ILFInSpline = "#IN_SPL";
    static constexpr std::string_view ILFOffSpline = "#OFF_SPL";
    static constexpr std::string_view ILFAll = "#SPL_ALL";

    explicit CInlineForm(ModelState& state) : state_(&state) {}
    CInlineForm(const CInlineForm&) = delete;
    CInlineForm& operator=(const CInlineForm&) = delete;

    std::string GroupName;
    std::string Keyword;
    std::string Variante;
    std::string Shortcut;
    std::string SKB;     ///< the soft-key bar for a new line
    std::string ModSKB;  ///< and for an existing one
    std::string SKBDefault;
    std::string ModSKBDefault;
    std::optional<int> DefField;  ///< the number of the field that gets the focus
    std::int16_t AllowedFileTypes = file_type::kProgram;
    Placement ILFType = Placement::OffSpline;
    std::string ParentKey;  ///< a spline segment names the form of its block
    std::string ParentVar;
    std::string TorqueMonID;  ///< the torque-monitoring data set of the line being edited
    std::int16_t LineNo = 0;

    const std::string& FileName() const { return fileName_; }
    /// Also tells every field.
    void FileName(std::string_view fileName);
    bool IsFileTypAllowed(std::string_view fileName) const;

    // Definition (form_builders.cpp)

    void AddStatic(std::string_view value, const TextOptions& options = {});
    void AddFree(std::string_view value, const TextOptions& options = {});
    std::shared_ptr<CFreeField> FreeField(std::string_view value, const TextOptions& options = {}) const;
    void AddName(std::string_view value, const TextOptions& options = {});
    void AddParamList(std::string_view value, std::string_view list, const TextOptions& options = {});
    void AddNumber(std::int32_t value, const NumberOptions& options = {});
    void AddFloat(double value, const FloatOptions& options = {});
    void AddList(CListField list, const ListOptions& options = {});
    /// A field that offers the active units when they can be switched, else a static one.
    void AddUnitElement(const CFreeUnitList::Units& units, std::string_view value, const UnitElementOptions& options);
    void Def(const FormIdentity& identity);

    // Fields (inline_form.cpp)

    int count() const { return fields_.count(); }
    const KeyedCollection<std::shared_ptr<CField>>& Fields() const { return fields_; }
    /// Null when there is no such field.
    CField* Field(int position) const;
    CField* FieldByKey(std::string_view key) const;
    std::shared_ptr<CField> EnabledField(int number) const;
    /// The number of the enabled field with that key, or 0. It only answers.
    int DefFieldByKey(std::string_view key) const;
    /// The position of the field with that key, or 0.
    int PositionOf(std::string_view key) const;

    bool Has(std::string_view key) const { return FieldByKey(key) != nullptr; }
    /// Null when the field is missing or of another kind.
    template <typename Kind>
    Kind* Find(std::string_view key) const {
        return dynamic_cast<Kind*>(FieldByKey(key));
    }
    /// Fails when the field is missing or of another kind.
    template <typename Kind = CField>
    Kind& Get(std::string_view key) const {
        return fields_.At(key)->As<Kind>();
    }
    std::string ValueOf(std::string_view key) const { return Get(key).GetValue(); }

    /// The list names of all parameter-list fields, and of those that are enabled.
    std::vector<std::string> Paramlists() const;
    std::vector<std::string> EnabledParamlists() const;
    /// Points the lists, which all forms share, at this form's data sets again.
    void RebindParamLists() const;

    void AddField(std::shared_ptr<CField> field);
    void RemoveLastField();
    void RemoveLastFields(int n);
    void Delete() { fields_.Clear(); }

    /// Without `GroupName`, `LineNo` and `TorqueMonID`.
    std::shared_ptr<CInlineForm> Copy() const;
    std::shared_ptr<CInlineForm> CopyAll(std::string_view groupName, std::optional<std::string_view> fileName = {},
                                         std::int16_t lineNo = 0) const;
    /// A copy that holds this very field in place of the one with that key.
    std::shared_ptr<CInlineForm> CopySwitchField(const std::shared_ptr<CField>& field, std::string_view key) const;

    // The description for the host (description.cpp)

    std::string GetFormated() const;

    // Parameter texts (fold_params.cpp). A reader does nothing while a status is set, and reports by setting one.
    // It refuses a text with a line break among its entries, which would put lines of its own into the program.

    /// The fold's metadata, for all fields and for the enabled ones. The commas of a long text become blanks.
    std::string GetParams(const MetadataOptions& options = {}) const;
    std::string GetSplineParams(const MetadataOptions& options = {}) const;
    /// "%P " and the entries of the enabled fields, or nothing.
    std::string GetFieldParams(bool includeStatics = true) const;

    /// By position. An empty text rebinds the parameter lists. Answers the first value that its field cannot hold,
    /// which keeps the value it had.
    std::optional<std::string> SetParams(std::string_view text, std::optional<std::string_view> fileName = {});
    /// By number.
    void SetActualParams(std::string_view text, std::optional<std::string_view> fileName = {});

    /// The position for each number; element 0, and those beyond the enabled fields, hold 0.
    std::vector<int> GetFieldPTable(bool trim = false) const;
    /// The keys and the callback flags of all fields, or of those that a host text names.
    std::optional<std::vector<std::string>> GetKEYS(std::optional<std::string_view> text = {}) const;
    std::int32_t GetCBF(std::optional<std::string_view> text = {}) const;
    /// What a fold's text holds for the enabled field with that key.
    std::optional<FoldParamEntry> GetParamByKey(std::string_view key, std::string_view text) const;

    // The comment forms' parameter texts (comment_params.cpp), read by the same rules. A text may hold commas, and
    // whatever looks like an entry.

    /// One value.
    void SetCommentParams(std::string_view text, int position, std::optional<std::string_view> fileName = {});
    /// A comment's fold: every text of the line, found by its number, and empty where the fold gives none.
    void SetCommentParamsILF(std::string_view text);
    /// The host's change of one text: the entry's number names the field, and all that follows is its value.
    void SetCommentChange(std::string_view text);
    /// The first text that the comment's fold would not give back as it stands, or null.
    const CField* FindMisreadCommentText() const;

    // The readable part of the fold line (display.cpp)

    std::string GetDisplay(std::string_view separator = " ") const;
    static std::string FormatDisplay(std::string_view text);

    // A spline segment's own velocity and data set (spline_access.cpp)

    bool IsSplineSegment() const;
    /// For the key "CP_VEL" or "CP_PARAMS". Does nothing on any other form.
    void SwitchSplineAccess(bool show, std::string_view key);
    /// Both show just those of them that a fold's text names.
    bool SplineAccessByKey(std::string_view text);
    std::optional<std::vector<std::string>> GetSplineKEYS(std::string_view text);

private:
    /// All that a copy takes over but the fields and the file.
    std::shared_ptr<CInlineForm> CopyIdentity() const;
    void AddCopiesOf(const CInlineForm& source);

    ModelState* state_;
    KeyedCollection<std::shared_ptr<CField>> fields_;
    std::string fileName_;
};

}  // namespace deravidedoz
