#pragma once
// Camera access on the desktop. A desktop does not ask the player per application, so the
// request is granted ("true") on the next pump unless a test says otherwise: another answer,
// or none at all (the request then stays pending for good, as on a device whose dialog is
// never dismissed).
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/CameraPermission.h"

namespace engine {

class LocalCameraPermission : public CameraPermission {
public:
    // The answer later requests get; std::nullopt: never answered.
    void SetAnswer(std::optional<std::string> answer) { configured = std::move(answer); }

    void Request(Answer answer) override;
    void Pump() override;

    int requestCount() const { return requests; }
    size_t unansweredCount() const { return unanswered; }

private:
    struct Pending {
        Answer answer;
        std::string text;
    };
    std::optional<std::string> configured = std::string("true");
    std::vector<Pending> pending;
    int requests = 0;
    size_t unanswered = 0;
};

}  // namespace engine
