#pragma once
// Safe file access for everything the game keeps in its data folder: a write never leaves a
// half-written file behind, and a read never trusts the file to be small.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`. On any failure the old file stays as it was, the temporary file is removed and `error`
// (when given) says what went wrong.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Reads a whole file into `out` when it exists and holds at most `maxBytes` bytes.
enum class ReadResult { Ok, Missing, TooLarge, Failed };
ReadResult ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                           std::string* error = nullptr);

}  // namespace engine
