// Whatever the stand-in and the panel read. The first line of the input names a parser, and the rest is its text.

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "panel/description.h"
#include "panel/listing.h"
#include "rig.h"
#include "standin/data_list.h"
#include "standin/key_table.h"
#include "standin/lines.h"
#include "standin/paths.h"
#include "target.h"

namespace deravidedoz::fuzz {
namespace {

/// What is saved has to read back the same.
template <typename Store>
void ReadStore(std::string_view text) {
    // Declared outside the try block, so that only the first reading may be refused. A CellError
    // on reading back our own output is not caught and counts as a finding.
    std::string saved;
    try {
        saved = Store(text, "input").Text();
    } catch (const standin::CellError&) {
        return;
    }
    Require(Store(saved, "saved").Text() == saved);
}

/// Arguments, values, expressions and paths, as a script brings them.
void ReadScript(std::string_view text) {
    FullCell cell;
    // No package is attached, so the commands work only on the panel and the cell.
    SilentPanel panel(cell, NoPackage);
    while (!text.empty()) panel.Execute(standin::TakeLine(text));
    // Whatever the commands have done to the data, the list must still be readable and come out
    // unchanged.
    const auto saved = cell.DataListText();
    Require(standin::DataList(saved, "saved").Text() == saved);
}

void ReadFolds(std::string_view text) {
    standin::StandIn standIn;
    // The model gets the text as it came, while the listing below gets it with its line feeds put
    // in order. The two are checked independently.
    const auto module = standIn.Model(std::make_shared<const std::string>(text));
    for (const auto& line : module->TextLines()) {
        const auto* fold = module->NodeAt(line.LineNo);
        if (fold == nullptr) continue;
        // The fold found for a line must enclose it, with its first and last line counted in.
        Require(fold->StartLine().LineNo <= line.LineNo && line.LineNo <= fold->EndLine().LineNo);
        // Strictly smaller, because the whole text also holds the lines that open and close the
        // fold.
        Require(fold->InnerText().size() < fold->Text().size());
        for (const auto* child : fold->Childs()) Require(child->Parent() == fold);
    }
    const panel::Listing listing(standIn,
                                 std::make_shared<const std::string>(standin::WithLineFeeds(std::string(text))));
    // Lines count from 1, and the last one is included.
    for (std::int32_t line = 1; line <= listing.LineCount(); ++line) {
        Require(listing.Text(listing.InstructionAt(line).span).ends_with('\n'));
        const auto place = listing.PlaceAfter(line);
        // A place carries both a line and an offset, and the two must name the same spot.
        Require(place.offset == listing.StartOf(place.line).offset);
    }
}

void ReadDescription(std::string_view text) {
    // Has to come first: it cuts the entry off the text, and the rest is the description.
    const auto entry = standin::TakeLine(text);
    try {
        for (auto& field : panel::ReadDescription(text)) {
            // A field is given only an entry to which it has no objection.
            if (!field.Objection(entry)) field.Enter(entry);
        }
    } catch (const Failure&) {
        // The panel refuses the command.
    }
}

void ReadXml(std::string_view text) {
    standin::StandIn standIn;
    standIn.PutFile(FullCell::kUnitFile, text);
    const auto document = standIn.CreateFiles()->LoadXmlDocument(FullCell::kUnitFile);
    // Elements are selected only from a document that was parsed without error.
    if (!document->ParseError()) document->SelectElements("TechParamReal");
}

void ReadProfile(std::string_view text) {
    constexpr std::size_t kBufferLength = 16;
    standin::StandIn standIn;
    standIn.PutFile(FullCell::kUserList, text);
    const auto item =
        standIn.CreateIniFile()->GetProfileString("USERLIST", "Item1", "", kBufferLength, FullCell::kUserList);
    // One of the 16 characters is kept for the terminating zero, so an entry of 20 characters must
    // come back with 15 at most.
    Require(Length(item) < kBufferLength);
}

/// The services that take texts apart for the package.
void ReadValues(std::string_view text) {
    standin::StandIn standIn;
    const auto tools = standIn.CreateTools();
    // Shared by all lines, so that Merge also meets what earlier lines have left. A line that it
    // refuses is parsed instead.
    const auto value = standIn.CreateStructValue();
    for (const auto line : Split(text, "\n")) {
        tools->NextName(line, HostTools::kNoLengthLimit);
        tools->NormalizeName(line);
        tools->TextToLong(line);
        tools->ExtractCallArgument(line);
        tools->GetAggregateBody(line);
        tools->GetArrayElement(line, 2);
        if (const auto real = tools->TextToDouble(line)) tools->DoubleToText(tools->RoundDouble(*real, 3));
        if (!value->Merge(line)) value->Parse(line);
        for (const auto& name : value->GetMemberNames()) value->GetMember(name);
        value->Format();
    }
}

void ReadPath(std::string_view text) {
    standin::DataPath(text);
    standin::SplitVariablePath(text);
    const auto path = standin::CellPath(text);
    // No path is a valid answer. A path must hold no step upwards and must stay the same when it
    // is converted again. The added slash lets the search also find a ".." at the very end:
    // "/R1/.." becomes "/R1/../".
    Require(!path || (!Contains(*path + '/', "/../") && standin::CellPath(*path) == path));
}

struct Parser {
    std::string_view name;
    void (*read)(std::string_view);
};

// A new parser needs only a line here, and its name is what the first line of an input must say.
constexpr auto kParsers = std::to_array<Parser>({
    {"data", ReadStore<standin::DataList>},
    {"settings", ReadStore<standin::KeyTable>},
    {"script", ReadScript},
    {"folds", ReadFolds},
    {"description", ReadDescription},
    {"xml", ReadXml},
    {"profile", ReadProfile},
    {"values", ReadValues},
    {"path", ReadPath},
});

}  // namespace

void Run(std::string_view input) {
    // TakeLine shortens the input before read is called, so the parser does not see its own name.
    // An unknown name ends the run without a check.
    const auto* parser = std::ranges::find(kParsers, standin::TakeLine(input), &Parser::name);
    if (parser != kParsers.end()) parser->read(input);
}

}  // namespace deravidedoz::fuzz
