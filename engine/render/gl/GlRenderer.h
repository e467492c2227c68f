#pragma once
// The window's render backend: draws the current world from its main camera with OpenGL 3.3.
// Cameras with a target texture draw first, each into its own named picture. The 3D scene goes
// into an offscreen picture of the screen's render size (smaller than the drawable at low
// quality): the sky, primitives and models lit by the sun and up to eight point and spot lights
// each, with fog, an opaque then a sorted transparent pass, text standing in the scene,
// particles, lines, bolts and halos, and the bloom glow when a volume asks for it; that picture
// is scaled onto the drawable and the canvases are drawn over it at full resolution. Built and
// destroyed while the window's GL context is current.
#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/BloomPass.h"
#include "engine/render/gl/CanvasPainter.h"
#include "engine/render/gl/DistortedMeshes.h"
#include "engine/render/gl/EffectBatch.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/SolidEffects.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {

class Window;
class Camera;
class MeshRenderer;
struct Model;
struct RenderFrame;

class GlRenderer : public RenderBackend {
public:
    // What the last frame drew, for tests and the benchmark.
    struct Stats {
        int opaque = 0;
        int transparent = 0;
        int effectVertices = 0;
        int canvasElements = 0;
        int textureCameras = 0;  // pictures drawn for cameras with a target texture
        int texts = 0;           // lines of text standing in the scene
        int halos = 0;
        int mostLights = 0;  // the most point and spot lights one object was lit by
        bool bloom = false;
        glm::ivec2 sceneSize{0};
        glm::ivec2 outputSize{0};
    };

    // Decoded pixels of the last frame, rows from the top, RGBA.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
        // The pixel at (x, y) with y counted up from the bottom, as screen points are.
        glm::u8vec4 At(int x, int y) const;
    };

    explicit GlRenderer(Window& window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when a shader did not build (logged); Render then only clears.
    bool ready() const { return isReady; }

    void Render(World& world) override;

    // The last frame as it is on screen; empty before the first frame.
    Pixels ReadPixels() const;
    // Writes the last frame to a PNG file; false (logged) when there is no frame or the file
    // cannot be written.
    bool Screenshot(const std::string& path) const;

    const Stats& stats() const { return lastStats; }
    uint64_t frameCount() const { return frames; }

private:
    // A point or spot light as the surface shader takes it.
    struct SceneLight {
        glm::vec4 position;  // xyz, 1 / range squared
        float range;
        glm::vec4 tint;  // colour times intensity, cosine of the inner cone
        glm::vec4 cone;  // spot direction, cosine of the outer cone (-2: all round)
        float strength;  // brightness, to choose the strongest for an object
    };
    // A texture to sample: GL name, and whether its rows run from the bottom (a camera's).
    struct Sampled {
        GLuint id = 0;
        bool flipped = false;
    };

    void Clear(const RenderFrame& frame, const Camera* camera);
    void DrawSky(const RenderFrame& frame, const Camera& camera, const glm::mat4& viewProjection);
    // `drawingInto`: the target texture being drawn, which no surface may show meanwhile.
    void DrawScene(const RenderFrame& frame, const Camera& camera, float aspect,
                   const std::string& drawingInto);
    void DrawMesh(const MeshRenderer& mesh, const std::string& drawingInto);
    void DrawTexts(const RenderFrame& frame, const glm::mat4& viewProjection);
    void ChooseLights(const glm::vec3& centre, float radius);
    Sampled TextureFor(const std::string& name, const std::string& drawingInto);
    const GlMesh* MeshFor(const MeshRenderer& mesh, glm::vec3& scale, bool& closed);
    const GlMesh* Capsule(float height);
    const GlMesh* Model(const MeshRenderer& mesh);

    Window& window;
    bool isReady = false;
    GlProgram surface, dissolving, composite, sky, worldText;
    GLuint repeatSampler = 0;  // material textures tile and scroll
    std::vector<SceneLight> frameLights;
    std::vector<const SceneLight*> chosen;
    std::vector<glm::vec4> lightPositions, lightTints, lightCones;
    std::map<std::string, std::unique_ptr<RenderTarget>> cameraTargets;  // by target texture name
    const GlProgram* current = nullptr;  // the surface program in use while drawing meshes
    GLuint emptyVao = 0;
    GlMesh box, sphere, cylinder, plane, quad;
    std::map<int, std::unique_ptr<GlMesh>> capsules;  // by height in hundredths
    // Uploaded models; each holds its model so the address stays its own.
    struct UploadedModel {
        std::shared_ptr<const engine::Model> model;
        std::unique_ptr<GlMesh> mesh;
    };
    std::map<const engine::Model*, UploadedModel> models;
    RenderTarget sceneTarget, finalTarget;
    const RenderTarget* shown = nullptr;  // the one holding the finished picture
    TextureCache textures;
    TextCache texts;
    CanvasPainter canvas;
    EffectBatch effects;
    SolidEffects solids;     // asteroid belts and ropes
    DistortedMeshes wobble;  // renderers under a mesh distortion
    BloomPass bloom;
    Stats lastStats;
    uint64_t frames = 0;
};

}  // namespace engine
