#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace deravidedoz {

/// An element's attributes by name.
using XmlAttributes = std::map<std::string, std::string, std::less<>>;

/// Why a file could not be read or parsed, and which file.
struct XmlError {
    std::string reason;
    std::string url;
};

/// A loaded XML file, owned by whoever loaded it.
class HostXmlDocument {
public:
    virtual ~HostXmlDocument() = default;
    /// Why the file could not be read or parsed, if so.
    virtual std::optional<XmlError> ParseError() = 0;
    /// Every element of that name, at any depth, in document order.
    virtual std::vector<XmlAttributes> SelectElements(std::string_view name) = 0;
};

}  // namespace deravidedoz
