/*
 * Joins the parts of one Machine into the controller that the editor and the tests drive. Load
 * fills the settings, the configuration and the global variables from three store files, and Save
 * hands back those that changed, together with the programs. The methods in between edit the open
 * program or pass straight through to the part that owns the data. The Create methods build the
 * package's services on the same machine, so what one side writes the other can read.
 */
#include "standin/stand_in.h"

#include <utility>

#include "standin/lines.h"
#include "standin/paths.h"
#include "standin/services.h"

namespace deravidedoz::standin {
namespace {

constexpr std::string_view kApplication = "DERAVIDEDOZ";

// The three store names are in lower case and begin with a slash, because IsStoreFile compares
// them with a lowered cell path.
constexpr std::string_view kVariablesFile = "/controller.txt";
constexpr std::string_view kSettingsFile = "/settings.txt";
constexpr std::string_view kConfigFile = "/config.txt";

template <typename Store>
Store ReadStore(const CellFiles& files, std::string_view path) {
    // Checked before reading, so that a name the cell does not admit ends in a CellError instead
    // of passing for an absent file.
    if (!files.Admits(path)) throw CellError(files.ShownName(path), kNoFileOfCell);
    const auto text = files.Read(path);
    // When there is no text to read, the store starts out as a default one, so a folder without
    // these files still loads.
    return text ? Store(*text, files.ShownName(path)) : Store();
}

template <typename Store>
void FlushStore(CellFiles& files, std::string_view path, Store& store) {
    // The flag is cleared in the same step that tests it, so a second Save without a change in
    // between neither formats the store nor hands it over again.
    if (std::exchange(store.Changed, false)) files.Keep(path, std::make_shared<const std::string>(store.Text()));
}

// Only the first part of the path counts: the search for a slash starts at 1 to skip the leading
// one, so both "/Settings.txt" and "/Settings.txt/A.SRC" are compared as "/settings.txt". A path
// without a cell path gives false here and is left for the programs to judge.
bool IsStoreFile(std::string_view path) {
    const auto cellPath = CellPath(path);
    if (!cellPath) return false;
    // Nor can one of them be a folder.
    return IsOneOf(ToLower(cellPath->substr(0, cellPath->find('/', 1))), kVariablesFile, kSettingsFile, kConfigFile);
}

// Turns the null of "no program open" into a Failure, so the setters that use it stop before they
// change anything.
template <typename Part>
Part& OfOpenProgram(Part* part) {
    if (part == nullptr) throw Failure("no program is open");
    return *part;
}

/// Creating a service is a call to the host like any other.
Machine& Counted(Machine& machine) {
    // Runs while the argument of a Make function is evaluated, hence before the service is built.
    machine.faults.CountCall();
    return machine;
}

}  // namespace

// The other members are built from *machine_, so the header must keep declaring machine_ first; it
// is then also destroyed last. The database and the clock are made here without Counted, as no
// call of the package asks for them.
StandIn::StandIn()
    : machine_(std::make_unique<Machine>()),
      client_(MakeClient(*machine_)),
      config_(MakeConfigDatabase(*machine_)),
      clock_(MakeClock(*machine_)) {}

// Defaulted here and not in the header, where Machine is only declared and its unique_ptr could
// not delete it.
StandIn::~StandIn() = default;

void StandIn::Load(std::string_view folder) {
    CellFiles& files = machine_->files;
    files.UseFolder(folder);
    machine_->settings = ReadStore<KeyTable>(files, kSettingsFile);
    machine_->config = ReadStore<KeyTable>(files, kConfigFile);
    const auto own = ReadStore<DataList>(files, kVariablesFile);
    // The file's variables are laid over the globals already there: one of the same name is
    // replaced, the others stay. Settings and configuration, in contrast, are exchanged as a
    // whole.
    DataList& globals = machine_->controller.Globals;
    for (const Variable& variable : own.Variables()) globals.AddOrReplace(variable);
    // Filling the list from its own file is no change, so the next Save need not write it back.
    globals.Changed = false;
}

void StandIn::Save() {
    CellFiles& files = machine_->files;
    machine_->programs.Flush();
    FlushStore(files, kVariablesFile, machine_->controller.Globals);
    FlushStore(files, kSettingsFile, machine_->settings);
    FlushStore(files, kConfigFile, machine_->config);
    // Has to come last, because FlushStore only hands the new texts to the files.
    files.Save();
}

bool StandIn::PutFile(std::string_view path, std::string_view content) {
    return machine_->files.Put(path, std::make_shared<const std::string>(content));
}

void StandIn::RemoveFile(std::string_view path) {
    // Null in place of a content stands for removal. The result of Put is not passed on.
    machine_->files.Put(path, nullptr);
}

bool StandIn::Open(std::string_view fileName) {
    // A store file is turned down before the programs see the name, so the program open until then
    // stays open.
    return !IsStoreFile(fileName) && machine_->programs.Open(fileName);
}

const std::string& StandIn::FileName() const {
    return machine_->programs.OpenName();
}

std::shared_ptr<const std::string> StandIn::Text() const {
    const auto* document = machine_->programs.OpenDocument();
    // The string behind the pointer is constant, and the setters put a new pointer in its place,
    // so a text handed out earlier keeps its content and can serve as a snapshot.
    return document != nullptr ? document->text : nullptr;
}

void StandIn::Text(std::string text) {
    Text(std::make_shared<const std::string>(WithLineFeeds(std::move(text))));
}

void StandIn::Text(std::shared_ptr<const std::string> text) {
    // A null text is stored as an empty string, which leaves a null from Text() to mean that no
    // program is open.
    OfOpenProgram(machine_->programs.OpenDocument()).text =
        text ? std::move(text) : std::make_shared<const std::string>();
}

std::shared_ptr<const IMoxModule> StandIn::Model(std::shared_ptr<const std::string> text) {
    return machine_->foldModels.Of(std::move(text)).forPanel;
}

std::string StandIn::DataListText() const {
    const auto* data = machine_->programs.OpenData();
    // Unlike Text(), this gives the same empty result for no open program and for an empty list.
    return data != nullptr ? data->list.Text() : "";
}

void StandIn::DataListText(std::string_view text) {
    auto& data = OfOpenProgram(machine_->programs.OpenData());
    data.list = DataList(text, data.path);
    // Set after the assignment, which would overwrite a flag set before it.
    data.list.Changed = true;
}

std::optional<std::string> StandIn::Get(std::string_view expression) {
    return machine_->controller.Get(expression);
}

bool StandIn::Put(std::string_view path, std::string_view value) {
    return machine_->controller.Put(path, value);
}

bool StandIn::Declare(std::string_view declaration) {
    return machine_->controller.Declare("", declaration);
}

bool StandIn::DeclareGlobal(std::string_view declaration) {
    // A text that cannot be parsed leaves the globals as they were.
    auto variable = ParseDeclaration(declaration);
    if (!variable) return false;
    machine_->controller.Globals.AddOrReplace(std::move(*variable));
    return true;
}

void StandIn::RemoveGlobal(std::string_view name) {
    machine_->controller.Globals.Remove(name);
}

void StandIn::Jog(const Frame& flange) {
    machine_->controller.Jog(flange);
}

std::optional<std::string> StandIn::Setting(std::string_view section, std::string_view key) const {
    // The application name is fixed here, so these are the entries the package reaches through its
    // SettingsStore when it passes this same name.
    return machine_->settings.Get(SettingsSection(kApplication, section), key);
}

void StandIn::Setting(std::string_view section, std::string_view key, std::string_view value) {
    machine_->settings.Set(SettingsSection(kApplication, section), key, value);
}

std::optional<std::string> StandIn::ConfigEntry(std::string_view section, std::string_view key) const {
    return machine_->config.Get(section, key);
}

void StandIn::ConfigEntry(std::string_view section, std::string_view key, std::string_view value) {
    machine_->config.Set(section, key, value);
}

Screen& StandIn::Display() {
    return machine_->screen;
}

// The services look at the conditions anew on each call, so a change made through this reference
// takes effect at once, even for services already created.
Conditions& StandIn::Knobs() {
    return machine_->conditions;
}

FaultSwitch& StandIn::Faults() {
    return machine_->faults;
}

std::unique_ptr<HostTools> StandIn::CreateTools() {
    return MakeTools(Counted(*machine_));
}

std::unique_ptr<HostFiles> StandIn::CreateFiles() {
    return MakeFiles(Counted(*machine_));
}

std::unique_ptr<HostMessages> StandIn::CreateMessages() {
    return MakeMessages(Counted(*machine_));
}

std::unique_ptr<SettingsStore> StandIn::CreateSettingsStore() {
    return MakeSettingsStore(Counted(*machine_));
}

std::unique_ptr<HostPointDialogs> StandIn::CreatePointDialogs() {
    return MakePointDialogs(Counted(*machine_));
}

std::unique_ptr<HostLog> StandIn::CreateLog() {
    return MakeLog(Counted(*machine_));
}

std::unique_ptr<HostStructValue> StandIn::CreateStructValue() {
    return MakeStructValue(Counted(*machine_));
}

std::unique_ptr<HostTokenizer> StandIn::CreateTokenizer() {
    return MakeTokenizer(Counted(*machine_));
}

std::unique_ptr<HostRegex> StandIn::CreateRegex() {
    return MakeRegex(Counted(*machine_));
}

std::unique_ptr<HostIniFile> StandIn::CreateIniFile() {
    return MakeIniFile(Counted(*machine_));
}

std::unique_ptr<HostUserRights> StandIn::CreateUserRights() {
    return MakeUserRights(Counted(*machine_));
}

std::unique_ptr<MoxModuleFactory> StandIn::CreateMoxModuleFactory() {
    return MakeMoxModuleFactory(Counted(*machine_));
}

std::shared_ptr<HostTouchUpDialog> StandIn::CreateTouchUpDialog() {
    return MakeTouchUpDialog(Counted(*machine_));
}

std::shared_ptr<HostCircTouchUpDialog> StandIn::CreateCircTouchUpDialog() {
    return MakeCircTouchUpDialog(Counted(*machine_));
}

}  // namespace deravidedoz::standin
