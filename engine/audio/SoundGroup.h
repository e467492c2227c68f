#pragma once
// A named effect: one or more clips (variations) of which each play picks one,
// with its own volume, loop flag and the bus it is mixed into.
#include <string>
#include <vector>

namespace engine {

struct SoundVariation {
    std::string name;  // empty: the clip's file name without extension (set when the group is added)
    std::string clip;  // path relative to the asset root
};

struct SoundGroup {
    enum class VariationRule {
        Random,      // any variation, from the audio system's seedable generator
        Sequential,  // each in turn, starting again after the last
        ByName,      // the one the caller names; the first when none is named
    };

    std::string name;
    std::vector<SoundVariation> variations;
    float volume = 1;
    bool loop = false;
    std::string bus;  // empty: mixed at full volume, outside any bus
    VariationRule rule = VariationRule::Random;
};

}  // namespace engine
