// The built-in shapes: unit extent, outward winding (what back-face culling relies on) and
// unit normals.
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/render/gl/PrimitiveMesh.h"

namespace {

using engine::MeshData;
using engine::PrimitiveMesh;

// `extent` is the full size per axis, which the box test halves. A zero in y or z marks a flat
// shape, for which the convexity check is left out.
struct ShapeCase {
    std::string name;
    std::function<MeshData()> make;
    glm::vec3 extent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveShapes, FillTheirUnitBoxCentredOnTheOrigin) {
    const MeshData mesh = GetParam().make();
    ASSERT_FALSE(mesh.indices.empty());
    // The bounds must reach both faces, not merely stay inside them. Capsule(2.0f) with extent {1,
    // 2, 1} has to run from -1 to 1 in y and from -0.5 to 0.5 in x and z.
    const glm::vec3 half = GetParam().extent * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.BoundsMin()[axis], -half[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(mesh.BoundsMax()[axis], half[axis], 1e-4f) << "axis " << axis;
    }
}

TEST_P(PrimitiveShapes, WindEveryTriangleOutwardsWithUnitNormals) {
    const MeshData mesh = GetParam().make();
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        // The order of a, b and c decides the sign of this cross product, so swapping two indices
        // of a triangle flips it. A triangle without area gives zero and fails the strict
        // comparison too.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Only the sign counts, because corner normals on a curved surface need not match the flat
        // face's direction.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
        // Closed shapes are convex: the face also points away from the centre.
        if (GetParam().extent.y > 0.0f && GetParam().extent.z > 0.0f) {
            // The sum is three times the triangle's centroid, which is as good as the centroid
            // itself for a sign test. It relies on the shape being centred on the origin.
            EXPECT_GT(glm::dot(face, a.position + b.position + c.position), 0.0f) << "triangle " << i / 3;
        }
    }
    for (const auto& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveShapes,
    ::testing::Values(ShapeCase{"Box", [] { return PrimitiveMesh::Box(); }, {1, 1, 1}},
                      ShapeCase{"Sphere", [] { return PrimitiveMesh::Sphere(); }, {1, 1, 1}},
                      ShapeCase{"Cylinder", [] { return PrimitiveMesh::Cylinder(); }, {1, 1, 1}},
                      ShapeCase{"Capsule", [] { return PrimitiveMesh::Capsule(2.0f); }, {1, 2, 1}},
                      ShapeCase{
                          "ShortCapsuleIsASphere", [] { return PrimitiveMesh::Capsule(0.5f); }, {1, 1, 1}},
                      ShapeCase{"Plane", [] { return PrimitiveMesh::Plane(); }, {1, 0, 1}},
                      ShapeCase{"Quad", [] { return PrimitiveMesh::Quad(); }, {1, 1, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(PrimitiveFlatShapes, FaceTheWayTheirShapesAreDefined) {
    // A plane is a floor (seen from above); a quad's face looks along -z.
    EXPECT_EQ(PrimitiveMesh::Plane().vertices.front().normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(PrimitiveMesh::Quad().vertices.front().normal, glm::vec3(0, 0, -1));
}

}  // namespace
