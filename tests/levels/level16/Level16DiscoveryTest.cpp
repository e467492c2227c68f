// The room's views and targets are found in the scene, not listed by hand: every view under
// the content in id order (the exit's tour poses are the exit's, not the level's), and every
// room target including the ones that ride on the cage's lift and the exit's own.
#include <string>
#include <vector>

#include "framework/Interactable.h"
#include "framework/View.h"
#include "levels/level16/Level16.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

using Level16Discovery = Level16Test;

TEST_F(Level16Discovery, TheLevelGathersItsViewsAndRoomTargetsInIdOrder) {
    PlayLevelWithoutTutorial();
    if (HasFatalFailure()) return;
    std::vector<std::string> views;
    for (const auto& view : level()->views) views.push_back(view ? view->gameObject().Path() : "(none)");
    EXPECT_EQ(views, (std::vector<std::string>{path::Desk, path::BlueWindow, path::DollCage,
                                               path::Views + "/WingsCutScene", path::Views + "/DoorKnob",
                                               path::MainDoor, path::Machine, path::Nook, path::Shelf,
                                               path::Painting}));
    std::vector<std::string> spots;
    for (const auto& spot : level()->interactables)
        spots.push_back(spot ? spot->gameObject().Path() : "(none)");
    EXPECT_EQ(spots, (std::vector<std::string>{
                         path::Spot("PaintingSpot"), path::Spot("MachineSpot"), path::Spot("DeskSpot"),
                         path::DollCageSpot, path::Spot("BlueWindowSpot"), path::Spot("NookSpot"),
                         path::Spot("ShelfSpot"), path::Spot("MainDoorSpot"), path::ExitSpot}));
}

}  // namespace
}  // namespace level16test
