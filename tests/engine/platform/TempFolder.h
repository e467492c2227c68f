/*
 * Gives tests a folder of their own on disk, and two helpers that read and write whole files
 * without going through the engine's file code.
 */
#pragma once
// A fresh folder per test, removed with everything in it when the test ends.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace platformtest {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        // mkdtemp creates the folder and replaces the X characters in place, so it needs a
        // writable buffer. On failure the root stays empty.
        if (mkdtemp(pattern.data())) root = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which matters inside a destructor.
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace platformtest
