/*
 * Takes two gears through one target and reports Action when both are in place. A drop event leads
 * to PlaceGear, which slides the gear in, and OnGearPlaced counts it when the slide ends. The
 * target is disabled for the length of a slide and enabled again only while a gear is still due.
 */
#include "levels/level15/PendulumView.h"

#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Inventory.h"
#include "framework/Touchable.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

void PendulumView::OnLoaded() {
    // The target takes two gears; removing itself after the first would strand the second.
    if (const Touchable* t = gearsTarget.Get(); t && t->destroyAfterAction)
        engine::Log::Error(content::Where(*this, "gearsTarget") +
                           " removes itself after its first gear; set destroyAfterAction to false");
}

void PendulumView::Init() {
    View::Init();
    // Both gears are already in the scene at their final places; PlaceGear shows them when they
    // are dropped.
    if (engine::GameObject* g = gearSmall.Get()) g->SetActive(false);
    if (engine::GameObject* g = gearBig.Get()) g->SetActive(false);
}

void PendulumView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    Touchable* target = gearsTarget.Get();
    if (!component || component != target) return;
    std::string type = target->itemUsed;
    // The selected inventory item stands in when the target does not name the item used.
    if (type.empty() && Inventory::instance) type = Inventory::instance->GetSelectedItemType();
    PlaceGear(type);
}

void PendulumView::PlaceGear(const std::string& gearName) {
    if (Touchable* target = gearsTarget.Get()) target->Enable(false);
    // Any name other than SmallGearItem, an empty one included, is handled as the big gear.
    const bool small = gearName == SmallGearItem;
    engine::GameObject* gear = small ? gearSmall.Get() : gearBig.Get();
    SoundEngine::PlaySound(small ? "LVL15_insertgearsmall" : "LVL15_insertgearbig");
    // Without a gear object there is nothing to slide, but the gear still counts so that the view
    // can finish.
    if (!gear) {
        OnGearPlaced();
        return;
    }
    // Read the resting place before moving the gear, since the tween ends there. With a local x of
    // 1.0 the gear appears at 0.7 and slides back to 1.0.
    const glm::vec3 home = gear->transform().localPosition();
    gear->transform().SetLocalPosition(home - glm::vec3(SlideDistance, 0.0f, 0.0f));
    gear->SetActive(true);
    engine::Ref<PendulumView> self(this);
    engine::Tween::MoveLocal(gear, home, SlideTime)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            // The view is looked up through the Ref when the slide ends, and nothing is counted if
            // it yields null.
            if (PendulumView* view = self.Get()) view->OnGearPlaced();
        });
}

void PendulumView::OnGearPlaced() {
    ++gearsPlaced;
    // Testing for exactly 2 reports Action once; the target then stays disabled.
    if (gearsPlaced == 2) {
        OnAllGearsPlaced();
        return;
    }
    if (gearsPlaced < 2)
        if (Touchable* target = gearsTarget.Get()) target->Enable(true);
}

void PendulumView::OnAllGearsPlaced() { OnAction(); }

// ---- registration ------------------------------------------------------------------------

void RegisterPendulumView() {
    engine::ComponentRegistry::Instance()
        .Register<PendulumView>("PendulumView")
        .Inherit("View")
        .Field("gearsTarget", &PendulumView::gearsTarget)
        .Field("gearSmall", &PendulumView::gearSmall)
        .Field("gearBig", &PendulumView::gearBig);
}

}  // namespace game
