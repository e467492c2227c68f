#include "framework/Slider.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ControlFields.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/SliderBase.h"

// Every rule of the plain slider is the shared one (framework/SliderBase.cpp).

namespace game {

// ---- registration ------------------------------------------------------------------------

void RegisterSlider() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // ---- sliders
    SliderFields(registry.Register<Slider>("Slider"));
}

}  // namespace game
