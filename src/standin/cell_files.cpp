/*
 * Lays files held in memory over the files of a folder on the disk. A lookup asks the memory first
 * and goes to the disk only when no entry has the path; an entry with null content ends the search
 * too, which is how a file is hidden. Saving writes the entries that have content as drafts beside
 * their targets, renames these into place and then forgets those entries, so that the disk answers
 * for them again.
 */
#include "standin/cell_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "standin/cell_error.h"
#include "standin/paths.h"

namespace deravidedoz::standin {
namespace {

namespace fs = std::filesystem;

/// The entry of that name, in whatever letter case the folder has it.
fs::path Entry(const fs::path& folder, std::string_view name) {
    std::error_code error;
    // The exact spelling wins, and the folder is searched when that fails. A name found in no
    // spelling comes back as asked, which is the name a new file gets.
    if (fs::exists(folder / name, error)) return folder / name;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (EqualsIgnoreCase(entry->path().filename().native(), name)) return entry->path();
    }
    return folder / name;
}

bool LiesIn(const fs::path& folder, const fs::path& file) {
    std::error_code error;
    // `relative` resolves links on both sides, so a link that leads out of the folder yields a
    // path that begins with "..".
    const auto inside = fs::relative(fs::absolute(file, error), fs::absolute(folder, error), error);
    return !error && !inside.empty() && *inside.begin() != "..";
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw CellError(folder.native(), error.message());
}

/// New contents beside the files that they are to replace. What is not committed is cleared away.
class Drafts {
public:
    Drafts() = default;
    Drafts(const Drafts&) = delete;
    Drafts& operator=(const Drafts&) = delete;
    // After a commit the drafts have been renamed and nothing is left to remove; after a failure
    // this clears what was written so far.
    ~Drafts() {
        std::error_code ignored;
        for (const auto& file : files_) fs::remove(DraftOf(file), ignored);
    }

    void Add(const std::string& file, std::string_view content) {
        CreateFolder(fs::path(file).parent_path());
        // Noted before the draft is written, so that a half-written one is cleared away as well.
        files_.push_back(file);
        std::error_code ignored;
        fs::remove(DraftOf(file), ignored);  // it could be a link
        std::ofstream draft(DraftOf(file), std::ios::binary);
        draft << content;
        // Closing flushes the buffer, so a full disk shows in the stream's state before it is
        // tested.
        draft.close();
        if (!draft) throw CellError(file, "cannot be written");
        const auto old = fs::status(file, ignored);
        // The rename puts the draft in the old file's place, permissions included, so it takes
        // over the old ones first.
        if (fs::exists(old)) fs::permissions(DraftOf(file), old.permissions(), ignored);
    }

    void Commit() {
        for (const auto& file : files_) {
            std::error_code error;
            fs::rename(DraftOf(file), file, error);
            if (error) throw CellError(file, error.message());
        }
    }

private:
    static std::string DraftOf(const std::string& file) { return file + ".new~"; }

    std::vector<std::string> files_;
};

}  // namespace

void CellFiles::UseFolder(std::string_view folder) {
    std::error_code error;
    const auto type = fs::status(folder, error).type();
    // A folder that does not exist yet is accepted, and `Save` creates it. An empty name is
    // refused, as an empty `folder_` stands for having none.
    if (folder.empty() || (type != fs::file_type::directory && error != std::errc::no_such_file_or_directory)) {
        throw CellError(folder, error ? error.message() : "not a folder");
    }
    folder_ = folder;
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

// An entry that hides its file is returned like any other, so callers must look at `content` too.
const CellFiles::File* CellFiles::InMemory(std::string_view path) const {
    const auto cellPath = CellPath(path);
    return cellPath ? Lookup(files_, *cellPath) : nullptr;
}

std::optional<std::string> CellFiles::OnDisk(std::string_view path) const {
    const auto cellPath = folder_.empty() ? std::nullopt : CellPath(path);
    if (!cellPath) return std::nullopt;
    fs::path file = folder_;
    std::error_code error;
    for (const auto name : Split(std::string_view(*cellPath).substr(1), "/")) {
        // A file cannot have parts below it: with a file "a", the path "/a/b" names nothing.
        if (fs::is_regular_file(file, error)) return std::nullopt;
        file = Entry(file, name);
    }
    if (!LiesIn(folder_, file) || fs::is_directory(file, error)) return std::nullopt;
    return file.native();
}

bool CellFiles::Admits(std::string_view path) const {
    return (folder_.empty() ? CellPath(path) : OnDisk(path)).has_value();
}

std::shared_ptr<const std::string> CellFiles::Read(std::string_view path) const {
    if (const File* file = InMemory(path)) return file->content;
    const auto file = OnDisk(path);
    if (!file) return nullptr;
    std::error_code error;
    const auto size = fs::file_size(*file, error);
    if (error == std::errc::no_such_file_or_directory) return nullptr;
    if (error) throw CellError(*file, error.message());
    auto content = std::make_shared<std::string>(size, '\0');
    if (!std::ifstream(*file, std::ios::binary).read(content->data(), std::ssize(*content))) {
        throw CellError(*file, "cannot be read");
    }
    return content;
}

std::optional<std::int64_t> CellFiles::Date(std::string_view path) const {
    // Entries in memory are dated 1, 2, 3 in the order of `Put`, files on the disk in ticks of the
    // file clock. Across the two kinds the number does not tell which is newer.
    if (const File* file = InMemory(path)) return file->content ? std::optional(file->date) : std::nullopt;
    const auto file = OnDisk(path);
    if (!file) return std::nullopt;
    std::error_code error;
    const auto time = fs::last_write_time(*file, error);
    if (error) return std::nullopt;
    return time.time_since_epoch().count();
}

std::string CellFiles::ShownName(std::string_view path) const {
    return OnDisk(path).value_or(std::string(path));
}

bool CellFiles::Put(std::string_view path, std::shared_ptr<const std::string> content) {
    const auto cellPath = CellPath(path);
    if (!cellPath || !Admits(path)) return false;
    files_[*cellPath] = {std::move(content), ++lastDate_};
    return true;
}

void CellFiles::Keep(std::string_view path, std::shared_ptr<const std::string> content) {
    if (!Put(path, std::move(content))) throw CellError(path, kNoFileOfCell);
}

void CellFiles::Save() {
    if (folder_.empty()) return;
    CreateFolder(folder_);
    // All are written before any is replaced: a full disk must not part a program from its data list.
    Drafts drafts;
    for (const auto& [path, file] : files_) {
        if (!file.content) continue;
        const auto place = OnDisk(path);
        if (!place) throw CellError(path, kNoFileOfCell);
        drafts.Add(*place, *file.content);
    }
    drafts.Commit();
    // Reached only when all renames succeeded, so a failed save keeps its contents in memory.
    // Hiding entries stay, as the file on the disk is not deleted.
    std::erase_if(files_, [](const auto& entry) { return entry.second.content != nullptr; });
}

}  // namespace deravidedoz::standin
