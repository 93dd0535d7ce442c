// Runs a target under libFuzzer. Its own mutations cut anywhere, which spoils two lines for each one that they move,
// so they are applied to single lines, and whole lines are moved here.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "target.h"
#include "text/strings.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace deravidedoz::fuzz {
namespace {

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

class Mutant {
public:
    Mutant(std::string_view text, unsigned seed) : random_(seed) {
        for (const auto line : Split(text, "\n")) lines_.emplace_back(line);
        if (lines_.empty()) lines_.emplace_back();
    }

    void Mutate() {
        constexpr std::array kMutations{&Mutant::Garble,   &Mutant::Garble, &Mutant::Garble, &Mutant::Renumber,
                                        &Mutant::Renumber, &Mutant::Drop,   &Mutant::Swap,   &Mutant::Repeat};
        (this->*kMutations[Below(kMutations.size())])();
    }

    /// Puts in a few successive lines of the other text.
    void Borrow(std::string_view other) {
        constexpr std::size_t kMostLines = 12;
        const auto lines = Split(other, "\n");
        if (lines.empty()) return;
        const auto first = lines.begin() + Below(lines.size());
        const auto count = 1 + Below(std::min<std::size_t>(lines.end() - first, kMostLines));
        lines_.insert(lines_.begin() + Below(lines_.size() + 1), first, first + count);
    }

    std::size_t CopyTo(std::uint8_t* data, std::size_t maxSize) const {
        return Join(lines_, "\n").copy(reinterpret_cast<char*>(data), maxSize);
    }

private:
    std::size_t Below(std::size_t limit) { return random_() % limit; }
    std::string& AnyLine() { return lines_[Below(lines_.size())]; }

    void Garble() {
        constexpr std::size_t kGrowth = 64;
        auto& line = AnyLine();
        // Half of the time the first word is spared, which says what the line is.
        const auto kept = Below(2) == 0 ? 0 : line.find(' ') + 1;
        const auto size = line.size() - kept;
        line.resize(line.size() + kGrowth);
        line.resize(kept + LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(&line[kept]), size, size + kGrowth));
    }

    /// Most numbers count fields, lines or modes and are small. The others break at the ends of their types.
    void Renumber() {
        constexpr std::string_view kDigits = "0123456789";
        constexpr std::size_t kSmall = 14;
        constexpr std::array kEdges{"-1", "32767", "32768", "-32768", "2147483647", "-2147483648", "1E308", "1E-320"};
        auto& line = AnyLine();
        const auto start = line.find_first_of(kDigits, Below(line.size() + 1));
        if (start == std::string::npos) return Garble();
        line.replace(start, line.find_first_not_of(kDigits, start) - start,
                     Below(4) == 0 ? kEdges[Below(kEdges.size())] : Concat(Below(kSmall)));
    }

    void Drop() { lines_.erase(lines_.begin() + Below(lines_.size())); }
    void Swap() { AnyLine().swap(AnyLine()); }
    void Repeat() { Borrow(Join(lines_, "\n")); }

    std::mt19937 random_;
    std::vector<std::string> lines_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run(AsText(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Mutant mutant(AsText(data, size), seed);
    mutant.Mutate();
    return mutant.CopyTo(data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed) {
    Mutant mutant(AsText(data, size), seed);
    mutant.Borrow(AsText(other, otherSize));
    return mutant.CopyTo(out, maxSize);
}

}  // namespace deravidedoz::fuzz
