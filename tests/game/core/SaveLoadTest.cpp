/*
 * Checks the save record's byte form, and saving and loading through real files in a temporary
 * folder. A test sets Model's static fields and SaveLoad's sources and saves; it then decodes the
 * file itself or calls Restart, which wipes the model, loads the record and lets the model take it
 * over. Model, SaveLoad and the log are shared by the whole process, so the fixture resets them
 * and points SaveLoad at its own folder before the test body runs. The failure tests first put
 * something unusable at the save path or at the temporary file's path, then check the returned
 * value, the log text and the bytes left on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/GameData.h"
#include "core/Model.h"
#include "core/SaveLoad.h"
#include "engine/log/Log.h"
#include "tests/game/core/TempFolder.h"

using game::GameData;
using game::Model;
using game::SaveLoad;
using game::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// The folder is a member, so it exists before the constructor body hands its path to SaveLoad, and
// it is removed only after the destructor body has reset SaveLoad.
struct SaveLoadFixture : ::testing::Test {
    SaveLoadFixture() {
        engine::Log::SetEcho(false);
        // Tests search the log for text, and a line left by an earlier test would satisfy them.
        engine::Log::Clear();
        Model::Reset();
        SaveLoad::Reset();
        SaveLoad::SetDataFolder(folder.path);
    }
    ~SaveLoadFixture() override {
        Model::Reset();
        SaveLoad::Reset();
    }

    // A start of the game: the record is read and the model takes it over.
    static void Restart() {
        // The model is wiped and autoGPG set to true first, so a different value afterwards can
        // only come from the file. Load must precede Init, which takes over what Load has read.
        // The data folder and the sources stay as the test set them.
        Model::Reset();
        SaveLoad::autoGPG = true;
        SaveLoad::Load();
        Model::Init();
    }
    fs::path SaveFile() const { return folder.path / "halvikTessel.dat"; }
    // Numbers start at 1: the second file kept aside is halvikTessel.dat.bad-2.
    fs::path Aside(int n) const { return folder.path / ("halvikTessel.dat.bad-" + std::to_string(n)); }

    // A record in which every field differs from its new-record value.
    static GameData Distinctive() {
        GameData d;
        d.autoGPG = false;
        d.firstRun = false;
        d.quality = 1;
        d.manualQuality = true;
        d.muteSound = true;
        d.muteMusic = false;
        d.hapticsOn = true;
        d.lastCompleteLevel = 5;
        d.hints = 9997;
        d.completedLevels[0] = d.completedLevels[2] = true;
        d.redGems[15] = true;
        d.blueGems[0] = d.blueGems[4] = true;
        d.scrolls[17] = true;
        d.lastUnlockedScrollId = 3;
        // Index 24 is the last of a new record's 25 entries, so a decoder that lost the end of the
        // array would be noticed.
        d.playedLevels[0] = d.playedLevels[24] = 1.0f;
        return d;
    }

    TempFolder folder;
};

TEST_F(SaveLoadFixture, EveryFieldOfTheRecordSurvivesEncoding) {
    const GameData d = Distinctive();
    std::string error;
    auto back = GameData::Decode(d.Encode(), error);
    // On refusal the result is empty and the reason is in error, so this has to stop the test
    // before the result is dereferenced.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, d);
}

TEST_F(SaveLoadFixture, SaveThenLoadRestoresTheLiveStateOfAllFifteenFields) {
    SaveLoad::autoGPG = false;
    // Quality and hints do not live in Model; Save gets them by calling these functions.
    SaveLoad::sources.quality = [] { return 1; };
    SaveLoad::sources.manualQuality = [] { return true; };
    SaveLoad::sources.hintsPoints = [] { return 42; };
    Model::isSoundOn = false;
    Model::isMusicOn = true;
    Model::isHapticsOn = false;
    Model::lastCompleteLevel = 7;
    Model::completedLevels[3] = true;
    Model::redGemsCollected[1] = true;
    Model::blueGemsCollected[15] = true;
    Model::scrollsCollected[17] = true;
    Model::lastUnlockedScrollId = 18;
    Model::playedLevels[3] = 1.0f;
    // Set to true on purpose: the record must say false whatever the live value is.
    Model::firstRun = true;
    ASSERT_TRUE(SaveLoad::Save());

    Restart();
    ASSERT_TRUE(SaveLoad::data);
    const GameData& d = *SaveLoad::data;
    EXPECT_FALSE(d.autoGPG);
    EXPECT_FALSE(SaveLoad::autoGPG);
    EXPECT_FALSE(d.firstRun);  // a written record always says false
    EXPECT_EQ(d.quality, 1);
    EXPECT_TRUE(d.manualQuality);
    EXPECT_FALSE(d.muteSound);  // the on-switches, despite the names
    EXPECT_TRUE(d.muteMusic);
    EXPECT_FALSE(d.hapticsOn);
    EXPECT_EQ(d.lastCompleteLevel, 7);
    EXPECT_EQ(d.hints, 42);
    EXPECT_EQ(d.completedLevels.size(), 18u);
    EXPECT_TRUE(d.completedLevels[3]);
    EXPECT_TRUE(d.redGems[1]);
    EXPECT_TRUE(d.blueGems[15]);
    EXPECT_TRUE(d.scrolls[17]);
    EXPECT_EQ(d.lastUnlockedScrollId, 18);
    EXPECT_EQ(d.playedLevels.size(), 18u);  // the live array's length, not the new record's 25
    EXPECT_EQ(d.playedLevels[3], 1.0f);

    // The record being right is not enough; the model must also have taken it over, switch by
    // switch.
    EXPECT_FALSE(Model::isSoundOn);
    EXPECT_TRUE(Model::isMusicOn);
    EXPECT_FALSE(Model::isHapticsOn);
    EXPECT_FALSE(Model::firstRun);
    EXPECT_EQ(Model::lastCompleteLevel, 7);
    EXPECT_TRUE(Model::completedLevels[3]);
    EXPECT_TRUE(Model::redGemsCollected[1]);
    EXPECT_TRUE(Model::blueGemsCollected[15]);
    EXPECT_TRUE(Model::scrollsCollected[17]);
    EXPECT_EQ(Model::lastUnlockedScrollId, 18);
    EXPECT_EQ(Model::playedLevels[3], 1.0f);
    // Only index 3 is completed, so level 1 is still open and stays the current one. With indices
    // 0 to 3 completed, the array length test further down expects 5.
    EXPECT_EQ(Model::currentLevel, 1);
}

TEST_F(SaveLoadFixture, AFreshInstallStartsFromDefaultsAndTheFirstSaveCreatesTheFile) {
    Restart();
    EXPECT_FALSE(SaveLoad::data);
    EXPECT_TRUE(SaveLoad::autoGPG);
    // Loading must not create a file; only the first save does.
    EXPECT_FALSE(fs::exists(SaveFile()));

    SaveLoad::sources.hintsPoints = [] { return 10000; };
    ASSERT_TRUE(SaveLoad::Save());
    ASSERT_TRUE(fs::exists(SaveFile()));
    EXPECT_TRUE(engine::Log::Contains(SaveFile().string()));
    Restart();
    ASSERT_TRUE(SaveLoad::data);
    EXPECT_TRUE(SaveLoad::data->muteSound && SaveLoad::data->muteMusic && SaveLoad::data->hapticsOn);
    EXPECT_EQ(SaveLoad::data->hints, 10000);
    EXPECT_EQ(SaveLoad::data->quality, 0);
    for (bool done : SaveLoad::data->completedLevels) EXPECT_FALSE(done);
}

// Files that are not a save record of ours, each with why.
struct BadFile {
    const char* what;
    // A std::string keeps its own length, so contents with zero bytes, such as the oversized case,
    // are written in full.
    std::string bytes;
};

// The cases made from an encoded new record differ from it in one way, so a refusal points at that
// one check. The oversized case adds MaxEncodedSize bytes to a record that already has some, which
// passes the limit whatever the record's own length is.
std::vector<BadFile> BadFiles() {
    const std::string good = GameData().Encode();
    // The cut keeps 1 + 6 + 12 = 19 bytes and so ends right where the first array's length begins.
    std::string hugeArray = good.substr(0, 1 + 6 + 12);  // mark, 6 switches, 3 integers
    // The claimed length is far more than the data that follows, so the decoder has to check it
    // before it reads or allocates by it.
    hugeArray += std::string("\xff\xff\xff\xff\xff\xff\xff\x0f", 8);
    std::string notABool = good;
    // Byte 0 is the mark, so index 1 is the first switch, and 7 is neither 0 nor 1.
    notABool[1] = 7;
    return {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"trailing bytes", good + "xyz"},
        {"oversized", good + std::string(GameData::MaxEncodedSize, '\0')},
        {"foreign text", "key=value\nthis is no save file\n"},
        {"foreign image", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\x01')},
        {"array length beyond bounds", hugeArray},
        {"switch byte that is no bool", notABool},
    };
}

TEST_F(SaveLoadFixture, AnUnreadableFileLeavesDefaultsAndIsKeptAsideAtTheNextSave) {
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.what);
        // Starting each case with an empty folder makes the kept file number 1 again; otherwise
        // the second case would find bad-1 taken.
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        TempFolder::Write(SaveFile(), bad.bytes);
        engine::Log::Clear();

        Restart();
        EXPECT_FALSE(SaveLoad::data);
        EXPECT_TRUE(SaveLoad::autoGPG);
        EXPECT_EQ(Model::currentLevel, 1);
        EXPECT_TRUE(Model::isSoundOn && Model::isMusicOn && Model::isHapticsOn);
        EXPECT_TRUE(engine::Log::Contains("Save file " + SaveFile().string() + " cannot be read"));
        EXPECT_EQ(TempFolder::Read(SaveFile()), bad.bytes);  // reading alone changes nothing

        // Progress made after the failed load has to end up in a new, readable file, which the
        // second Restart proves.
        Model::completedLevels[0] = true;
        ASSERT_TRUE(SaveLoad::Save());
        EXPECT_EQ(TempFolder::Read(Aside(1)), bad.bytes);
        Restart();
        ASSERT_TRUE(SaveLoad::data);
        EXPECT_TRUE(Model::completedLevels[0]);
    }
}

// A file the game cannot read may still hold the player's progress: it must neither be moved
// aside nor replaced by an empty record.
TEST_F(SaveLoadFixture, AFileThatCannotBeReadStaysWhereItIsAndIsNeverSavedOver) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    // Three things that exist at the save path but cannot be read as a file. The link names
    // itself, so following it never ends. The folder has an entry inside, so a plain remove of it
    // would fail.
    const Case cases[] = {
        {"a symbolic link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a file without read permission",
         [](const fs::path& p) {
             // The record is written first, since without permissions the file could not be opened
             // for writing either.
             TempFolder::Write(p, Distinctive().Encode());
             fs::permissions(p, fs::perms::none);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "a file without read permission" && ::geteuid() == 0)
            continue;  // root reads all
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        c.make(SaveFile());
        engine::Log::Clear();

        Restart();
        EXPECT_FALSE(SaveLoad::data);
        EXPECT_TRUE(engine::Log::Contains("Save file " + SaveFile().string() + " cannot be read"));
        EXPECT_TRUE(engine::Log::Contains("left as it is"));
        Model::completedLevels[0] = true;
        EXPECT_FALSE(SaveLoad::Save());
        EXPECT_TRUE(engine::Log::Contains("Progress not saved"));
        // symlink_status looks at the link itself. A plain exists would try to follow the looping
        // link and throw.
        EXPECT_TRUE(fs::exists(fs::symlink_status(SaveFile())));
        EXPECT_FALSE(fs::exists(fs::symlink_status(Aside(1))));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path / "halvikTessel.dat.tmp")));
        std::error_code ec;
        // For the looping link this call fails as well; with the error code it does so without
        // throwing.
        fs::permissions(SaveFile(), fs::perms::owner_all, ec);
    }
}

TEST_F(SaveLoadFixture, TheSavePathHasOneSeparatorWhateverTheFolderEndsWith) {
    for (const std::string& folderText : {folder.path.string(), folder.path.string() + "/"}) {
        SaveLoad::SetDataFolder(folderText);
        // Compared as strings, because path comparison treats a doubled separator as a single one
        // and would hide the difference.
        EXPECT_EQ(SaveLoad::Path().string(), folder.path.string() + "/halvikTessel.dat");
        ASSERT_TRUE(SaveLoad::Save());
        EXPECT_TRUE(
            engine::Log::Contains("Saving progress to " + folder.path.string() + "/halvikTessel.dat"));
        EXPECT_FALSE(engine::Log::Contains("//halvikTessel.dat"));
    }
}

// The running game writes its saves beside the frame; what is read back is always whole and
// the newest record asked for.
TEST_F(SaveLoadFixture, BackgroundWritesReachTheDiskWholeAndInOrder) {
    SaveLoad::SetBackgroundWrites(true);
    for (int level = 0; level < 12; ++level) {
        Model::completedLevels[static_cast<size_t>(level)] = true;
        // With background writes on, true does not mean that the file is there yet, hence the
        // exists check that follows.
        ASSERT_TRUE(SaveLoad::Save());
        // Whatever moment the file is looked at, it is a whole record (the write is atomic).
        if (fs::exists(SaveFile())) {
            // The bytes may belong to this save or to an earlier one, so only their being whole is
            // checked here, not which levels they hold.
            std::string error;
            EXPECT_TRUE(GameData::Decode(TempFolder::Read(SaveFile()), error)) << error;
        }
    }
    // Without this wait the file could still hold one of the earlier records, and the comparison
    // would depend on timing.
    SaveLoad::WaitForWrites();
    std::string error;
    const std::optional<GameData> written = GameData::Decode(TempFolder::Read(SaveFile()), error);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(*written, *SaveLoad::data);
    EXPECT_TRUE(written->completedLevels[11]);

    // A start reads what the last save asked for, even straight after it.
    Model::completedLevels[12] = true;
    ASSERT_TRUE(SaveLoad::Save());
    // There is no WaitForWrites before this on purpose: Load itself must not overtake the write
    // still under way.
    Restart();
    EXPECT_TRUE(Model::completedLevels[12]);
    EXPECT_FALSE(fs::exists(folder.path / "halvikTessel.dat.tmp"));
}

TEST_F(SaveLoadFixture, ABackgroundWriteThatFailsIsLoggedAndKeepsThePreviousSave) {
    SaveLoad::SetBackgroundWrites(true);
    Model::completedLevels[4] = true;
    ASSERT_TRUE(SaveLoad::Save());
    SaveLoad::WaitForWrites();
    const std::string before = TempFolder::Read(SaveFile());

    // A folder under the temporary file's name keeps that file from being opened, so the write
    // fails before the save file is touched.
    fs::create_directories(folder.path / "halvikTessel.dat.tmp");
    Model::completedLevels[5] = true;
    engine::Log::Clear();
    // The result is left unchecked, since the failure may only show up in the background. The wait
    // that follows makes sure it has been logged.
    SaveLoad::Save();
    SaveLoad::WaitForWrites();
    EXPECT_TRUE(engine::Log::Contains("Saving " + SaveFile().string() + " failed"));
    EXPECT_EQ(TempFolder::Read(SaveFile()), before);
}

TEST_F(SaveLoadFixture, EveryCutOfAGoodRecordIsRefused) {
    const std::string good = Distinctive().Encode();
    // Runs from the empty string to one byte short of the whole; the full length is left out
    // because that record is good.
    for (size_t n = 0; n < good.size(); ++n) {
        std::string error;
        EXPECT_FALSE(GameData::Decode(good.substr(0, n), error)) << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SaveLoadFixture, EarlierKeptFilesAreNeverOverwritten) {
    // Number 1 is taken, so the new damaged file has to move on to number 2, and both must keep
    // their bytes.
    TempFolder::Write(Aside(1), "older damage");
    TempFolder::Write(SaveFile(), "new damage");
    Restart();
    ASSERT_TRUE(SaveLoad::Save());
    EXPECT_EQ(TempFolder::Read(Aside(1)), "older damage");
    EXPECT_EQ(TempFolder::Read(Aside(2)), "new damage");
    // Once moved aside, later saves simply replace the good file.
    ASSERT_TRUE(SaveLoad::Save());
    EXPECT_FALSE(fs::exists(Aside(3)));
}

TEST_F(SaveLoadFixture, AFailedWriteKeepsThePreviousSaveAndReportsFailure) {
    Model::completedLevels[4] = true;
    ASSERT_TRUE(SaveLoad::Save());
    const std::string before = TempFolder::Read(SaveFile());

    // The temporary file cannot be created (its name is taken by a folder).
    fs::create_directories(folder.path / "halvikTessel.dat.tmp");
    Model::completedLevels[5] = true;
    engine::Log::Clear();
    // Unlike a background write, this one has finished when Save returns, so the caller learns of
    // the failure directly.
    EXPECT_FALSE(SaveLoad::Save());
    EXPECT_TRUE(engine::Log::Contains("Saving " + SaveFile().string() + " failed"));
    EXPECT_EQ(TempFolder::Read(SaveFile()), before);
    Restart();
    EXPECT_TRUE(Model::completedLevels[4]);
    // The level completed after the last good save is lost with the failed write, while the
    // earlier one survives.
    EXPECT_FALSE(Model::completedLevels[5]);
}

TEST_F(SaveLoadFixture, AStaleTemporaryFileFromAnInterruptedSaveIsHarmless) {
    Model::completedLevels[1] = true;
    ASSERT_TRUE(SaveLoad::Save());
    TempFolder::Write(folder.path / "halvikTessel.dat.tmp", "half a record");

    // Load reads only the save file and pays no attention to the half record beside it.
    Restart();
    ASSERT_TRUE(SaveLoad::data);
    EXPECT_TRUE(Model::completedLevels[1]);
    Model::completedLevels[2] = true;
    ASSERT_TRUE(SaveLoad::Save());
    // The next save goes through the same temporary name, so the stale file is gone once that save
    // has succeeded.
    EXPECT_FALSE(fs::exists(folder.path / "halvikTessel.dat.tmp"));
    Restart();
    EXPECT_TRUE(Model::completedLevels[1] && Model::completedLevels[2]);
}

TEST_F(SaveLoadFixture, WithoutADataFolderNothingIsReadAndSavingFails) {
    // An empty folder counts as no folder at all: Load leaves data empty, and Save returns false
    // instead of writing to the working directory.
    SaveLoad::SetDataFolder({});
    SaveLoad::Load();
    EXPECT_FALSE(SaveLoad::data);
    EXPECT_FALSE(SaveLoad::Save());
    EXPECT_TRUE(engine::Log::Contains("no data folder"));
}

TEST_F(SaveLoadFixture, ArraysOfAnotherLengthAreCopiedEntryByEntry) {
    GameData d;
    d.completedLevels = {true, true, true, true};  // shorter: the rest stays unset
    d.blueGems.assign(40, true);                   // longer: the extra entries are dropped
    d.scrolls.clear();
    d.playedLevels.assign(25, 1.0f);  // the new-record length is normal
    TempFolder::Write(SaveFile(), d.Encode());
    Restart();
    ASSERT_TRUE(SaveLoad::data);
    EXPECT_TRUE(Model::completedLevels[3]);
    EXPECT_FALSE(Model::completedLevels[4]);
    // Four completed entries in the short array make level 5 the current one.
    EXPECT_EQ(Model::currentLevel, 5);
    // The record has 40 set flags, but the model holds 16 gems, so the count must stop at 16.
    EXPECT_EQ(Model::GetBlueGemCount(), 16);
    EXPECT_EQ(Model::playedLevels[17], 1.0f);
    EXPECT_TRUE(engine::Log::Contains("completedLevels has 4 entries"));
    EXPECT_TRUE(engine::Log::Contains("blueGems has 40 entries"));
    EXPECT_TRUE(engine::Log::Contains("scrolls has 0 entries"));
    // The live array has 18 entries and the record 25. That is the usual case for a new record, so
    // it must not be reported as odd.
    EXPECT_FALSE(engine::Log::Contains("playedLevels has"));
}

TEST_F(SaveLoadFixture, AJournalPageOutsideThePlayOrdersIsNotTakenOver) {
    // Pages 1 to 18 are valid, so 0 and 19 test the values just outside either end, and the other
    // two lie far out. Each falls back to 1.
    for (int page : {0, 19, -5, 1 << 30}) {
        GameData d;
        d.lastUnlockedScrollId = page;
        TempFolder::Write(SaveFile(), d.Encode());
        Restart();
        EXPECT_EQ(Model::lastUnlockedScrollId, 1) << page;
    }
}

}  // namespace
