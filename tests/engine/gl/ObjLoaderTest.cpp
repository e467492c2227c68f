// Model files: what is read from an OBJ text and how a broken one is refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/render/gl/ObjLoader.h"

namespace {

using engine::Log;
using engine::MeshData;
using engine::ObjLoader;

// Parses OBJ text held in strings with ObjLoader::Parse, which returns a mesh or, for broken text,
// nothing and a message in the log. The sound texts check winding, normals, the mirrored z and the
// index forms; a table of broken ones checks the logged reason. The log is cleared before each
// test, so a message found there comes from that test's own parse.
class ObjLoading : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
};

// A unit cube as right-handed tools write it: counter-clockwise faces seen from outside.
constexpr const char* kCube = R"(# cube
o Cube
v -0.5 -0.5  0.5
v  0.5 -0.5  0.5
v  0.5  0.5  0.5
v -0.5  0.5  0.5
v -0.5 -0.5 -0.5
v  0.5 -0.5 -0.5
v  0.5  0.5 -0.5
v -0.5  0.5 -0.5
usemtl Wood
s off
f 1 2 3 4
f 6 5 8 7
f 5 1 4 8
f 2 6 7 3
f 4 3 7 8
f 5 6 2 1
)";

TEST_F(ObjLoading, ACubeBecomesTwelveOutwardTrianglesWithFlatNormals) {
    const std::optional<MeshData> mesh = ObjLoader::Parse(kCube, "Cube.obj");
    ASSERT_TRUE(mesh);
    // Six quads, each cut into two triangles of three corners: 6 * 2 * 3 = 36.
    EXPECT_EQ(mesh->indices.size(), 36u);
    EXPECT_EQ(mesh->vertices.size(), 24u);  // four corners a face, each with the face's normal
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto& a = mesh->vertices[mesh->indices[i]];
        const auto& b = mesh->vertices[mesh->indices[i + 1]];
        const auto& c = mesh->vertices[mesh->indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The cube is centred on the origin, so the sum of a triangle's corners points outwards,
        // and a positive dot product means the winding does too.
        EXPECT_GT(glm::dot(face, a.position + b.position + c.position), 0.0f)
            << "triangle " << i / 3 << " faces in";
        // The text has no vn lines, so these normals had to be worked out from the faces.
        EXPECT_NEAR(glm::dot(glm::normalize(face), a.normal), 1.0f, 1e-5f) << "triangle " << i / 3;
    }
}

TEST_F(ObjLoading, MirrorsZIntoTheLeftHandedWorldAndFlipsTextureRows) {
    const std::optional<MeshData> mesh = ObjLoader::Parse(
        "v 0 0 1\nv 1 0 1\nv 0 1 1\nvt 0 0\nvt 1 0\nvt 0 1\nvn 0 0 1\nf 1/1/1 2/2/1 3/3/1\n", "Tri.obj");
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->vertices[0].position, glm::vec3(0, 0, -1));
    EXPECT_EQ(mesh->vertices[0].normal, glm::vec3(0, 0, -1));
    // Only the second coordinate turns over, v becoming 1 - v: 0 gives 1 here and 1 gives 0 below.
    EXPECT_EQ(mesh->vertices[0].uv, glm::vec2(0, 1));
    EXPECT_EQ(mesh->vertices[2].uv, glm::vec2(0, 0));
    // Still wound towards its normal after the mirror.
    const glm::vec3 face =
        glm::cross(mesh->vertices[mesh->indices[1]].position - mesh->vertices[mesh->indices[0]].position,
                   mesh->vertices[mesh->indices[2]].position - mesh->vertices[mesh->indices[0]].position);
    // Mirroring one axis reverses the winding. In the file's corner order the cross product would
    // be (1, 0, 0) x (0, 1, 0) = (0, 0, 1), against the mirrored normal, so the loader has to swap
    // the order.
    EXPECT_GT(glm::dot(face, glm::vec3(0, 0, -1)), 0.0f);
}

// With four positions read, -4, -2 and -1 mean the first, third and fourth. The second face also
// leaves out normals and ends in a carriage return, which must not spoil its last corner.
TEST_F(ObjLoading, ReadsEveryCornerFormAndCountsNegativeIndicesBack) {
    const std::optional<MeshData> mesh = ObjLoader::Parse(
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvn 0 0 -1\n"
        "f 1//1 2//1 3//1\n"
        "f -4/-1 -2/-1 -1/-1\r\n",
        "Forms.obj");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->indices.size(), 6u);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct BrokenCase {
    std::string name;
    std::string text;
    std::string message;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside BrokenCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// ObjLoading already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenObj : public ObjLoading, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenObj, IsRefusedNamingTheFileAndLine) {
    EXPECT_FALSE(ObjLoader::Parse(GetParam().text, "models/Broken.obj"));
    EXPECT_TRUE(Log::Contains(GetParam().message)) << "log lacks: " << GetParam().message;
}

// Lines are counted from 1, so the face in MissingVertex, after two v lines, is reported at 3.
// NoFaces concerns the whole text and names the file alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenObj,
    ::testing::Values(BrokenCase{"MissingVertex", "v 0 0 0\nv 1 0 0\nf 1 2 3\n",
                                 "models/Broken.obj:3: face refers to vertex 3"},
                      BrokenCase{"ZeroIndex", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n",
                                 "models/Broken.obj:4: face refers to vertex 0"},
                      BrokenCase{"MissingNormal", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//2 2//2 3//2\n",
                                 "models/Broken.obj:4: face refers to normal 2"},
                      BrokenCase{"BadNumber", "v 0 zero 0\n", "models/Broken.obj:1: \"v\" needs 3 numbers"},
                      BrokenCase{"TooFewNumbers", "vt 0.5\n", "models/Broken.obj:1: \"vt\" needs 2 numbers"},
                      BrokenCase{"BadIndex", "v 0 0 0\nf 1 x 1\n",
                                 "models/Broken.obj:2: bad face index \"x\""},
                      BrokenCase{"TwoCorners", "v 0 0 0\nv 1 0 0\nf 1 2\n",
                                 "models/Broken.obj:3: a face needs at least three corners"},
                      BrokenCase{"NoFaces", "v 0 0 0\n", "models/Broken.obj: no faces"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
