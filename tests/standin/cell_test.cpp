#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "standin/stand_in.h"

namespace deravidedoz::standin {
namespace {

namespace fs = std::filesystem;

class CellTest : public testing::Test {
protected:
    CellTest() {
        // mkdtemp overwrites the six X characters in place, so the name must end in them and live
        // in a writable string.
        std::string name = testing::TempDir() + "cellXXXXXX";
        if (mkdtemp(name.data()) == nullptr) throw Failure("no temporary folder");
        root = name;
        cell = root / "cell";
    }
    ~CellTest() override { fs::remove_all(root); }

    void Write(const fs::path& file, std::string_view text) const {
        fs::create_directories((cell / file).parent_path());
        std::ofstream(cell / file, std::ios::binary) << text;
    }
    std::string Read(const fs::path& file) const {
        std::ifstream stream(cell / file, std::ios::binary);
        std::string text;
        // With the null character as delimiter, getline takes the whole text, line breaks
        // included. A missing file reads as an empty text, just like an empty one.
        std::getline(stream, text, '\0');
        return text;
    }
    std::set<std::string> Files() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // Paths are relative to the cell: a program reads as "R1/A.SRC", a file beside the
            // cell starts with "..". The iterator does not enter linked folders, so a link back to
            // root cannot make it loop.
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(cell));
        }
        return files;
    }

    fs::path root;
    fs::path cell;
};

TEST_F(CellTest, WhatIsSavedComesBack) {
    // Used as section, key and value at once. It holds edge spaces, a line break and characters
    // that could pass for syntax; "%41" has to come back as these three characters and not as "A".
    const std::string odd = " [a]=;%41\r\n ";
    StandIn host;
    host.Load(cell.native());
    ASSERT_TRUE(host.Open("\\R1\\MAIN.SRC"));
    host.Text("a\rb");
    host.Declare("DECL INT N = 4");
    host.Put("BASE_DATA[2].X", "5");
    host.Setting(odd, odd, odd);
    host.Setting("CONT", "Default", "");
    host.ConfigEntry("IO", "IN_1", "Gripper");
    EXPECT_FALSE(fs::exists(cell));
    host.Save();
    EXPECT_EQ(Files(),
              (std::set<std::string>{"R1/MAIN.DAT", "R1/MAIN.SRC", "config.txt", "controller.txt", "settings.txt"}));
    EXPECT_EQ(Read("R1/MAIN.SRC"), "a\nb\n");
    EXPECT_EQ(Read("R1/MAIN.DAT"), "DECL INT N=4\n");

    StandIn again;
    again.Load(cell.native() + '/');
    EXPECT_EQ(again.Get("/r1/main/N"), "4");
    EXPECT_EQ(again.Get("BASE_DATA[]"), host.Get("BASE_DATA[]"));
    EXPECT_EQ(again.Setting(odd, odd), odd);
    // A stored empty value counts as present, so the fallback must not replace it.
    EXPECT_EQ(again.CreateSettingsStore()->Get("DERAVIDEDOZ", "CONT", "Default", "fallback"), "");
    EXPECT_EQ(again.Config().GetConfigString("IO", "IN_1"), "Gripper");
}

TEST_F(CellTest, OnlyChangedFilesAreWritten) {
    // Both kinds of line end read as "\n". Putting the same text back is no change, so Save leaves
    // the original bytes, whereas the data list changed by Put is rewritten with "\n" but keeps
    // its comment line.
    Write("R1/MAIN.SRC", "a\r\nb\r");
    Write("R1/MAIN.DAT", "; by hand\r\nDECL INT N = 1\r\n");
    Write("controller.txt", "DECL INT MAX_TOOL = 4");
    StandIn host;
    host.Load(cell.native());
    host.Open("/R1/MAIN.SRC");
    EXPECT_EQ(*host.Text(), "a\nb\n");
    EXPECT_EQ(host.Get("MAX_TOOL"), "4");
    EXPECT_EQ(host.Get("MAX_BASE"), "32");
    host.Text("a\nb\n");
    host.Put("N", "2");
    host.Save();
    EXPECT_EQ(Read("R1/MAIN.SRC"), "a\r\nb\r");
    EXPECT_EQ(Read("R1/MAIN.DAT"), "; by hand\nDECL INT N=2\n");
    EXPECT_EQ(Read("controller.txt"), "DECL INT MAX_TOOL = 4");
    EXPECT_EQ(Files().size(), 3U);
}

TEST_F(CellTest, AMalformedFileIsNamedWithItsLine) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"R1/MAIN.DAT", "\rDECL E6POS XP1={X 1"},
        {"R1/MAIN.DAT", "DECL INT N=1\r\nDECL INT n=2"},
        {"controller.txt", "; fine\nMAX_TOOL=3"},
        {"settings.txt", "[A]\nno value"},
        {"config.txt", "\nKEY=1"},
    };
    for (const auto& [file, text] : cases) {
        fs::remove_all(cell);
        Write(file, text);
        try {
            StandIn host;
            host.Load(cell.native());
            host.Open("/R1/MAIN.SRC");
            ADD_FAILURE() << text;
        } catch (const CellError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with((cell / file).native() + ":2: ")) << error.what();
        }
    }
    // Uses the config.txt left behind by the last round of the loop: a file given as the cell's
    // folder is refused.
    EXPECT_THROW(StandIn().Load((cell / "config.txt").native()), CellError);
}

TEST_F(CellTest, NoNameLeadsOutside) {
    fs::create_directories(cell / "R1");
    // The link leads to the parent of the cell, so /LINK/A.SRC would end up beside the cell.
    fs::create_directory_symlink(root, cell / "LINK");
    StandIn host;
    host.Load(cell.native());
    for (const auto* name :
         {"../A.SRC", "/R1/../../A.SRC", "..\\A.SRC", "/LINK/A.SRC", "/R1", "/R1/", "", "/settings.txt"}) {
        EXPECT_FALSE(host.Open(name)) << name;
    }
    EXPECT_FALSE(host.Client()->DeclareVar("/../A", 2, "DECL INT N=1"));
    EXPECT_FALSE(host.PutFile("LINK/a.ini", ""));
    // Dots alone are no reason to refuse: this name stays inside the cell and is saved as A.SRC.
    EXPECT_TRUE(host.Open("/R1/../A.SRC"));
    host.Save();
    EXPECT_EQ(Files(), std::set<std::string>{"A.SRC"});
}

TEST_F(CellTest, NoLinkToAFileOutsideIsWrittenThrough) {
    fs::create_directories(cell / "R1");
    std::ofstream(root / "OUTSIDE.SRC") << "HALT\n";
    fs::create_symlink(root / "OUTSIDE.SRC", cell / "R1" / "LINKED.SRC");
    fs::create_symlink(root / "NOWHERE.SRC", cell / "R1" / "DANGLING.SRC");
    StandIn host;
    host.Load(cell.native());
    EXPECT_FALSE(host.Open("/R1/LINKED.SRC"));
    // A link that leads nowhere may be replaced by a program of the cell, but nothing follows it outside.
    ASSERT_TRUE(host.Open("/R1/DANGLING.SRC"));
    host.Text("HALT\n");
    host.Save();
    EXPECT_FALSE(fs::exists(root / "NOWHERE.SRC"));
    EXPECT_EQ(Read("R1/DANGLING.SRC"), "HALT\n");
    std::ifstream outside(root / "OUTSIDE.SRC");
    std::string text;
    std::getline(outside, text, '\0');
    EXPECT_EQ(text, "HALT\n");
}

TEST_F(CellTest, NoNameIsBothAFileAndAFolder) {
    Write("OLD.SRC", "");
    StandIn host;
    host.Load(cell.native());
    ASSERT_TRUE(host.Open("/R1/A.SRC"));
    // Neither /R1/A.DAT nor /config.txt exists on disk here; their names are taken all the same,
    // the first by the data list of the open program.
    for (const auto* name : {"/r1", "/R1/A.SRC/B.SRC", "/R1/A.DAT/B.SRC", "/OLD.SRC/B.SRC", "/config.txt/B.SRC"}) {
        EXPECT_FALSE(host.Open(name)) << name;
    }
    host.Save();
    EXPECT_EQ(Files(), (std::set<std::string>{"OLD.SRC", "R1/A.SRC"}));
}

TEST_F(CellTest, ASavedFileKeepsItsPermissions) {
    constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    Write("A.SRC", "old\n");
    fs::permissions(cell / "A.SRC", kPrivate);
    StandIn host;
    host.Load(cell.native());
    host.Open("/A.SRC");
    host.Text("new");
    host.Save();
    EXPECT_EQ(Read("A.SRC"), "new\n");
    EXPECT_EQ(fs::status(cell / "A.SRC").permissions(), kPrivate);
}

TEST_F(CellTest, AFailedSaveReplacesNothing) {
    Write("A.SRC", "old\n");
    StandIn host;
    host.Load(cell.native());
    host.Open("/A.SRC");
    host.Text("new");
    host.Open("/R1/B.SRC");
    // Blocks the folder only after Open has accepted the program, so the failure comes in Save.
    // A.SRC could be written, yet must keep its old text because B.SRC cannot.
    Write("R1", "a file where the folder should be");
    EXPECT_THROW(host.Save(), CellError);
    EXPECT_EQ(Read("A.SRC"), "old\n");
    // Just A.SRC and the file R1: the failed save leaves no half-finished file behind.
    EXPECT_EQ(Files().size(), 2U);
}

}  // namespace
}  // namespace deravidedoz::standin
