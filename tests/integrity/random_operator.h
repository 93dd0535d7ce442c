#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "integrity/rig.h"

namespace deravidedoz::integrity {

/// The same numbers for a seed with every standard library, which the distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    int Below(std::size_t count) { return static_cast<int>(engine_() % count); }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    template <typename Choices = std::initializer_list<std::string_view>>
    auto Pick(const Choices& choices) {
        return std::data(choices)[Below(std::size(choices))];
    }

private:
    std::mt19937 engine_;
};

/// What the operator has seen of an instruction.
struct View {
    std::string command;
    std::string variant;
    std::vector<panel::ShownField> fields;
    std::map<std::string, std::string> params;  ///< by name, of all lists that were opened

    std::vector<std::string> Values() const;
    /// Of its points and data sets.
    std::vector<std::string> Names() const;
};

/// Works on the open form with no plan. Much of what this operator tries is refused.
class RandomOperator {
public:
    RandomOperator(Rig& rig, Dice& dice) : rig_(rig), dice_(dice) {}

    /// Changes fields and parameters, and presses soft keys. The form may be gone afterwards.
    void Fiddle();
    /// Gives any answer to the dialogs, and gives up if the form is rejected again and again. True when it is written.
    bool Accept();
    void TouchUp(int point);
    void Jog();
    /// Opens every list of the open form.
    View LookAtAll();
    /// The form as it was last seen.
    const View& Seen() const { return seen_; }

private:
    void Look();
    void LookAtList(int field);
    void SetField();
    void SetParam();
    void PressKey();
    std::string ValueFor(const panel::ShownField& field);
    std::string NumberFor(const panel::ShownField& field);

    Rig& rig_;
    Dice& dice_;
    View seen_;
};

}  // namespace deravidedoz::integrity
