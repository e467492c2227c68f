#pragma once
// Play-script steps for the inventory and the hints, done the way a player does them:
//
//   drop ITEM PATH             drag the item's picture out of the bar onto the object and let go
//                              where the object is when the pointer lifts (the camera may still
//                              be on its way); says whether a use target took it or the picture
//                              glided back
//   hint                       show a hint as the hints window's button does; prints its kind,
//                              the path of its component (or view) and the item it needs
//   follow-hint                do what the shown hint points at: open its view, tap its tap
//                              target, drop its item on its use target, or skip the open puzzle
//                              a control belongs to; any other control only has its path
//                              printed, and the script's own steps work it
//   expect item TYPE COUNT     the bar holds COUNT items of the type (0: none)
//   expect hint PATH           the hint being shown points at that object (its component's
//                              object), or, for a hint to open a view, at that view
//
// It also registers the game's component types and the stand-in level script and puzzle that
// the inventory fixture scenes use ("InventoryPlayLevel": enables its exit once every puzzle is
// solved; "InventoryPlayPuzzle": solved when each of its `solvedBy` components has acted, or
// by a skip).
#include "tests/harness/PlayScript.h"

namespace game {

void AddInventorySteps(harness::PlayScript& script);
// The component types the steps' fixture scenes need (also for tests that load them).
void RegisterInventoryPlayComponents();

}  // namespace game
