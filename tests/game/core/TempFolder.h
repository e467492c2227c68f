/*
 * Gives a test its own empty folder for as long as the object lives, with helpers that write and
 * read whole files as raw bytes.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed again with the fixture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace game::testing {

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id separates test programs running side by side, and the counter separates
        // folders made within one of them.
        std::string name = "halvik-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // Outside a running test there is no info, and the name simply ends after the counter.
        if (info) name += std::string("-") + info->name();
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // With an error code the removal cannot throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would remove the same folder a second time, possibly while the other is still using
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string Read(const std::filesystem::path& file) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    static inline int counter = 0;
};

}  // namespace game::testing
