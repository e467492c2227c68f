/*
 * Takes one stone through melting, stamping or breaking, and collecting. Start keeps the stone's
 * own scale, Melt changes scale and colours over time, and StampShape restores that scale, swaps
 * the raw pieces for a shape child and sets canCollect. That flag is what lets a tap through
 * OnPointerDown to Collect, which swaps the cast in the inventory for this one.
 */
#include "levels/level01/OreStone.h"

#include <string>
#include <vector>

#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/LevelServices.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

// The scale must be read before Melt starts to change it. scaleKnown tells StampShape that there
// is a real value to go back to.
void OreStone::Start() {
    BaseComponent::Init();
    scaleCache = transform().localScale();
    scaleKnown = true;
}

// isMelted is set at once, not when the 2.5 s of delay and tween are over. Without a meltedStone
// only the scaling is skipped; the colours still change.
void OreStone::Melt(GameObject* meltedStone) {
    isMelted = true;
    if (meltedStone)
        Tween::ScaleLocal(&gameObject(), meltedStone->transform().localScale(), 2.0f).SetDelay(0.5f);
    for (const auto& entry : pieces) {
        GameObject* piece = entry.Get();
        engine::MeshRenderer* rend = piece ? piece->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!rend) continue;
        // The tweens outlast this call, so their callbacks hold a reference and check it on each
        // step instead of keeping a bare pointer.
        engine::Ref<engine::MeshRenderer> target(rend);
        Tween::Value(this, rend->material.color, meltedColor, 2.0f,
                     [target](const glm::vec4& c) {
                         if (engine::MeshRenderer* r = target.Get()) r->material.color = c;
                     })
            .SetDelay(0.5f)
            .SetEase(Ease::OutQuad);
        // The specular colour is a separate material property and needs its own tween, timed like
        // the first.
        Tween::Value(this, rend->material.GetColor("_SpecColor"), meltedSpecColor, 2.0f,
                     [target](const glm::vec4& c) {
                         if (engine::MeshRenderer* r = target.Get()) r->material.SetColor("_SpecColor", c);
                     })
            .SetDelay(0.5f)
            .SetEase(Ease::OutQuad);
    }
}

void OreStone::StampShape(const std::string& shapeIndex) {
    GameObject* shape = gameObject().FindChild(shapeIndex);
    if (!shape) {
        // A shape the template has no cast for: the stone rides on raw, and nothing collects it.
        engine::Log::Warning(content::Where(*this, "StampShape") + ": the stone has no shape child \"" +
                             shapeIndex + "\"; it stays raw");
        return;
    }
    for (const auto& entry : pieces)
        if (GameObject* piece = entry.Get()) piece->SetActive(false);
    // The melt has long ended when the press comes down (2.5 s against 8.6 s into the ride).
    if (scaleKnown) transform().SetLocalScale(scaleCache);
    currentShape = shapeIndex;
    shape->SetActive(true);
    // Set only after currentShape, from which Collect builds the item's name.
    canCollect = true;
    if (shapeIndex == correctPart) hintEnabled = true;
}

// Releases the body to physics, takes its box collider out and starts the animator, then removes
// the object after BreakLifetime. canCollect is not touched, so a stone that was never stamped
// cannot be collected while it breaks.
void OreStone::BreakInPieces() {
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    if (engine::BoxCollider* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
    content::DestroyLater(&gameObject(), BreakLifetime);
}

void OreStone::OnPointerDown(const engine::PointerEvent&) {
    if (!canCollect) return;
    // A press on a heads-up button that lies over the stone is the button's, not the stone's.
    if (LevelServices* level = LevelServices::Current(); level && level->IsPointerOverUIObject()) return;
    Collect();
}

// Tests canCollect again because it can also be called without going through OnPointerDown.
void OreStone::Collect() {
    if (!canCollect) return;
    const glm::vec2 from = Utils::WorldToCanvasPosition(transform().position());
    // Held casts are removed before the new one is added; afterwards, the new one would match the
    // same "shape" prefix and go too. The types are gathered in a list first, so that bar->items
    // is not changed while it is being walked.
    if (Inventory* bar = Inventory::instance) {
        std::vector<std::string> held;
        for (const auto& entry : bar->items)
            if (const InventoryItem* item = entry.Get(); item && item->type.rfind("shape", 0) == 0)
                held.push_back(item->type);
        for (const std::string& type : held) bar->RemoveItemOfType(type);
    }
    gameObject().SetActive(false);
    SoundEngine::PlaySound("ui_itempickup");
    // A currentShape of "11" is collected as "shape11", starting from the canvas point where the
    // stone was.
    if (InventoryServices* inventory = InventoryServices::Current())
        inventory->CollectItem("shape" + currentShape, {from.x, from.y, 0.0f}, false, false);
    // Reported like any tap component's action, so a hint pointing at the stone is done with.
    DispatchEvent(ComponentEventType::Action);
}

// ---- registration ------------------------------------------------------------------------

void RegisterOreStone() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<OreStone>("OreStone")
        .Inherit("BaseComponent")
        .Field("pieces", &OreStone::pieces)
        .Field("meltedColor", &OreStone::meltedColor)
        .Field("meltedSpecColor", &OreStone::meltedSpecColor)
        .Field("correctPart", &OreStone::correctPart);
}

}  // namespace game
