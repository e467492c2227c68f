/*
 * Lets a cloth painting come off its hooks as a slider is dragged. Each slider update turns the
 * progress into a band number; a change of band detaches the pins of the bands left behind, and in
 * the first two bands the current hook slides along. Past the release point the gear becomes
 * available and the slider finishes by itself. The cloth solver runs only around these moments: it
 * is frozen after the level settles, woken when a drag starts and frozen again some time after the
 * fall, unless keepClothActive is set.
 */
#include "levels/level16/PaintingView.h"

#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/physics/ClothAttachment.h"
#include "engine/physics/ClothSolver.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/ContentHelpers.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void PaintingView::OnLoaded() {
    if (paintingHooks.empty())
        engine::Log::Error(content::Where(*this, "paintingHooks") +
                           " is empty; the painting cannot let go of a hook");
}

void PaintingView::Init() {
    View::Init();
    if (Touchable* gear = gearPickup.Get()) gear->Enable(false);
    // Emptied first, so that a repeated Init does not list the pins twice.
    clothParticles.clear();
    if (engine::GameObject* clothObject = cloth.Get())
        for (const auto& c : clothObject->components())
            if (auto* pin = dynamic_cast<engine::ClothAttachment*>(c.get())) clothParticles.emplace_back(pin);
    // currentHook comes from the scene data, so it may lie outside the list; hookToMove then keeps
    // its value and MoveHook does nothing while it is null.
    if (currentHook >= 0 && currentHook < static_cast<int>(paintingHooks.size()))
        hookToMove = paintingHooks[currentHook];
    // The cloth settles for two seconds after the level starts and then freezes.
    content::InvokeNamed(*this, "DisableClothSolver", 2.0f, &PaintingView::DisableClothSolver);
}

void PaintingView::DisableClothSolver() {
    if (keepClothActive) return;
    if (engine::ClothSolver* solver = clothSolver.Get()) solver->SetEnabled(false);
}

// Changes no gravity: it is the delayed freeze after the fall, and keepClothActive holds it off
// too.
void PaintingView::AdjustGravity() { DisableClothSolver(); }

void PaintingView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    Slider* drag = paintingDrag.Get();
    if (!drag || component != drag) return;
    if (evt == ComponentEventType::Start) {
        // A frozen cloth would not follow the hooks, so the solver has to run again before the
        // drag's first update.
        if (engine::ClothSolver* solver = clothSolver.Get(); solver && !solver->enabled())
            solver->SetEnabled(true);
    } else if (evt == ComponentEventType::Update) {
        OnDragUpdate();
    }
}

void PaintingView::OnDragUpdate() {
    Slider* drag = paintingDrag.Get();
    if (!drag) return;
    // Progress 0.40 gives 0.40 / 0.18 = 2.2, so band 2. The full travel gives 5.5, so band 5,
    // which is FallenBand.
    currentHook = static_cast<int>(std::floor(drag->currentProgress / BandSize));
    Touchable* gear = gearPickup.Get();
    // Passes once, since the gear is enabled inside. At 0.35 the drag is still in band 1, so the
    // remaining bands are crossed during the glide, and their hooks let go through the same
    // updates.
    if (drag->currentProgress > ReleaseProgress && drag->isEnabled && gear && !gear->isEnabled) {
        gear->Enable(true);
        // The slider keeps updating and glides to its end by itself.
        drag->Enable(false, true);
        drag->progress = 1.0f;
        drag->targetPosition = drag->endPosition;
        SoundEngine::PlaySound("LVL16_pullcanvas");
    }
    // Runs before MoveHook because it also chooses hookToMove; the other way round, the old hook
    // would jump to the new band's offset.
    if (currentHook != prevHook) DetachNext();
    if (currentHook == 0 || currentHook == 1) MoveHook();
}

engine::ClothAttachment* PaintingView::GetHextHook(int band) const {
    if (band < 0 || band >= static_cast<int>(paintingHooks.size())) return nullptr;
    const engine::GameObject* hook = paintingHooks[static_cast<size_t>(band)].Get();
    if (!hook) return nullptr;
    engine::ClothAttachment* found = nullptr;
    for (const auto& entry : clothParticles)
        if (engine::ClothAttachment* pin = entry.Get(); pin && pin->target.Get() == hook) found = pin;
    return found;
}

void PaintingView::DetachNext() {
    // A long frame may carry the drag across several bands at once: every band left on the way
    // lets go of its hook, not only the last one.
    if (currentHook > prevHook) {
        // From band 1 to band 4 this detaches 1, 2 and 3; the band just entered keeps its pin.
        // Dragging back from 3 to 1 detaches 3 and 2.
        for (int band = prevHook; band < currentHook; ++band)
            if (engine::ClothAttachment* pin = GetHextHook(band)) pin->Detach();
    } else {
        for (int band = prevHook; band > currentHook; --band)
            if (engine::ClothAttachment* pin = GetHextHook(band)) pin->Detach();
    }
    prevHook = currentHook;
    if (currentHook >= 0 && currentHook < static_cast<int>(paintingHooks.size()))
        hookToMove = paintingHooks[currentHook];
    if (currentHook == FallenBand && !gravityAdjusted) {
        // Keeps the freeze and the analytics event to one each, even if the drag enters this band
        // again.
        gravityAdjusted = true;
        content::InvokeNamed(*this, "AdjustGravity", 5.0f, &PaintingView::AdjustGravity);
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::REMOVE_PAINTING);
    }
}

void PaintingView::MoveHook() {
    engine::GameObject* hook = hookToMove.Get();
    Slider* drag = paintingDrag.Get();
    if (!hook || !drag) return;
    // Across one band the hook travels from 0 to hookTravelDistance.
    const float withinBand = std::fmod(drag->currentProgress, BandSize) / BandSize;
    // At progress 0.27 the drag is halfway through band 1, so with the default distance of 0.1 the
    // hook stands at local y 0.05. Local x and z are set to zero, so a hook needs a parent placed
    // at its resting point.
    hook->transform().SetLocalPosition({0.0f, hookTravelDistance * withinBand, 0.0f});
}

// ---- registration ------------------------------------------------------------------------

void RegisterPaintingView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // currentHook and prevHook are scene fields as well as running state, so a scene can set the
    // band the drag starts from.
    registry.Register<PaintingView>("PaintingView")
        .Inherit("View")
        .Field("gearPickup", &PaintingView::gearPickup)
        .Field("paintingDrag", &PaintingView::paintingDrag)
        .Field("clothSolver", &PaintingView::clothSolver)
        .Field("cloth", &PaintingView::cloth)
        .Field("paintingHooks", &PaintingView::paintingHooks)
        .Field("hookTravelDistance", &PaintingView::hookTravelDistance)
        .Field("keepClothActive", &PaintingView::keepClothActive)
        .Field("currentHook", &PaintingView::currentHook)
        .Field("prevHook", &PaintingView::prevHook)
        .Operation("DisableClothSolver", &PaintingView::DisableClothSolver)
        .Operation("AdjustGravity", &PaintingView::AdjustGravity);
}

}  // namespace game
