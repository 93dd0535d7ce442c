#include "standin/programs.h"

#include <algorithm>
#include <utility>

#include "standin/lines.h"
#include "standin/paths.h"

namespace deravidedoz::standin {
namespace {

std::string Comments(std::string_view dataText) {
    std::string comments;
    while (!dataText.empty()) {
        const auto line = TakeLine(dataText);
        if (IsRemark(line)) Append(comments, line, '\n');
    }
    return comments;
}

}  // namespace

bool Programs::Open(std::string_view fileName) {
    const auto path = CellPath(fileName);
    if (!path || !Admits(*path)) return false;
    Data* data = FindOrAddData(fileName);
    if (data == nullptr) return false;
    if (!documents_.contains(*path)) {
        const auto stored = files_.Read(*path);
        const auto text = std::make_shared<const std::string>(stored ? WithLineFeeds(*stored) : "");
        documents_[*path] = {text, stored ? text : nullptr};
    }
    openName_ = fileName;
    openDocument_ = &documents_[*path];
    openData_ = data;
    return true;
}

Programs::Data* Programs::FindData(std::string_view program) {
    if (program.empty() || ModulePath(program) == ModulePath(openName_)) return openData_;
    const auto path = CellPath(DataPath(program));
    if (!path) return nullptr;
    if (Data* known = Lookup(data_, *path)) return known;
    const auto stored = files_.Read(*path);
    return stored ? &AddData(*path, *stored) : nullptr;
}

Programs::Data* Programs::FindOrAddData(std::string_view program) {
    if (Data* data = FindData(program)) return data;
    const auto path = CellPath(DataPath(program));
    return path && Admits(*path) ? &AddData(*path, "") : nullptr;
}

/// A name cannot be both a file and a folder, and the disk would only say so when everything is to be saved.
bool Programs::Admits(const std::string& path) const {
    return files_.Admits(path) && std::ranges::none_of(documents_, [&](const auto& known) {
               return LiesBelow(known.first, path) || LiesBelow(path, known.first);
           });
}

Programs::Data& Programs::AddData(const std::string& path, std::string_view text) {
    Data data{path, DataList(text, files_.ShownName(path))};
    const auto comments = std::make_shared<const std::string>(Comments(text));
    documents_[path] = {comments, comments};
    return data_[path] = std::move(data);
}

void Programs::Flush() {
    for (auto& [path, document] : documents_) {
        Data* data = Lookup(data_, path);
        const bool textChanged = !document.stored || *document.stored != *document.text;
        document.stored = document.text;
        if (data == nullptr) {
            if (textChanged) files_.Keep(path, document.text);
        } else if (std::exchange(data->list.Changed, false) || textChanged) {
            files_.Keep(path, std::make_shared<const std::string>(*document.text + data->list.Text()));
        }
    }
}

}  // namespace deravidedoz::standin
