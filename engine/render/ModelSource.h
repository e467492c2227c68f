#pragma once
// Where a mesh renderer gets the model its file names. The asset layer answers (it reads and
// caches the files); the render layer only asks, so it needs no file formats of its own.
#include <memory>
#include <string>

#include "engine/render/Model.h"

namespace engine {

class ModelSource {
public:
    virtual ~ModelSource() = default;

    // The model at a resource path, read once and shared; null (logged once) when the file is
    // missing or broken.
    virtual std::shared_ptr<const Model> LoadModel(const std::string& path) = 0;

    // The one the current world offers as a service, if any.
    static ModelSource* Current();
};

}  // namespace engine
