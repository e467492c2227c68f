// The checks a scene gets at load beyond its field types: each small scene under
// tests/fixtures/checks shows one problem and the line the loader logs for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "boot/GameBoot.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// One expected report: loading `scene` must put exactly this text into one of the loader's two
// lists. A scene that shows several problems has one row for each and is loaded again for each
// row.
struct Case {
    const char* scene;
    const char* line;  // the whole message
    // Chooses the list that is searched: true for checkWarnings(), false for checkErrors(). A
    // right message filed under the wrong severity therefore fails.
    bool warning;
};

// Gives each test a current world and a loader over the fixture folder. Component types are
// registered in SetUp, before a test loads a scene that names them. The member order matters: the
// loader is built from `resources`, so `resources` has to be declared before it, and it is then
// also destroyed after it.
class SceneChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineComponents();
        game::RegisterGameComponents();
        Log::SetEcho(false);
        world.MakeCurrent();
    }
    World world;
    // Points at the small fixture scenes rather than the game's own assets. A name such as
    // "NoRange" is reported as scenes/NoRange.json below this root, and sound groups are looked up
    // in the same root's audio/groups.json.
    Resources resources{std::string(HALVIK_TEST_DIR) + "/fixtures/checks"};
    SceneLoader loader{resources};
};

TEST_F(SceneChecksTest, EachProblemIsNamedByFileObjectAndFieldAndTheSceneStillLoads) {
    // Neighbouring string literals join into one, so the breaks inside a message are only source
    // wrapping. A changed word or space in the loader's wording fails the row.
    const Case cases[] = {
        {"UnequalLists",
         "scenes/UnequalLists.json: /Exit: Exit.finalViewDelays: has 1 entries but preFinalViews has 2; they "
         "are "
         "read in pairs",
         false},
        {"NoRange",
         "scenes/NoRange.json: /Knob: Rotator.maxAngle: equals minAngle: the limits leave no room to move",
         false},
        {"NoRange",
         "scenes/NoRange.json: /Drawer: Slider.endPosition: equals startPosition: the limits leave no room "
         "to move",
         false},
        {"TapOnAnimated",
         "scenes/TapOnAnimated.json: /Nook: HiddenGemView.obstacleTap: a Normal tap that removes its object "
         "/Nook/Obstacle after the tap, which takes obstacle (/Nook/Obstacle) with it; put the tap on an "
         "object of "
         "its own or set destroyAfterAction to false",
         true},
        {"TapOnAnimated",
         "scenes/TapOnAnimated.json: /MainDoor: MainDoorView.doorTap: a Normal tap that removes its object "
         "/MainDoor/Leaf after the tap, which takes door (/MainDoor/Leaf/Panel) with it; put the tap on an "
         "object "
         "of its own or set destroyAfterAction to false",
         true},
        {"ExitOpen",
         "scenes/ExitOpen.json: /ExitSpot: Interactable.isEnabled: an exit must be authored disabled; play "
         "enables "
         "it when the door opens",
         false},
        {"DoorOpen",
         "scenes/DoorOpen.json: /DoorSpot: Interactable.isEnabled: the main door's spot (of /MainDoor) must "
         "be "
         "authored disabled; play enables it when the door is unlocked",
         false},
        {"BadThreshold",
         "scenes/BadThreshold.json: /Alone: ThresholdReaction.control: names no rotator or slider; nothing "
         "reacts",
         false},
        {"BadThreshold",
         "scenes/BadThreshold.json: /Knob: ThresholdReaction.end: the rotator's maxAngle is 0, and the share "
         "is "
         "measured against it",
         false},
        {"BadThreshold",
         "scenes/BadThreshold.json: /Knob: ThresholdReaction.callOperation: /Machine (View) has no operation "
         "Pull",
         false},
        {"BadThreshold",
         "scenes/BadThreshold.json: /Knob: ThresholdReaction.sound: no sound group \"Clunk\" in "
         "audio/groups.json",
         false},
        {"UnknownItem",
         "scenes/UnknownItem.json: /KeyPickup: Touchable.itemId: the item Key1 has no picture "
         "(images/Level01/Key1.png)",
         false},
        {"UnknownItem",
         "scenes/UnknownItem.json: /KeyPickup: Touchable.itemId: the item Key1 has no name in "
         "Language/English.txt (key1=...)",
         false},
        {"UnknownSound",
         "scenes/UnknownSound.json: /Bell: Touchable.soundId: no sound group \"Bong\" in audio/groups.json",
         false},
        {"UnknownSound",
         "scenes/UnknownSound.json: /MainDoor: MainDoorView.openSound: no sound group \"Creak\" in "
         "audio/groups.json",
         false},
        {"UnknownSound",
         "scenes/UnknownSound.json: /Dial: RotatorSoundsController.stopSoundVariation: the sound group "
         "\"Clack\" has "
         "no variation named \"Long\" in audio/groups.json; nothing would play",
         false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Scene> scene = loader.Load(c.scene);
        EXPECT_TRUE(scene) << c.scene;  // a problem found by a check never refuses the scene
        // Both lists hold plain text lines; the severity is known only from the list a line stands
        // in.
        const std::vector<std::string>& lines = c.warning ? loader.checkWarnings() : loader.checkErrors();
        // The elements are std::string, so comparing them with the `const char*` compares the text
        // and not the pointer. The whole line must match, not a part of it. On failure the first
        // reported line is printed as a hint to what the loader said instead.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end())
            << c.scene << " did not report\n  " << c.line << "\n"
            << (lines.empty() ? "(nothing)" : lines[0]);
        // The same line goes to the log.
        const auto& log = Log::Lines();
        // The loop does not clear the log between rows, so the line is looked for anywhere in it
        // instead of at its end.
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const auto& l) { return l.text == c.line; }))
            << c.line;
    }
}

// The counterpart of the table above: a check that became too strict would still pass there but
// would report something here.
TEST_F(SceneChecksTest, ASceneWithinTheRulesReportsNothing) {
    std::unique_ptr<Scene> scene = loader.Load("Clean");
    // Stops the test if nothing was loaded, because empty lists would then prove nothing about the
    // checks.
    ASSERT_TRUE(scene);
    for (const std::string& line : loader.checkErrors()) ADD_FAILURE() << line;
    for (const std::string& line : loader.checkWarnings()) ADD_FAILURE() << line;
}

// The groups are those of the folder the scene comes from, even when a loader for another
// folder takes the very place in memory of the one before.
TEST_F(SceneChecksTest, TheSoundGroupsAreReadFromTheFolderOfEachLoad) {
    const std::filesystem::path other = harness::MakeTempFolder("checks-sounds");
    std::filesystem::create_directories(other / "scenes");
    std::filesystem::create_directories(other / "audio");
    // Both folders hold the same scene file, so a difference in the errors can come only from
    // their audio/groups.json.
    std::filesystem::copy_file(std::string(HALVIK_TEST_DIR) + "/fixtures/checks/scenes/UnknownSound.json",
                               other / "scenes" / "UnknownSound.json");
    // The stream is a temporary, destroyed at the end of this statement, which flushes and closes
    // the file before a loader reads it. The groups supply just what the table above finds lacking
    // for this scene: Bong, Creak, and a variation Long in Clack.
    std::ofstream(other / "audio" / "groups.json")
        << R"({ "groups": [ { "name": "Bong", "variations": [] }, { "name": "Creak", "variations": [] },
                            { "name": "Clack", "variations": [ { "name": "Long", "clip": "Sound/Clack2" } ] } ] })";
    // An optional builds its value in its own storage, so each emplace puts the new Resources at
    // the same address as the last one. Groups remembered by that address alone would be those of
    // the earlier folder.
    std::optional<Resources> folder;
    auto errorsOf = [&](const std::string& root) {
        folder.emplace(root);
        SceneLoader reader(*folder);
        std::unique_ptr<Scene> scene = reader.Load("UnknownSound");
        EXPECT_TRUE(scene) << root;
        // A copy, because the reader and its lists are gone once the lambda returns.
        std::vector<std::string> errors = reader.checkErrors();
        folder.reset();
        return errors;
    };
    // Three errors: no group Bong, no group Creak, and no variation Long in Clack. This folder has
    // to come first, so that groups wrongly kept from it would show as errors in the next call.
    EXPECT_EQ(errorsOf(std::string(HALVIK_TEST_DIR) + "/fixtures/checks").size(), 3u);
    for (const std::string& error : errorsOf(other.string())) ADD_FAILURE() << error;
    std::filesystem::remove_all(other);
}

}  // namespace
