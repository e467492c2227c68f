#pragma once
// Named delayed and repeating actions on an object, run in game time once a frame.
// The name is the cancel key; the callable usually calls a virtual operation so the
// most derived override runs. Actions of a destroyed owner are dropped silently.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Scheduler {
public:
    using Action = std::function<void()>;

    void Invoke(const Object& owner, std::string name, float delay, Action action);
    void InvokeRepeating(const Object& owner, std::string name, float delay, float interval, Action action);
    void Cancel(const Object& owner, std::string_view name);
    void CancelAll(const Object& owner);
    bool IsInvoking(const Object& owner, std::string_view name) const;

    // Fires every action due at `now`, in order of due time, ties in scheduling order.
    // Actions scheduled while this runs wait for the next pass.
    void Run(double now);
    size_t PendingCount() const;
    void Clear() { entries.clear(); }
    // The game clock that delays count from.
    void SetClock(const double* gameTime) { clock = gameTime; }

private:
    struct Entry {
        std::weak_ptr<ObjectToken> owner;
        const Object* ownerAddress;
        std::string name;
        double due;
        uint64_t sequence;
        float interval;  // < 0: once
        std::shared_ptr<Action> action;
        bool cancelled = false;
    };
    bool Matches(const Entry& e, const Object& owner) const;
    std::vector<Entry> entries;
    uint64_t nextSequence = 0;
    const double* clock = nullptr;
    double Now() const { return clock ? *clock : 0.0; }
};

}  // namespace engine
