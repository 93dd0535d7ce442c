#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace deravidedoz {

/// One line of a program text, without its line end. The text lives as long as the module.
struct IMoxTextLine {
    std::int32_t LineNo = 0;  ///< from 1
    std::string_view Text;
};

/// The lines from a ";FOLD" to its ";ENDFOLD". The module owns its folds and the texts that they hand out.
class IMoxFold {
public:
    virtual ~IMoxFold() = default;

    /// All its lines, each with its line end.
    virtual std::string_view Text() const = 0;
    /// The lines between the first and the last, each with its line end.
    virtual std::string_view InnerText() const = 0;
    /// Null at the top level.
    virtual const IMoxFold* Parent() const = 0;
    virtual std::vector<const IMoxFold*> Childs() const = 0;
    virtual IMoxTextLine StartLine() const = 0;
    virtual IMoxTextLine EndLine() const = 0;
};

/// The folds and lines of one program text. A line ends with LF, CR LF or CR.
class IMoxModule {
public:
    virtual ~IMoxModule() = default;

    /// The innermost fold that holds the line, or null.
    virtual const IMoxFold* NodeAt(std::int32_t lineNo) const = 0;
    virtual std::optional<IMoxTextLine> LineAt(std::int32_t lineNo) const = 0;
    virtual std::vector<const IMoxFold*> TopLevelFolds() const = 0;
    virtual std::vector<IMoxTextLine> TextLines() const = 0;
};

/// The package owns each factory that it creates, and shares text and model with the host.
class MoxModuleFactory {
public:
    virtual ~MoxModuleFactory() = default;
    /// Asking again for the same text object costs nothing.
    virtual std::shared_ptr<const IMoxModule> CreateMoxModule(std::shared_ptr<const std::string> text) = 0;
};

}  // namespace deravidedoz
