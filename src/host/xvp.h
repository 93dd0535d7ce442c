#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/client.h"
#include "host/codes.h"

namespace deravidedoz {

/// Anything that one side only holds for the other.
class HostObject {
public:
    virtual ~HostObject() = default;
};

/// The plug-in interface: one call for each thing that the operator does. All calls come on one thread.
/// Implemented by the package; the host owns the package (see `Package`).
///
/// A call that fails sets the status of `IXVP_LastError` and answers `callback::kFailed`. Only `IXVP_InitMorvel`,
/// `IXVP_GetPointName` and `IXVP_CancelInlineForm` can throw `Failure`.
class IXVP {
public:
    virtual ~IXVP() = default;

    /// Opens a form, or describes the open one again. `szParam` is the fold's text from "%P" on; it is empty for a
    /// new line and for a refresh. Command and variant come back as the package chose them.
    virtual void IXVP_GetInlineForm(std::string& strForm, std::int32_t& nCallbackFlags, std::string_view szParam,
                                    std::string_view szFileName, std::int16_t nLineNo, std::int16_t nEdMode,
                                    std::string& strCmd, std::string& strVariant, std::string& strRevision) = 0;
    /// Checks and takes over a new, changed, pasted or deleted line.
    virtual void IXVP_Accept(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szFileName,
                             std::int16_t nLineNo, std::string_view szCmd, std::string_view szVariant,
                             std::string_view szRevision, std::int16_t nMode) = 0;
    /// `nField` counts the fields that are shown.
    virtual void IXVP_InlineFormGotFocus(std::int32_t& nCallbackFlags, std::int16_t nField) = 0;
    /// Ends the edit.
    virtual void IXVP_CancelInlineForm() = 0;
    /// Answers no flags and clears the status; the other arguments are not used.
    virtual void IXVP_SetChildParams(std::int32_t& nCallbackFlags, std::string_view szParam,
                                     std::string_view szFileName, std::int16_t nLineNo, std::string_view szCmd,
                                     std::string_view szVariant, std::string_view szRevision) = 0;
    /// The program text of the accepted form, its lines separated by CR. `strFileName` names the program.
    virtual void IXVP_GetYELNCode(std::string& strLine, std::string& strFileName, std::string& strSearch,
                                  std::int32_t& nCallbackFlags, std::int16_t nMode) = 0;
    /// Describes the parameter list of the focused field.
    virtual void IXVP_GetParamList(std::string& strForm, std::string& strHandle) = 0;
    /// `szParam` is "%P group:parameter:value, ...", counting what is shown.
    virtual void IXVP_ChangedParamList(std::int32_t& nCallbackFlags, std::string_view szParam,
                                       std::string_view szHandle) = 0;
    /// `szParam` is "%P field:value, ...", counting the fields that are shown.
    virtual void IXVP_ChangedInlineForm(std::int32_t& nCallbackFlags, std::string_view szParam,
                                        std::string_view szFileName, std::int16_t nLineNo, std::string& szCmd,
                                        std::string& strVariant, std::string_view szRevision) = 0;
    /// Answers the frames of a point and opens the host's touch-up dialog for it.
    virtual void IXVP_GetPointName(std::string& strPointName, std::string_view szParam, std::int16_t nPointParam,
                                   std::string_view szFileName, std::int16_t nLineNo, std::string_view szCmd,
                                   std::string_view szVariant, std::string_view szRevision, std::string& strTool,
                                   std::string& strBase, std::string& strIPO_Mode) = 0;
    /// The name of the soft-key bar to show.
    virtual void IXVP_GetSKB(std::string& strSKB, std::int16_t nEdMode) = 0;
    /// Asked before each action on a line. A refusal is the answer false, never a callback flag.
    virtual bool IXVP_IsAllowed(std::int32_t& nCallbackFlags, std::string_view szParam,
                                std::string_view szSourceFileName, std::string_view szDestFileName,
                                std::int16_t nLineNo, std::int16_t nEdMode, std::string_view szCmd,
                                std::string_view szVariant, std::string_view szRevision, std::int16_t nMode) = 0;
    /// Runs the procedure behind a soft key. Answers 0, or -3 when it failed.
    virtual std::int16_t IXVP_ModulProc(std::int32_t& nCallbackFlags, std::int16_t nProcID,
                                        std::string_view szParams) = 0;
    /// The package ignores it: its dialogs are answered through `HostDialogAnswer` and `ITouchUp`.
    virtual void IXVP_DialogAnswer(std::int32_t& nCallbackFlags, std::int16_t nHandle, std::int16_t nAnswer) = 0;
    /// The package ignores it.
    virtual void IXVP_UserLevel(std::int16_t nLevel) = 0;
    /// The package answers the empty text.
    virtual std::string IXVP_Version() = 0;
    /// A `Status`: how the last call ended.
    virtual std::int16_t IXVP_LastError() = 0;
    /// Starts the package, or starts it again. A null client leaves the previous one in place.
    virtual void IXVP_InitMorvel(std::shared_ptr<HostClient> objclient, std::shared_ptr<HostObject> objRes) = 0;
};

}  // namespace deravidedoz
