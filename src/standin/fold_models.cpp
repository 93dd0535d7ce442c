/*
 * Presents a `FoldIndex` as the module and fold objects of the host's interface. `FoldModels::Of`
 * finds or builds the models of a text, and makes two modules over one index, of which one reports
 * its calls to the fault switch. A module creates its folds on demand, and these answer through
 * the module again, so their calls count in the same way.
 */
#include "standin/fold_models.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace deravidedoz::standin {
namespace {

constexpr std::size_t kMostKept = 8;

class Module final : public IMoxModule {
public:
    /// Without a fault switch no call counts.
    Module(std::shared_ptr<const FoldIndex> index, FaultSwitch* faults) : index_(std::move(index)), faults_(faults) {}

    const IMoxFold* NodeAt(std::int32_t lineNo) const override { return Node(Call().FoldAt(lineNo)); }

    std::optional<IMoxTextLine> LineAt(std::int32_t lineNo) const override {
        // `Call()` stands first so that a line number below 1 counts as a call too.
        if (lineNo > Call().LineCount() || lineNo < 1) return std::nullopt;
        return Line(lineNo);
    }

    std::vector<const IMoxFold*> TopLevelFolds() const override { return Nodes(Call().ChildrenOf(FoldIndex::kNoFold)); }

    std::vector<IMoxTextLine> TextLines() const override {
        const auto count = Call().LineCount();
        std::vector<IMoxTextLine> lines;
        lines.reserve(count);
        for (std::int32_t lineNo = 1; lineNo <= count; ++lineNo) lines.push_back(Line(lineNo));
        return lines;
    }

private:
    class Fold final : public IMoxFold {
    public:
        Fold(const Module& module, std::int32_t number)
            : module_(module), number_(number), place_((*module.index_)[number]) {}

        std::string_view Text() const override { return module_.Call().Lines(place_.firstLine, place_.lastLine); }
        std::string_view InnerText() const override {
            return module_.Call().Lines(place_.firstLine + 1, place_.lastLine - 1);
        }
        const IMoxFold* Parent() const override { return module_.Node(module_.Call().ParentOf(number_)); }
        std::vector<const IMoxFold*> Childs() const override {
            return module_.Nodes(module_.Call().ChildrenOf(number_));
        }
        IMoxTextLine StartLine() const override { return {place_.firstLine, module_.Call().Line(place_.firstLine)}; }
        IMoxTextLine EndLine() const override { return {place_.lastLine, module_.Call().Line(place_.lastLine)}; }

    private:
        const Module& module_;
        std::int32_t number_;
        // Points into the index, which never changes once built and which the module keeps alive.
        const FoldIndex::Fold& place_;
    };

    // Public methods come through here once, before they look anything up, so that a failing call
    // throws before it has made a node.
    const FoldIndex& Call() const {
        if (faults_ != nullptr) faults_->CountCall();
        return *index_;
    }

    // Reads the index without counting, because its callers have counted already: `TextLines` is
    // one call however many lines it returns.
    IMoxTextLine Line(std::int32_t lineNo) const { return {lineNo, index_->Line(lineNo)}; }

    // Asking twice for a fold gives the same pointer. It stays valid while the module lives, since
    // an `unordered_map` does not move its elements when it grows.
    const IMoxFold* Node(std::int32_t number) const {
        return number == FoldIndex::kNoFold ? nullptr : &nodes_.try_emplace(number, *this, number).first->second;
    }

    std::vector<const IMoxFold*> Nodes(const std::vector<std::int32_t>& numbers) const {
        std::vector<const IMoxFold*> nodes(numbers.size());
        std::ranges::transform(numbers, nodes.begin(), [this](std::int32_t number) { return Node(number); });
        return nodes;
    }

    std::shared_ptr<const FoldIndex> index_;
    FaultSwitch* faults_;
    /// Made when asked for: an edit looks at a handful of a program's folds.
    mutable std::unordered_map<std::int32_t, Fold> nodes_;
};

}  // namespace

FoldModels::Models FoldModels::Of(std::shared_ptr<const std::string> text) {
    if (!text) text = std::make_shared<const std::string>();
    for (const Models& models : kept_) {
        // Compares the pointers and not the characters, so an equal text in another string gets
        // models of its own.
        if (models.index->Text() == text) return models;
    }
    // A count of 1 means that only the index still holds the text, so nobody can come back with
    // that pointer.
    std::erase_if(kept_, [](const Models& models) { return models.index->Text().use_count() == 1; });
    if (kept_.size() == kMostKept) {
        // The text with the fewest lines goes, being the quickest to index again. Whoever still
        // holds its models keeps them alive.
        kept_.erase(
            std::ranges::min_element(kept_, {}, [](const Models& models) { return models.index->LineCount(); }));
    }
    const auto index = std::make_shared<const FoldIndex>(std::move(text));
    kept_.push_back({index, std::make_shared<Module>(index, &faults_), std::make_shared<Module>(index, nullptr)});
    return kept_.back();
}

}  // namespace deravidedoz::standin
