#pragma once
// The easing curves a tween's progress runs through. Scene data names them ("OutCubic",
// "InOutExpo", ...), so the names are part of the authored format.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for t in 0..1 (t is clamped; NaN counts as 0). Every curve gives 0 at 0
// and 1 at 1; back and elastic overshoot in between.
float EaseValue(Ease ease, float t);

// Every ease with its authored name, in declaration order.
const std::vector<std::pair<std::string, Ease>>& EaseNames();
std::optional<Ease> EaseByName(std::string_view name);
const char* EaseName(Ease ease);

}  // namespace engine
