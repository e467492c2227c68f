/*
 * Gathers the problems of a loaded scene into one report. Run walks the object tree under each
 * root, gives each component to the registered component checks in the order they were added, then
 * hands the whole scene to the scene checks. The checks write through Error and Warning, which
 * share one line format.
 */
#include "engine/assets/SceneChecks.h"

#include "engine/scene/World.h"

namespace engine {

std::string SceneCheckReport::Line(const GameObject& object, const std::string& field,
                                   const std::string& message) const {
    return file + ": " + object.Path() + ": " + field + ": " + message;
}

void SceneCheckReport::Error(const GameObject& object, const std::string& field, const std::string& message) {
    errorLines.push_back(Line(object, field, message));
}

void SceneCheckReport::Warning(const GameObject& object, const std::string& field,
                               const std::string& message) {
    warningLines.push_back(Line(object, field, message));
}

// Built on the first call, so checks can be registered during static initialisation whatever the
// order of the source files.
SceneChecks& SceneChecks::Instance() {
    static SceneChecks checks;
    return checks;
}

void SceneChecks::Clear() {
    componentChecks.clear();
    sceneChecks.clear();
}

SceneCheckReport SceneChecks::Run(const Scene& scene, const std::string& file,
                                  const Resources* resources) const {
    SceneCheckReport report(file, resources);
    for (const auto& root : scene.roots()) {
        root->VisitDepthFirst([&](GameObject& object) {
            // Three components and two checks make six calls; a check added through TypeChecks
            // does its own type test and ignores components of other types.
            for (const auto& component : object.components())
                for (const ComponentCheck& check : componentChecks)
                    World::Guard("scene check", component.get(), [&] { check(*component, report); });
            return true;
        });
    }
    for (const SceneCheck& check : sceneChecks) check(scene, report);
    return report;
}

}  // namespace engine
