#pragma once
// The save record as it stands on disk in a data folder, for tests that check what was saved.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/GameData.h"
#include "core/SaveLoad.h"

namespace harness {

inline std::optional<game::GameData> ReadSaveFile(const std::filesystem::path& folder) {
    game::SaveLoad::WaitForWrites();  // the running game writes its saves beside the frame
    std::ifstream in(folder / game::SaveLoad::fileName.substr(1), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    return game::GameData::Decode(bytes.str(), error);
}

}  // namespace harness
