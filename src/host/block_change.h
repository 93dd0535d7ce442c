#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace deravidedoz {

/// What the operator changed in one instruction. The package makes it; the host keeps it for as long as it likes,
/// but not beyond unloading the library.
class BlockChange {
public:
    virtual ~BlockChange() = default;
    /// False when the instruction was accepted untouched.
    virtual bool IsRecorded() const = 0;
};

/// Implemented by the package: repeats the changes of one instruction on others of its kind.
class IBlockChangeHelper2 {
public:
    virtual ~IBlockChangeHelper2() = default;

    /// To be called before the edit is cancelled.
    virtual void IBlockChangeHelper2_GetChanges(std::string_view strLastMOXBlock,
                                                std::shared_ptr<BlockChange>& objChange) = 0;
    /// Replaces the text of one fold by its changed text, or by an empty text when the fold is to be left alone.
    /// `strParams` names the fold's first line as "Line:12;". Answers 0; `IXVP_LastError` tells of a failure.
    virtual std::int32_t IBlockChangeHelper2_ChangeMOXBlock(const std::shared_ptr<BlockChange>& objChange,
                                                            std::string& strMOXBlock, std::string_view strParams) = 0;
};

}  // namespace deravidedoz
