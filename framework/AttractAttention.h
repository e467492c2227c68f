#pragma once
// Makes a button of the heads-up display (the help button, the back button) pulse in size to
// draw the player's eye, until told to stop. A stop lets the running pulse finish, so the
// button always comes back to its own size.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class AttractAttention : public engine::Component {
public:
    float scale = 1.2f;          // the size factor at the top of a pulse
    float scaleSpeed = 0.4f;     // seconds of each half of a pulse
    bool active = false;         // the pulse repeats
    glm::vec3 startScale{1.0f};  // the element's own scale
    bool stopOnDisable = true;   // hiding the element stops the pulse and restores its size

    // Records the element's own scale (the heads-up display runs it when it starts).
    void Init();
    void Attract();
    // Ends the pulse after its current cycle.
    void Stop();

    // Whether a pulse half is under way.
    bool Pulsing() const;

    void Awake() override;
    void OnDisable() override;

private:
    void ZoomIn();
    void ZoomOut();
    void CancelPulse();
    int zoomInId = 0;
    int zoomOutId = 0;
};

}  // namespace game
