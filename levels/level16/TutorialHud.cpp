/*
 * Keeps a local record of what the tutorials show and passes each request on to the level's
 * display when there is one. The showing and hiding calls for the box, pointer and back button
 * write their own fields first, so these are right even without a display. The position queries
 * work the other way round: they start from the scene's fallback point and replace it only if the
 * live element can be measured.
 */
#include "levels/level16/TutorialHud.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "frontend/InfoBox.h"
#include "frontend/LevelUI.h"
#include "frontend/TutorialArrow.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

namespace {

// Looked up on every call and never stored, because the display may be absent or go away; callers
// test for null.
LevelUI* Display() { return LevelUI::instance; }

// The centre of a canvas element on the screen, when it has a rectangle.
bool ScreenCentre(engine::GameObject* element, glm::vec3& out) {
    // On failure the output is left untouched, which lets callers fill in their fallback
    // beforehand.
    if (!element) return false;
    const auto* rect = engine::RectTransform::Find(*element);
    if (!rect) return false;
    out = glm::vec3(rect->screenRect().center(), 0.0f);
    return true;
}

}  // namespace

void TutorialHud::Show(const std::string& text, glm::vec2 position) {
    info = text;
    shown = true;
    if (LevelUI* display = Display())
        if (InfoBox* box = display->infoBox.Get()) box->Show(text, position);
}

void TutorialHud::Hide() {
    shown = false;
    // At the end of a level the display may be on its way out; that is no failure.
    if (LevelUI* display = Display())
        if (InfoBox* box = display->infoBox.Get()) box->Hide();
}

void TutorialHud::ShowTutorialArrow(const glm::vec3& start, const glm::vec3& end, ArrowType type) {
    arrowActive = true;
    arrowType = type;
    arrowStart = start;
    arrowEnd = end;
    // The kind is converted by number, so both enums must keep the same order: Use is 3 on either
    // side.
    if (LevelUI* display = Display())
        display->ShowTutorialArrow(start, end, static_cast<TutorialArrow::ArrowType>(static_cast<int>(type)));
}

void TutorialHud::HideTutorialArrow() {
    arrowActive = false;
    if (LevelUI* display = Display()) display->HideTutorialArrow();
}

void TutorialHud::HideHelpButton(bool instant) {
    if (LevelUI* display = Display()) display->HideHelpButton(instant);
}

void TutorialHud::ShowHelpButton() {
    if (LevelUI* display = Display()) display->ShowHelpButton();
}

void TutorialHud::SetBackButton(bool flag) {
    backShown = flag;
    if (LevelUI* display = Display()) display->SetBackButton(flag);
}

void TutorialHud::AttractBackButton(bool stopOnDisableFlag) {
    backPulsing = true;
    stopOnDisable = stopOnDisableFlag;
    if (LevelUI* display = Display()) display->AttractBackButton(stopOnDisableFlag);
}

void TutorialHud::StopBackButton() {
    backPulsing = false;
    // Returns to the field's default, whatever the last AttractBackButton call asked for.
    stopOnDisable = true;
    if (LevelUI* display = Display()) display->StopBackButton();
}

glm::vec3 TutorialHud::BackButtonPosition() const {
    glm::vec3 p = backButtonPosition;
    if (const LevelUI* display = Display()) ScreenCentre(display->backBtn.Get(), p);
    return p;
}

glm::vec3 TutorialHud::ItemImagePosition(const std::string& itemType) const {
    // The fallback holds unless every link is found: the bar, an item of this type, its picture
    // and a rectangle for it.
    glm::vec3 p = inventoryPosition;
    if (const Inventory* bar = Inventory::instance)
        if (const InventoryItem* item = bar->GetItemOfType(itemType))
            if (const engine::Image* picture = item->image.Get()) ScreenCentre(&picture->gameObject(), p);
    return p;
}

// ---- registration ------------------------------------------------------------------------

void RegisterTutorialHud() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // Only the two fallback points are registered; the remaining fields are run-time state.
    registry.Register<TutorialHud>("TutorialHud")
        .Field("backButtonPosition", &TutorialHud::backButtonPosition)
        .Field("inventoryPosition", &TutorialHud::inventoryPosition);
}

}  // namespace game
