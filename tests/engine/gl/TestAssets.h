#pragma once
// A resource folder for the window tests, installed as the world's resources: a sprite and a
// model written on the spot. Kept in its own file because the resources' decoded-image type
// and the canvas image component share a name.
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace gl_test {

class TestAssets {
public:
    // Fills the folder once per run: "images/Magenta" (4 x 4, opaque magenta) and
    // "models/Cube.obj" (a unit cube).
    static const std::string& Folder();

    explicit TestAssets(engine::World& world);
    ~TestAssets();

private:
    struct Held;
    std::unique_ptr<Held> held;
};

}  // namespace gl_test
