/*
 * Gathers the render lists for one frame in a single walk over each scene, then orders the
 * cameras. One visitor serves both the persistent scene and the active one, and each list keeps
 * the order in which its entries were met. The pointers are borrowed from the components, so
 * destroying an object after the walk leaves them dangling.
 */
#include "engine/render/RenderFrame.h"

#include <algorithm>

#include "engine/render/AsteroidBelt.h"
#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshDistortion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RopeRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"

namespace engine {

RenderFrame RenderFrame::Collect(World& world) {
    RenderFrame frame;
    auto visit = [&frame](GameObject& object) {
        // An inactive object returns false before its components are looked at, so nothing on it
        // reaches a list.
        if (!object.activeSelf()) return false;
        for (const auto& component : object.components()) {
            Component* c = component.get();
            if (!c->isActiveAndEnabled()) continue;
            // The casts form one else-if chain: a component lands in the first kind it matches and
            // in no other. A new class derived from one of these kinds must be tested before its
            // base.
            if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
                frame.meshes.push_back(mesh);
            } else if (auto* camera = dynamic_cast<Camera*>(c)) {
                frame.cameras.push_back(camera);
            } else if (auto* light = dynamic_cast<Light*>(c)) {
                frame.lights.push_back(light);
            } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
                if (particles->particleCount() > 0) frame.particles.push_back(particles);
            } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
                if (line->positionCount() >= 2) frame.lines.push_back(line);
            } else if (auto* bolt = dynamic_cast<LightningBolt*>(c)) {
                if (bolt->isPlaying()) frame.bolts.push_back(bolt);
            } else if (auto* belt = dynamic_cast<AsteroidBelt*>(c)) {
                frame.belts.push_back(belt);
            } else if (auto* distortion = dynamic_cast<MeshDistortion*>(c)) {
                // Compared with zero rather than tested for being positive, so a negative
                // amplitude still counts.
                if (distortion->EffectiveAmplitude() != 0.0f) frame.distortions.push_back(distortion);
            } else if (auto* rope = dynamic_cast<RopeRenderer*>(c)) {
                if (rope->points.size() >= 2) frame.ropes.push_back(rope);
            } else if (auto* volume = dynamic_cast<PostProcessVolume*>(c)) {
                // Later volumes are passed over, so one on a persistent object wins over one in
                // the active scene.
                if (!frame.volume) frame.volume = volume;
            } else if (auto* settings = dynamic_cast<RenderSettings*>(c)) {
                if (!frame.settings) frame.settings = settings;
            } else if (auto* halo = dynamic_cast<Halo*>(c)) {
                if (halo->shining()) frame.halos.push_back(halo);
            } else if (auto* text = dynamic_cast<WorldText*>(c)) {
                if (text->shown()) frame.texts.push_back(text);
            }
        }
        return true;
    };
    world.scenes.persistentScene().VisitAll(visit);
    if (Scene* active = world.scenes.activeScene()) active->VisitAll(visit);
    // Depths 1, 0, 0 come out as 0, 0, 1, with the two zeros still in the order they were met.
    std::stable_sort(frame.cameras.begin(), frame.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Runs after the sort, which is how this list inherits the depth order.
    for (Camera* camera : frame.cameras)
        if (camera->rendersToTexture()) frame.textureCameras.push_back(camera);
    frame.mainCamera = Camera::main();
    return frame;
}

}  // namespace engine
