// Scene files address the framework's components and their fields by these names.
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "tests/game/framework/FrameworkTestComponents.h"

namespace {

// Checks that each listed component type is registered and knows the listed field names, plus two
// operations that are called by name. The lists are built by copying and extending, then one loop
// looks each type up in the shared registry. The check runs one way: a registered field absent
// from the lists does not fail it.
TEST(FrameworkRegistryTest, EveryAuthoredFieldHasItsName) {
    framework_test::RegisterAll();
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    const std::vector<const char*> base = {"listeners",        "isEnabled", "hintEnabled", "hasHint",
                                           "hintWhenDisabled", "haptics",   "componentId", "value",
                                           "minValue",         "maxValue"};
    // Touchable carries the base fields as well as its own, so its list starts as a copy and the
    // base list stays unchanged.
    std::vector<const char*> touchable = base;
    for (const char* f : {"touchableType", "soundId", "itemId", "viewId", "targetObject",
                          "activateTargetObject", "targetScript", "enableTargetScript", "disableAfterAction",
                          "destroyAfterAction", "fade", "removeUsedItem"})
        touchable.push_back(f);
    // Names are compared as text, letter by letter, so the spelling here must be exactly the
    // registered one.
    std::vector<const char*> view = {"id",
                                     "components",
                                     "interactable",
                                     "parent",
                                     "targetView",
                                     "isEnabled",
                                     "hintEnabled",
                                     "disableBlockerOnOpen",
                                     "disableInteractables",
                                     "isCutScene",
                                     "duration",
                                     "arriveSensitivty",
                                     "cameraAdjust"};
    // A puzzle must offer what a view offers, plus two fields.
    std::vector<const char*> puzzle = view;
    puzzle.push_back("objects");
    puzzle.push_back("canSkip");
    const Case cases[] = {
        {"Touchable", touchable},
        {"View", view},
        {"Puzzle", puzzle},
        {"Interactable", {"id", "reactionType", "reactionId"}},
        {"Exit",
         {"preFinalViews", "finalViewDelays", "finalView", "particles", "magicSphere", "spehreParticles",
          "sphereEndPos", "sphereAnimTime", "sphereStartDelay"}},
    };
    const auto& registry = engine::ComponentRegistry::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const engine::ComponentType* type = registry.Find(c.type);
        // Ends the test on an unknown type, because the next line reads through the pointer.
        ASSERT_NE(type, nullptr);
        // A missing field does not stop the loop, and the name is printed, so one run lists all
        // the gaps.
        for (const char* field : c.fields) EXPECT_TRUE(type->HasField(field)) << field;
    }
    // Find is used unchecked here because the loop has already ended the test if either type was
    // missing.
    EXPECT_TRUE(registry.Find("Exit")->operations.count("StopParticlesOnExit"));
    EXPECT_TRUE(registry.Find("Puzzle")->operations.count("SkipPuzzle"));
}

}  // namespace
