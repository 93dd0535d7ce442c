/*
 * Declares the object through which the host drives the package and which keeps the state that
 * lives from one call to the next. Text results and callback flags go back through reference
 * parameters, some of which are also inputs, so the host's variables have to hold the line's
 * values beforehand. The private TouchUpOwner side lets the functions behind IXVP_GetPointName
 * hand over dialogs, whose answers arrive later through their events and ITouchUp_AnswerObject.
 * The status can be read from IXVP_LastError until a later call replaces it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/package.h"
#include "package/package_state.h"
#include "program/touch_up.h"
#include "text/export.h"

namespace deravidedoz {

/// The package object. It owns all state, and gives each call of the host to a back end. See `IXVP` for the calls.
class DERAVIDEDOZ_EXPORT CMV final : public Package, private TouchUpOwner {
public:
    /// The services have to outlive the package, which is of no use before `IXVP_InitMorvel`.
    explicit CMV(HostServices& services);

    // strCmd and strVariant go in as the line's own and may come out different, so the host has to
    // take both back together with the form.
    void IXVP_GetInlineForm(std::string& strForm, std::int32_t& nCallbackFlags, std::string_view szParam,
                            std::string_view szFileName, std::int16_t nLineNo, std::int16_t nEdMode,
                            std::string& strCmd, std::string& strVariant, std::string& strRevision) override;
    void IXVP_Accept(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szFileName,
                     std::int16_t nLineNo, std::string_view szCmd, std::string_view szVariant,
                     std::string_view szRevision, std::int16_t nMode) override;
    void IXVP_InlineFormGotFocus(std::int32_t& nCallbackFlags, std::int16_t nField) override;
    void IXVP_CancelInlineForm() override;
    void IXVP_SetChildParams(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szFileName,
                             std::int16_t nLineNo, std::string_view szCmd, std::string_view szVariant,
                             std::string_view szRevision) override;
    void IXVP_GetYELNCode(std::string& strLine, std::string& strFileName, std::string& strSearch,
                          std::int32_t& nCallbackFlags, std::int16_t nMode) override;
    // Concerns the list of the field in focus; a failure leaves both strings empty.
    void IXVP_GetParamList(std::string& strForm, std::string& strHandle) override;
    void IXVP_ChangedParamList(std::int32_t& nCallbackFlags, std::string_view szParam,
                               std::string_view szHandle) override;
    // strVariant may come back changed, whereas szCmd is only read, in spite of its type.
    void IXVP_ChangedInlineForm(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szFileName,
                                std::int16_t nLineNo, std::string& szCmd, std::string& strVariant,
                                std::string_view szRevision) override;
    void IXVP_GetPointName(std::string& strPointName, std::string_view szParam, std::int16_t nPointParam,
                           std::string_view szFileName, std::int16_t nLineNo, std::string_view szCmd,
                           std::string_view szVariant, std::string_view szRevision, std::string& strTool,
                           std::string& strBase, std::string& strIPO_Mode) override;
    void IXVP_GetSKB(std::string& strSKB, std::int16_t nEdMode) override;
    // False stands for a refusal as well as for a check that failed.
    bool IXVP_IsAllowed(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szSourceFileName,
                        std::string_view szDestFileName, std::int16_t nLineNo, std::int16_t nEdMode,
                        std::string_view szCmd, std::string_view szVariant, std::string_view szRevision,
                        std::int16_t nMode) override;
    std::int16_t IXVP_ModulProc(std::int32_t& nCallbackFlags, std::int16_t nProcID, std::string_view szParams) override;
    // Answers of the touch-up dialogs take another way, through AnswerEvent and
    // ITouchUp_AnswerObject, so nothing happens here and nCallbackFlags keeps its value.
    void IXVP_DialogAnswer(std::int32_t& /*nCallbackFlags*/, std::int16_t /*nHandle*/,
                           std::int16_t /*nAnswer*/) override {}
    void IXVP_UserLevel(std::int16_t /*nLevel*/) override {}
    std::string IXVP_Version() override { return {}; }
    std::int16_t IXVP_LastError() override;
    void IXVP_InitMorvel(std::shared_ptr<HostClient> objclient, std::shared_ptr<HostObject> objRes) override;

    // Delivers the data of the answer; letting go of the dialog is left to its AnswerEvent, and
    // this method does not need the dialog to be still held.
    void ITouchUp_AnswerObject(const HostTouchUpAnswer& obj) override;

    void IBlockChangeHelper2_GetChanges(std::string_view strLastMOXBlock,
                                        std::shared_ptr<BlockChange>& objChange) override;
    // strMOXBlock can be rewritten in place. The return value is 0 on each path, so it says
    // nothing about the outcome.
    std::int32_t IBlockChangeHelper2_ChangeMOXBlock(const std::shared_ptr<BlockChange>& objChange,
                                                    std::string& strMOXBlock, std::string_view strParams) override;

    // The dialogs' handlers hold the address of this object, so a copy would share dialogs that
    // still call the first one. Deleting the copy operations also rules out implicit moves.
    CMV(const CMV&) = delete;
    CMV& operator=(const CMV&) = delete;
    // Virtual through the base, so the Package pointer given out by CreateDeravidedozPackage can
    // be deleted as such.
    ~CMV() override;

private:
    // Private here, yet callable through the TouchUpOwner reference that IXVP_GetPointName passes
    // on.
    void SetTouchUpDlg(std::shared_ptr<HostTouchUpDialog> dialog) override;
    void SetTouchCircDlg(std::shared_ptr<HostCircTouchUpDialog> dialog) override;

    // Built first and, by the order of declaration, destroyed last, after the dialogs below.
    PackageState state_;
    std::shared_ptr<HostObject> resources_;  ///< only held
    HostTouchUpAnswer lastTouchUpAnswer_;
    // Null while none is held. There is one slot for each kind, so a new dialog displaces an older
    // one of its kind.
    std::shared_ptr<HostTouchUpDialog> touchUpDialog_;
    std::shared_ptr<HostCircTouchUpDialog> touchCircDialog_;
};

}  // namespace deravidedoz
