/*
 * Keeps audio events in the order they were added and answers queries by scanning them linearly.
 */
#include "engine/audio/AudioRecorder.h"

namespace engine {
namespace {
// A long windowed session would otherwise grow this without end.
constexpr size_t kMaxKeptEvents = 100000;

// An empty name matches every event of the kind.
bool Matches(const AudioEvent& e, AudioEvent::Kind kind, std::string_view name) {
    return e.kind == kind && (name.empty() || e.name == name);
}
}  // namespace

void AudioRecorder::Add(AudioEvent event) {
    // Dropping the oldest 50000 at once keeps the costly shift of the vector rare; counts then
    // cover only what is left.
    if (events_.size() >= kMaxKeptEvents)
        events_.erase(events_.begin(), events_.begin() + kMaxKeptEvents / 2);
    events_.push_back(std::move(event));
}

std::vector<AudioEvent> AudioRecorder::Find(AudioEvent::Kind kind, std::string_view name) const {
    std::vector<AudioEvent> found;
    for (const AudioEvent& e : events_)
        if (Matches(e, kind, name)) found.push_back(e);
    return found;
}

size_t AudioRecorder::Count(AudioEvent::Kind kind, std::string_view name) const {
    size_t n = 0;
    for (const AudioEvent& e : events_)
        if (Matches(e, kind, name)) ++n;
    return n;
}

// The pointer goes into the event vector, so it holds only until the next Add or Clear.
const AudioEvent* AudioRecorder::Last(AudioEvent::Kind kind, std::string_view name) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (Matches(*it, kind, name)) return &*it;
    return nullptr;
}

// Voice 0 marks a request that made no voice, so such Play events do not count.
bool AudioRecorder::WasPlayed(std::string_view group) const {
    for (const AudioEvent& e : events_)
        if (Matches(e, AudioEvent::Kind::Play, group) && e.voice != 0) return true;
    return false;
}

}  // namespace engine
