#include "levels/RegisterLevels.h"

#include "levels/level01/RegisterLevel1Components.h"
#include "levels/level02/RegisterLevel2Components.h"
#include "levels/level03/RegisterLevel3Components.h"
#include "levels/level04/RegisterLevel4Components.h"
#include "levels/level13/RegisterLevel13Components.h"
#include "levels/level14/RegisterLevel14Components.h"
#include "levels/level15/RegisterLevel15Components.h"
#include "levels/level16/RegisterLevel16Components.h"

namespace game {

void RegisterLevels() {
    // One line a level, in level order (tools/new_level adds the line and its include).
    RegisterLevel1Components();
    RegisterLevel2Components();
    RegisterLevel3Components();
    RegisterLevel4Components();
    RegisterLevel13Components();
    RegisterLevel14Components();
    RegisterLevel15Components();
    RegisterLevel16Components();
}

}  // namespace game
