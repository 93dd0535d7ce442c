#define SI_NO_CONVERSION  // UTF-8 goes through as it is
#include <SimpleIni.h>

#include "standin/cell_error.h"
#include "standin/services.h"

namespace deravidedoz::standin {
namespace {

class IniFile final : public Service<HostIniFile> {
public:
    using Service::Service;

    std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback,
                                 std::size_t bufferLength, std::string_view path) override {
        const CellFiles& files = Call().files;
        if (path != path_) Load(files, path);
        const char* value = ini_.GetValue(std::string(section).c_str(), std::string(key).c_str());
        return std::string(bufferLength == 0 ? "" : Left(value != nullptr ? value : fallback, bufferLength - 1));
    }

private:
    /// A reader lives for one pass over a file, so it reads the file once.
    void Load(const CellFiles& files, std::string_view path) {
        path_ = path;
        ini_.Reset();
        try {
            if (const auto text = files.Read(path)) ini_.LoadData(*text);
        } catch (const CellError&) {
            // A profile file that cannot be read has no keys.
        }
    }

    std::string path_;
    CSimpleIniA ini_;
};

}  // namespace

std::unique_ptr<HostIniFile> MakeIniFile(Machine& machine) {
    return std::make_unique<IniFile>(machine);
}

}  // namespace deravidedoz::standin
