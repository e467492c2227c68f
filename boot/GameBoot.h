#pragma once
// The composition root. Boots the game on an engine: registers every game component type (each
// layer's and every level's) so the scene files can name them, then loads the start-up scene,
// whose start-up object takes it from there. The window build, the headless harness and the
// play-script runner boot the same way.
namespace engine {
class Engine;
}

namespace game {

// Every game module's component types (core, framework, front end, levels). Safe to call more
// than once.
void RegisterGameComponents();
// Registers the components and loads the start-up scene "Start"; false when it cannot be loaded.
bool Boot(engine::Engine& engine);

// Puts every static of the game's services back to its state at process start. Boot does it,
// so a second run in one process (a test after a test) starts as fresh as the first.
void ResetGameState();

}  // namespace game
