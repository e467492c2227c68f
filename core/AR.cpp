#include "core/AR.h"

#include "core/WorldService.h"
#include "engine/platform/ArSession.h"
#include "engine/scene/GameObject.h"

namespace game {

void AR::Init() {
    instance = this;
    engine::ArSession* session = WorldService<engine::ArSession>();
    isSupported = session && session->IsSupported();
    state = -1;
    if (engine::GameObject* camera = cameraObject.Get()) camera->SetActive(false);
}

void AR::StartSession() {
    if (sessionStarted || !isSupported) return;
    engine::ArSession* session = WorldService<engine::ArSession>();
    if (!session) return;
    session->Run(engine::ArConfig{});
    sessionStarted = true;
}

void AR::StopSession() {
    if (!sessionStarted) return;
    if (engine::ArSession* session = WorldService<engine::ArSession>()) session->Pause();
    sessionStarted = false;
}

void AR::StartLevel(engine::Object* placedLevel) {
    level = engine::Ref<engine::Object>(placedLevel);
    state = 0;
    if (engine::GameObject* camera = cameraObject.Get()) camera->SetActive(true);
}

void AR::StopLevel() {
    state = -1;
    level.Reset();
    if (engine::GameObject* camera = cameraObject.Get()) camera->SetActive(false);
}

AR::~AR() {
    if (instance == this) instance = nullptr;
}

void AR::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace game
