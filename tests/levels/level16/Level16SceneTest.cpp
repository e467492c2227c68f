// The level's scene file as authored: it loads without a problem; its views and room targets
// stand at the ids the level and the tutorials address; the tutorials hear every component
// they follow; the winding key is "Bolt16"; every sound the level plays is a listed group
// with a clip on disk, every text it shows exists in each language, and every item has its
// picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "boot/GameBoot.h"
#include "core/Language.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/BaseComponent.h"
#include "framework/Interactable.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "levels/level16/Level16.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

namespace fs = std::filesystem;
// Root for the sound, language and picture files checked below; the build supplies the macro.
const fs::path kAssets = HALVIK_ASSET_DIR;

// Loads the scene without playing it, so the tests see the objects as authored, before any game
// step changes them. Each test gets its own world and its own copy of the scene.
class Level16Scene : public ::testing::Test {
protected:
    void SetUp() override {
        // Both sets of component types are registered before the load, so that the loader knows
        // the types the scene names.
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        engine::Log::SetEcho(false);
        world.MakeCurrent();
        // Marks the end of the log just before the load, so lines left by earlier tests in the
        // same process are not held against this scene.
        before = engine::Log::Lines().size();
        scene = loader.Load("Level16");
    }
    // Gives null when the scene failed to load, and Get passes that on, so a broken scene shows up
    // as failed checks and not as a crash.
    engine::GameObject* Find(const std::string& p) const { return scene ? scene->Find(p) : nullptr; }
    template <class T>
    T* Get(const std::string& p) const {
        engine::GameObject* o = Find(p);
        return o ? o->GetComponent<T>() : nullptr;
    }
    game::Level16* level() const { return Get<game::Level16>("/Level"); }
    // The objects a component's events go to, by path.
    std::set<std::string> Listeners(const std::string& p) const {
        // A path without a component gives an empty set, so a wrong path fails the listener
        // checks. Empty entries are skipped, and a listener entered twice counts once.
        std::set<std::string> out;
        if (const auto* c = Get<game::BaseComponent>(p))
            for (const auto& l : c->listeners)
                if (l) out.insert(l->Path());
        return out;
    }

    // The order of these members matters. The loader is built on the resources, and destruction
    // runs in reverse, so the scene goes first while the loader, resources and world still exist.
    engine::World world;
    engine::Resources resources;
    engine::SceneLoader loader{resources};
    std::unique_ptr<engine::Scene> scene;
    size_t before = 0;
};

TEST_F(Level16Scene, LoadsWithoutAProblem) {
    ASSERT_TRUE(scene);
    // Problems can surface in two places, the loader's own error list and the log, so both are
    // read. In the log, any line above plain information is a failure.
    for (const std::string& error : loader.errors()) ADD_FAILURE() << error;
    const auto& lines = engine::Log::Lines();
    for (size_t i = before; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].level, engine::LogLevel::Info) << lines[i].text;
}

TEST_F(Level16Scene, ViewsAndRoomTargetsStandAtTheIdsTheyAreAddressedBy) {
    ASSERT_TRUE(level());
    // Ids 0 to 9, each once; the tutorials' fixed ones where they look.
    std::map<int, std::string> views;
    for (const auto& v : level()->views) {
        ASSERT_TRUE(v);
        // emplace leaves an existing entry alone and reports false, which is how a repeated id is
        // noticed.
        EXPECT_TRUE(views.emplace(v->id, v->gameObject().name()).second) << "view id " << v->id << " twice";
    }
    EXPECT_EQ(views.size(), 10u);
    // The map is sorted by id, so its last entry holds the highest one.
    EXPECT_EQ(views.rbegin()->first, 9);
    // Indexing the map adds an empty name for a missing id, so these checks fail cleanly in that
    // case. They come after the size check, which such an addition would upset.
    EXPECT_EQ(views[9], "Painting");
    EXPECT_EQ(views[6], "Machine");
    EXPECT_EQ(views[1], "BlueWindow");
    // A room target's id is its index; the last two are the main door's and the exit's.
    const auto& spots = level()->interactables;
    // Has to stop the test on a mismatch, because entries 7 and 8 are indexed directly below.
    ASSERT_EQ(spots.size(), 9u);
    for (size_t i = 0; i < spots.size(); ++i)
        EXPECT_EQ(spots[i]->id, static_cast<int>(i)) << spots[i]->gameObject().Path();
    EXPECT_EQ(spots[7]->gameObject().name(), "MainDoorSpot");
    EXPECT_EQ(spots[8]->gameObject().name(), "ExitSpot");
    EXPECT_EQ(spots[8]->reactionType, game::Interactable::ReactionType::Exit);
    // The exit starts switched off in the scene, so the player cannot leave from the start.
    EXPECT_FALSE(spots[8]->isEnabled);
    // Every view that has a room target names it, and the target opens that view.
    for (const auto& v : level()->views) {
        // A view without a room target is passed over. Otherwise the ids must agree across types:
        // the target keeps its id as text, so view 9 expects "9".
        if (const game::Interactable* spot = v->interactable.Get()) {
            EXPECT_EQ(spot->reactionId, std::to_string(v->id));
        }
    }
}

TEST_F(Level16Scene, TheTutorialsHearEveryComponentTheyFollow) {
    const std::string tutorial = "/Tutorial", ar = "/TutorialAR";
    // These components have to reach both tutorials, the ordinary and the AR one. The door tap and
    // the knob further down are checked for the AR one alone.
    for (const std::string& p : {path::PaintingSlider, path::GearPickup, path::GearTarget, path::GearRotator,
                                 path::WindingKeyPickup, path::DollTarget, path::WindingKeyTarget}) {
        const auto heard = Listeners(p);
        EXPECT_TRUE(heard.count(tutorial)) << p;
        EXPECT_TRUE(heard.count(ar)) << p;
    }
    for (const std::string& p : {path::DoorTap, path::KnobRotator}) EXPECT_TRUE(Listeners(p).count(ar)) << p;
}

TEST_F(Level16Scene, TheItemsAreTheOnesTheTargetsAccept) {
    const std::pair<std::string, std::string> pairs[] = {{path::GearPickup, path::GearTarget},
                                                         {path::CageKeyPickup, path::CageKeyTarget},
                                                         {path::DollPickup, path::DollTarget},
                                                         {path::WindingKeyPickup, path::WindingKeyTarget}};
    for (const auto& [pickup, target] : pairs) {
        const auto* p = Get<game::Touchable>(pickup);
        const auto* t = Get<game::Touchable>(target);
        ASSERT_TRUE(p && t) << pickup;
        // The pickup gives exactly one item, and the whole lists are compared next, so the target
        // must accept that item and no other.
        ASSERT_EQ(p->itemId.size(), 1u);
        EXPECT_EQ(t->itemId, p->itemId) << target;
    }
    // Taking the front is sound here because the loop has already ended the test if this list did
    // not hold exactly one entry.
    EXPECT_EQ(Get<game::Touchable>(path::WindingKeyPickup)->itemId.front(), "Bolt16");
}

// The sound group names the level's code and scene play, and the sound-set file's groups.
std::set<std::string> ListedGroups() {
    std::ifstream in(kAssets / "audio" / "groups.json");
    // A file that cannot be read makes the parser throw, so the calling test fails at once and
    // does not go on with an empty set.
    nlohmann::json config = nlohmann::json::parse(in);
    std::set<std::string> names;
    for (const auto& group : config["groups"]) names.insert(group["name"].get<std::string>());
    return names;
}

TEST(Level16Assets, EverySoundTheLevelPlaysIsAListedGroupWithAClip) {
    // The names serve for the lookup, while the same file is parsed again below to reach each
    // group's clips and loop flag.
    const std::set<std::string> listed = ListedGroups();
    std::ifstream in(kAssets / "audio" / "groups.json");
    nlohmann::json config = nlohmann::json::parse(in);
    for (const char* name :
         {"LVL16_bookopen",           "LVL16_bookturnpage",     "LVL16_bookunbutton",
          "LVL16_dollpositiontoform", "LVL16_doorsqueak",       "LVL16_doorunlock",
          "LVL16_draweropen",         "LVL16_insertdoll",       "LVL16_insertgear",
          "LVL16_insertkey",          "LVL16_insertwindingkey", "LVL16_leverswitchstartwings",
          "LVL16_lockpopup",          "LVL16_openkettlelid",    "LVL16_pullcanvas",
          "LVL16_pulldoorlid",        "LVL16_pullglassdoor",    "LVL16_pushinkdown",
          "LVL16_rotategear_lp",      "LVL16_rotategearend",    "LVL16_unhookdoorlid",
          "LVL16_unlockglasscage",    "LVL16_wings_work_lp",    "LVL18_handlerotate",
          "LVL18_rotateshapewheel",   "LVL2_thorwbrick"}) {
        // For an unlisted name the loop below finds no match and adds nothing, so this line is
        // what reports it.
        EXPECT_TRUE(listed.count(name)) << name << " is not a sound group";
        for (const auto& group : config["groups"]) {
            if (group["name"] != name) continue;
            // Clips are listed without an extension, so ".wav" is added. The loop flag counts as
            // false when absent: LVL16_wings_work_lp must set it, and LVL16_rotategearend must
            // not.
            for (const auto& clip : group["variations"])
                EXPECT_TRUE(fs::exists(kAssets / (clip.get<std::string>() + ".wav"))) << clip;
            // Loops are the groups whose names say so.
            EXPECT_EQ(group.value("loop", false), std::string(name).ends_with("_lp")) << name;
        }
    }
}

TEST(Level16Assets, EveryTextTheLevelShowsExistsInEachLanguage) {
    std::vector<std::string> keys = {
        "levelName16",        "gear16", "cageKey16", "doll16", "bolt16", "tutorialTextArMove0",
        "tutorialTextArMove1"};
    // Both upper bounds are included, giving 11 keys here and 7 in the next loop; with the 7
    // above, 25 keys are looked up in each language.
    for (int i = 0; i <= 10; ++i) keys.push_back("tutorialText" + std::to_string(i));
    for (int i = 0; i <= 6; ++i) keys.push_back("tutorialTextAr" + std::to_string(i));
    for (const char* language : {"English", "German"}) {
        std::ifstream in(kAssets / "Language" / (std::string(language) + ".txt"));
        std::stringstream text;
        text << in.rdbuf();
        const auto table = game::Language::ParseTextItems(text.str(), language);
        for (const std::string& key : keys) EXPECT_TRUE(table.count(key)) << language << " lacks " << key;
    }
}

TEST(Level16Assets, EveryItemHasItsPicture) {
    // Picture names begin with a capital, unlike the text keys such as gear16, which matters where
    // file names are case sensitive.
    for (const char* item : {"Gear16", "CageKey16", "Doll16", "Bolt16"}) {
        const fs::path picture = kAssets / "images" / "Level16" / (std::string(item) + ".png");
        ASSERT_TRUE(fs::exists(picture)) << picture;
        std::ifstream in(picture, std::ios::binary);
        // Filled with zeros, so a file shorter than the signature fails the comparison and no
        // leftover memory is read.
        char signature[8] = {};
        in.read(signature, 8);
        // A PNG file starts with one non-text byte followed by the letters PNG, hence the three
        // characters from position 1. An image of another format renamed to .png is caught here.
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << picture;
    }
}

}  // namespace
}  // namespace level16test
