/*
 * Runs two like containers through the same steps, with a container number, 1 or 2, choosing the
 * parts. The tool drops into place, its cover is enabled and takes the tool as a child, and the
 * cover's Update events then raise it until it passes the opening share and is thrown off by
 * physics. Delayed calls finish the work: PickupTool returns the tool after the first opening, and
 * DisableCover hides the cover and releases the cog. The cached rest positions from Init are the
 * base for the tool and cover motions.
 */
#include "levels/level03/SideContainersView.h"

#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void SideContainersView::OnLoaded() {
    if (const Rotator* r = coverRot1.Get()) content::CheckLimit(*this, "coverRot1.maxAngle", r->maxAngle);
    if (const Rotator* r = coverRot2.Get()) content::CheckLimit(*this, "coverRot2.maxAngle", r->maxAngle);
}

void SideContainersView::Init() {
    View::Init();
    // The covers stay locked until a tool is in, and the cogs cannot be picked up while a cover is
    // over them.
    level3::EnableControl(coverRot1.Get(), false);
    level3::EnableControl(coverRot2.Get(), false);
    level3::EnableControl(cogPickup1.Get(), false);
    level3::EnableControl(cogPickup2.Get(), false);
    // Rest positions are taken before anything moves; later offsets are added to these and not to
    // the current position.
    if (const Rotator* r = coverRot1.Get()) coverPosCache1 = r->transform().localPosition();
    if (const Rotator* r = coverRot2.Get()) coverPosCache2 = r->transform().localPosition();
    if (const engine::GameObject* t = hexagramTool1.Get()) toolPosCache1 = t->transform().localPosition();
    if (const engine::GameObject* t = hexagramTool2.Get()) toolPosCache2 = t->transform().localPosition();
    level3::Show(hexagramTool1, false);
    level3::Show(hexagramTool2, false);
}

void SideContainersView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                               const Payload&) {
    if (!component) return;
    if (component == hexagramTarget1.Get()) {
        InsertTool(1);
    } else if (component == hexagramTarget2.Get()) {
        InsertTool(2);
    } else if (evt == ComponentEventType::Update) {
        // The open flag shuts out further updates from a cover that has come off, so each
        // container is opened, thrown and tracked once.
        if (component == coverRot1.Get() && !cover1Open) OnCoverTurned(1);
        if (component == coverRot2.Get() && !cover2Open) OnCoverTurned(2);
    }
}

void SideContainersView::InsertTool(int container) {
    engine::GameObject* tool = (container == 1 ? hexagramTool1 : hexagramTool2).Get();
    const glm::vec3 rest = container == 1 ? toolPosCache1 : toolPosCache2;
    Rotator* cover = (container == 1 ? coverRot1 : coverRot2).Get();
    // Without a tool object there is nothing to animate, so the cover is unlocked at once and the
    // container can still be opened.
    if (!tool) {
        level3::EnableControl(cover, true);
        return;
    }
    // The tool starts 0.4 above its rest height and sinks into place in half a second; the cover
    // stays locked until then.
    tool->transform().SetLocalPosition(rest + glm::vec3(0.0f, ToolDrop, 0.0f));
    tool->SetActive(true);
    SoundEngine::PlaySound("LVL3_inserttool", 1.0f, 0.1f);
    // The callback runs after this method has returned, so it holds references and looks both
    // objects up again, checking each before use.
    engine::Ref<engine::GameObject> toolRef(tool);
    engine::Ref<Rotator> coverRef(cover);
    engine::Tween::MoveLocal(tool, rest, 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetOwner(*this)
        .OnComplete([toolRef, coverRef] {
            Rotator* c = coverRef.Get();
            if (!c) return;
            c->Enable(true);
            // The tool turns with the cover from now on.
            if (engine::GameObject* t = toolRef.Get()) t->transform().SetParent(&c->transform(), true);
        });
}

// Turns the cover's angle into height, and past the threshold into the throw. The share is
// absolute, so either direction of turn counts: with a maxAngle of 360 and a targetAngle of -180
// it is 0.5, and the cover sits 0.05 above its rest. Because the height is computed afresh from
// the cached position, repeated updates do not add up and turning back lowers the cover.
void SideContainersView::OnCoverTurned(int container) {
    Rotator* cover = (container == 1 ? coverRot1 : coverRot2).Get();
    if (!cover) return;
    const float r = std::fabs(content::SafeRatio(cover->targetAngle, cover->maxAngle));
    const glm::vec3 cache = container == 1 ? coverPosCache1 : coverPosCache2;
    cover->transform().SetLocalPosition(cache + glm::vec3(0.0f, CoverRise * std::fmin(r, 1.0f), 0.0f));
    // Exactly 0.8 still counts as closed; with a maxAngle of 360 the cover comes off beyond 288
    // degrees.
    if (r <= OpenShare) return;

    bool& open = container == 1 ? cover1Open : cover2Open;
    open = true;
    cover->doUpdate = false;
    // PickupTool runs later and takes no argument, so the tool it should return is noted here.
    currentTool = container == 1 ? hexagramTool1 : hexagramTool2;
    glm::vec3 push = container == 1 ? throwDirection1 : throwDirection2;
    const Level* l = level.Get();
    if (l && l->gameMode == Game::GameMode::AR) push *= content::ARImpulseScale();
    engine::Rigidbody* body = cover->GetComponent<engine::Rigidbody>();
    // A body is added only if the cover has none. It must stop being kinematic before the impulse,
    // since a kinematic body does not respond to forces.
    if (!body) body = cover->gameObject().AddComponent<engine::Rigidbody>();
    body->isKinematic = false;
    body->WakeUp();
    body->AddRelativeForce(push, engine::ForceMode::Impulse);
    SoundEngine::PlaySound("LVL3_rotatelid");
    // The cover gets one second of flight before it is hidden.
    content::InvokeNamed(*this, "DisableCover", 1.0f, &SideContainersView::DisableCover);
    // Looks at the other container, as this one's flag is already set. On the first opening the
    // other is closed and the tool goes back to the inventory after 0.2 s, while the flying cover
    // is still shown. On the second no pickup is scheduled, and the tool, a child of the cover,
    // disappears with it.
    const bool otherClosed = container == 1 ? !cover2Open : !cover1Open;
    if (otherClosed) content::InvokeNamed(*this, "PickupTool", 0.2f, &SideContainersView::PickupTool);
    AnalyticsManager::TrackCustomEvent(container == 1 ? AnalyticsManager::SIDE_CONTAINER1_OPEN
                                                      : AnalyticsManager::SIDE_CONTAINER2_OPEN);
}

void SideContainersView::PickupTool() {
    engine::GameObject* tool = currentTool.Get();
    // Where the tool shows is taken before it is hidden: that is where the item flies from.
    const glm::vec3 from = level3::CanvasPositionOf(tool);
    if (tool) tool->SetActive(false);
    SoundEngine::PlaySound("ui_itempickup");
    level3::CollectFrom(ToolItem, from);
}

// Called by name without a container number, so it goes by the open flags. The cog is released at
// the moment its cover is hidden.
void SideContainersView::DisableCover() {
    if (cover1Open) {
        level3::EnableControl(cogPickup1.Get(), true);
        if (Rotator* c = coverRot1.Get()) c->gameObject().SetActive(false);
    }
    if (cover2Open) {
        level3::EnableControl(cogPickup2.Get(), true);
        if (Rotator* c = coverRot2.Get()) c->gameObject().SetActive(false);
    }
}

// Sets only the hint flag on both targets; whether they are enabled is left unchanged, and an
// unset target is skipped.
void SideContainersView::EnableHexagramHints() {
    level3::EnableHint(hexagramTarget1.Get());
    level3::EnableHint(hexagramTarget2.Get());
}

// ---- registration ------------------------------------------------------------------------

void RegisterSideContainersView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<SideContainersView>("SideContainersView")
        .Inherit("View")
        .Field("hexagramTarget1", &SideContainersView::hexagramTarget1)
        .Field("hexagramTarget2", &SideContainersView::hexagramTarget2)
        .Field("cogPickup1", &SideContainersView::cogPickup1)
        .Field("cogPickup2", &SideContainersView::cogPickup2)
        .Field("coverRot1", &SideContainersView::coverRot1)
        .Field("coverRot2", &SideContainersView::coverRot2)
        .Field("hexagramTool1", &SideContainersView::hexagramTool1)
        .Field("hexagramTool2", &SideContainersView::hexagramTool2)
        .Field("throwDirection1", &SideContainersView::throwDirection1)
        .Field("throwDirection2", &SideContainersView::throwDirection2)
        .Field("cover1Open", &SideContainersView::cover1Open)
        .Field("cover2Open", &SideContainersView::cover2Open)
        .Operation("PickupTool", &SideContainersView::PickupTool)
        .Operation("DisableCover", &SideContainersView::DisableCover)
        .Operation("EnableHexagramHints", &SideContainersView::EnableHexagramHints);
}

}  // namespace game
