/*
 * Uses the component's own enabled flag as the attachment state, so detaching is disabling.
 */
#include "levels/level16/ClothAttachment.h"

namespace game {

bool ClothAttachment::Attached() const { return enabled(); }

void ClothAttachment::Detach() { SetEnabled(false); }

}  // namespace game
