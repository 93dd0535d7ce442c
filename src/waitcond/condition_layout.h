#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/inline_form.h"
#include "waitcond/condition_state.h"

// A condition is one flat row of fields, and only this file knows their order:
//
//     condition = "WAIT FOR " term {operator term} cont
//     term      = not " ( " operand {operator operand} " ) "
//     operand   = not kind number text

namespace deravidedoz {

inline constexpr int kMaxOperands = 12;
inline constexpr int kFirstTermPosition = 2;
inline constexpr std::string_view kNot = "NOT";
/// Whether the NOT of an operand or a term is set. Folds have been stored with a blank for none, and the fold's
/// display, the form and the check all show that as no NOT, so the robot must not wait for the opposite.
bool Negates(const CField& negation);
/// What joins two operands or two terms, in the order in which the operator toggles them.
inline constexpr std::array<std::string_view, 3> kOperators{"AND", "OR", "EXOR"};

/// The four fields of an operand. It is either a system signal with a number and a long text, or one of the user's
/// variables with the comparison that the operator writes behind it.
struct Operand {
    /// The offsets of the fields from the first of them.
    enum Offset { kNegation, kKind, kNumber, kText, kFieldCount };

    /// Fails when no operand starts at that position.
    Operand(const CInlineForm& form, int start);

    int PositionOf(Offset offset) const { return position + offset; }
    bool IsNegated() const { return Negates(negation); }
    bool IsUserOperand() const;

    int position;
    CFreeField& negation;
    CListField& kind;
    CNumberField& number;  ///< hidden for a user operand, but still stored in the fold
    CFreeField& text;
};

/// From left to right.
std::vector<Operand> Operands(const CInlineForm& form);
/// The operand that the field at that position belongs to; fails when it belongs to none.
Operand OperandAround(const CInlineForm& form, int position);
/// How many operands an unbroken stretch of so many fields holds, with the operators between them.
int OperandsIn(int fieldCount);

/// The position of the field that has the focus, or 0.
int FocusPosition(const CInlineForm& form);
void SetFocus(CInlineForm& form, int position);

// The structure of the current form. The operator `op` is "AND", "OR" or "EXOR".

/// Put a new operand or term and the operator in front of the one that starts at the position. The focus goes to the
/// kind of the new operand.
void AddEwfOperand(ConditionState& state, int position, std::string_view op);
void AddEwfTerm(ConditionState& state, int position, std::string_view op);
/// Extend the last term, or the condition, at its end.
void AppendEwfOperand(ConditionState& state);
void AppendEwfTerm(ConditionState& state);
/// Remove the operator at the position and the operand or term behind it.
void DeleteEwfOperand(ConditionState& state, int position);
void DeleteEwfTerm(ConditionState& state, int position);

}  // namespace deravidedoz
