// Model files read into geometry, nodes and materials, and how a broken or hostile one is
// refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Model.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Counts lines, not occurrences, and so can tell one report from two, which Log::Contains cannot.
int LinesWith(const std::string& fragment) {
    int n = 0;
    for (const LogLine& line : Log::Lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

// The cross product of two edges points to the side given by the order of the corners: (0,0,0),
// (1,0,0), (0,1,0) gives (0,0,1). It is not normalised; its length is twice the triangle's area.
// The triangle number must be below triangleCount().
glm::vec3 Face(const Model& m, size_t triangle) {
    const glm::vec3& a = m.vertices[m.indices[triangle * 3]].position;
    const glm::vec3& b = m.vertices[m.indices[triangle * 3 + 1]].position;
    const glm::vec3& c = m.vertices[m.indices[triangle * 3 + 2]].position;
    return glm::cross(b - a, c - a);
}

class Models : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // Made anew for each test, so no model is cached from another one.
    Resources fixtures{std::string(HALVIK_TEST_DIR) + "/fixtures"};
};

TEST_F(Models, AnObjTroughIsReadWithItsShapesMaterialsAndOutwardFaces) {
    // The name has no extension; the reader finds the .obj file and records the full name in path.
    const std::shared_ptr<const Model> trough = fixtures.LoadModel("models/Trough");
    ASSERT_TRUE(trough);
    EXPECT_EQ(trough->path, "models/Trough.obj");
    EXPECT_EQ(trough->triangleCount(), 36u);  // three boxes of six quads
    EXPECT_EQ(trough->bounds.center, glm::vec3(0, 0, 0));
    EXPECT_EQ(trough->bounds.size, glm::vec3(1, 1, 1));

    ASSERT_EQ(trough->nodes.size(), 3u);
    EXPECT_EQ(trough->nodes[2].name, "Floor");
    EXPECT_EQ(trough->FindNode("RightWall"), 1);
    ASSERT_EQ(trough->materials.size(), 2u);
    const ModelMaterial& moss = trough->materials[1];
    EXPECT_EQ(moss.name, "Moss");
    EXPECT_EQ(moss.material.color, glm::vec4(0.2f, 0.6f, 0.2f, 0.5f));
    EXPECT_EQ(moss.material.emission, glm::vec4(0.1f, 0.2f, 0.0f, 1.0f));
    // Texture paths count from the resource root, not from the model's own folder.
    EXPECT_EQ(moss.material.texture, "models/Checker.png");
    ASSERT_EQ(trough->parts.size(), 3u);
    EXPECT_EQ(trough->parts[2].material, 1);
    EXPECT_EQ(trough->parts[2].node, 2);
    // One box: six quads, two triangles each, three indices per triangle.
    EXPECT_EQ(trough->parts[2].indexCount, 36u);

    // Every face turns away from the centre of its own box and carries its flat normal.
    for (const ModelPart& part : trough->parts) {
        glm::vec3 centre(0.0f);
        // The average runs over indices, so the two corners on each quad's diagonal count twice.
        // They lie opposite each other, so the mean is still the centre of the box.
        for (uint32_t i = 0; i < part.indexCount; ++i)
            centre += trough->vertices[trough->indices[part.firstIndex + i]].position;
        centre /= static_cast<float>(part.indexCount);
        // firstIndex and indexCount count indices, three to a triangle. Dividing by 3 gives
        // triangle numbers within the whole model, as Face expects.
        for (uint32_t t = part.firstIndex / 3; t < (part.firstIndex + part.indexCount) / 3; ++t) {
            const glm::vec3 face = Face(*trough, t);
            const glm::vec3& a = trough->vertices[trough->indices[t * 3]].position;
            // For a box, the way from its centre to a point on a face has a positive share along
            // the outward normal; a face wound the wrong way would make this negative.
            EXPECT_GT(glm::dot(face, a - centre), 0.0f) << "triangle " << t << " faces in";
            EXPECT_NEAR(glm::dot(glm::normalize(face), trough->vertices[trough->indices[t * 3]].normal), 1.0f,
                        1e-5f);
        }
    }
}

TEST_F(Models, AGltfLampKeepsItsNodeTreeAndItsMaterialInTheLeftHandedWorld) {
    const std::shared_ptr<const Model> lamp = fixtures.LoadModel("models/Lamp.gltf");
    ASSERT_TRUE(lamp);
    ASSERT_EQ(lamp->nodes.size(), 2u);
    const ModelNode& post = lamp->nodes[0];
    const ModelNode& shade = lamp->nodes[1];
    EXPECT_EQ(post.name, "Post");
    EXPECT_EQ(post.parent, -1);
    EXPECT_EQ(post.children, std::vector<int>{1});
    EXPECT_EQ(shade.parent, 0);
    // The file's +z is the world's -z.
    EXPECT_EQ(shade.position, glm::vec3(0, 0, -2));
    // position is relative to the parent, whereas localToModel includes the Post, which adds 1 in
    // y. Column 3 of a glm matrix holds the translation.
    EXPECT_EQ(glm::vec3(shade.localToModel[3]), glm::vec3(0, 1, -2));

    // The shade's triangle sits where both nodes put it, wound towards its normal.
    ASSERT_EQ(lamp->triangleCount(), 1u);
    ASSERT_EQ(shade.parts, std::vector<int>{0});
    // Vertices are stored in model space, with the transforms of both nodes already applied.
    EXPECT_EQ(lamp->vertices[0].position, glm::vec3(0, 1, -2));
    EXPECT_EQ(lamp->vertices[1].position, glm::vec3(1, 1, -2));
    EXPECT_EQ(lamp->vertices[0].normal, glm::vec3(0, 0, -1));
    EXPECT_EQ(lamp->vertices[2].uv, glm::vec2(0, 1));
    // Mirroring z alone reverses a triangle's winding against its mirrored normal. For a face
    // wound towards its normal in the file, the two agree here only if the corner order is turned
    // round as well.
    EXPECT_GT(glm::dot(Face(*lamp, 0), glm::vec3(0, 0, -1)), 0.0f);
    // The triangle is flat and spans x from 0 to 1 and y from 1 to 2, so its centre is (0.5, 1.5)
    // at z = -2.
    EXPECT_EQ(lamp->bounds.center, glm::vec3(0.5f, 1.5f, -2));

    ASSERT_EQ(lamp->materials.size(), 1u);
    const Material& brass = lamp->materials[0].material;
    EXPECT_EQ(lamp->materials[0].name, "Brass");
    EXPECT_EQ(brass.color, glm::vec4(0.8f, 0.6f, 0.2f, 1.0f));
    EXPECT_EQ(brass.emission, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(brass.texture, "models/Checker.png");
    EXPECT_EQ(lamp->parts[0].material, 0);
    EXPECT_FALSE(Log::Contains("model models/Lamp.gltf")) << "a sound file reads without complaint";
}

TEST_F(Models, AModelIsReadOnceAndAMissingOneIsRememberedAsMissing) {
    // Both returned pointers live until the comparison is done, so equal addresses mean one shared
    // model, not memory that was used again.
    EXPECT_EQ(fixtures.LoadModel("models/Trough").get(), fixtures.LoadModel("models/Trough").get());
    EXPECT_FALSE(fixtures.LoadModel("models/Teapot"));
    EXPECT_FALSE(fixtures.LoadModel("models/Teapot"));
    // The second request is answered from the remembered miss and adds no further line.
    EXPECT_EQ(LinesWith("model \"models/Teapot\" not found"), 1);
}

struct BrokenCase {
    std::string name;
    std::string file;  // under models/
    std::string text;
    // A piece of the expected log text, looked for separately from the file's name.
    std::string message;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// BrokenCase. Failures then show the case's name instead of its raw contents.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenModel : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        base = fs::path(testing::TempDir()) / ("assets_models_" + std::to_string(getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "root" / "models");
        // Lies beside the resource root, exactly where "../../secret.bin" leads from root/models.
        // It exists and is longer than the 12 bytes asked for, so only its location can be the
        // reason for refusing it.
        std::ofstream(base / "secret.bin", std::ios::binary) << std::string(64, '\0');
        // The temporary stream closes at the end of the statement, so the file is fully written
        // before a test reads it.
        std::ofstream(base / "root" / "models" / GetParam().file, std::ios::binary) << GetParam().text;
        resources.SetRoot((base / "root").string());
    }
    void TearDown() override { fs::remove_all(base); }
    fs::path base;
    Resources resources;
};

TEST_P(BrokenModel, IsRefusedWithAMessageNamingTheFile) {
    EXPECT_FALSE(resources.LoadModel("models/" + GetParam().file));
    EXPECT_TRUE(Log::Contains("model models/" + GetParam().file + ": ")) << "no line names the file";
    EXPECT_TRUE(Log::Contains(GetParam().message)) << "log lacks: " << GetParam().message;
}

// Twelve zero bytes: one position.
constexpr const char* kOnePosition = "data:application/octet-stream;base64,AAAAAAAAAAAAAAAA";

// Builds a minimal glTF with one node, one mesh and one accessor over a 12-byte buffer. Component
// type 5126 is a 32-bit float in glTF, so a VEC3 takes 12 bytes: count 1 fits exactly, while count
// 3 would need 36. The buffer argument is the URI, either inline data or a file path.
std::string Gltf(const std::string& buffer, int count) {
    return R"({"asset": {"version": "2.0"}, "nodes": [{"mesh": 0}], "scenes": [{"nodes": [0]}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
      "buffers": [{"byteLength": 12, "uri": ")" +
           buffer + R"("}], "bufferViews": [{"buffer": 0, "byteLength": 12}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": )" +
           std::to_string(count) + R"(, "type": "VEC3"}]})";
}

// Each case is meant to fail for one reason. The first OBJ names vertex 3 of two; the second has
// its three vertices but no normals at all. The short glTF asks for 36 bytes of 12, while the one
// with an outside path asks for just 12, so its size is not at fault. For the broken JSON only the
// prefix with the file name is expected, which leaves the parser's own wording open.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenModel,
    ::testing::Values(BrokenCase{"ObjFaceOnAMissingVertex", "Broken.obj", "v 0 0 0\nv 1 0 0\nf 1 2 3\n",
                                 "refers to vertex 3, which does not exist"},
                      BrokenCase{"ObjFaceOnAMissingNormal", "Broken.obj",
                                 "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//2 2//2 3//2\n",
                                 "refers to normal 2, which does not exist"},
                      BrokenCase{"ObjWithoutFaces", "Empty.obj", "# nothing\nv 0 0 0\n", "no faces"},
                      BrokenCase{"GltfAccessorPastItsBuffer", "Short.gltf", Gltf(kOnePosition, 3),
                                 "accessor 0 runs past the end of its buffer"},
                      BrokenCase{"GltfBufferOutsideTheResourceFolder", "Escape.gltf",
                                 Gltf("../../secret.bin", 1), "outside the resource folder"},
                      BrokenCase{"GltfThatIsNotJson", "Junk.gltf", "{ nodes: ", "model models/Junk.gltf: "},
                      BrokenCase{"NotAModelFormat", "Notes.txt", "v 0 0 0\n", "not a model file"}));

// Unlike a buffer outside the folder, which refuses the whole model, such a texture is only
// dropped: geometry, material and colour still load, and the log names the path.
TEST(ModelTextures, ATexturePathThatLeavesTheResourceFolderIsLeftOut) {
    Log::SetEcho(false);
    Log::Clear();
    const fs::path base =
        fs::path(testing::TempDir()) / ("assets_model_textures_" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "models");
    std::ofstream(base / "models" / "Tile.obj")
        << "mtllib Tile.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl A\nf 1 2 3\n";
    // From base/models, three steps up end above the resource root. Kd gives only red, green and
    // blue, so the alpha of 1 expected below comes from the reader.
    std::ofstream(base / "models" / "Tile.mtl") << "newmtl A\nKd 1 0 0\nmap_Kd ../../../etc/picture.png\n";
    Resources resources(base.string());
    const std::shared_ptr<const Model> tile = resources.LoadModel("models/Tile");
    ASSERT_TRUE(tile);
    ASSERT_EQ(tile->materials.size(), 1u);
    EXPECT_EQ(tile->materials[0].material.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(tile->materials[0].material.texture, "");
    EXPECT_TRUE(Log::Contains("texture \"../../../etc/picture.png\" lies outside the resource folder"));
    fs::remove_all(base);
}

}  // namespace
