#pragma once
// Something with named float properties a clip can key ("float:_DissolveAmount" on a material).
// A mix-in beside Component, found on the track's object with dynamic_cast.
#include <string>

namespace engine {

class AnimatableFloat {
public:
    virtual ~AnimatableFloat() = default;
    virtual void SetAnimatedFloat(const std::string& name, float value) = 0;
};

}  // namespace engine
