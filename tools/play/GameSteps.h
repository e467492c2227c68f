#pragma once
// Play-script steps that drive the game itself: boot it, go to a level, press a canvas
// button by name, and the expectations a level walkthrough needs.
//
//   boot                       load the start-up scene and wait for the title menu
//   restart                    quit and start the game again on the same data folder (the save
//                              is read from disk); booted again when it was running
//   level N                    start level N through the game's level flow and wait until it plays
//   button NAME                tap the active canvas button of that name
//   window TYPE                open a window of the stack (OPTIONS, SETTINGS, CREDITS, ...)
//   expect scene NAME          the loaded scene
//   expect level-complete      a level has been completed since the script began
//   expect level-requested N   the level flow is at level N (the next one, after a completion)
//   expect analytics NAME      the game has sent that analytics event since the run began
//   expect saved completed COUNT        the save record on disk holds COUNT completed levels
//   expect saved blue-gem|red-gem|scroll LEVEL   ... and that collectable of level LEVEL
#include <memory>

#include "tests/harness/PlayScript.h"

namespace game {

class GameStepsState;

// Adds the steps; the returned state must live as long as the script runs.
std::shared_ptr<GameStepsState> AddGameSteps(harness::PlayScript& script);

}  // namespace game
