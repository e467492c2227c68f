/*
 * Turns the sign over on its first tap and records that the clue was seen. Only an Action event
 * from signTap leads to FlipSign, which sets its flag before anything else so the turn, sound and
 * analytics event happen once.
 */
#include "levels/level03/SignHintView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void SignHintView::OnLoaded() {
    if (const Touchable* tap = signTap.Get())
        content::CheckTapKeepsTarget(*this, "signTap", tap, "the sign", &tap->gameObject());
}

void SignHintView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (component && component == signTap.Get() && evt == ComponentEventType::Action) FlipSign();
}

void SignHintView::FlipSign() {
    // A second turn would add another 110 degrees to the first and count the hint again.
    if (signFlipped) return;
    signFlipped = true;
    level3::EnableControl(signTap.Get(), false);
    // The shortcut is switched off along with the sign's own tap; a scene without one is fine, as
    // EnableControl ignores null.
    level3::EnableControl(openShortcutTap.Get(), false);
    if (Touchable* tap = signTap.Get())
        engine::Tween::RotateAround(&tap->gameObject(), {0.0f, 1.0f, 0.0f}, -110.0f, 0.3f)
            .SetEase(engine::Ease::OutQuad);
    SoundEngine::PlaySound("LVL3_pickplate", 1.0f, 0.05f);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::FURNACE_HINT_SEEN);
}

// ---- registration ------------------------------------------------------------------------

void RegisterSignHintView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<SignHintView>("SignHintView")
        .Inherit("View")
        .Field("signTap", &SignHintView::signTap)
        .Field("openShortcutTap", &SignHintView::openShortcutTap)
        .Field("signFlipped", &SignHintView::signFlipped);
}

}  // namespace game
