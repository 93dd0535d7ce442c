#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "panel/panel.h"
#include "standin/stand_in.h"
#include "text/strings.h"

namespace deravidedoz::bench {

/// The library in the panel, on the default cell, with an empty program open. Nothing is printed.
class Workshop {
public:
    Workshop() { Do({"open /R1/MAIN.SRC"}); }

    /// A refusal is quick, and must not pass for a good figure.
    void Do(std::initializer_list<std::string_view> commands) {
        for (const auto command : commands) {
            if (!panel_.Execute(command)) throw Failure(Concat("refused: ", command));
        }
    }

    void AddMotions(std::int64_t count) {
        while (count-- > 0) Do({"insert MOVE PTP", "accept"});
    }
    void FillUpTo(std::int64_t lines) {
        while (panel_.State().Cursor() < lines) AddMotions(1);
    }
    /// Each segment has a velocity of its own, like the first. The cursor is left on the last.
    void AddSplineBlock(std::int64_t segments) {
        Do({"insert SPL_PARENT SPL_CP", "accept", "insert SPLINE SLIN", "key 1 TOGGLE_PAR", "accept"});
        while (--segments > 0) Do({"insert SPLINE SLIN", "accept"});
    }

    /// Of the motion or the segment at the cursor, to another value than the last time.
    void ChangeVelocity() {
        Do({"edit"});
        const auto& fields = panel_.State().Form()->Fields();
        const auto velocity = std::ranges::find_if(fields, [](const auto& field) { return field.max.has_value(); });
        Do({Concat("set ", velocity - fields.begin() + 1, velocity->value == "1" ? " 2" : " 1"), "accept"});
    }

    std::shared_ptr<const std::string> Text() const { return standIn_.Text(); }

private:
    standin::StandIn standIn_;
    std::ostream nowhere_{nullptr};
    panel::Panel panel_{standIn_, CreateDeravidedozPackage, nowhere_};
};

}  // namespace deravidedoz::bench
