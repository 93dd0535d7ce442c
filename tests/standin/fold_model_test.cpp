/*
 * Builds fold models from program texts and checks the tree, the line numbers, the texts cut out
 * and how long a model is kept. Lines count from 1 and end at "\r", "\n" or both together. Outline
 * turns a tree into a short text, so that a whole nesting can be compared at once.
 */
#include <gtest/gtest.h>

#include "standin/stand_in.h"

namespace deravidedoz::standin {
namespace {

std::shared_ptr<const std::string> Shared(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

/// "1-4(2-3)" for a fold with one child.
std::string Outline(const std::vector<const IMoxFold*>& folds, const IMoxFold* parent = nullptr) {
    std::vector<std::string> parts;
    for (const IMoxFold* fold : folds) {
        // Holds at every level, since the recursion passes each fold down as the parent expected
        // of its children.
        EXPECT_EQ(fold->Parent(), parent);
        const auto inner = Outline(fold->Childs(), fold);
        parts.push_back(
            Concat(fold->StartLine().LineNo, '-', fold->EndLine().LineNo, inner.empty() ? "" : '(' + inner + ')'));
    }
    return Join(parts, " ");
}

TEST(FoldModel, FindsTheFolds) {
    // A marker counts in any case and after blanks, but it must open the line and be a whole word.
    // A surplus ;ENDFOLD is ignored. A fold that is never closed is dropped, and the folds inside
    // it move up a level.
    const std::pair<const char*, std::string_view> cases[] = {
        {"", ""},
        {";FOLD a\n;FOLD b\n;ENDFOLD\n;FOLD\n;ENDFOLD\n;ENDFOLD ENDSPLINE ;%{V}\nx\n;FOLD c\n;ENDFOLD",
         "1-6(2-3 4-5) 8-9"},
        {" \t;fold;%{H}\r\n\r  ;EndFold\r", "1-3"},
        {";FOLDER\nx ;FOLD\n;ENDFOLD\n", ""},
        {";FOLD\n;ENDFOLDS\n;ENDFOLD\n;ENDFOLD\n", "1-3"},
        {";FOLD never closed\n;FOLD\n;ENDFOLD\nx\n", "2-3"},
    };
    StandIn host;
    for (const auto& [text, outline] : cases)
        EXPECT_EQ(Outline(host.Model(Shared(text))->TopLevelFolds()), outline) << text;
}

TEST(FoldModel, HandsOutLinesAndTexts) {
    StandIn host;
    const auto model = host.Model(Shared("x\r\n;FOLD a\r;FOLD b\n;ENDFOLD\r\n\n;ENDFOLD\n;FOLD open"));
    const IMoxFold* outer = model->NodeAt(5);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->Text(), ";FOLD a\r;FOLD b\n;ENDFOLD\r\n\n;ENDFOLD\n");
    EXPECT_EQ(outer->InnerText(), ";FOLD b\n;ENDFOLD\r\n\n");
    EXPECT_EQ(outer->StartLine().Text, ";FOLD a");
    EXPECT_EQ(model->NodeAt(4)->InnerText(), "");
    EXPECT_EQ(model->NodeAt(3)->Parent(), outer);
    for (const int outside : {-1, 0, 1, 7, 8}) EXPECT_EQ(model->NodeAt(outside), nullptr) << outside;

    std::string lines;
    for (const auto& line : model->TextLines()) Append(lines, line.LineNo, line.Text, '|');
    EXPECT_EQ(lines, "1x|2;FOLD a|3;FOLD b|4;ENDFOLD|5|6;ENDFOLD|7;FOLD open|");
    EXPECT_FALSE(model->LineAt(0));
    EXPECT_FALSE(model->LineAt(8));
}

TEST(FoldModel, TakesAnyDepth) {
    // Deep enough that recursing once per level, while building or freeing the tree, could exhaust
    // the stack.
    constexpr int kDepth = 100'000;
    std::string text;
    for (int i = 0; i < 2 * kDepth; ++i) text += i < kDepth ? ";FOLD\n" : ";ENDFOLD\n";
    StandIn host;
    const auto model = host.Model(Shared(text));
    int depth = 0;
    for (const IMoxFold* fold = model->NodeAt(kDepth); fold != nullptr; fold = fold->Parent()) ++depth;
    EXPECT_EQ(depth, kDepth);
}

TEST(FoldModel, IsKeptForAsLongAsItsText) {
    StandIn host;
    const auto factory = host.CreateMoxModuleFactory();
    auto program = Shared("a\nb\n");
    // Held weakly, so that the test itself does not keep the model alive.
    const std::weak_ptr<const IMoxModule> first = factory->CreateMoxModule(program);
    std::vector<std::shared_ptr<const std::string>> others;
    for (int i = 0; i < 20; ++i) factory->CreateMoxModule(others.emplace_back(Shared("x")));
    EXPECT_EQ(factory->CreateMoxModule(program), first.lock());

    program.reset();
    // A new request gives the factory occasion to drop models whose text is gone, so it comes
    // before the check.
    factory->CreateMoxModule(Shared("y"));
    EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace deravidedoz::standin
