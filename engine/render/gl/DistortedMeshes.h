#pragma once
// The meshes of renderers under a mesh distortion, wobbled on the CPU each frame and drawn
// through the ordinary surface pass in place of the shared shape, so they are lit like any
// other surface. Flat shapes and boxes get finely divided copies so the wave has vertices to
// move; models wobble at their own vertices.
#include <map>
#include <memory>
#include <utility>

#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/MeshData.h"

namespace engine {

struct RenderFrame;
class MeshRenderer;
class MeshDistortion;
struct Model;

class DistortedMeshes {
public:
    // Finds the renderers the frame's distortions reach.
    void Begin(const RenderFrame& frame);
    // The wobbled mesh for a renderer drawn at `scale`, or null when no distortion reaches it.
    const GlMesh* MeshFor(const MeshRenderer& renderer, const glm::vec3& scale);
    int meshesThisFrame() const { return static_cast<int>(reached.size()); }

    // The finely divided unit shapes the wobble starts from.
    static MeshData DividedBox(int cells);
    static MeshData DividedPlane(int cells);
    static MeshData DividedQuad(int cells);

private:
    const MeshData* Base(const MeshRenderer& renderer);

    std::map<const MeshRenderer*, const MeshDistortion*> reached;
    std::map<const MeshRenderer*, std::unique_ptr<GlMesh>> uploaded;
    std::map<int, MeshData> bases;  // by shape, capsules by height in hundredths past 100
    // Models by the loaded model, held so the key stays the model it was made from.
    std::map<const Model*, std::pair<std::shared_ptr<const Model>, MeshData>> modelBases;
    MeshData scratch;
};

}  // namespace engine
