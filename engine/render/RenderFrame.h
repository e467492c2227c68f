#pragma once
// What one frame draws, gathered from the current scenes in hierarchy order (persistent
// objects first): every enabled renderer, light and effect on an active object. The
// pointers are good for the frame's render call only.
#include <vector>

namespace engine {

class World;
class Camera;
class MeshRenderer;
class Light;
class ParticleSystem;
class LineRenderer;
class LightningBolt;
class AsteroidBelt;
class MeshDistortion;
class RopeRenderer;
class PostProcessVolume;
class RenderSettings;
class Halo;
class WorldText;

struct RenderFrame {
    std::vector<Camera*> cameras;         // by depth, lowest first; ties keep hierarchy order
    std::vector<Camera*> textureCameras;  // those drawing into a target texture, same order
    Camera* mainCamera = nullptr;
    std::vector<MeshRenderer*> meshes;
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> particles;  // those with living particles
    std::vector<LineRenderer*> lines;
    std::vector<LightningBolt*> bolts;  // playing ones
    std::vector<AsteroidBelt*> belts;
    std::vector<MeshDistortion*> distortions;  // those with some wobble left
    std::vector<RopeRenderer*> ropes;          // those with a chain to draw
    std::vector<Halo*> halos;                  // shining ones
    std::vector<WorldText*> texts;             // shown ones
    PostProcessVolume* volume = nullptr;       // the first enabled one
    RenderSettings* settings = nullptr;        // the first enabled one

    static RenderFrame Collect(World& world);
};

}  // namespace engine
