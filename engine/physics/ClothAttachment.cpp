/*
 * Maps the pin's state directly onto the component's enabled flag.
 */
#include "engine/physics/ClothAttachment.h"

namespace engine {

bool ClothAttachment::Attached() const { return enabled(); }

void ClothAttachment::Detach() { SetEnabled(false); }

}  // namespace engine
