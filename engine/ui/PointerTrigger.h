#pragma once
// Press and release notices for one canvas element (a card's press feedback, a button's squash
// animation). The release goes to the element that got the press, wherever the pointer is then.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class PointerTrigger : public Component {
public:
    UiEvent<const PointerEvent&> onDown;
    UiEvent<const PointerEvent&> onUp;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Awake() override;

private:
    friend void RegisterUiComponents();
    std::vector<UiCall> downCalls;  // authored as "onDown" / "onUp"
    std::vector<UiCall> upCalls;
};

}  // namespace engine
