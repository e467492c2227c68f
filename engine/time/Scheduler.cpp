/*
 * Keeps a flat list of named actions, each tied to its owner's life token and a due time on the
 * game clock. Invoke and InvokeRepeating append entries, Cancel marks them, and Run fires those
 * that are due and then sweeps out the dead ones. Sequence numbers break ties between equal due
 * times and also separate entries that existed when a pass began from those added during it.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace engine {
namespace {
// Sums of frame steps drift by a few ulps; an action due "now" must fire this frame.
constexpr double kDueTolerance = 1e-6;
}  // namespace

bool Scheduler::Matches(const Entry& e, const Object& owner) const {
    // The address alone is not enough, since a new object may be placed where a dead one was; the
    // token tells them apart.
    return !e.cancelled && e.ownerAddress == &owner && !e.owner.expired() && e.owner.lock()->alive();
}

void Scheduler::Invoke(const Object& owner, std::string name, float delay, Action action) {
    // A negative interval marks a one-time entry.
    InvokeRepeating(owner, std::move(name), delay, -1.0f, std::move(action));
}

void Scheduler::InvokeRepeating(const Object& owner, std::string name, float delay, float interval,
                                Action action) {
    if (!(delay >= 0.0f)) delay = 0.0f;  // NaN or negative: next pass
    entries.push_back(Entry{owner.Token(), &owner, std::move(name), Now() + delay, nextSequence++, interval,
                            std::make_shared<Action>(std::move(action))});
}

void Scheduler::Cancel(const Object& owner, std::string_view name) {
    // Marks instead of erasing; Run skips marked entries at once, even in the current pass, and
    // removes them at its end.
    for (Entry& e : entries)
        if (e.ownerAddress == &owner && e.name == name) e.cancelled = true;
}

void Scheduler::CancelAll(const Object& owner) {
    for (Entry& e : entries)
        if (e.ownerAddress == &owner) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Object& owner, std::string_view name) const {
    for (const Entry& e : entries)
        if (Matches(e, owner) && e.name == name) return true;
    return false;
}

size_t Scheduler::PendingCount() const {
    size_t n = 0;
    for (const Entry& e : entries)
        if (!e.cancelled && !e.owner.expired() && e.owner.lock()->alive()) ++n;
    return n;
}

void Scheduler::Run(double now) {
    // New and rescheduled entries get sequence numbers from here up and are passed over, so a
    // repeating action fires at most once per pass. With due 1.0, interval 0.1 and now 1.5 it
    // fires once, moves to about 1.1 and catches up one firing per pass.
    const uint64_t passStart = nextSequence;
    for (;;) {
        // Earliest due entry that existed when the pass began.
        Entry* next = nullptr;
        for (Entry& e : entries) {
            if (e.cancelled || e.sequence >= passStart || e.due > now + kDueTolerance) continue;
            if (!next || e.due < next->due || (e.due == next->due && e.sequence < next->sequence)) next = &e;
        }
        if (!next) break;
        auto owner = next->owner.lock();
        if (!owner || !owner->alive()) {
            next->cancelled = true;
            continue;
        }
        // The action may schedule more and reallocate the list, which invalidates next. The shared
        // pointer and the copied name outlive that, and the entry is updated before the call so
        // that an action can cancel its own repetition.
        std::shared_ptr<Action> action = next->action;
        if (next->interval >= 0.0f) {
            // Repeating: keep the entry, due again after the interval (at least one pass later).
            next->due += std::max(next->interval, 1e-4f);
            next->sequence = nextSequence++;
        } else {
            next->cancelled = true;
        }
        std::string name = next->name;
        try {
            (*action)();
        } catch (const std::exception& ex) {
            Log::Error("exception in delayed action " + name + ": " + ex.what());
        } catch (...) {
            Log::Error("exception in delayed action " + name);
        }
    }
    std::erase_if(
        entries, [](const Entry& e) { return e.cancelled || e.owner.expired() || !e.owner.lock()->alive(); });
}

}  // namespace engine
