#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/dialog.h"
#include "host/fold_model.h"
#include "host/point_dialogs.h"
#include "model/model_state.h"
#include "program/block_changer.h"
#include "program/coop.h"
#include "program/mox_model.h"
#include "program/saved_variables.h"

namespace deravidedoz {

class CField;
class CPointGlobal;

/// The program layer's share of the package's state.
struct ProgramState : ModelState {
    using ModelState::ModelState;

    /// The model of the edit in progress, which is created on first use.
    CMoxModel& EditModel() { return *SharedEditModel(); }
    const std::shared_ptr<CMoxModel>& SharedEditModel();
    bool HasEditModel() const { return editModel_ != nullptr; }

    Checked<CMoxModel> CopyModel;  ///< the edit model as it was when a line was last copied
    std::shared_ptr<const IMoxModule> HostFoldModule;

    Checked<CInlineForm> ShownIlf;  ///< a copy of the current form as the host got it
    Checked<CParamList> OpenParamList;
    Checked<CField> FocusedField;
    bool EditExistingLine = false;
    bool LineBeforeFold = false;    ///< the accepted line lies in a spline block, but before its first segment
    std::string ApproxDisplayText;  ///< how the approximation was changed, for the log
    /// The parameter field of the motion kind whose approximation was changed: a point-to-point criterion says
    /// nothing about a path motion, nor the other way round. Empty: the change is not bound to a kind.
    std::string ApproxChangedKind;

    Checked<HostPointDialogs> PointDialogs;
    std::shared_ptr<ICDialog> OpenHostDialog;
    std::shared_ptr<CPointGlobal> PointDialogHolder;
    /// The operator has yet to be warned of a collision risk, so no answer about a point may end the acceptance.
    bool WarningDue = false;
    /// The tool, base or mode of the edited line have been changed in this edit, by the operator or by a block change.
    bool FramesEdited = false;
    /// The frames and points of a spline block, from the question about new frames until the block's text is written.
    SavedVariables BeforeFrameChange;

    /// Never null. The end of an edit replaces them, so that a record in the host's hands keeps its entries.
    std::shared_ptr<CBlockChanger> BlockChangeRecord = std::make_shared<CBlockChanger>();
    std::shared_ptr<BlockChangeEntries> ChangedFieldEntries = std::make_shared<BlockChangeEntries>();
    std::shared_ptr<BlockChangeEntries> ChangedParamEntries = std::make_shared<BlockChangeEntries>();

    int MaxToolNo = 0;
    int MaxBaseNo = 0;
    /// The controller's name arrays as they were last listed.
    std::string ListedToolNames;
    std::string ListedBaseNames;

    bool SyncAutoName = true;
    /// This controller first, then its partners.
    std::vector<CoopControllerRec> CoopControllers;

private:
    friend void DropEditState(ProgramState& state);

    std::shared_ptr<CMoxModel> editModel_;
};

/// Lets go of the current and the shown form, the open list, the focus, the recorded changes, the edit model and
/// what was taught in the edit, and allows the catalogue's lists to be read again. Calls nothing of the host.
void DropEditState(ProgramState& state);

}  // namespace deravidedoz
