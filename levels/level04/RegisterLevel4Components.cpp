#include "levels/level04/RegisterLevel4Components.h"

#include "levels/level04/Level4Registrations.h"

namespace game {

void RegisterLevel4Components() {
    // One call a component type of the room, bases first.
    RegisterLevel4();
    RegisterFusesPuzzleView();
    RegisterElectricBlock();
    RegisterLeverView();
    RegisterCoreView();
    RegisterDoorLockView();
    RegisterPocketsView();
    RegisterCageView();
    RegisterLockerView();
    RegisterNewspapersView();
    RegisterBarrelView();
    RegisterMainDoor04View();
}

}  // namespace game
