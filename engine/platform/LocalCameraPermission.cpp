/*
 * Queues each request with the answer configured at that moment, so a later SetAnswer leaves
 * requests already waiting for Pump unchanged.
 */
#include "engine/platform/LocalCameraPermission.h"

#include <utility>

#include "engine/scene/World.h"

namespace engine {

void LocalCameraPermission::Request(Answer answer) {
    ++requests;
    if (!configured) {
        ++unanswered;
        return;
    }
    pending.push_back({std::move(answer), *configured});
}

void LocalCameraPermission::Pump() {
    // The queue is emptied first, so a request made inside an answer waits for the next pump.
    std::vector<Pending> due = std::exchange(pending, {});
    for (Pending& p : due)
        if (p.answer) World::Guard("camera permission answer", [&] { p.answer(p.text); });
}

}  // namespace engine
