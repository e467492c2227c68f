/*
 * Writes a small image and a cube model into a temporary folder and offers them to a world as its
 * resources. The folder is made on the first request, shared by later ones in the same process and
 * removed at exit. Each TestAssets object owns its own Resources rooted there.
 */
#include "TestAssets.h"

#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/World.h"

namespace gl_test {

struct TestAssets::Held {
    engine::Resources resources;
};

namespace {

// Removes the folder when the test run ends.
struct FolderCleanup {
    std::filesystem::path path;
    ~FolderCleanup() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& TestAssets::Folder() {
    // Constructed before `folder`, so it is destroyed after it; its path stays empty until the
    // files are written.
    static FolderCleanup cleanup;
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        // The process id keeps test processes running side by side out of each other's folder.
        const fs::path root = fs::temp_directory_path() / ("halvik-gl-tests-" + std::to_string(getpid()));
        fs::create_directories(root / "images");
        fs::create_directories(root / "models");
        std::vector<unsigned char> magenta(4 * 4 * 4);
        for (size_t i = 0; i < magenta.size(); i += 4) {
            magenta[i] = 255;
            magenta[i + 1] = 0;
            magenta[i + 2] = 255;
            magenta[i + 3] = 255;
        }
        // The stride of 16 bytes is 4 pixels of 4 channels.
        stbi_write_png((root / "images/Magenta.png").c_str(), 4, 4, 4, magenta.data(), 16);
        std::ofstream((root / "models/Cube.obj").string())
            << "v -0.5 -0.5 0.5\nv 0.5 -0.5 0.5\nv 0.5 0.5 0.5\n"
               "v -0.5 0.5 0.5\nv -0.5 -0.5 -0.5\nv 0.5 -0.5 -0.5\n"
               "v 0.5 0.5 -0.5\nv -0.5 0.5 -0.5\n"
               "f 1 2 3 4\nf 6 5 8 7\nf 5 1 4 8\nf 2 6 7 3\n"
               "f 4 3 7 8\nf 5 6 2 1\n";
        cleanup.path = root;
        return root.string();
    }();
    return folder;
}

TestAssets::TestAssets(engine::World& world) : held(std::make_unique<Held>()) {
    held->resources.SetRoot(Folder());
    // One object answers for both service types, and the world is handed its address while `held`
    // keeps ownership.
    world.SetService<engine::Resources>(&held->resources);
    world.SetService<engine::ModelSource>(&held->resources);
}

// Defined here because unique_ptr can delete Held only where the type is complete.
TestAssets::~TestAssets() = default;

}  // namespace gl_test
