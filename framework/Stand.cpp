/*
 * Controls a stand with a platform, a ghost door that dissolves and a tunnel that shrinks.
 * HideGhostDoor shows the platform and then fades the door through SetDissolve, ScaleTunnel runs
 * its own tween, and ResetMe stops both and restores the starting look. The object references are
 * tested before use, so a stand may leave some of them empty.
 */
#include "framework/Stand.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/BaseComponent.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

void Stand::InitBase() {
    if (BaseComponent* base = dragBase.Get()) base->Init();
}

void Stand::SetHeight(float height) {
    engine::GameObject* top = platform.Get();
    if (!top) return;
    // The height is a world coordinate; x and z are read back so that they stay as they are.
    glm::vec3 p = top->transform().position();
    p.y = height;
    top->transform().SetPosition(p);
}

void Stand::SetRotation(float degrees) {
    engine::GameObject* top = platform.Get();
    if (!top) return;
    // The angle is added to the present rotation, not set: two calls with 30 turn the platform by
    // 60 degrees about z.
    top->transform().Rotate(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)), true);
}

void Stand::HideGhostDoor() {
    if (engine::GameObject* top = platform.Get()) top->SetActive(true);
    // The callbacks run later, so they hold a Ref and test it before they touch the stand.
    engine::Ref<Stand> self(this);
    engine::Tween::Value(this, 0.0f, 1.0f, ghostDoorDissolveSpeed,
                         [self](float v) {
                             if (self) self->SetDissolve(v);
                         })
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            // The door is switched off only at the end, since it must stay active for the fade to
            // be seen.
            if (self && self->ghostDoor) self->ghostDoor->SetActive(false);
        });
}

void Stand::ScaleTunnel() {
    if (engine::GameObject* t = tunnel.Get())
        engine::Tween::ScaleLocal(t, glm::vec3(0.6f, 0.6f, 1.0f), TunnelTime).SetEase(engine::Ease::OutCubic);
}

void Stand::ResetMe() {
    if (engine::GameObject* t = tunnel.Get()) {
        engine::Tween::Cancel(*t);
        t->transform().SetLocalScale(glm::vec3(1.0f));
    }
    // The tunnel tween belongs to the tunnel object and the dissolve tween to the stand, so each
    // needs its own cancel. Both come before the values they drive are reset; a dissolve left
    // running would overwrite the 0 below and switch the door off again.
    engine::Tween::Cancel(*this);
    if (engine::GameObject* door = ghostDoor.Get()) door->SetActive(true);
    if (engine::GameObject* top = platform.Get()) top->SetActive(false);
    SetDissolve(0.0f);
}

void Stand::SetDissolve(float amount) {
    // The same amount goes to each renderer, so a door of several parts fades as one: 0 is the
    // reset state and 1 the end of the fade.
    for (const auto& renderer : ghostDoorRends)
        if (engine::MeshRenderer* r = renderer.Get()) r->material.SetFloat(DissolveProperty, amount);
}

// ---- registration ------------------------------------------------------------------------

void RegisterStand() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Stand>("Stand")
        .Field("platform", &Stand::platform)
        .Field("ghostDoor", &Stand::ghostDoor)
        .Field("ghostDoorRends", &Stand::ghostDoorRends)
        .Field("ghostDoorDissolveSpeed", &Stand::ghostDoorDissolveSpeed)
        .Field("tunnel", &Stand::tunnel)
        .Field("dragBase", &Stand::dragBase);
}

}  // namespace game
