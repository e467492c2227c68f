#pragma once
// A custom-event analytics service: an event name with named integer parameters, in order.
// Failures stay inside the service; the game never hears of them.
#include <string>
#include <utility>
#include <vector>

namespace engine {

using AnalyticsParameters = std::vector<std::pair<std::string, int>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace engine
