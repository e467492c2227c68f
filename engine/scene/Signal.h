#pragma once
// A multicast notice with subscription tokens: a handler lives as long as the
// Subscription its subscriber owns. Handlers added or removed while the notice is
// being sent take effect from the next send.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> alive) : alive(std::move(alive)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) {
        Release();
        alive = std::move(other.alive);
        return *this;
    }
    ~Subscription() { Release(); }
    void Release() {
        if (alive) *alive = false;
        alive.reset();
    }

private:
    std::shared_ptr<bool> alive;
};

template <class... Args>
class Signal {
public:
    [[nodiscard]] Subscription Connect(std::function<void(Args...)> handler) {
        auto alive = std::make_shared<bool>(true);
        auto next = std::make_shared<std::vector<Slot>>(*slots);
        std::erase_if(*next, [](const Slot& s) { return !*s.alive; });
        next->push_back(Slot{alive, std::move(handler)});
        slots = std::move(next);
        return Subscription(alive);
    }
    void Emit(Args... args) {
        auto current = slots;  // a snapshot: edits during the send replace the list
        for (const Slot& slot : *current)
            if (*slot.alive) slot.handler(args...);
    }
    size_t Count() const {
        size_t n = 0;
        for (const Slot& s : *slots) n += *s.alive ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        std::shared_ptr<bool> alive;
        std::function<void(Args...)> handler;
    };
    std::shared_ptr<std::vector<Slot>> slots = std::make_shared<std::vector<Slot>>();
};

}  // namespace engine
