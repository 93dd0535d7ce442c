#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standin/name_map.h"

namespace deravidedoz::standin {

inline constexpr std::string_view kNoFileOfCell = "is no file of the cell";

/// The files of the cell: those put there in memory and, once it has a folder, those on the disk behind them.
/// Paths are taken from the cell's root, in any letter case. One that leaves the cell names no file.
class CellFiles {
public:
    /// Throws `CellError` when something other than a folder has that name.
    void UseFolder(std::string_view folder);

    /// Whether the path could name a file: it stays in the cell, links included, and is no folder.
    bool Admits(std::string_view path) const;
    /// Null when there is no such file. Throws `CellError` when there is one that cannot be read.
    std::shared_ptr<const std::string> Read(std::string_view path) const;
    std::optional<std::int64_t> Date(std::string_view path) const;
    /// How to name the file in an error.
    std::string ShownName(std::string_view path) const;

    /// A null content hides the file. False when the path is not admitted.
    bool Put(std::string_view path, std::shared_ptr<const std::string> content);
    /// The same for what must not get lost: throws `CellError` instead.
    void Keep(std::string_view path, std::shared_ptr<const std::string> content);
    /// Writes what has been put, if there is a folder. Throws `CellError`.
    void Save();

private:
    struct File {
        std::shared_ptr<const std::string> content;
        std::int64_t date = 0;
    };

    const File* InMemory(std::string_view path) const;
    /// Where the file is or would be. Nothing without a folder, or when the path is not admitted.
    std::optional<std::string> OnDisk(std::string_view path) const;

    std::string folder_;
    NameMap<File> files_;
    std::int64_t lastDate_ = 0;
};

}  // namespace deravidedoz::standin
