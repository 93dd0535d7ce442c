#include "standin/regex_cache.h"

#include <cstdint>
#include <span>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "text/failure.h"
#include "text/strings.h"

namespace deravidedoz::standin {
namespace {

constexpr std::size_t kMostPatterns = 128;
/// Making machine code of a pattern costs about as much as interpreting it over this many bytes.
constexpr std::size_t kBytesWorthJit = 8192;

template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(object); }
};

/// PCRE2 takes no null pointer, which is what an empty view may hold.
PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

class RegexCache::Pattern {
public:
    Pattern(std::string_view pattern, std::uint32_t flags) {
        const std::string withLineEnds = Concat("(*ANYCRLF)", pattern);
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_.reset(pcre2_compile(Bytes(withLineEnds), withLineEnds.size(), flags, &error, &offset, nullptr));
        if (code_) match_.reset(pcre2_match_data_create_from_pattern(code_.get(), nullptr));
        if (!match_) throw Failure(Concat("not a valid pattern: ", pattern));
    }

    std::vector<RegexMatch> Search(std::string_view text, bool global) {
        const bool wasCold = searched_ < kBytesWorthJit;
        searched_ += text.size();
        if (wasCold && searched_ >= kBytesWorthJit) pcre2_jit_compile(code_.get(), PCRE2_JIT_COMPLETE);

        std::vector<RegexMatch> matches;
        for (std::size_t start = 0; start <= text.size() && Find(text, start);) {
            const RegexMatch& match = matches.emplace_back(Found(text));
            if (!global) break;
            const std::size_t length = match.groups.front().size();
            start = match.offset + (length > 0 ? length : 1);
        }
        return matches;
    }

private:
    bool Find(std::string_view text, std::size_t start) {
        const auto match = [&](std::uint32_t flags) {
            return pcre2_match(code_.get(), Bytes(text), text.size(), start, flags, match_.get(), nullptr);
        };
        int result = match(0);
        if (result == PCRE2_ERROR_JIT_STACKLIMIT) result = match(PCRE2_NO_JIT);
        if (result < 0 && result != PCRE2_ERROR_NOMATCH) throw Failure("the search is too complex");
        return result >= 0;
    }

    RegexMatch Found(std::string_view text) const {
        const std::span bounds(pcre2_get_ovector_pointer(match_.get()),
                               std::size_t{2} * pcre2_get_ovector_count(match_.get()));
        RegexMatch match{bounds[0]};
        match.groups.reserve(bounds.size() / 2);
        for (std::size_t i = 0; i < bounds.size(); i += 2) {
            match.groups.emplace_back(bounds[i] == PCRE2_UNSET ? ""
                                                               : text.substr(bounds[i], bounds[i + 1] - bounds[i]));
        }
        return match;
    }

    std::unique_ptr<pcre2_code, Freeing<pcre2_code_free>> code_;
    std::unique_ptr<pcre2_match_data, Freeing<pcre2_match_data_free>> match_;
    std::size_t searched_ = 0;
};

std::vector<RegexMatch> RegexCache::Search(std::string_view text, std::string_view pattern, RegexOptions options) {
    const std::uint32_t flags = (options.ignoreCase ? PCRE2_CASELESS : 0) | (options.multiLine ? PCRE2_MULTILINE : 0);
    const std::string key = Concat(flags, ':', pattern);
    auto found = patterns_.find(key);
    if (found == patterns_.end()) {
        if (patterns_.size() == kMostPatterns) patterns_.clear();
        found = patterns_.emplace(key, std::make_shared<Pattern>(pattern, flags)).first;
    }
    return found->second->Search(text, options.global);
}

}  // namespace deravidedoz::standin
