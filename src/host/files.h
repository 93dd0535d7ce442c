#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/client.h"
#include "host/xml.h"

namespace deravidedoz {

/// What the panel knows about declarations and about its own files. The package owns one from start-up to teardown.
class HostFiles {
public:
    virtual ~HostFiles() = default;

    /// The base directory of the panel software, with its closing separator.
    virtual std::string GetBaseDirectory() = 0;
    /// When the file was last changed, on any scale; nothing when there is no such file.
    virtual std::optional<std::int64_t> GetFileDate(std::string_view path) = 0;
    /// Never null: a file that cannot be read gives a document with a parse error.
    virtual std::unique_ptr<HostXmlDocument> LoadXmlDocument(std::string_view path) = 0;

    /// A description of the variable as the edited program sees it; empty when it is not declared.
    virtual std::string GetVarInfo(HostClient& client, std::string_view name) = 0;
    /// Whether the edited program sees a declaration of the name, its own or a global one.
    virtual bool LookupDecl(HostClient& client, std::string_view name) = 0;
    /// Whether this very data list declares the name.
    virtual bool FindModuleVar(HostClient& client, std::string_view dataPath, std::string_view name) = 0;
    /// "#TYP_BOOL", "#TYP_E6AXIS" and the like, or "#TYP_UNKNOWN".
    virtual std::string GetVarType(HostClient& client, std::string_view fileName, std::string_view name) = 0;
    /// "#INITIALIZED" or "#UNKNOWN".
    virtual std::string GetVarState(HostClient& client, std::string_view fileName, std::string_view name) = 0;
    /// Whether the program computes the variable while it runs.
    virtual bool IsRuntimeValue(HostClient& client, std::string_view name) = 0;
    /// Whether the operator may touch up any point, whatever the user rights say.
    virtual bool QueryUnrestricted() = 0;
};

}  // namespace deravidedoz
