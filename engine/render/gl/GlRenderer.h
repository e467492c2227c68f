#pragma once
// The window's render backend: draws the current world from its main camera with OpenGL 3.3.
// The 3D scene goes into an offscreen picture of the screen's render size (smaller than the
// drawable at low quality) with lit primitives and models, an opaque then a sorted transparent
// pass, particles, lines and bolts, and the bloom glow when a volume asks for it; that picture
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
struct RenderFrame;

class GlRenderer : public RenderBackend {
public:
    // What the last frame drew, for tests and the benchmark.
    struct Stats {
        int opaque = 0;
        int transparent = 0;
        int effectVertices = 0;
        int canvasElements = 0;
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
    void DrawScene(const RenderFrame& frame, const Camera& camera);
    void DrawMesh(const MeshRenderer& mesh);
    const GlMesh* MeshFor(const MeshRenderer& mesh, glm::vec3& scale, bool& closed);
    const GlMesh* Capsule(float height);
    const GlMesh* Model(const std::string& path);

    Window& window;
    bool isReady = false;
    GlProgram surface, dissolving, composite;
    const GlProgram* current = nullptr;  // the surface program in use while drawing meshes
    GLuint emptyVao = 0;
    GlMesh box, sphere, cylinder, plane, quad;
    std::map<int, std::unique_ptr<GlMesh>> capsules;        // by height in hundredths
    std::map<std::string, std::unique_ptr<GlMesh>> models;  // null entries remember failures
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
