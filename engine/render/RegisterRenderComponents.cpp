/*
 * Binds string names to the render layer's enums, records and components, so that data can name
 * them. Enums and records come first, then the components whose fields use those types. A plain
 * member is bound with Field, a value that must pass through code with Property, and a method with
 * Operation. The strings are separate from the C++ names: renaming a member needs a change only to
 * its pointer here, while changing a string also affects whatever data uses it.
 */
#include "engine/render/RegisterRenderComponents.h"

#include <map>
#include <string>

#include "engine/render/AsteroidBelt.h"
#include "engine/render/Camera.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshDistortion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RopeRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
    // A new shape needs an entry here and a case in MeshRenderer::DefaultSize, which otherwise
    // falls through to 1 x 1 x 1.
    RegisterEnum<PrimitiveShape>({{"box", PrimitiveShape::Box},
                                  {"sphere", PrimitiveShape::Sphere},
                                  {"cylinder", PrimitiveShape::Cylinder},
                                  {"capsule", PrimitiveShape::Capsule},
                                  {"plane", PrimitiveShape::Plane},
                                  {"quad", PrimitiveShape::Quad},
                                  {"model", PrimitiveShape::Model}});
    RegisterEnum<LightType>(
        {{"directional", LightType::Directional}, {"point", LightType::Point}, {"spot", LightType::Spot}});
    RegisterEnum<LightningAnimationType>(
        {{"static", LightningAnimationType::Static}, {"dynamic", LightningAnimationType::Dynamic}});
    RegisterEnum<CameraClearFlags>(
        {{"solidColor", CameraClearFlags::SolidColor}, {"skybox", CameraClearFlags::Skybox}});
    RegisterEnum<TextAlignment>(
        {{"left", TextAlignment::Left}, {"center", TextAlignment::Center}, {"right", TextAlignment::Right}});
    // The choice decides what a particle's position means: in world space EmitOne converts it at
    // birth, so the particle no longer follows the object; in local space it stays relative to it.
    RegisterEnum<SimulationSpace>({{"local", SimulationSpace::Local}, {"world", SimulationSpace::World}});

    // The maps are bound directly, not through SetColor or SetTexture. The base and emission
    // colours therefore belong in their own fields, since GetColor does not look in the map for
    // "_Color" or "_EmissionColor"; "_MainColor" does belong in colors, where SurfaceColor finds
    // it. Offsets and tilings can be given here for the main texture only.
    RegisterRecord<Material>()
        .Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("texture", &Material::texture)
        .Field("textureOffset", &Material::textureOffset)
        .Field("textureTiling", &Material::textureTiling)
        .Field("emissionMap", &Material::emissionMap)
        .Field("vertexColor", &Material::vertexColor)
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors)
        .Field("textures", &Material::textures);
    // Used as a nested value by the bloom field of PostProcessVolume.
    RegisterRecord<Bloom>()
        .Field("enabled", &Bloom::enabled)
        .Field("intensity", &Bloom::intensity)
        .Field("threshold", &Bloom::threshold)
        .Field("anamorphicRatio", &Bloom::anamorphicRatio)
        .Field("color", &Bloom::color);
    // Used as a nested value by the fog field of RenderSettings.
    RegisterRecord<Fog>()
        .Field("enabled", &Fog::enabled)
        .Field("color", &Fog::color)
        .Field("density", &Fog::density);

    // Held by reference, so the registrations land in the shared instance and not in a copy.
    ComponentRegistry& registry = ComponentRegistry::Instance();

    // Shape and size go through their setters because SetSize also marks the size as explicit. A
    // plane given no size becomes 10 x 0 x 10; with size (2, 2, 2) it keeps that, whichever of the
    // two is applied first.
    registry.Register<MeshRenderer>("MeshRenderer")
        .Property<PrimitiveShape>("shape",
                                  [](MeshRenderer& r, const PrimitiveShape& shape) { r.SetShape(shape); })
        .Property<glm::vec3>("size", [](MeshRenderer& r, const glm::vec3& size) { r.SetSize(size); })
        // A model file makes the renderer draw that model.
        .Property<std::string>("model",
                               [](MeshRenderer& r, const std::string& path) {
                                   // Only the path is stored; the file is read later, when Awake
                                   // or a query calls LoadedModel.
                                   r.model = path;
                                   // An empty path leaves the shape alone. The last write wins: a
                                   // "shape" of box applied after the model makes LoadedModel
                                   // return null.
                                   if (!path.empty()) r.SetShape(PrimitiveShape::Model);
                               })
        .Field("material", &MeshRenderer::material)
        .Field("castShadows", &MeshRenderer::castShadows);

    // The "main" string is bound to the member isMain.
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("main", &Camera::isMain)
        .Field("clearColor", &Camera::clearColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("targetWidth", &Camera::targetWidth)
        .Field("targetHeight", &Camera::targetHeight);

    registry.Register<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("colorTemperature", &Light::colorTemperature)
        .Field("useColorTemperature", &Light::useColorTemperature)
        .Field("shadows", &Light::shadows);

    // The sky colour passes through SetSkyColor, while the other settings are written straight to
    // their members.
    registry.Register<RenderSettings>("RenderSettings")
        .Field("ambientLight", &RenderSettings::ambientLight)
        .Property<glm::vec4>("skyColor",
                             [](RenderSettings& s, const glm::vec4& color) { s.SetSkyColor(color); })
        .Field("fog", &RenderSettings::fog)
        .Field("skybox", &RenderSettings::skybox);

    registry.Register<Halo>("Halo").Field("color", &Halo::color).Field("size", &Halo::size);

    // Here visible is a stored setting, unlike MeshRenderer::visible(), which is worked out from
    // the enabled and active state.
    registry.Register<WorldText>("WorldText")
        .Field("text", &WorldText::text)
        .Field("font", &WorldText::font)
        .Field("size", &WorldText::size)
        .Field("color", &WorldText::color)
        .Field("alignment", &WorldText::alignment)
        .Field("visible", &WorldText::visible)
        .Operation("SetText", &WorldText::SetText);

    // The start values and lifetime are copied into a particle as it is emitted, so changing them
    // affects later particles only, while gravityModifier acts on all living ones at the next
    // step. maxParticles is stored as given and clamped where it is used: 50000 counts as 10000,
    // and -5 as 0. Clear removes the particles but leaves the system emitting.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("seed", &ParticleSystem::seed)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear);

    // The width and color properties overwrite both ends, so order matters when they are mixed
    // with the fields: startWidth 0.2 followed by width 0.1 leaves 0.1 at both ends.
    registry.Register<LineRenderer>("LineRenderer")
        .Field("points", &LineRenderer::points)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        // One width or colour for the whole line (not to be mixed with the start and end fields).
        .Property<float>("width", [](LineRenderer& l, const float& w) { l.SetWidth(w); })
        .Property<glm::vec4>("color", [](LineRenderer& l, const glm::vec4& c) { l.SetColor(c); })
        .Field("material", &LineRenderer::material)
        .Field("loop", &LineRenderer::loop);

    // PostProcessVolume::Active returns a single volume, so the bloom of several volumes is not
    // combined there.
    registry.Register<PostProcessVolume>("PostProcessVolume").Field("bloom", &PostProcessVolume::bloom);

    // animationType takes the "static" and "dynamic" strings registered above; SetDynamic is
    // offered as an operation beside it.
    registry.Register<LightningBolt>("LightningBolt")
        .Field("startObject", &LightningBolt::startObject)
        .Field("endObject", &LightningBolt::endObject)
        .Field("start", &LightningBolt::start)
        .Field("end", &LightningBolt::end)
        .Field("segments", &LightningBolt::segments)
        .Field("jitter", &LightningBolt::jitter)
        .Field("width", &LightningBolt::width)
        .Field("color", &LightningBolt::color)
        .Field("animationType", &LightningBolt::animationType)
        .Field("refreshInterval", &LightningBolt::refreshInterval)
        .Field("playOnAwake", &LightningBolt::playOnAwake)
        .Field("seed", &LightningBolt::seed)
        .Operation("Play", &LightningBolt::Play)
        .Operation("Stop", &LightningBolt::Stop)
        .Operation("SetDynamic", &LightningBolt::SetDynamic);

    registry.Register<AsteroidBelt>("AsteroidBelt")
        .Field("asteroidCount", &AsteroidBelt::asteroidCount)
        .Field("innerRadius", &AsteroidBelt::innerRadius)
        .Field("outerRadius", &AsteroidBelt::outerRadius)
        .Field("radiusBias", &AsteroidBelt::radiusBias)
        .Field("thickness", &AsteroidBelt::thickness)
        .Field("asteroidRadiusMin", &AsteroidBelt::asteroidRadiusMin)
        .Field("asteroidRadiusMax", &AsteroidBelt::asteroidRadiusMax)
        .Field("speed", &AsteroidBelt::speed)
        .Field("seed", &AsteroidBelt::seed)
        .Field("color", &AsteroidBelt::color);

    // The active field and the SetActive operation write the same flag, and timing makes the
    // difference. Set before the first Start, it gives the full wobble from the first frame;
    // changed later, it fades over fadeTime, so 0.5 seconds takes about five frames of 0.1
    // seconds.
    registry.Register<MeshDistortion>("MeshDistortion")
        .Field("amplitude", &MeshDistortion::amplitude)
        .Field("frequency", &MeshDistortion::frequency)
        .Field("speed", &MeshDistortion::speed)
        .Field("active", &MeshDistortion::active)
        .Field("fadeTime", &MeshDistortion::fadeTime)
        .Operation("SetActive", &MeshDistortion::SetActive);

    registry.Register<RopeRenderer>("RopeRenderer")
        .Field("thickness", &RopeRenderer::thickness)
        .Field("thicknessScale", &RopeRenderer::thicknessScale)
        .Field("sides", &RopeRenderer::sides)
        .Field("color", &RopeRenderer::color);

    // The amount can be set as a field or through the SetAmount operation.
    registry.Register<Dissolve>("Dissolve")
        .Field("amount", &Dissolve::amount)
        .Field("edgeColor", &Dissolve::edgeColor)
        .Operation("SetAmount", &Dissolve::SetAmount);
}

}  // namespace engine
