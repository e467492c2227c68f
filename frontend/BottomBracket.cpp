/*
 * Init keeps the scene's own layout when AR is supported and otherwise hands over to SetNoARView,
 * which hides one button and moves the other two to places given in the scene data. No method here
 * restores the first layout.
 */
#include "frontend/BottomBracket.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/Menu.h"

namespace game {

void BottomBracket::Init() {
    if (!Menu::ArSupported()) SetNoARView();
}

// Each reference is tested by itself, so a row with one button unset still gets the rest of the
// change. The new places are local positions, and z becomes 0.
void BottomBracket::SetNoARView() {
    if (engine::RectTransform* ar = arButton.Get()) ar->gameObject().SetActive(false);
    if (engine::RectTransform* back = backButton.Get())
        back->SetLocalPosition(glm::vec3(androidBackButtonPos, 0.0f));
    if (engine::RectTransform* options = optionsButton.Get())
        options->SetLocalPosition(glm::vec3(androidOptionsButtonPos, 0.0f));
}

// ---- registration ------------------------------------------------------------------------

void RegisterBottomBracket() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<BottomBracket>("BottomBracket")
        .Field("arButton", &BottomBracket::arButton)
        .Field("backButton", &BottomBracket::backButton)
        .Field("optionsButton", &BottomBracket::optionsButton)
        .Field("androidBackButtonPos", &BottomBracket::androidBackButtonPos)
        .Field("androidOptionsButtonPos", &BottomBracket::androidOptionsButtonPos);
}

}  // namespace game
