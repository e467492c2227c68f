/*
 * Running AR here starts nothing: the call only logs a warning.
 */
#include "engine/platform/UnsupportedArSession.h"

#include "engine/log/Log.h"

namespace engine {

void UnsupportedArSession::Run(const ArConfig&) {
    Log::WarnOnce("UnsupportedArSession.Run", "AR session: not supported on this device");
}

}  // namespace engine
