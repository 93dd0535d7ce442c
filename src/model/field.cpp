#include "model/field.h"

#include "text/failure.h"
#include "text/strings.h"

namespace deravidedoz {

bool CField::IsLongText() const {
    // Not `SKB()`: a list would ask its selected entry, and may have none.
    return IsOneOf(KEY, "OUT_NAME", "IN_NAME") || skb_ == "EWF_TEXT_SKB";
}

std::string CField::GetDisplay() const {
    return Enable() ? GetValue() : "";
}

std::string CField::Prefix() const {
    throw Failure(Concat("the field names no variable: ", KEY));
}

}  // namespace deravidedoz
