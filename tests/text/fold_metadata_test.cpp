#include "text/fold_metadata.h"

#include <gtest/gtest.h>

#include "text/strings.h"

namespace deravidedoz {
namespace {

std::string Found(std::string_view line) {
    const auto found = FindFoldMetadata(line);
    if (!found) return "none";
    return Concat(line.substr(0, found->start), '|', found->revision, '|', found->module, '|', found->command, '|',
                  found->variant, '|', found->params);
}

TEST(FoldMetadata, IsFoundInAFoldLine) {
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
    EXPECT_EQ(Found(";FOLD " + quoted + ";%{PE}%MPKG,%CCOMMENT,%VNORMAL,%P 2:" + quoted),
              ";FOLD " + quoted + "||PKG|COMMENT|NORMAL|%P 2:" + quoted);
}

}  // namespace
}  // namespace deravidedoz
