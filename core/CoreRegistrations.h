#pragma once
// The registration of core's components, one function a component type, each defined in the
// type's own source file. The Register*Components functions call them in order (bases
// before the types that inherit their fields).

namespace game {

void RegisterSoundEngine();
void RegisterQuality();
void RegisterLookAtObject();
void RegisterLookAtPoint();
void RegisterRotateMe();
void RegisterToggleLights();
void RegisterShaderBatching();
void RegisterMain();
void RegisterGame();
void RegisterTouchControls();
void RegisterAR();
void RegisterFontOverrider();
void RegisterLocalizator();

}  // namespace game
