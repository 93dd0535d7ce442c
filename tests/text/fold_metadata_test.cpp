/*
 * Each case turns the result of FindFoldMetadata into one string and compares it, so that a
 * failure shows which part of the line went wrong.
 */
#include "text/fold_metadata.h"

#include <gtest/gtest.h>

#include "text/strings.h"

namespace deravidedoz {
namespace {

// Joins the text before the metadata and its five fields with bars. A hit holds at least five
// bars, so it cannot be confused with "none".
std::string Found(std::string_view line) {
    const auto found = FindFoldMetadata(line);
    if (!found) return "none";
    return Concat(line.substr(0, found->start), '|', found->revision, '|', found->module, '|', found->command, '|',
                  found->variant, '|', found->params);
}

TEST(FoldMetadata, IsFoundInAFoldLine) {
    // The revision may be missing and then reads as empty, but a line without %V is no hit. In the
    // third case the lone ";%" stays in the displayed part, as the metadata starts at the second
    // one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {";FOLD W;%{PE}%R 5.5.32,%MPKG,%CWAIT,%VTIME,%P 2:1, 3:", ";FOLD W|5.5.32|PKG|WAIT|TIME|%P 2:1, 3:"},
        {";FOLD W;%{E}%MPKG,%CINI,%VINI", ";FOLD W||PKG|INI|INI|"},
        {";FOLD 5;%;%%MPKG,%CA,%VB,%P", ";FOLD 5;%||PKG|A|B|%P"},
        {";FOLD ;%{H}", "none"},
        {";ENDFOLD ENDSPLINE ;%{V}", "none"},
        {";FOLD W;%{PE}%MPKG,%CWAIT", "none"},
        {";FOLD ;%{", "none"},
    };
    for (const auto& [line, parts] : cases) EXPECT_EQ(Found(line), parts) << line;
}

TEST(FoldMetadata, ACommentThatQuotesMetadataIsNotTakenForIt) {
    const std::string quoted = ";%{PE}%MX,%CMOVE,%VPTP,%P 1:PTP";
    // The quotation stands both before the real metadata and inside its parameters, so neither the
    // first nor the last ";%{" of the line is the right one.
    EXPECT_EQ(Found(";FOLD " + quoted + ";%{PE}%MPKG,%CCOMMENT,%VNORMAL,%P 2:" + quoted),
              ";FOLD " + quoted + "||PKG|COMMENT|NORMAL|%P 2:" + quoted);
}

TEST(FoldMetadata, ALongTextThatQuotesMetadataIsNotTakenForIt) {
    // The displayed long text keeps its commas; the stored one has blanks in their place.
    const std::string_view fake = ";%%MX,%CY,%VZ";
    const auto line = Concat(";FOLD OUT 4 'a", fake, fake, "' State=TRUE CONT;%{PE}%MPKG,%COUT,%VOUTX,%P 2:4, 3:a",
                             ";%%MX %CY %VZ;%%MX %CY %VZ, 5:TRUE");
    EXPECT_EQ(Found(line), Concat(";FOLD OUT 4 'a", fake, fake,
                                  "' State=TRUE CONT||PKG|OUT|OUTX|%P 2:4, 3:a;%%MX %CY %VZ;%%MX %CY %VZ, 5:TRUE"));
}

}  // namespace
}  // namespace deravidedoz
