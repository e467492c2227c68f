#include "core/RegisterFlowComponents.h"

#include "core/AR.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/Quality.h"
#include "core/SoundEngine.h"
#include "core/TouchControls.h"
#include "core/TransitionOverlay.h"
#include "core/UserInterface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void RegisterFlowComponents() {
    using engine::RegisterEnum;
    RegisterEnum<TouchControls::DeltaCoordinatesType>(
        {{"Screen", TouchControls::DeltaCoordinatesType::Screen},
         {"Scaled", TouchControls::DeltaCoordinatesType::Scaled}});
    RegisterEnum<TouchControls::ScaleType>({{"PinchScale", TouchControls::ScaleType::PinchScale},
                                            {"PinchRatio", TouchControls::ScaleType::PinchRatio},
                                            {"PinchShift", TouchControls::ScaleType::PinchShift}});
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
    RegisterEnum<Game::GameMode>({{"Normal", Game::GameMode::Normal}, {"AR", Game::GameMode::AR}});

    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Main>("Main")
        .Field("game", &Main::game)
        .Field("ui", &Main::ui)
        .Field("transition", &Main::transition)
        .Field("touch", &Main::touch)
        .Field("soundEngine", &Main::soundEngine)
        .Field("ar", &Main::ar)
        .Field("quality", &Main::quality)
        .Field("fpsOverlay", &Main::fpsOverlay)
        .Field("startLevel", &Main::startLevel)
        .Field("rateUsLevel", &Main::rateUsLevel)
        .Field("showLoadingScreen", &Main::showLoadingScreen)
        .Field("ARTestMode", &Main::ARTestMode)
        .Field("oneTapLevelFinish", &Main::oneTapLevelFinish)
        .Operation("GotoMenu", &Main::GotoMenu)
        .Operation("OpenMenu", &Main::OpenMenu)
        .Operation("GotoGame", &Main::GotoGame)
        .Operation("GoToLevelSelect", &Main::GoToLevelSelect)
        .Operation("OpenURL", &Main::OpenURL)
        .Operation("ToggleFpsOverlay", &Main::ToggleFpsOverlay);

    registry.Register<Game>("Game")
        .Field("uiCanvas", &Game::uiCanvas)
        .Field("main", &Game::main)
        .Field("maxLevels", &Game::maxLevels)
        .Operation("GotoLevel", &Game::GotoLevel)
        .Operation("ToggleGameMode", &Game::ToggleGameMode)
        .Operation("RateUsClosed", &Game::RateUsClosed);

    registry.Register<TouchControls>("TouchControls")
        .Field("IgnoreStartedOverGui", &TouchControls::IgnoreStartedOverGui)
        .Field("IgnoreIsOverGui", &TouchControls::IgnoreIsOverGui)
        .Field("RequiredFingerCount", &TouchControls::RequiredFingerCount)
        .Field("RequiredSelectable", &TouchControls::RequiredSelectable)
        .Field("DeltaCoordinates", &TouchControls::DeltaCoordinates)
        .Field("Scale", &TouchControls::Scale)
        .Field("WheelSensitivity", &TouchControls::WheelSensitivity)
        .Field("swipeThreshold", &TouchControls::swipeThreshold);

    registry.Register<AR>("AR")
        .Field("cameraObject", &AR::cameraObject)
        .Field("m_camera", &AR::m_camera)
        .Field("planeDetection", &AR::planeDetection)
        .Field("getPointCloud", &AR::getPointCloud)
        .Field("enableLightEstimation", &AR::enableLightEstimation)
        .Field("enableAutoFocus", &AR::enableAutoFocus)
        .Field("maxRayDistance", &AR::maxRayDistance)
        .Field("collisionLayer", &AR::collisionLayer);
}

}  // namespace game
