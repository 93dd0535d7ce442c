/*
 * Loads one XML file on construction and answers queries about it from memory. The constructor
 * leaves either a parsed document or an error with the path, so after a failure ParseError tells
 * the reason and SelectElements finds nothing.
 */
#include <pugixml.hpp>

#include "standin/cell_error.h"
#include "standin/services.h"

namespace deravidedoz::standin {
namespace {

class XmlDocument final : public Service<HostXmlDocument> {
public:
    XmlDocument(Machine& machine, std::string_view path) : Service(machine) {
        if (const auto reason = Load(machine.files, path)) {
            // A failed parse can leave the part of the tree read so far, which must not show up in
            // SelectElements.
            document_.reset();
            error_ = {*reason, std::string(path)};
        }
    }

    std::optional<XmlError> ParseError() override {
        Call();
        return error_;
    }

    std::vector<XmlAttributes> SelectElements(std::string_view name) override {
        Call();
        std::vector<XmlAttributes> elements;
        document_.find_node([&](pugi::xml_node node) {
            // The name must match exactly, letter case included. An element without attributes
            // still adds an empty entry.
            if (node.type() == pugi::node_element && name == node.name()) {
                auto& attributes = elements.emplace_back();
                for (const auto attribute : node.attributes()) attributes.emplace(attribute.name(), attribute.value());
            }
            return false;  // on through the whole document
        });
        return elements;
    }

private:
    /// Answers what went wrong, if anything.
    std::optional<std::string> Load(const CellFiles& files, std::string_view path) {
        try {
            const auto text = files.Read(path);
            if (!text) return "File was not found";
            // load_buffer parses a copy, so text need not outlive Load.
            const auto result = document_.load_buffer(text->data(), text->size());
            if (!result) return result.description();
            return std::nullopt;
        } catch (const CellError& error) {
            return error.what();
        }
    }

    pugi::xml_document document_;
    std::optional<XmlError> error_;
};

}  // namespace

std::unique_ptr<HostXmlDocument> MakeXmlDocument(Machine& machine, std::string_view path) {
    return std::make_unique<XmlDocument>(machine, path);
}

}  // namespace deravidedoz::standin
