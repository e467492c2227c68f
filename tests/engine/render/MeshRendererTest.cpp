/*
 * Checks the bounds, tint and material properties of mesh renderers on bare objects, without a
 * scene or frames. A renderer's size comes from its shape until one is set explicitly, and a model
 * has no bounds until they are supplied from outside. The tint is the material's colour, so
 * changing one through the interface is seen in the other. Materials route well-known names to
 * their own fields and keep other names in a map.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

TEST(MeshRenderer, EachShapeHasItsDefaultBoundsCentredOnTheObject) {
    struct Case {
        PrimitiveShape shape;
        glm::vec3 size;
    };
    // Cylinder and capsule are twice as tall as they are wide, and the flat shapes have a
    // thickness of exactly 0: the plane lies along x and z, the quad stands along x and y.
    const std::vector<Case> cases = {
        {PrimitiveShape::Box, {1, 1, 1}},      {PrimitiveShape::Sphere, {1, 1, 1}},
        {PrimitiveShape::Cylinder, {1, 2, 1}}, {PrimitiveShape::Capsule, {1, 2, 1}},
        {PrimitiveShape::Plane, {10, 0, 10}},  {PrimitiveShape::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        MeshRenderer renderer(c.shape);
        const std::optional<Bounds> bounds = renderer.LocalBounds();
        // Has to stop the test here, because the lines below read the optional's content.
        ASSERT_TRUE(bounds.has_value());
        EXPECT_EQ(bounds->center, glm::vec3(0));
        EXPECT_EQ(bounds->size, c.size) << static_cast<int>(c.shape);
    }
}

TEST(MeshRenderer, AnExplicitSizeSurvivesAShapeChangeInEitherOrder) {
    MeshRenderer sizeFirst;
    sizeFirst.SetSize({2, 3, 4});
    sizeFirst.SetShape(PrimitiveShape::Sphere);
    // The sphere's default would be (1, 1, 1), so a shape change must not overwrite a size that
    // was set.
    EXPECT_EQ(sizeFirst.LocalBounds()->size, glm::vec3(2, 3, 4));

    MeshRenderer shapeFirst;
    shapeFirst.SetShape(PrimitiveShape::Plane);
    // With no explicit size, the size follows the new shape.
    EXPECT_EQ(shapeFirst.size(), glm::vec3(10, 0, 10));
    shapeFirst.SetSize({2, 0, 2});
    EXPECT_EQ(shapeFirst.LocalBounds()->size, glm::vec3(2, 0, 2));
}

TEST(MeshRenderer, AModelHasNoBoundsUntilItsLoaderGivesThem) {
    MeshRenderer renderer(PrimitiveShape::Model);
    renderer.model = "models/Clock.obj";
    // Unknown bounds are reported as absent and not as an empty box, which a caller could mistake
    // for a real size.
    EXPECT_FALSE(renderer.LocalBounds().has_value());
    renderer.modelBounds = Bounds{glm::vec3(0, 1, 0), glm::vec3(2, 2, 1)};
    // A model's centre may lie off the object's origin, unlike the built-in shapes.
    EXPECT_EQ(renderer.LocalBounds()->center, glm::vec3(0, 1, 0));
    EXPECT_EQ(renderer.LocalBounds()->size, glm::vec3(2, 2, 1));
}

TEST(MeshRenderer, TintIsTheMaterialColourSoAlphaTweensFadeIt) {
    MeshRenderer renderer;
    Tintable& tintable = renderer;
    EXPECT_EQ(tintable.GetTint(), glm::vec4(1));
    EXPECT_FALSE(renderer.material.transparent());
    tintable.SetTint({0.2f, 0.4f, 0.6f, 0.5f});
    EXPECT_EQ(renderer.material.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_FLOAT_EQ(renderer.material.alpha(), 0.5f);
    EXPECT_TRUE(renderer.material.transparent());
}

TEST(Material, NamedPropertiesReadBackAndTheShaderColourNamesReachTheColours) {
    Material material;
    EXPECT_FALSE(material.HasFloat("_DissolveAmount"));
    // The fallback is returned only while the property is unset, and asking for it doesn't store
    // it.
    EXPECT_FLOAT_EQ(material.GetFloat("_DissolveAmount", 7.0f), 7.0f);
    material.SetFloat("_DissolveAmount", 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_DissolveAmount"), 0.25f);

    material.SetColor("_EmissionColor", {1, 0, 0, 1});
    material.SetColor("_Color", {0, 1, 0, 0.5f});
    material.SetColor("_RimColor", {0, 0, 1, 1});
    EXPECT_EQ(material.emission, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(material.color, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(material.GetColor("_RimColor"), glm::vec4(0, 0, 1, 1));
    EXPECT_TRUE(material.colors.count("_RimColor"));
    // "_Color" lives in the color field alone. A second copy in the map could drift away from it.
    EXPECT_FALSE(material.colors.count("_Color"));
}

}  // namespace
