/*
 * Finds operands in the flat row of a condition and changes its structure. Operands are recognised
 * by their soft-key bars and handed out as references to the form's own fields, and insertions and
 * deletions all go through Splice. Positions count from 1: with a single operand, 2 and 3 lead
 * into the term, 4 to 7 are the operand, 8 is the closing bracket and 9 the continuation. A change
 * shifts whatever stands behind it, so positions taken earlier no longer fit there.
 */
#include "waitcond/condition_layout.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "catalog/condition_forms.h"
#include "text/failure.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

using FieldRow = std::vector<std::shared_ptr<CField>>;

constexpr int kOperatorFields = 1;
/// From the start of a term to its first operand: the negation and the opening bracket.
constexpr int kTermLeadIn = 2;

template <typename Kind>
Kind& FieldAt(const CInlineForm& form, int position) {
    return form.Fields().At(position)->As<Kind>();
}

int ContPosition(const CInlineForm& form) {
    return form.PositionOf(kConditionCont);
}

/// Copies of a template's fields.
FieldRow NewFields(const ConditionState& state, std::string_view source) {
    FieldRow fields;
    // Copied because the template stays in the catalogue for later insertions; shared fields would
    // make operands overwrite each other's values.
    for (const auto& field : state.IlfCatalog.At(source)->Fields()) fields.push_back(field->Copy());
    return fields;
}

FieldRow NewOperator(ConditionState& state, std::string_view op, std::string_view skb) {
    CInlineForm builder(state);
    builder.AddName(op, {.shortcut = "OP", .skb = skb, .enableASCII = false});
    return {builder.Fields().At(1)};
}

/// Replaces the fields from `first` up to, but without, `last`. The form stays the same object, so it remains the
/// catalogue's entry and keeps its file and line.
void Splice(CInlineForm& form, int first, int last, std::initializer_list<FieldRow> inserted) {
    // Keeps the fields alive while the form is emptied and refilled.
    const FieldRow old(form.Fields().begin(), form.Fields().end());
    form.Delete();
    int position = 0;
    for (const auto& field : old) {
        if (++position == first) {
            for (const FieldRow& row : inserted) {
                for (const auto& added : row) form.AddField(added);
            }
        }
        // Equal bounds drop nothing: 4 and 4 only insert before field 4, while 8 and 13 drop
        // fields 8 to 12.
        if (position < first || position >= last) form.AddField(field);
    }
}

void InsertBefore(CInlineForm& form, int position, std::initializer_list<FieldRow> inserted) {
    Splice(form, position, position, inserted);
}

}  // namespace

bool Negates(const CField& negation) {
    return !IsBlank(negation.GetValue());
}

Operand::Operand(const CInlineForm& form, int start)
    : position(start),
      negation(FieldAt<CFreeField>(form, start + kNegation)),
      kind(FieldAt<CListField>(form, start + kKind)),
      number(FieldAt<CNumberField>(form, start + kNumber)),
      text(FieldAt<CFreeField>(form, start + kText)) {}

// The soft-key bar of the kind field is the only record of the mode, so whatever replaces that bar
// also changes how the operand is read and written.
bool Operand::IsUserOperand() const {
    return kind.SKB() == condition_skb::kUserKind;
}

std::vector<Operand> Operands(const CInlineForm& form) {
    std::vector<Operand> operands;
    for (int position = kFirstTermPosition; position <= form.count(); ++position) {
        if (form.Field(position)->SKB() == condition_skb::kOperandNot) operands.emplace_back(form, position);
    }
    return operands;
}

Operand OperandAround(const CInlineForm& form, int position) {
    for (const Operand& operand : Operands(form)) {
        if (position >= operand.position && position <= operand.PositionOf(Operand::kText)) return operand;
    }
    throw Failure(Concat("no operand at position ", position));
}

int OperandsIn(int fieldCount) {
    // Adding one operator makes the division even: 4 fields give 5 / 5 = 1 and 9 give 10 / 5 = 2.
    // No fields give 1 / 5 = 0, by which the reader recognises a term without an operand.
    return (fieldCount + kOperatorFields) / (Operand::kFieldCount + kOperatorFields);
}

int FocusPosition(const CInlineForm& form) {
    const std::vector<int> positions = form.GetFieldPTable();
    // The form keeps the focus as an index into this table, not as a position in the row. Index 0
    // stands for no focus, as does a missing or too large one.
    const int number = form.DefField.value_or(0);
    return number >= 1 && number < std::ssize(positions) ? positions[number] : 0;
}

void SetFocus(CInlineForm& form, int position) {
    // The table has to be fetched after the row has changed, so the callers insert first. A
    // position that is not in it leaves the focus alone.
    const std::vector<int> positions = form.GetFieldPTable();
    const auto found = std::ranges::find(positions, position);
    if (found != positions.end()) form.DefField = static_cast<int>(found - positions.begin());
}

void AddEwfOperand(ConditionState& state, int position, std::string_view op) {
    CInlineForm& form = *state.CurrentIlf;
    // Inserting at 4 puts the new operand at 4 to 7 and its operator at 8, and moves the old
    // operand to 9. The focus then goes to 5.
    InsertBefore(form, position,
                 {NewFields(state, kOperandTemplate), NewOperator(state, op, condition_skb::kOperandOperator)});
    SetFocus(form, position + Operand::kKind);
}

void AddEwfTerm(ConditionState& state, int position, std::string_view op) {
    CInlineForm& form = *state.CurrentIlf;
    InsertBefore(form, position,
                 {NewFields(state, kTermTemplate), NewOperator(state, op, condition_skb::kTermOperator)});
    SetFocus(form, position + kTermLeadIn + Operand::kKind);
}

void AppendEwfOperand(ConditionState& state) {
    CInlineForm& form = *state.CurrentIlf;
    // The last term's closing bracket stands right before the continuation. The operator goes
    // first here, because the new operand follows an existing one.
    const int lastBracket = ContPosition(form) - 1;
    InsertBefore(form, lastBracket,
                 {NewOperator(state, "AND", condition_skb::kOperandOperator), NewFields(state, kOperandTemplate)});
}

void AppendEwfTerm(ConditionState& state) {
    CInlineForm& form = *state.CurrentIlf;
    InsertBefore(form, ContPosition(form),
                 {NewOperator(state, "AND", condition_skb::kTermOperator), NewFields(state, kTermTemplate)});
}

void DeleteEwfOperand(ConditionState& state, int position) {
    Splice(*state.CurrentIlf, position, position + kOperatorFields + Operand::kFieldCount, {});
}

void DeleteEwfTerm(ConditionState& state, int position) {
    CInlineForm& form = *state.CurrentIlf;
    // A term has no fixed length, so its end is searched for. With two terms of one operand each,
    // the operator at 9 leads to the bracket at 16, and fields 9 to 16 go.
    int bracket = position;
    while (form.Fields().At(bracket)->SKB() != condition_skb::kClosingBracket) ++bracket;
    Splice(form, position, bracket + 1, {});
}

}  // namespace deravidedoz
