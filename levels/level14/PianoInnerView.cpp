/*
 * Runs the sheets, the screws and the cylinder from the events that sliders and touch targets
 * send. A dragged sheet is thrown once its progress leaves the middle range, and the second throw
 * reports the hint to the pedal puzzle. A screw passes through a chain of tweens and named timers,
 * from RemoveScrew over UnscrewBolt and OnUnscrewComplete to ThrowBolt, with currentScrew telling
 * each step which screw is meant. The last screw also drops the cover, which opens the target for
 * the cylinder.
 */
#include "levels/level14/PianoInnerView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/PianoMainView.h"

namespace game {

namespace {

// An index outside the list gives null just like an empty reference, so callers need one check for
// both.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

glm::vec3 VecAt(const std::vector<glm::vec3>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return glm::vec3(0.0f);
    return list[static_cast<size_t>(index)];
}

bool InAR(const Level* l) { return l && l->gameMode == Game::GameMode::AR; }

}  // namespace

void PianoInnerView::OnLoaded() { started.assign(screws.size(), false); }

// Both sheets start between the throw limits, at 0.55 and 0.45 against 0.25 and 0.75, so neither
// flies off before it is dragged. The cylinder's target stays off until DropCover turns it on.
void PianoInnerView::Init() {
    View::Init();
    if (Slider* s = sheet1.Get()) {
        s->progress = s->currentProgress = 0.55f;
        s->SetPositionFromProgress(false);
    }
    if (Slider* s = sheet2.Get()) {
        s->progress = s->currentProgress = 0.45f;
        s->SetPositionFromProgress(false);
    }
    if (Touchable* target = cyllinderTarget.Get()) target->Enable(false);
    if (engine::GameObject* driver = screwDriver.Get()) driver->SetActive(false);
    if (engine::GameObject* placed = musicalCillinder.Get()) placed->SetActive(false);
    // The sheets' impulses are scaled in place here, so ThrowSheet uses them unchanged; ThrowBolt
    // and DropCover scale a local copy at the throw.
    if (InAR(level.Get())) {
        throwDirection1 *= content::ARImpulseScale();
        throwDirection2 *= content::ARImpulseScale();
    }
    started.assign(screws.size(), false);
}

// The event type matters only for the sheets: Start remembers which one is held, and later events
// test that one. For the targets, whichever event arrives starts the action.
void PianoInnerView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (!component) return;
    if (component == sheet1.Get() || component == sheet2.Get()) {
        if (evt == ComponentEventType::Start)
            currentSheet = engine::Ref<Slider>(static_cast<Slider*>(component));
        else if (currentSheet)
            OnSheetUpdate();
    } else if (component == screwDriverTarget1.Get()) {
        RemoveScrew(0);
    } else if (component == screwDriverTarget2.Get()) {
        RemoveScrew(1);
    } else if (component == cyllinderTarget.Get()) {
        PlaceCyllinder();
    }
}

// ---- sheets --------------------------------------------------------------------------------

void PianoInnerView::OnSheetUpdate() {
    Slider* sheet = currentSheet.Get();
    // The limits themselves still hold the sheet: progress 0.25 stays, 0.24 is thrown with the
    // first direction and 0.76 with the second.
    if (sheet && (sheet->progress < LowThrow || sheet->progress > HighThrow)) ThrowSheet(sheet);
}

void PianoInnerView::ThrowSheet(Slider* sheet) {
    // sheetThrown stays set for the 0.5 s until PrepareNextThrow, so slider updates arriving
    // during a throw cannot start another.
    if (sheetThrown || !sheet) return;
    sheetThrown = true;
    sheet->Enable(false, false);
    const bool low = sheet->progress < LowThrow;
    if (engine::Rigidbody* body = content::ReleaseBody(*this, "sheet", &sheet->gameObject())) {
        body->AddRelativeForce(low ? throwDirection1 : throwDirection2, engine::ForceMode::Acceleration);
        body->AddRelativeTorque(low ? torqueDirection1 : torqueDirection2, engine::ForceMode::Acceleration);
    }
    if (Level* l = level.Get()) l->Lock(true, 1.0f);
    SoundEngine::PlaySound(sheet == sheet1.Get() ? "LVL14_movesheetA" : "LVL14_movesheetB");
    content::DestroyLater(&sheet->gameObject(), 2.0f);
    content::InvokeNamed(*this, "PrepareNextThrow", 0.5f, &PianoInnerView::PrepareNextThrow);
}

void PianoInnerView::PrepareNextThrow() {
    sheetThrown = false;
    ++sheetsThrown;
    // Only the second throw counts as uncovering the hint. The flag is set before UpdateSkip,
    // which reads it.
    if (sheetsThrown != 2) return;
    if (PianoMainView* piano = pianoPuzzle.Get()) {
        piano->hintSeen = true;
        piano->UpdateSkip();
    }
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::PAPER_SHEETS_REMOVED);
}

// ---- screws --------------------------------------------------------------------------------

bool PianoInnerView::ScrewStarted(int index) const {
    return index >= 0 && index < static_cast<int>(started.size()) && started[static_cast<size_t>(index)];
}

void PianoInnerView::RemoveScrew(int index) {
    // A target that survived its use would otherwise start the same screw twice: the count
    // would reach two with a screw still in, and a thrown screw would be taken up again.
    if (index < 0 || index >= ScrewCount() || ScrewStarted(index)) return;
    if (started.size() != screws.size()) started.assign(screws.size(), false);
    started[static_cast<size_t>(index)] = true;
    if (Level* l = level.Get()) l->Lock(true, ScrewLock);
    // Both are set before a tween starts: the later steps read currentScrew, and OnUnscrewComplete
    // does nothing while unscrewEnded is still true from the previous screw.
    currentScrew = index;
    unscrewEnded = false;
    if (engine::GameObject* driver = screwDriver.Get()) {
        if (const engine::GameObject* from = At(startPositions, index))
            driver->transform().SetLocalPosition(from->transform().localPosition());
        driver->SetActive(true);
        glm::vec3 to = driver->transform().localPosition();
        if (const engine::GameObject* end = At(endPositions, index)) to = end->transform().localPosition();
        // The callback holds a reference and looks it up again, as the view may be gone when the
        // tween ends.
        engine::Ref<PianoInnerView> self(this);
        engine::Tween::MoveLocal(driver, to, 0.65f).SetEase(engine::Ease::OutQuad).OnComplete([self] {
            if (PianoInnerView* v = self.Get()) v->UnscrewBolt();
        });
    }
    // Counts starts, not finished removals. With two screws the second call makes it 2, so
    // OnUnscrewComplete already finds the last one counted and schedules the cover.
    ++screwsRemoved;
    // The view takes the screwdriver itself once the last screw is started. The drop that got
    // us here is still running on that item; the bar removes it at the end of the frame.
    if (screwsRemoved >= ScrewCount())
        if (Inventory* bar = Inventory::instance) bar->RemoveItemOfType("Screwdriver14");
    EnableScrewTaps(false);
    AnalyticsManager::TrackCustomEvent(index == 0 ? AnalyticsManager::SCREW1_REMOVED
                                                  : AnalyticsManager::SCREW2_REMOVED);
}

void PianoInnerView::EnableScrewTaps(bool enable) {
    for (Touchable* target : {screwDriverTarget1.Get(), screwDriverTarget2.Get()})
        if (target) target->Enable(enable);
}

void PianoInnerView::UnscrewBolt() {
    engine::GameObject* driver = screwDriver.Get();
    // As a child of the driver the screw turns and moves out with it, so the tweens below need no
    // counterpart for the screw.
    if (engine::GameObject* screw = At(screws, currentScrew); screw && driver)
        screw->transform().SetParent(&driver->transform(), true);
    // With no driver there is nothing to animate, so the end step is called directly and the screw
    // still comes out.
    if (!driver) {
        OnUnscrewComplete();
        return;
    }
    engine::Ref<PianoInnerView> self(this);
    engine::Tween::RotateAround(driver, {0.0f, 0.0f, 1.0f}, 720.0f, 1.25f)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::InQuad);
    // This tween carries the completion. It has the same delay and length as the 720 degree turn,
    // two full rounds, so both end together.
    engine::Tween::MoveLocalZ(driver, 0.17f, 1.25f)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self] {
            if (PianoInnerView* v = self.Get()) v->OnUnscrewComplete();
        });
    SoundEngine::PlaySound("LVL14_unscrewbolt", 1.0f, 0.5f);
}

void PianoInnerView::OnUnscrewComplete() {
    // Lets each removal pass once; a second call would schedule another throw and another cover
    // drop.
    if (unscrewEnded) return;
    unscrewEnded = true;
    // The screw leaves the driver before the driver glides back, or it would be carried along to
    // the start position.
    if (engine::GameObject* screw = At(screws, currentScrew))
        if (engine::GameObject* box = coverContainer.Get())
            screw->transform().SetParent(&box->transform(), true);
    if (engine::GameObject* driver = screwDriver.Get()) {
        glm::vec3 to = driver->transform().localPosition();
        if (const engine::GameObject* from = At(startPositions, currentScrew))
            to = from->transform().localPosition();
        engine::Ref<PianoInnerView> self(this);
        engine::Tween::MoveLocal(driver, to, 0.65f).SetEase(engine::Ease::InQuad).OnComplete([self] {
            if (PianoInnerView* v = self.Get()) v->OnScrewDriverHidden();
        });
    } else {
        OnScrewDriverHidden();
    }
    // The throw comes at 0.25 s, before the driver's 0.65 s return turns the taps on, so
    // currentScrew still names this screw. The cover follows at 1.0 s, after the bolt has been
    // pushed.
    content::InvokeNamed(*this, "ThrowBolt", 0.25f, &PianoInnerView::ThrowBolt);
    if (screwsRemoved >= ScrewCount())
        content::InvokeNamed(*this, "DropCover", 1.0f, &PianoInnerView::DropCover);
}

void PianoInnerView::ThrowBolt() {
    engine::GameObject* screw = At(screws, currentScrew);
    if (engine::Rigidbody* body = content::ReleaseBody(*this, "screws", screw)) {
        glm::vec3 force = VecAt(throwDirections, currentScrew);
        if (InAR(level.Get())) force *= content::ARImpulseScale();
        body->AddRelativeForce(force, engine::ForceMode::Acceleration);
        body->AddRelativeTorque(VecAt(rotDirections, currentScrew), engine::ForceMode::Impulse);
    }
    SoundEngine::PlaySound("LVL14_boltdrop");
    content::DestroyLater(screw, 5.0f);
    if (Level* l = level.Get()) l->Lock(false, ScrewLock);
}

void PianoInnerView::OnScrewDriverHidden() {
    EnableScrewTaps(true);
    if (engine::GameObject* driver = screwDriver.Get()) driver->SetActive(false);
}

void PianoInnerView::DropCover() {
    if (coverDropped) return;
    coverDropped = true;
    glm::vec3 force = coverThrowDirection;
    if (InAR(level.Get())) force *= content::ARImpulseScale();
    if (engine::GameObject* lid = cover.Get()) {
        // A trigger collider would let the lid fall through everything; made solid, it can hit
        // what lies in its way.
        if (auto* capsule = lid->GetComponent<engine::CapsuleCollider>()) capsule->isTrigger = false;
        if (engine::Rigidbody* body = content::ReleaseBody(*this, "cover", lid)) {
            body->AddRelativeForce(force, engine::ForceMode::Acceleration);
            body->AddRelativeTorque(coverThrowTorque, engine::ForceMode::Impulse);
        }
        content::DestroyLater(lid, 5.0f);
    }
    SoundEngine::PlaySound("LVL14_opensmalllid");
    // Done even when the lid is missing, since the cylinder is placed through this target.
    if (Touchable* target = cyllinderTarget.Get()) target->Enable(true);
}

// ---- cylinder ------------------------------------------------------------------------------

void PianoInnerView::PlaceCyllinder() {
    engine::GameObject* placed = musicalCillinder.Get();
    if (!placed) {
        OnCyllinderPlaced();
        return;
    }
    // The scene pose is the goal: the cylinder starts at x -0.4 with the same y and z, so it
    // slides in along x alone.
    const glm::vec3 p = placed->transform().localPosition();
    placed->transform().SetLocalPosition({-0.4f, p.y, p.z});
    placed->SetActive(true);
    engine::Ref<PianoInnerView> self(this);
    engine::Tween::MoveLocal(placed, p, 0.65f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (PianoInnerView* v = self.Get()) v->OnCyllinderPlaced();
    });
    SoundEngine::PlaySound("LVL14_insertmusicalcylinder");
}

void PianoInnerView::OnCyllinderPlaced() {
    cyllinderPlaced = true;
    PianoMainView* piano = pianoPuzzle.Get();
    // The piano's flag is set before OnAction, so whatever that call sets off already finds it;
    // UpdateSkip then checks it with the other two.
    if (piano) piano->cyllinderPlaced = true;
    OnAction();
    if (piano) piano->UpdateSkip();
}

// ---- registration ------------------------------------------------------------------------

void RegisterPianoInnerView() {
    engine::ComponentRegistry::Instance()
        .Register<PianoInnerView>("PianoInnerView")
        .Inherit("View")
        .Field("pianoPuzzle", &PianoInnerView::pianoPuzzle)
        .Field("sheet1", &PianoInnerView::sheet1)
        .Field("sheet2", &PianoInnerView::sheet2)
        .Field("cyllinderTarget", &PianoInnerView::cyllinderTarget)
        .Field("screwDriverTarget1", &PianoInnerView::screwDriverTarget1)
        .Field("screwDriverTarget2", &PianoInnerView::screwDriverTarget2)
        .Field("screwDriver", &PianoInnerView::screwDriver)
        .Field("musicalCillinder", &PianoInnerView::musicalCillinder)
        .Field("cover", &PianoInnerView::cover)
        .Field("coverContainer", &PianoInnerView::coverContainer)
        .Field("screws", &PianoInnerView::screws)
        .Field("startPositions", &PianoInnerView::startPositions)
        .Field("endPositions", &PianoInnerView::endPositions)
        .Field("throwDirections", &PianoInnerView::throwDirections)
        .Field("rotDirections", &PianoInnerView::rotDirections)
        .Field("throwDirection1", &PianoInnerView::throwDirection1)
        .Field("torqueDirection1", &PianoInnerView::torqueDirection1)
        .Field("throwDirection2", &PianoInnerView::throwDirection2)
        .Field("torqueDirection2", &PianoInnerView::torqueDirection2)
        .Field("coverThrowDirection", &PianoInnerView::coverThrowDirection)
        .Field("coverThrowTorque", &PianoInnerView::coverThrowTorque)
        .Operation("PrepareNextThrow", &PianoInnerView::PrepareNextThrow)
        .Operation("ThrowBolt", &PianoInnerView::ThrowBolt)
        .Operation("DropCover", &PianoInnerView::DropCover);
}

}  // namespace game
