/*
 * Puts a forwarding object between the host and the real package, so that a test fails once an
 * exception escapes from an operation that should report by status. The host's calls arrive at the
 * wrapper, which hands the same arguments to the package it owns, for most operations inside
 * `Watch`. `Watch` records the escape under the operation's name and lets the exception travel on,
 * so the host has to deal with it as it would without the wrapper. Apart from the package the
 * wrapper keeps no state.
 */
#include "integrity/guarded_package.h"

#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace deravidedoz::integrity {
namespace {

// A call that the package makes on its own object goes straight to that object and not through
// here. So an exception counts only where it would reach the host, and not where the package still
// handles it itself.
class GuardedPackage final : public Package {
public:
    // Takes ownership, so the package has to come from `new` and nobody else may delete it. It
    // must not be null, since every operation dereferences it unchecked; `CreateGuardedPackage`
    // sees to that.
    explicit GuardedPackage(Package* package) : package_(package) {}

    void IXVP_GetInlineForm(std::string& strForm, std::int32_t& nCallbackFlags, std::string_view szParam,
                            std::string_view szFileName, std::int16_t nLineNo, std::int16_t nEdMode,
                            std::string& strCmd, std::string& strVariant, std::string& strRevision) override {
        // The lambda captures by reference, so the package writes straight into the caller's
        // strings and flags. Whatever it filled in before an exception is still there for the
        // host.
        Watch("IXVP_GetInlineForm", [&] {
            package_->IXVP_GetInlineForm(strForm, nCallbackFlags, szParam, szFileName, nLineNo, nEdMode, strCmd,
                                         strVariant, strRevision);
        });
    }
    void IXVP_Accept(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szFileName,
                     std::int16_t nLineNo, std::string_view szCmd, std::string_view szVariant,
                     std::string_view szRevision, std::int16_t nMode) override {
        Watch("IXVP_Accept", [&] {
            package_->IXVP_Accept(nCallbackFlags, szParam, szFileName, nLineNo, szCmd, szVariant, szRevision, nMode);
        });
    }
    void IXVP_InlineFormGotFocus(std::int32_t& nCallbackFlags, std::int16_t nField) override {
        Watch("IXVP_InlineFormGotFocus", [&] { package_->IXVP_InlineFormGotFocus(nCallbackFlags, nField); });
    }
    void IXVP_CancelInlineForm() override { package_->IXVP_CancelInlineForm(); }
    void IXVP_SetChildParams(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szFileName,
                             std::int16_t nLineNo, std::string_view szCmd, std::string_view szVariant,
                             std::string_view szRevision) override {
        Watch("IXVP_SetChildParams", [&] {
            package_->IXVP_SetChildParams(nCallbackFlags, szParam, szFileName, nLineNo, szCmd, szVariant, szRevision);
        });
    }
    void IXVP_GetYELNCode(std::string& strLine, std::string& strFileName, std::string& strSearch,
                          std::int32_t& nCallbackFlags, std::int16_t nMode) override {
        Watch("IXVP_GetYELNCode",
              [&] { package_->IXVP_GetYELNCode(strLine, strFileName, strSearch, nCallbackFlags, nMode); });
    }
    void IXVP_GetParamList(std::string& strForm, std::string& strHandle) override {
        Watch("IXVP_GetParamList", [&] { package_->IXVP_GetParamList(strForm, strHandle); });
    }
    void IXVP_ChangedParamList(std::int32_t& nCallbackFlags, std::string_view szParam,
                               std::string_view szHandle) override {
        Watch("IXVP_ChangedParamList", [&] { package_->IXVP_ChangedParamList(nCallbackFlags, szParam, szHandle); });
    }
    void IXVP_ChangedInlineForm(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szFileName,
                                std::int16_t nLineNo, std::string& szCmd, std::string& strVariant,
                                std::string_view szRevision) override {
        Watch("IXVP_ChangedInlineForm", [&] {
            package_->IXVP_ChangedInlineForm(nCallbackFlags, szParam, szFileName, nLineNo, szCmd, strVariant,
                                             szRevision);
        });
    }
    void IXVP_GetPointName(std::string& strPointName, std::string_view szParam, std::int16_t nPointParam,
                           std::string_view szFileName, std::int16_t nLineNo, std::string_view szCmd,
                           std::string_view szVariant, std::string_view szRevision, std::string& strTool,
                           std::string& strBase, std::string& strIPO_Mode) override {
        package_->IXVP_GetPointName(strPointName, szParam, nPointParam, szFileName, nLineNo, szCmd, szVariant,
                                    szRevision, strTool, strBase, strIPO_Mode);
    }
    void IXVP_GetSKB(std::string& strSKB, std::int16_t nEdMode) override {
        Watch("IXVP_GetSKB", [&] { package_->IXVP_GetSKB(strSKB, nEdMode); });
    }
    bool IXVP_IsAllowed(std::int32_t& nCallbackFlags, std::string_view szParam, std::string_view szSourceFileName,
                        std::string_view szDestFileName, std::int16_t nLineNo, std::int16_t nEdMode,
                        std::string_view szCmd, std::string_view szVariant, std::string_view szRevision,
                        std::int16_t nMode) override {
        // `Watch` returns nothing, so the answer comes out through a captured local. The initial
        // false never stands in for an answer: if the package throws, `Watch` throws again and the
        // return is not reached.
        bool allowed = false;
        Watch("IXVP_IsAllowed", [&] {
            allowed = package_->IXVP_IsAllowed(nCallbackFlags, szParam, szSourceFileName, szDestFileName, nLineNo,
                                               nEdMode, szCmd, szVariant, szRevision, nMode);
        });
        return allowed;
    }
    std::int16_t IXVP_ModulProc(std::int32_t& nCallbackFlags, std::int16_t nProcID,
                                std::string_view szParams) override {
        std::int16_t answer = 0;
        Watch("IXVP_ModulProc", [&] { answer = package_->IXVP_ModulProc(nCallbackFlags, nProcID, szParams); });
        return answer;
    }
    void IXVP_DialogAnswer(std::int32_t& nCallbackFlags, std::int16_t nHandle, std::int16_t nAnswer) override {
        Watch("IXVP_DialogAnswer", [&] { package_->IXVP_DialogAnswer(nCallbackFlags, nHandle, nAnswer); });
    }
    void IXVP_UserLevel(std::int16_t nLevel) override {
        Watch("IXVP_UserLevel", [&] { package_->IXVP_UserLevel(nLevel); });
    }
    std::string IXVP_Version() override {
        std::string version;
        Watch("IXVP_Version", [&] { version = package_->IXVP_Version(); });
        return version;
    }
    std::int16_t IXVP_LastError() override {
        std::int16_t status = 0;
        Watch("IXVP_LastError", [&] { status = package_->IXVP_LastError(); });
        return status;
    }
    void IXVP_InitMorvel(std::shared_ptr<HostClient> objclient, std::shared_ptr<HostObject> objRes) override {
        // The pointers came by value and are moved on, so the wrapper keeps no share in the host's
        // objects and cannot prolong their life.
        package_->IXVP_InitMorvel(std::move(objclient), std::move(objRes));
    }

    void ITouchUp_AnswerObject(const HostTouchUpAnswer& obj) override { package_->ITouchUp_AnswerObject(obj); }

    void IBlockChangeHelper2_GetChanges(std::string_view strLastMOXBlock,
                                        std::shared_ptr<BlockChange>& objChange) override {
        Watch("IBlockChangeHelper2_GetChanges",
              [&] { package_->IBlockChangeHelper2_GetChanges(strLastMOXBlock, objChange); });
    }
    std::int32_t IBlockChangeHelper2_ChangeMOXBlock(const std::shared_ptr<BlockChange>& objChange,
                                                    std::string& strMOXBlock, std::string_view strParams) override {
        std::int32_t answer = 0;
        Watch("IBlockChangeHelper2_ChangeMOXBlock",
              [&] { answer = package_->IBlockChangeHelper2_ChangeMOXBlock(objChange, strMOXBlock, strParams); });
        return answer;
    }

private:
    // The name is passed by hand and has to match the operation in the lambda, or the failure
    // points to the wrong one. The lambda runs before `Watch` returns, so its captured references
    // stay valid.
    template <typename Call>
    static void Watch(std::string_view operation, const Call& call) {
        try {
            call();
        } catch (const std::exception& exception) {
            // `ADD_FAILURE` marks the test as failed without leaving the function, so the rethrow
            // is still reached; `FAIL` would return here and swallow the exception. An accept that
            // throws "no host" is reported as: IXVP_Accept has let out "no host".
            ADD_FAILURE() << operation << " has let out \"" << exception.what() << '"';
            // A bare throw passes on the same exception with its full type. Throwing `exception`
            // by name would copy only its `std::exception` part, and a handler for a derived type
            // would miss it.
            throw;
        }
    }

    std::unique_ptr<Package> package_;
};

}  // namespace

// A null from the real factory is handed on as null, so the host does not get a wrapper around
// nothing. Otherwise the caller owns the wrapper and, through it, the package.
Package* CreateGuardedPackage(HostServices* services) {
    Package* package = CreateDeravidedozPackage(services);
    return package != nullptr ? new GuardedPackage(package) : nullptr;
}

}  // namespace deravidedoz::integrity
