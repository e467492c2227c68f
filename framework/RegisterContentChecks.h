#pragma once
#include <string>

namespace engine {
class Component;
class GameObject;
class SceneCheckReport;
}  // namespace engine

namespace game {

class Touchable;

// Declares the scene checks of the framework's components: controls whose limits leave no
// room, lists read in pairs, exits authored open, item types without a picture or a name in
// every language, sound groups and named variations that do not exist. Safe to call more than once.
void RegisterContentChecks();

// For a view's own declaration: a Normal tap that removes its object after the tap (the
// touchable's default) must not sit on the object the view animates, or above it, or the tap
// takes that object with it. A warning: the view still works, only the object vanishes.
void ReportTapRemovesTarget(engine::SceneCheckReport& report, const engine::Component& view,
                            const std::string& field, const Touchable* tap, const std::string& objectField,
                            const engine::GameObject* animated);

// For a component's own declaration: a sound group name (empty: none) must be one of the
// groups of the asset folder's audio/groups.json.
void CheckSoundGroup(engine::SceneCheckReport& report, const engine::GameObject& object,
                     const std::string& field, const std::string& group);
// And a variation asked for by name must be one the group names (nothing plays otherwise);
// an empty variation lets the group choose.
void CheckSoundVariation(engine::SceneCheckReport& report, const engine::GameObject& object,
                         const std::string& field, const std::string& group, const std::string& variation);

}  // namespace game
