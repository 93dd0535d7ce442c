/*
 * Builds the small forms for waiting, comments and the two QRN lines, and enters them in the
 * catalogue. Each function creates a form, adds its fields from left to right and passes it with
 * its identity to DefineForm. The order of the AddX calls matters, because the default field is
 * given by its position.
 */
#include "catalog/simple_forms.h"

#include <utility>

#include "catalog/definitions.h"

namespace deravidedoz {
namespace {

// Both comment forms share the keyword and differ in the variant, from which the keys are made:
// "STAMP" leads to "STAMP_COMMENT" and "STAMP_COMMENT_SKB". Unlike the other forms here, comments
// name their file types and may be placed anywhere.
void DefineComment(CatalogState& state, std::shared_ptr<CInlineForm> form, std::string_view variant, int defField) {
    const auto key = Concat(variant, "_COMMENT");
    DefineForm(state, std::move(form),
               {.group = kSimpleGroup,
                .keyword = "COMMENT",
                .variant = variant,
                .skb = Concat(key, "_SKB"),
                .defField = defField,
                .fileTypes = file_type::kProgram | file_type::kDataList | file_type::kSubroutine,
                .placement = Placement::Anywhere},
               key);
}

// The form is a bare title without a field to fill in, so no default field is given.
void DefineInitialisation(CatalogState& state, std::string_view title, std::string_view variant) {
    const auto form = NewForm(state);
    form->AddStatic(title);
    DefineForm(
        state, form,
        {.group = kMotionGroup, .keyword = "INIT", .variant = variant, .skb = "QRN_INIT_SKB", .modSkb = "QRN_INIT_SKB"},
        Concat("QRN_", variant));
}

}  // namespace

void InitIlfWaitTime(CatalogState& state) {
    const auto form = NewForm(state);
    form->AddStatic("WAIT Time=");
    form->AddFloat(1.0, {.min = 0.0, .max = 30.0, .step = 0.05, .format = "", .shortcut = "TM", .key = "WAIT_TM"});
    form->AddStatic("sec");
    // Field 2 is the time, counted from 1 with the static label first. A field added ahead of it
    // would shift the number.
    DefineForm(state, form, {.group = kSimpleGroup, .keyword = "WAIT", .skb = "WAIT_SEC_SKB", .defField = 2});
}

void InitIlfComment(CatalogState& state) {
    const auto form = NewForm(state);
    form->AddStatic(";");
    form->AddFree("", {.key = "COMMENT_TEXT"});
    DefineComment(state, form, "NORMAL", 2);
}

void InitIlfStampComment(CatalogState& state) {
    const auto form = NewForm(state);
    form->AddStatic(";");
    form->AddStatic("", {.key = "COMMENT_TIME"});
    form->AddStatic(" NAME:");
    form->AddFree("", {.key = "COMMENT_NAME"});
    form->AddStatic("CHANGES:");
    form->AddFree("", {.key = "COMMENT_TEXT"});
    // Field 4 is COMMENT_NAME, after the semicolon, the time and the " NAME:" label.
    DefineComment(state, form, "STAMP", 4);
}

void InitIlfQuarnIni(CatalogState& state) {
    DefineInitialisation(state, "QRN INI", "INIT");
}

void InitIlfQuarnExt(CatalogState& state) {
    DefineInitialisation(state, "QRN EXT", "EXT");
}

}  // namespace deravidedoz
