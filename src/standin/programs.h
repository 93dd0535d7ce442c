#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "standin/cell_files.h"
#include "standin/data_list.h"
#include "standin/name_map.h"

namespace deravidedoz::standin {

/// The programs of the cell and their data lists. Each is read when it is first needed, which can throw `CellError`.
class Programs {
public:
    struct Document {
        /// With LF line ends. The text of a data list is its comments.
        std::shared_ptr<const std::string> text;
        /// What `text` was when the file was last read or written; null for a new program.
        std::shared_ptr<const std::string> stored;
    };
    struct Data {
        std::string path;
        DataList list;
    };

    explicit Programs(CellFiles& files) : files_(files) {}

    /// False when the cell does not admit the name.
    bool Open(std::string_view fileName);
    const std::string& OpenName() const { return openName_; }
    /// Null when no program is open.
    Document* OpenDocument() const { return openDocument_; }
    Data* OpenData() const { return openData_; }

    /// The data list of a program that is named by any of its paths, or by none for the open one. Null when it has
    /// none.
    Data* FindData(std::string_view program);
    /// The same, but the program gets an empty list if it has none. Null when the cell does not admit the name.
    Data* FindOrAddData(std::string_view program);

    /// Puts what has changed into the cell's files.
    void Flush();

private:
    bool Admits(const std::string& path) const;
    Data& AddData(const std::string& path, std::string_view text);

    CellFiles& files_;
    NameMap<Document> documents_;
    NameMap<Data> data_;
    std::string openName_;
    Document* openDocument_ = nullptr;
    Data* openData_ = nullptr;
};

}  // namespace deravidedoz::standin
