#pragma once
// The save record: the player's progress and settings as one value, written whole and read
// whole. Fields stand in the order they are stored. The arrays keep the length they had when
// written (a record read from disk may carry other lengths than the live state); whoever takes
// them over copies entry by entry.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GameData {
    bool autoGPG = true;
    bool firstRun = false;
    int quality = 0;
    bool manualQuality = false;
    bool muteSound = false;  // holds the sound on-switch, despite its name: true = sound on
    bool muteMusic = false;  // likewise: true = music on
    bool hapticsOn = false;
    int lastCompleteLevel = 0;
    int hints = -1;  // -1: no hint pool was saved
    std::vector<bool> completedLevels = std::vector<bool>(18, false);
    std::vector<bool> redGems = std::vector<bool>(16, false);
    std::vector<bool> blueGems = std::vector<bool>(16, false);
    std::vector<bool> scrolls = std::vector<bool>(18, false);
    int lastUnlockedScrollId = 1;
    std::vector<float> playedLevels = std::vector<float>(25, 0.0f);

    // Bounds of what a reader accepts; a real record is a few hundred bytes with arrays of at
    // most 25 entries.
    static constexpr size_t MaxEncodedSize = 64 * 1024;
    static constexpr size_t MaxArrayLength = 256;

    // The record in the save file's byte encoding.
    std::string Encode() const;
    // The record read back from bytes; on any damage (short, over-long, foreign, out-of-bounds
    // lengths, non-boolean bytes where a switch belongs) nothing, with the reason in `error`.
    static std::optional<GameData> Decode(std::string_view bytes, std::string& error);

    bool operator==(const GameData&) const = default;
};

}  // namespace game
