#pragma once
// A canvas event with run-time listeners (a button's click, a scroll view's value change). Each
// listener lives as long as the token its owner keeps; RemoveAllListeners drops every one of them
// at once, the way a menu clears its back button when it closes. Listeners added or removed while
// the event is being sent take effect from the next send. A listener that throws is logged and
// the others still run.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Signal.h"
#include "engine/scene/World.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    [[nodiscard]] Subscription AddListener(std::function<void(Args...)> listener) {
        auto alive = std::make_shared<bool>(true);
        auto next = std::make_shared<std::vector<Slot>>(*slots);
        std::erase_if(*next, [](const Slot& s) { return !*s.alive; });
        next->push_back(Slot{alive, std::move(listener)});
        slots = std::move(next);
        return Subscription(alive);
    }

    void RemoveAllListeners() {
        for (const Slot& s : *slots) *s.alive = false;
        slots = std::make_shared<std::vector<Slot>>();
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const Slot& s : *slots) n += *s.alive ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        auto current = slots;  // a snapshot: edits during the send replace the list
        for (const Slot& slot : *current)
            if (*slot.alive) World::Guard("canvas listener", [&] { slot.listener(args...); });
    }

private:
    struct Slot {
        std::shared_ptr<bool> alive;
        std::function<void(Args...)> listener;
    };
    std::shared_ptr<std::vector<Slot>> slots = std::make_shared<std::vector<Slot>>();
};

}  // namespace engine
