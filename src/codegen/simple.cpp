#include "codegen/simple.h"

namespace deravidedoz {

void WriteWaitTime(CodegenState& state, Fold& fold) {
    fold.Line("WAIT SEC ", GetParamExpression(state, "WAIT_TM"));
}

void WriteComment(CodegenState& /*state*/, Fold& fold) {
    fold.header = fold.Header();
}

void WriteStampComment(CodegenState& /*state*/, Fold& fold) {
    // The static fields are stored too: the time is one, and the labels tell the reader where each text ends.
    fold.header = Concat(";FOLD", fold.form.GetDisplay(), fold.form.GetParams({.tag = fold.tag, .withRevision = true}));
}

void WriteQuarnExt(CodegenState& /*state*/, Fold& fold) {
    fold.Line("EXT  QRN (QRN_COMMAND  :IN,REAL  :IN )");
}

void WriteQuarnIni(CodegenState& /*state*/, Fold& fold) {
    fold.Line("INTERRUPT DECL 3 WHEN $STOPMESS==TRUE DO IR_STOPM ( )");
    fold.Line("INTERRUPT ON 3");
    fold.Line("QRN (#INITMOV,0 )");
}

}  // namespace deravidedoz
