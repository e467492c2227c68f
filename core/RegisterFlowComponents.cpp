/*
 * Registers the names of two transition enumerations, then calls the registration functions of the
 * flow components in turn.
 */
#include "core/RegisterFlowComponents.h"

#include "core/CoreRegistrations.h"
#include "core/TransitionOverlay.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterFlowComponents() {
    using engine::RegisterEnum;
    // A new TransitionType or ColorScheme value has to be added to these lists by hand as well;
    // nothing in this function checks that they are complete, and an unlisted value has no name
    // registered here.
    RegisterEnum<TransitionOverlay::TransitionType>(
        {{"LoadScene", TransitionOverlay::TransitionType::LoadScene},
         {"LevelComplete", TransitionOverlay::TransitionType::LevelComplete},
         {"GotoMenu", TransitionOverlay::TransitionType::GotoMenu},
         {"AutoPlay", TransitionOverlay::TransitionType::AutoPlay},
         {"InGame", TransitionOverlay::TransitionType::InGame}});
    RegisterEnum<TransitionOverlay::ColorScheme>({{"Black", TransitionOverlay::ColorScheme::Black},
                                                  {"White", TransitionOverlay::ColorScheme::White},
                                                  {"Blue", TransitionOverlay::ColorScheme::Blue},
                                                  {"Red", TransitionOverlay::ColorScheme::Red}});
    RegisterMain();
    RegisterGame();
    RegisterTouchControls();
    RegisterAR();
}

}  // namespace game
