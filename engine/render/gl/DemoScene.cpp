/*
 * Fills a scene with sample shapes, lights, particles, a line and a canvas, and gives its camera
 * an orbit driven by the pointer. BuildDemoScene creates the objects through the Shape and Element
 * helpers and returns the orbit component. From then on DemoOrbit::Update changes the angles and
 * distance each frame, and Place turns them into the camera's transform.
 */
#include "engine/render/gl/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Takes 0xRRGGBB and spreads each byte over 0 to 1: 0x2b4a75 becomes about 0.169, 0.290, 0.459.
// Alpha is passed separately.
glm::vec4 Rgb(int hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

// Returns the renderer so that the caller can chain SetSize or go on to its material. The scene
// owns the object, so the reference lasts only as long as that object does.
MeshRenderer& Shape(Scene& scene, const std::string& name, PrimitiveShape shape, glm::vec3 position,
                    glm::vec4 color, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    auto* mesh = o->AddComponent<MeshRenderer>(shape);
    mesh->material.color = color;
    return *mesh;
}

// Both anchors are the same point, so the element keeps a fixed size instead of stretching with
// its parent. With the pivot in the middle, offset runs from the anchor to the element's centre.
RectTransform& Element(Scene& scene, GameObject* parent, const std::string& name, glm::vec2 anchor,
                       glm::vec2 size, glm::vec2 offset) {
    GameObject* o = scene.CreateObject(name, parent);
    RectTransform& rt = RectTransform::Of(*o);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(glm::vec2(0.5f));
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(offset);
    return rt;
}

}  // namespace

void DemoOrbit::Update() {
    // Scaled by the frame time, so the turning speed doesn't depend on the frame rate. A drag
    // below adds to the same yaw, and the spin carries on from there.
    yaw += spin * World::Current()->time.deltaTime;
    if (const Input* input = World::Current()->GetService<Input>()) {
        if (input->pointerHeld()) {
            const glm::vec2 d = input->pointerDelta();
            yaw += d.x * degreesPerPixel;
            // The limits stop short of straight up and down, so the view can't tip over the top.
            // Yaw has no limit.
            pitch = std::clamp(pitch - d.y * degreesPerPixel, -10.0f, 85.0f);
        }
        if (input->wheelDelta() != 0.0f)
            distance = std::clamp(distance * (1.0f - 0.1f * input->wheelDelta()), 2.0f, 40.0f);
    }
    Place();
}

void DemoOrbit::Place() {
    // The camera is set back along its own -z and shares the same rotation, so the target stays in
    // the centre of the view. With both angles zero and a distance of 10 it stands at target + (0,
    // 0, -10).
    const glm::quat turn = EulerToQuat(pitch, yaw, 0.0f);
    transform().SetPositionAndRotation(target + turn * glm::vec3(0.0f, 0.0f, -distance), turn);
}

DemoOrbit& BuildDemoScene(Scene& scene) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->isMain = true;
    camera->fieldOfView = 50.0f;
    camera->clearColor = Rgb(0x2b4a75);
    auto* orbit = cameraObject->AddComponent<DemoOrbit>();
    // Places the camera at once, so its transform is already right before the first Update.
    orbit->Place();

    GameObject* sun = scene.CreateObject("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->intensity = 0.9f;
    GameObject* lighting = scene.CreateObject("Lighting");
    lighting->AddComponent<RenderSettings>()->ambientLight = Rgb(0x4a5566);
    auto* volume = lighting->AddComponent<PostProcessVolume>();
    volume->bloom.intensity = 1.2f;
    // Ember's emission below reaches 2.5 in red, well over this threshold, which makes it the
    // glowing object of the scene.
    volume->bloom.threshold = 1.0f;

    Shape(scene, "Floor", PrimitiveShape::Plane, {0, 0, 0}, Rgb(0x6b7d5a));
    Shape(scene, "Crate", PrimitiveShape::Box, {-1.7f, 0.5f, 0.2f}, Rgb(0xc0392b), {0, 30, 0});
    // The height of 0.6 is half the size of 1.2, which rests the ball on the floor at y = 0.
    // Glass, Ember and Burning follow the same rule, so change size and height together.
    Shape(scene, "Ball", PrimitiveShape::Sphere, {0.0f, 0.6f, 1.2f}, Rgb(0x2e86de)).SetSize(glm::vec3(1.2f));
    Shape(scene, "Pillar", PrimitiveShape::Cylinder, {1.8f, 1.0f, 0.6f}, Rgb(0xf1c40f));
    Shape(scene, "Pill", PrimitiveShape::Capsule, {0.4f, 0.5f, -1.6f}, Rgb(0x27ae60), {0, 0, 90})
        .SetSize({0.6f, 1.6f, 0.6f});
    Shape(scene, "Sign", PrimitiveShape::Quad, {-0.2f, 2.4f, 2.6f}, Rgb(0xc8d6e5))
        .SetSize({2.4f, 1.0f, 0.0f});
    Shape(scene, "Glass", PrimitiveShape::Box, {-0.9f, 0.45f, -1.9f}, Rgb(0x9be7ff, 0.45f))
        .SetSize(glm::vec3(0.9f));
    MeshRenderer& ember = Shape(scene, "Ember", PrimitiveShape::Sphere, {1.0f, 0.35f, -2.2f}, Rgb(0xff9f43));
    ember.SetSize(glm::vec3(0.7f));
    ember.material.emission = {2.5f, 1.2f, 0.3f, 1.0f};
    MeshRenderer& burning =
        Shape(scene, "Burning", PrimitiveShape::Box, {-1.2f, 0.4f, 3.6f}, Rgb(0x8e44ad), {0, -20, 0});
    burning.SetSize(glm::vec3(0.8f));
    burning.gameObject().AddComponent<Dissolve>()->SetAmount(0.45f);

    GameObject* sparks = scene.CreateObject("Sparks");
    // Directly above Ember's centre, with the same x and z; move the two together.
    sparks->transform().SetPosition({1.0f, 0.6f, -2.2f});
    auto* particles = sparks->AddComponent<ParticleSystem>();
    particles->emissionRate = 60.0f;
    particles->lifetime = 1.5f;
    particles->startSpeed = 1.2f;
    particles->startSize = 0.12f;
    particles->shapeRadius = 0.3f;
    particles->gravityModifier = -0.2f;
    particles->startColor = {1.0f, 0.8f, 0.3f, 0.9f};
    particles->simulationSpace = SimulationSpace::World;

    GameObject* ring = scene.CreateObject("Ring");
    auto* line = ring->AddComponent<LineRenderer>();
    std::vector<glm::vec3> points;
    // Points sit 7.5 degrees apart and the last is at 352.5, so the start isn't repeated; the loop
    // flag closes the gap. The height of 0.05 keeps the ring clear of the floor's surface.
    for (int i = 0; i < 48; ++i) {
        const float a = static_cast<float>(i) / 48.0f * 6.2831853f;
        points.emplace_back(std::cos(a) * 3.4f, 0.05f, std::sin(a) * 3.4f);
    }
    line->SetPositions(std::move(points));
    line->loop = true;
    line->SetWidth(0.06f);
    line->SetColor(Rgb(0xfeca57));

    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    // Anchored to the top edge: the centre is 140 units below it and half the height is 80, which
    // leaves a margin of 60.
    RectTransform& title =
        Element(scene, canvasObject, "Title", {0.5f, 1.0f}, {1000.0f, 160.0f}, {0.0f, -140.0f});
    auto* text = title.gameObject().AddComponent<Text>();
    text->SetText("Halvik renderer");
    text->SetFontSize(96);
    text->SetAlignment(Text::Alignment::MiddleCenter);
    text->SetColor(Rgb(0xffffff));
    RectTransform& barBack =
        Element(scene, canvasObject, "BarBack", {0.5f, 0.0f}, {900.0f, 60.0f}, {0.0f, 160.0f});
    barBack.gameObject().AddComponent<Image>()->SetColor(Rgb(0x000000, 0.5f));
    // Shares BarBack's anchor and offset but is 20 units smaller each way, leaving an even border
    // of 10. Move both together.
    RectTransform& bar = Element(scene, canvasObject, "Bar", {0.5f, 0.0f}, {880.0f, 40.0f}, {0.0f, 160.0f});
    auto* fill = bar.gameObject().AddComponent<Image>();
    fill->SetColor(Rgb(0x1dd1a1));
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    // Shows the left or right 616 of the bar's 880 units, depending on the fill origin.
    fill->SetFillAmount(0.7f);
    // Hangs from the bottom right corner, its centre 140 units in, so 60 units stay free beside
    // it.
    RectTransform& dial =
        Element(scene, canvasObject, "Dial", {1.0f, 0.0f}, {160.0f, 160.0f}, {-140.0f, 330.0f});
    auto* wipe = dial.gameObject().AddComponent<Image>();
    wipe->SetColor(Rgb(0xff6b6b, 0.9f));
    wipe->SetType(Image::Type::Filled);
    wipe->SetFillMethod(Image::FillMethod::Radial360);
    wipe->SetFillAmount(0.65f);
    return *orbit;
}

}  // namespace engine
