#pragma once
// A mesh uploaded to the GPU: vertex array, vertex and index buffers.
#include <epoxy/gl.h>

#include "engine/render/gl/MeshData.h"

namespace engine {

class GlMesh {
public:
    GlMesh() = default;
    explicit GlMesh(const MeshData& data) { Upload(data); }
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Upload(const MeshData& data);
    void Draw() const;
    bool empty() const { return indexCount == 0; }

private:
    void Release();

    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

}  // namespace engine
