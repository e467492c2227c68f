/*
 * Runs a size pulse as a chain of two tweens: ZoomIn grows the object and its completion calls
 * ZoomOut, which shrinks it back and starts ZoomIn again while `active` is set. Stop only clears
 * that flag, whereas OnDisable can cut the chain at once. The two tween ids are the shared state
 * through which a running half is found and cancelled.
 */
#include "framework/AttractAttention.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

void AttractAttention::Awake() { Init(); }

// Call it only while no pulse is running: both halves take their target from startScale, so a size
// read in mid-pulse would become the new rest size.
void AttractAttention::Init() { startScale = transform().localScale(); }

bool AttractAttention::Pulsing() const {
    // An id of 0 means no tween to ask about. A finished tween leaves its id behind, so the tween
    // system is asked whether it still runs.
    return (zoomInId && engine::Tween::IsTweening(zoomInId)) ||
           (zoomOutId && engine::Tween::IsTweening(zoomOutId));
}

void AttractAttention::Attract() {
    // A pulse already under way carries on; a second chain would double its beat.
    if (active && Pulsing()) return;
    // A stopped pulse still shrinking back is taken over from where it is.
    CancelPulse();
    active = true;
    ZoomIn();
}

void AttractAttention::Stop() { active = false; }

void AttractAttention::CancelPulse() {
    if (zoomInId) engine::Tween::Cancel(zoomInId);
    if (zoomOutId) engine::Tween::Cancel(zoomOutId);
    zoomInId = zoomOutId = 0;
}

void AttractAttention::ZoomIn() {
    engine::Ref<AttractAttention> self(this);
    // The target is uniform and built from x alone: a startScale.x of 0.5 with scale 1.2 gives 0.6
    // on all three axes.
    zoomInId = engine::Tween::ScaleLocal(&gameObject(), glm::vec3(scale * startScale.x), scaleSpeed)
                   .SetEase(engine::Ease::OutCubic)
                   .SetOwner(*this)
                   .OnComplete([self] {
                       // Does not test `active`, so a Stop during the growing half is still
                       // followed by the shrink.
                       if (AttractAttention* a = self.Get()) a->ZoomOut();
                   })
                   .Id();
}

void AttractAttention::ZoomOut() {
    engine::Ref<AttractAttention> self(this);
    zoomOutId = engine::Tween::ScaleLocal(&gameObject(), startScale, scaleSpeed)
                    .SetEase(engine::Ease::InCubic)
                    .SetOwner(*this)
                    .OnComplete([self] {
                        AttractAttention* a = self.Get();
                        if (a && a->active) a->ZoomIn();
                    })
                    .Id();
}

void AttractAttention::OnDisable() {
    if (!active || !stopOnDisable) return;
    active = false;
    // The running half would go on writing the scale after it has been put back.
    CancelPulse();
    transform().SetLocalScale(startScale);
}

// ---- registration ------------------------------------------------------------------------

void RegisterAttractAttention() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<AttractAttention>("AttractAttention")
        .Field("scale", &AttractAttention::scale)
        .Field("scaleSpeed", &AttractAttention::scaleSpeed)
        .Field("stopOnDisable", &AttractAttention::stopOnDisable)
        .Operation("Attract", &AttractAttention::Attract)
        .Operation("Stop", &AttractAttention::Stop);
}

}  // namespace game
