#pragma once
// Reads model files in the OBJ text format: positions, texture coordinates, normals and
// polygon faces (fanned into triangles); groups, materials and smoothing are ignored, since
// the scene's material colours the model. OBJ files are right-handed, so z is mirrored into
// the left-handed world (and the winding with it). A broken file is refused with a message
// naming the file, the line and what is wrong.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/gl/MeshData.h"

namespace engine {

class ObjLoader {
public:
    // `fileName` only names the file in messages.
    static std::optional<MeshData> Parse(std::string_view text, const std::string& fileName);
};

}  // namespace engine
