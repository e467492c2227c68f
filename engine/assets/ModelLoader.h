#pragma once
// Reads model files into the engine's model form: glTF 2.0 (".gltf" with its buffers, or a
// binary ".glb") and OBJ (with its MTL material library). Both formats are right-handed, so
// z is mirrored into the left-handed world and the winding turned with it. Textures and
// material libraries are found beside the model and must stay inside the resource folder.
// A broken file is refused with one message naming it and what is wrong.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Model.h"

namespace engine {

class Resources;

class ModelLoader {
public:
    // `path` is the model's resource path under `resources`, its extension included.
    static std::shared_ptr<Model> Load(const Resources& resources, const std::string& path);

    // The extensions read, in the order a path without one tries them.
    static const std::vector<std::string>& Extensions();
};

}  // namespace engine
