#pragma once
// The platform's camera-access request for AR. The answer comes through the callback on a
// later frame: "true" when access is granted, any other string when it is not.
#include <functional>
#include <string>

namespace engine {

class CameraPermission {
public:
    using Answer = std::function<void(const std::string& granted)>;

    virtual ~CameraPermission() = default;
    virtual void Request(Answer answer) = 0;
    // Delivers the answers that have arrived; the app calls it once a frame.
    virtual void Pump() = 0;
};

}  // namespace engine
