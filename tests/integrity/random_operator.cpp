/*
 * Works an open form through the rig with random edits, keys and answers, some of them meant to be
 * refused. The random actions choose from `seen_`, the last picture taken of the form, so `Look`
 * has to follow whatever may have changed the form. `Fiddle` starts a fresh picture and makes the
 * edits, `Accept` then tries to bring the form to an end, and `LookAtAll` collects the fields
 * together with the parameters behind their names. Refused commands are mostly ignored, as the
 * next look shows what the form really holds.
 */
#include "integrity/random_operator.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"

namespace deravidedoz::integrity {
namespace {

using panel::FieldKind;
using panel::ShownField;

/// The soft keys that the panel offers with the forms of a command.
std::vector<std::string_view> KeysOf(std::string_view command) {
    // A key that is listed twice, like 6 and 7 here, gets more weight in the draw.
    if (command == "MOVE") return {"1 PTP", "1 LIN", "1 CIRC", "5 PTP", "5 LIN", "5 CIRC", "6", "6", "7", "7"};
    if (command == "SPLINE") return {"1 TOGGLE_MOV", "1 TOGGLE_PAR", "1 TOGGLE_PAR", "5 SPL", "7"};
    if (command == "SPL_PARENT") return {"5 SPL", "7"};
    if (command == "COMMENT") return {"2 STAMP", "2 NORMAL", "2 REFRESH_NAME", "2 REFRESH_TEXT", "2 REFRESH_TIME"};
    if (command == "OUT") return {"3 FREE_NAME", "3 OUTX", "3 PULSE", "3 SYNOUT", "3 SYNPULSE"};
    if (command == "WAIT_FOR") return {"3 FREE_NAME", "4 WAIT", "4 EXT_WAIT_FOR", "4 IBUS"};
    if (IsOneOf(command, "WAIT", "IBUS")) return {"4 WAIT_FOR", "4 EXT_WAIT_FOR", "4 IBUS", "4 WAIT"};
    if (IsOneOf(command, "WSENTER", "WSEXIT")) return {"4 WSENTER", "4 WSEXIT"};
    if (command != "EXT_WAIT_FOR") return {};
    return {"8 AND_OP",   "8 OR_OP",     "8 EXOR_OP",    "8 AND_TERM",   "8 OR_TERM",  "8 EXOR_TERM", "8 DEL_OP",
            "8 DEL_TERM", "8 TOGGLE_OP", "8 TOGGLE_NOT", "8 OWNER_LIST", "8 SYS_LIST", "8 LONG_TEXT"};
}

// Answers numbers that count from 1, as the rig's commands do, so an index into `fields` is the
// number less 1. With a name, a static text and a name, `IsName` gives 1 and 3.
template <typename Predicate>
std::vector<int> NumbersOf(const std::vector<ShownField>& fields, Predicate wanted) {
    std::vector<int> numbers;
    for (int number = 1; number <= std::ssize(fields); ++number) {
        if (wanted(fields[number - 1])) numbers.push_back(number);
    }
    return numbers;
}

bool IsEditable(const ShownField& field) {
    return field.kind != FieldKind::Static && field.typable;
}

bool IsName(const ShownField& field) {
    return field.kind == FieldKind::Name;
}

}  // namespace

std::vector<std::string> View::Values() const {
    std::vector<std::string> values;
    for (const auto& field : fields) values.emplace_back(Trim(field.value));
    return values;
}

std::vector<std::string> View::Names() const {
    std::vector<std::string> names;
    for (const int number : NumbersOf(fields, IsName)) names.push_back(fields[number - 1].value);
    return names;
}

// Clearing `seen_` first keeps parameters of an earlier form out of this one. An action may close
// the form, so that is checked before each; the last picture then stays.
void RandomOperator::Fiddle() {
    seen_ = {};
    Look();
    for (int actions = dice_.Below(8); actions > 0 && rig_.Form() != nullptr; --actions) {
        const auto actionsOnOffer = {&RandomOperator::SetField, &RandomOperator::SetField, &RandomOperator::SetParam,
                                     &RandomOperator::PressKey};
        (this->*dice_.Pick(actionsOnOffer))();
        Look();
    }
}

// True only if the form has closed and the last command went through without being a "cancel". A
// form still open after four tries is given up, which answers false, as does having no form at
// all.
bool RandomOperator::Accept() {
    for (int tries = 0; tries < 4 && rig_.Form() != nullptr; ++tries) {
        bool goesOn = rig_.Do("accept");
        // Noted before the dialogs are answered, because each answer is another command to the
        // rig.
        const bool helpPointMissing = Contains(rig_.Output(), "HelpPointUnTouched");
        // One answer may bring up the next dialog. The last one decides: "yes" followed by
        // "cancel" gives false.
        while (const auto* dialog = rig_.Dialog()) {
            const auto answer = ToLower(dice_.Pick(dialog->answers));
            goesOn = rig_.Do("answer ", answer) && answer != "cancel";
        }
        if (rig_.Form() == nullptr) return goesOn;
        Look();
        if (helpPointMissing) TouchUp(1);
    }
    rig_.GiveUp();
    return false;
}

void RandomOperator::TouchUp(int point) {
    Jog();
    if (rig_.Do("touchup ", point)) rig_.Do("answer yes");
}

void RandomOperator::Jog() {
    std::string pose;
    // Each number gets a space in front, so the command below is "jog" without one.
    for (const int range : {900, 900, 900, 170, 80, 170}) Append(pose, ' ', dice_.Below(range));
    rig_.Do("jog", pose);
}

View RandomOperator::LookAtAll() {
    seen_ = {};
    Look();
    for (const int field : NumbersOf(seen_.fields, IsName)) LookAtList(field);
    return seen_;
}

// Without a form the last picture stays. Parameters are carried over only while variant and names
// are the same: after PDAT1 has become PDAT2 the new picture starts with none.
void RandomOperator::Look() {
    const auto* form = rig_.Form();
    if (form == nullptr) return;
    View now{form->Command(), form->Variant(), form->Fields()};
    // Another name is another data set, with values of its own.
    if (now.variant == seen_.variant && now.Names() == seen_.Names()) now.params = std::move(seen_.params);
    seen_ = std::move(now);
}

void RandomOperator::LookAtList(int field) {
    if (!rig_.Do("params ", field)) return;
    for (const auto& param : *rig_.Form()->Params()) seen_.params[param.name] = param.value;
}

void RandomOperator::SetField() {
    const auto editable = NumbersOf(seen_.fields, IsEditable);
    if (editable.empty()) return;
    const int field = dice_.Pick(editable);
    rig_.Do("set ", field, ' ', ValueFor(seen_.fields[field - 1]));
}

void RandomOperator::SetParam() {
    const auto names = NumbersOf(seen_.fields, IsName);
    if (names.empty()) return SetField();
    if (!rig_.Do("params ", dice_.Pick(names))) return;
    // A copy, since the "param" command below may change the form's own list.
    const auto params = *rig_.Form()->Params();
    const int number = dice_.Below(params.size());
    if (!rig_.Do("param ", number + 1, ' ', ValueFor(params[number]))) return;
    // Has to come before the parameters are stored: if the names have changed, `Look` drops the
    // old ones, and the fresh ones must not go with them.
    Look();
    for (const auto& param : *rig_.Form()->Params()) seen_.params[param.name] = param.value;
}

void RandomOperator::PressKey() {
    const auto keys = KeysOf(seen_.command);
    if (keys.empty()) return SetField();
    // A key of the condition editor works on a few fields only, so it gets several chances.
    for (int tries = seen_.command == "EXT_WAIT_FOR" ? 12 : 1; tries > 0 && rig_.Form() != nullptr; --tries) {
        rig_.Do("focus ", 1 + dice_.Below(rig_.Form()->Fields().size()));
        rig_.Do("key ", dice_.Pick(keys));
    }
}

std::string RandomOperator::ValueFor(const ShownField& field) {
    switch (field.kind) {
    case FieldKind::List:
        // The first few meet each other often, and only they are set up as tools and bases.
        return field.choices.empty() ? "" : field.choices[dice_.Below(std::min<std::size_t>(field.choices.size(), 5))];
    case FieldKind::Name:
        return std::string(dice_.Pick({"P1", "P2", "p3", "HOME", "PDAT1", "CPDAT1", "S1", "Part_7", "N9", "no name"}));
    case FieldKind::Free:
        // Several of these imitate the marks of a stored fold: ", 2:" looks like the start of the
        // next parameter, "%P 1:" like the start of the list.
        return std::string(dice_.Pick({"", "Job1", "Job_2", "==1", "==TRUE", " two words ", "a, 2:b", "50%P 1:x",
                                       "say \"ö\"", "IN", ";%{PE}", "it's"}));
    default:
        return NumberFor(field);
    }
}

std::string RandomOperator::NumberFor(const ShownField& field) {
    const double min = field.min.value_or(-1000);
    const double max = field.max.value_or(1000);
    if (dice_.OneIn(6)) return RealToText(dice_.OneIn(2) ? min - 1 : max + 1);
    // These signals have long texts, or may get them.
    if (dice_.OneIn(2)) return std::to_string(dice_.Below(5));
    const double steps = field.kind == FieldKind::Real ? 1000 : 1;
    // The product is formed before the division, so the fraction survives. From 0 to 10 with a
    // draw of 250 this gives 2.5: a real stays 2.5, any other kind becomes 3.
    return RealToText(std::round((min + (max - min) * dice_.Below(1001) / 1000) * steps) / steps);
}

}  // namespace deravidedoz::integrity
