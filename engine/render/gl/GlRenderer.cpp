/*
 * Draws a world into an off-screen target, adds glow and the canvas, and copies the result to the
 * window. Render gathers the frame and its lights, lets DrawScene run for the texture cameras and
 * then for the main one, and leaves the finished picture in shown, which ReadPixels and Screenshot
 * read later. DrawScene goes from opaque meshes to solids, sky, blended meshes, texts and effects,
 * and that order matters because the later passes test against the depth the opaque ones wrote.
 * DrawMesh relies on state set once per scene: the shared uniforms, the samplers and the current
 * program.
 */
#include "engine/render/gl/GlRenderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/PrimitiveMesh.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// No texture may be larger on any driver we meet; a bigger screen is a mistake in the data.
constexpr int kMaxTarget = 8192;

// The ambient light when no scene says otherwise (RenderSettings' own default).
constexpr glm::vec3 kDefaultAmbient{0.21f, 0.23f, 0.26f};
// The burning edge's colour for a dissolving material that names none.
constexpr glm::vec4 kDefaultEdge{1.0f, 0.5f, 0.1f, 1.0f};
// A highlight's tightness and a rim's thinness when the material does not say.
constexpr float kDefaultShininess = 0.4f;
constexpr float kDefaultRimPower = 3.0f;
// Text is drawn from lines rasterised at this many pixels high, then scaled into the room.
constexpr int kWorldTextPixels = 64;

// The Rec. 709 weights, which add up to 1: pure green counts 0.7152 and pure blue 0.0722, so a
// green light outranks a blue one of equal value.
float Luminance(const glm::vec3& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace

// Counts y from the bottom although rgba is stored from the top row. In a picture 4 wide and 3
// high, (1, 0) lies in stored row 2, so i = (2 * 4 + 1) * 4 = 36. A point outside the picture
// gives four zeros.
glm::u8vec4 GlRenderer::Pixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    const size_t i =
        (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// Needs a current GL context, since it creates GPU objects at once. A failure does not throw: it
// leaves isReady false, and Render then still clears and draws the canvas but skips the scenes and
// the glow.
GlRenderer::GlRenderer(Window& target) : window(target) {
    // The full-screen passes read no vertex attributes, yet a core profile refuses to draw without
    // a vertex array bound.
    glGenVertexArrays(1, &emptyVao);
    box.Upload(PrimitiveMesh::Box());
    sphere.Upload(PrimitiveMesh::Sphere());
    cylinder.Upload(PrimitiveMesh::Cylinder());
    plane.Upload(PrimitiveMesh::Plane());
    quad.Upload(PrimitiveMesh::Quad());
    // The && chain stops at the first program that fails, so the ones after it stay unbuilt and
    // are not logged.
    const bool shaders = surface.Build("surface", shaders::kSurfaceVertex, shaders::kSurfaceFragment) &&
                         dissolving.Build("dissolving surface", shaders::kSurfaceVertex,
                                          shaders::kSurfaceFragment, "#define DISSOLVE\n");
    const bool compositing =
        composite.Build("composite", shaders::kScreenVertex, shaders::kCompositeFragment) &&
        sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) &&
        worldText.Build("world text", shaders::kSurfaceVertex, shaders::kWorldTextFragment);
    // A bound sampler overrides the wrap and filter settings of the texture on its unit, so scene
    // materials can tile while the same texture keeps its own settings elsewhere. The minifying
    // filter is plain linear and needs no mipmaps.
    glGenSamplers(1, &repeatSampler);
    glSamplerParameteri(repeatSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(repeatSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(repeatSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    chosen.reserve(shaders::kMaxLights);
    const bool canvasReady = canvas.Init();
    const bool effectsReady = effects.Init();
    const bool bloomReady = bloom.Init();
    // Without them the belts and ropes are missing (logged), the rest of the scene still draws.
    solids.Init();
    isReady = shaders && compositing && canvasReady && effectsReady && bloomReady;
}

// Frees just the two raw handles; meshes and programs delete theirs in their own destructors, so
// the context must outlive this object.
GlRenderer::~GlRenderer() {
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (repeatSampler) glDeleteSamplers(1, &repeatSampler);
}

void GlRenderer::Render(World& world) {
    // Cameras, the screen and the canvases answer for the current world.
    world.MakeCurrent();
    RenderFrame frame = RenderFrame::Collect(world);
    const Screen& screen = Screen::Current();
    // The scene has the size the Screen asks for, the output that of the window's drawable. The
    // lower limit of 1 keeps a window shrunk to 0 x 0 from asking for an empty target or dividing
    // by zero in the aspect.
    const glm::ivec2 sceneSize =
        glm::clamp(glm::ivec2(screen.width(), screen.height()), glm::ivec2(1), glm::ivec2(kMaxTarget));
    const glm::ivec2 output = glm::clamp(window.drawableSize(), glm::ivec2(1), glm::ivec2(kMaxTarget));
    lastStats = Stats{};
    lastStats.sceneSize = sceneSize;
    lastStats.outputSize = output;
    const bool wantBloom =
        isReady && frame.volume && frame.volume->bloom.enabled && frame.volume->bloom.intensity > 0.0f;
    // Without glow or scaling the scene's own picture is the finished one and the canvas goes
    // straight onto it: a whole-screen pass less, which a software renderer feels.
    const bool direct = !wantBloom && sceneSize == output;
    // Cleared first, so that when a target cannot be made ReadPixels returns an empty picture
    // instead of an old one.
    shown = nullptr;
    // Brighter than white matters only to the glow; without it the scene stays in bytes.
    if (!sceneTarget.Ensure(sceneSize, wantBloom ? GL_RGBA16F : GL_RGBA8, true) ||
        (!direct && !finalTarget.Ensure(output, GL_RGBA8, false)))
        return;
    shown = direct ? &sceneTarget : &finalTarget;

    // Every point and spot light once; each object then takes the strongest that reach it.
    frameLights.clear();
    for (const Light* light : frame.lights) {
        // Written as a negated comparison so that a NaN range is dropped along with zero and
        // negative ones; the next lines divide by its square.
        if (light->type == LightType::Directional || !(light->range > 0.0f)) continue;
        const glm::vec3 tint = light->EffectiveColor();
        const float strength = Luminance(glm::max(tint, glm::vec3(0.0f)));
        if (!(strength > 0.0f)) continue;
        SceneLight l;
        // The w part carries 1 / range², so a range of 10 gives 0.01 and the division is done once
        // per light instead of once per mesh.
        l.position = glm::vec4(light->transform().position(), 1.0f / (light->range * light->range));
        l.range = light->range;
        l.tint = glm::vec4(tint, -1.0f);
        // A cosine is never below -1, so with an outer limit of -2 and an inner one of -1 no
        // direction falls outside a point light.
        l.cone = glm::vec4(0.0f, 0.0f, 1.0f, -2.0f);
        if (light->type == LightType::Spot) {
            // spotAngle is the full opening: 60 degrees gives a half angle of 30 and an outer
            // cosine of about 0.866. The limit of 179 keeps the half angle below 90, so the cosine
            // stays positive.
            const float half = glm::radians(std::clamp(light->spotAngle, 0.0f, 179.0f) * 0.5f);
            l.cone = glm::vec4(light->transform().forward(), std::cos(half));
            l.tint.w = std::cos(half * Light::SpotInnerShare);
        }
        l.strength = strength;
        frameLights.push_back(l);
    }

    // Cameras drawing into textures first, so the screens showing them are fresh this frame.
    if (isReady) {
        for (Camera* target : frame.textureCameras) {
            // The target stays in the map under its texture name from frame to frame, and
            // TextureFor looks there before it asks the loaded textures.
            auto& slot = cameraTargets[target->targetTexture];
            if (!slot) slot = std::make_unique<RenderTarget>();
            const glm::ivec2 size = glm::clamp(glm::ivec2(target->targetWidth, target->targetHeight),
                                               glm::ivec2(1), glm::ivec2(4096));
            // A target that cannot be made skips this camera alone; the other cameras and the
            // screen are still drawn.
            if (!slot->Ensure(size, GL_RGBA8, true)) continue;
            slot->Bind();
            const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
            Clear(frame, target);
            // The target's own name goes along so that a mesh showing this very texture is drawn
            // without it. A camera later in the list is still seen with its picture from the frame
            // before.
            DrawScene(frame, *target, aspect, target->targetTexture);
            target->MarkRendered(world.time.frameCount);
            ++lastStats.textureCameras;
        }
    }

    sceneTarget.Bind();
    const Camera* camera = frame.mainCamera;
    if (camera && camera->rendersToTexture()) {
        Log::WarnOnce("main-camera-target:" + camera->targetTexture,
                      "renderer: the main camera " + camera->gameObject().Path() +
                          " draws into a target texture, so nothing draws onto the screen");
        camera = nullptr;
    }
    const float aspect = static_cast<float>(sceneSize.x) / static_cast<float>(sceneSize.y);
    const int textureCameras = lastStats.textureCameras;
    // Also runs without a camera, so the target never keeps last frame's picture under the canvas.
    Clear(frame, camera);
    if (camera && isReady) DrawScene(frame, *camera, aspect, std::string());
    lastStats.textureCameras = textureCameras;

    GLuint glow = 0;
    float glowIntensity = 0.0f;
    if (wantBloom) {
        glow = bloom.Apply(sceneTarget.texture(), sceneSize, frame.volume->bloom, emptyVao);
        // When the glow could not be made its texture is 0, and an intensity of 0 keeps the
        // composite from adding anything.
        glowIntensity = glow ? frame.volume->bloom.intensity : 0.0f;
        lastStats.bloom = glow != 0;
    }

    // The scene, scaled to the drawable, then the canvas at full size.
    shown->Bind();
    // A full-screen pass must not be depth tested, blended or culled, whatever state the scene
    // left behind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (!direct && composite.Use()) {
        composite.Set("uScene", 0);
        composite.Set("uBloom", 1);
        composite.Set("uBloomIntensity", glowIntensity);
        composite.Set("uBloomColor", wantBloom
                                         ? glm::max(glm::vec3(frame.volume->bloom.color), glm::vec3(0.0f))
                                         : glm::vec3(1.0f));
        composite.Set("uSameSize", sceneSize == output ? 1 : 0);
        // Unit 1 is filled first so that unit 0 is the active one afterwards, as the code that
        // binds textures without choosing a unit expects.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, glow);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sceneTarget.texture());
        glBindVertexArray(emptyVao);
        // Three vertices with no attributes: the vertex shader has to make their positions itself.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
    }
    // Runs in both cases. With direct set it draws straight onto the scene's picture, otherwise
    // onto the scaled copy.
    canvas.Draw(output, glm::vec2(static_cast<float>(screen.width()), static_cast<float>(screen.height())),
                textures, texts);
    lastStats.canvasElements = canvas.elementsDrawn();
    // Comes after the last use of texts in the frame: world texts take lines from it in DrawScene,
    // and the canvas is handed it just above.
    texts.EndFrame();

    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // shown has the output's size on either path, since direct requires equal sizes and
    // finalTarget is made that large. The copy is therefore pixel for pixel and nearest filtering
    // loses nothing.
    glBlitFramebuffer(0, 0, output.x, output.y, 0, 0, output.x, output.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++frames;
    // A driver that refused a call is worth one line; the frame has been drawn as far as it could.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        Log::WarnOnce("gl-error:" + std::to_string(error),
                      "renderer: OpenGL reported error " + std::to_string(error));
}

// Takes the camera's colour, else the settings' sky tint, else black. Alpha is set to 1 whatever
// the colour's own alpha is.
void GlRenderer::Clear(const RenderFrame& frame, const Camera* camera) {
    const glm::vec4 clear = camera           ? camera->clearColor
                            : frame.settings ? frame.settings->SkyTint()
                                             : glm::vec4(0, 0, 0, 1);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear obeys the depth mask, so with depth writes left off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Draws the sky for cameras that ask for a skybox; for others the clear colour stays as the
// background. It must run while DrawScene still has the repeating sampler on unit 0, and it puts
// the depth state back for the blended meshes.
void GlRenderer::DrawSky(const RenderFrame& frame, const Camera& camera, const glm::mat4& viewProjection) {
    if (camera.clearFlags != CameraClearFlags::Skybox || !sky.Use()) return;
    const Material skybox = frame.settings ? frame.settings->skybox : RenderSettings::DefaultSkybox();
    // Without settings the default sky, untinted.
    const glm::vec4 tint = frame.settings ? frame.settings->SkyTint() : skybox.color;
    // Leads from a screen position back to a point in the world, from which, with the eye's
    // position, a viewing direction follows.
    sky.Set("uInverseViewProjection", glm::inverse(viewProjection));
    sky.Set("uEyePosition", camera.transform().position());
    sky.Set("uSkyColor", glm::max(tint, glm::vec4(0.0f)));
    sky.Set("uTexture", 0);
    const Sampled texture = TextureFor(skybox.texture, std::string());
    sky.Set("uTextured", texture.id ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // Drawn at the far plane after the opaque surfaces, so only the pixels they left are shaded.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is that of the far plane, where the sky lies too, so GL_LESS would reject
    // it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// Draws one camera's view into the target already bound and cleared by the caller. drawingInto is
// the name of that target's texture, or empty for the screen. Expects both surface programs to be
// built, which Render makes sure of through isReady.
void GlRenderer::DrawScene(const RenderFrame& frame, const Camera& camera, float aspect,
                           const std::string& drawingInto) {
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * view;
    const glm::vec3 eyePosition = camera.transform().position();

    // The sun: the first directional light; without one only the ambient light shows.
    glm::vec3 towardsLight(0.0f, 1.0f, 0.0f), lightColor(0.0f);
    for (const Light* light : frame.lights)
        if (light->type == LightType::Directional) {
            // forward() is the way the light travels; the shader is given the opposite, from the
            // surface to the light.
            towardsLight = -glm::normalize(light->transform().forward());
            lightColor = light->EffectiveColor();
            break;
        }
    const glm::vec3 ambient = frame.settings ? glm::vec3(frame.settings->ambientLight) : kDefaultAmbient;
    const Fog fog = frame.settings ? frame.settings->fog : Fog{};

    // Each mesh is paired with its view depth, which grows away from the camera. Depths 5, 2 and 9
    // are drawn as 2, 5, 9 when opaque and as 9, 5, 2 when blended.
    std::vector<std::pair<float, const MeshRenderer*>> opaque, blended;
    for (const MeshRenderer* mesh : frame.meshes) {
        const Material& m = mesh->material;
        // A fully see-through mesh would cost a draw and change no pixel.
        if (m.transparent() && m.SurfaceColor().a <= 0.0f) continue;
        const float depth = (view * glm::vec4(mesh->transform().position(), 1.0f)).z;
        (m.transparent() ? blended : opaque).emplace_back(depth, mesh);
    }
    // Opaque front to back, so hidden pixels fail the depth test before they are shaded;
    // blended back to front. Equal depths keep hierarchy order.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::stable_sort(blended.begin(), blended.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Uniforms belong to their program and last until changed, so what the whole scene shares is
    // sent once to each of the two, and DrawMesh can switch between them freely.
    for (const GlProgram* program : {&surface, &dissolving}) {
        program->Use();
        program->Set("uViewProjection", viewProjection);
        program->Set("uLightDirection", towardsLight);
        program->Set("uLightColor", lightColor);
        program->Set("uAmbient", ambient);
        program->Set("uEyePosition", eyePosition);
        program->Set("uFog", fog.enabled ? 1 : 0);
        program->Set("uFogColor", glm::vec3(fog.color));
        program->Set("uFogDensity", std::max(fog.density, 0.0f));
        program->Set("uTexture", 0);
        program->Set("uEmissionMap", 1);
    }
    glBindSampler(0, repeatSampler);
    glBindSampler(1, repeatSampler);
    // The loop above left a program in use without noting it here, so the first DrawMesh has to
    // call Use itself.
    current = nullptr;
    // Has to come before the first DrawMesh, which asks wobble for each mesh.
    wobble.Begin(frame);
    for (const auto& [depth, mesh] : opaque) DrawMesh(*mesh, drawingInto);
    // Assigned, not added up: a later scene in the same frame replaces the number, and the main
    // camera is drawn last.
    lastStats.opaque = static_cast<int>(opaque.size());
    solids.Draw(frame, viewProjection, eyePosition);
    // The solids and the sky put other programs in use. Without this reset a blended mesh could
    // take its program for still current and send its uniforms to the wrong one.
    current = nullptr;
    DrawSky(frame, camera, viewProjection);

    if (!blended.empty()) {
        glEnable(GL_BLEND);
        // Colour is mixed by the source alpha, so 0.25 gives a quarter of the new colour and three
        // quarters of the old; the target's own alpha stays as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // Blended meshes are still hidden by opaque ones but write no depth, so one does not cut
        // out another drawn after it.
        glDepthMask(GL_FALSE);
        for (const auto& [depth, mesh] : blended) DrawMesh(*mesh, drawingInto);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    lastStats.transparent = static_cast<int>(blended.size());
    // A sampler left bound would make the texts, the glow and the canvas repeat at their edges
    // too.
    glBindSampler(0, 0);
    glBindSampler(1, 0);
    glDisable(GL_CULL_FACE);
    // DrawMesh sets the winding and culling for each mesh; the passes that follow expect GL's
    // defaults again.
    glFrontFace(GL_CCW);

    DrawTexts(frame, viewProjection);

    const Transform& eye = camera.transform();
    // The eye's right and up axes let effects build shapes that face the camera, so they are
    // gathered anew for each one.
    effects.Begin(eye.position(), eye.right(), eye.up());
    for (const ParticleSystem* particles : frame.particles) effects.AddParticles(*particles);
    for (const LineRenderer* line : frame.lines) effects.AddLine(*line);
    for (const LightningBolt* bolt : frame.bolts) effects.AddBolt(*bolt);
    for (const Halo* halo : frame.halos) {
        const glm::vec3 scale = halo->transform().lossyScale();
        // A halo stays round, so the largest axis decides: a size of 0.5 under a scale of (1, -3,
        // 2) becomes 1.5.
        const float grown = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        effects.AddGlow(halo->transform().position(), halo->size * grown, halo->color);
    }
    lastStats.halos = static_cast<int>(frame.halos.size());
    effects.Draw(viewProjection);
    lastStats.effectVertices = effects.vertexCount();
}

// Draws each line of each text as a textured quad, blended and depth tested but without writing
// depth. The count is reset before the early return, so it tells of the latest scene even when
// that has no texts.
void GlRenderer::DrawTexts(const RenderFrame& frame, const glm::mat4& viewProjection) {
    lastStats.texts = 0;
    if (frame.texts.empty() || !worldText.Use()) return;
    worldText.Set("uViewProjection", viewProjection);
    worldText.Set("uTexture", 0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Text can be seen from behind as well, where it reads mirrored.
    glDisable(GL_CULL_FACE);
    for (const WorldText* text : frame.texts) {
        const std::vector<std::string> lines = text->Lines();
        const float lineHeight = text->size;
        // The block is centred on the object's origin: three lines of size 0.5 give a top of 0.75,
        // and their middles lie at 0.5, 0 and -0.5.
        const float top = static_cast<float>(lines.size()) * lineHeight * 0.5f;
        const glm::mat4& toWorld = text->transform().localToWorldMatrix();
        worldText.Set("uColor", text->color);
        for (size_t i = 0; i < lines.size(); ++i) {
            const GlTexture* texture = texts.Line(lines[i], text->font, kWorldTextPixels, FontStyle::Normal);
            // The height is a divisor just below. A skipped line still takes up its row, because
            // the position comes from i.
            if (!texture || texture->size().y <= 0) continue;
            const glm::vec2 pixels(texture->size());
            // Keeps the picture's proportions: 256 x 64 pixels at a line height of 0.5 is 2 wide.
            // Its left edge is then at 0, -1 or -2 for left, centred or right alignment.
            const float width = lineHeight * pixels.x / pixels.y;
            const float left = text->alignment == TextAlignment::Left    ? 0.0f
                               : text->alignment == TextAlignment::Right ? -width
                                                                         : -width * 0.5f;
            const float middle = top - (static_cast<float>(i) + 0.5f) * lineHeight;
            const glm::mat4 model =
                toWorld * glm::translate(glm::mat4(1.0f), glm::vec3(left + width * 0.5f, middle, 0.0f)) *
                glm::scale(glm::mat4(1.0f), glm::vec3(width, lineHeight, 1.0f));
            worldText.Set("uModel", model);
            texture->Bind(0);
            quad.Draw();
            ++lastStats.texts;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Fills chosen with at most kMaxLights lights for one mesh, strongest first. The pointers lead
// into frameLights, which Render fills before the first scene and leaves alone until the next
// frame.
void GlRenderer::ChooseLights(const glm::vec3& centre, float radius) {
    chosen.clear();
    // The strongest that reach the object's bounding sphere, the nearest counting for more.
    std::vector<std::pair<float, const SceneLight*>> reaching;
    for (const SceneLight& light : frameLights) {
        const float range = light.range;
        // The distance to the sphere's surface, or 0 for a light inside it. With strength 2, range
        // 10, distance 7 and radius 2 the gap is 5 and the score 2 * (1 - 0.5) = 1. The score
        // serves the choice alone and does not dim the light.
        const float gap = std::max(glm::distance(glm::vec3(light.position), centre) - radius, 0.0f);
        if (gap >= range) continue;
        reaching.emplace_back(light.strength * (1.0f - gap / range), &light);
    }
    const size_t keep = std::min(reaching.size(), static_cast<size_t>(shaders::kMaxLights));
    // Just the first keep entries need to be in order, which is cheaper than sorting each light
    // that reaches the mesh.
    std::partial_sort(reaching.begin(), reaching.begin() + static_cast<std::ptrdiff_t>(keep), reaching.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < keep; ++i) chosen.push_back(reaching[i].second);
}

// Finds the GL texture behind a name, with an id of 0 meaning the surface is drawn untextured. A
// camera's target wins over a loaded texture of the same name.
GlRenderer::Sampled GlRenderer::TextureFor(const std::string& name, const std::string& drawingInto) {
    if (name.empty()) return {};
    if (auto it = cameraTargets.find(name); it != cameraTargets.end()) {
        // A picture cannot show itself while it is being drawn.
        if (name == drawingInto || !it->second->valid()) return {};
        // GL keeps a drawn picture from its bottom row up, so it is marked as flipped for the
        // shader to turn over.
        return {it->second->texture(), true};
    }
    const GlTexture* texture = textures.Get(name);
    return texture ? Sampled{texture->id(), false} : Sampled{};
}

// Gives the capsule mesh for a height measured in widths, made on first use and then shared by
// capsules of the same proportions.
const GlMesh* GlRenderer::Capsule(float height) {
    // The key counts hundredths: 2.504 becomes 250 and gets the mesh for 2.5. The lower limit of
    // 100 means a capsule is never flatter than it is wide.
    const int key = std::clamp(static_cast<int>(std::lround(height * 100.0f)), 100, 100000);
    auto& slot = capsules[key];
    if (!slot) slot = std::make_unique<GlMesh>(PrimitiveMesh::Capsule(static_cast<float>(key) / 100.0f));
    return slot.get();
}

// Uploads a model's geometry the first time it is seen and shares it between the mesh renderers
// that use the same loaded model. Returns null when there is none, and DrawMesh then skips the
// object.
const GlMesh* GlRenderer::Model(const MeshRenderer& mesh) {
    // The namespace is spelled out because inside this class Model names the method.
    const std::shared_ptr<const engine::Model> model = mesh.LoadedModel();
    if (!model) {
        // The model source has logged why; say once which object goes undrawn.
        if (mesh.model.empty())
            Log::WarnOnce("renderer: no model file",
                          "renderer: a mesh renderer of shape model names no model file");
        return nullptr;
    }
    auto& slot = models[model.get()];
    if (!slot.mesh) {
        MeshData data;
        data.vertices = model->vertices;
        data.indices = model->indices;
        // The entry is keyed by address, so it holds on to the model: once freed, its address
        // could be given to another model, which would then be drawn with this mesh.
        slot.model = model;
        slot.mesh = std::make_unique<GlMesh>(data);
    }
    return slot.mesh.get();
}

// Picks the GPU mesh for a shape and answers two things through its parameters: the scale that
// brings the mesh to the wanted size, and whether the shape is closed, so that its back faces can
// be culled.
const GlMesh* GlRenderer::MeshFor(const MeshRenderer& mesh, glm::vec3& scale, bool& closed) {
    const glm::vec3 size = mesh.size();
    scale = size;
    closed = true;
    switch (mesh.shape()) {
        case PrimitiveShape::Box:
            return &box;
        case PrimitiveShape::Sphere:
            return &sphere;
        case PrimitiveShape::Cylinder:
            return &cylinder;
        case PrimitiveShape::Capsule: {
            // Round caps: the width sets the mesh's scale and the mesh is made for the height.
            const float width = std::max(size.x, size.z);
            // Rejects zero, negative and NaN widths before the division below.
            if (!(width > 0.0f)) return nullptr;
            // A size of (2, 5, 2) has width 2 and asks for the mesh of ratio 2.5, scaled by 2 on
            // each axis. A size of (1, 2.5, 1) shares that mesh at scale 1.
            scale = {size.x, width, size.z};
            return Capsule(size.y / width);
        }
        case PrimitiveShape::Plane:
            closed = false;
            // The thickness of a flat shape is ignored; a 1 here instead of a size of 0 keeps the
            // matrix invertible for the normals.
            scale = {size.x, 1.0f, size.z};
            return &plane;
        case PrimitiveShape::Quad:
            closed = false;
            scale = {size.x, size.y, 1.0f};
            return &quad;
        case PrimitiveShape::Model:
            // Authored models may wind either way; both sides are drawn.
            closed = false;
            return Model(mesh);
    }
    return nullptr;
}

// Draws one mesh with its material and the lights that reach it. DrawScene must have set the
// shared uniforms, samplers and blending first; the per-mesh uniforms are sent each time because
// the previous mesh's values are still in the program.
void GlRenderer::DrawMesh(const MeshRenderer& mesh, const std::string& drawingInto) {
    glm::vec3 scale(1.0f);
    bool closed = true;
    const GlMesh* gpu = MeshFor(mesh, scale, closed);
    // A wobbling mesh replaces the shared one for this draw; a null answer keeps the shared one.
    if (const GlMesh* wobbled = gpu ? wobble.MeshFor(mesh, scale) : nullptr) gpu = wobbled;
    if (!gpu || gpu->empty()) return;
    const Material& m = mesh.material;
    float dissolve = m.GetFloat(Dissolve::AmountProperty, 0.0f);
    // A NaN or infinite amount counts as not dissolving, so the mesh is drawn whole with the plain
    // surface program.
    if (!std::isfinite(dissolve)) dissolve = 0.0f;
    // Through the holes of a burning shape its inside shows.
    if (dissolve > 0.0f) closed = false;
    // The shape's size is applied first, in the object's own axes, and then its place in the
    // world.
    const glm::mat4 model = mesh.transform().localToWorldMatrix() * glm::scale(glm::mat4(1.0f), scale);
    const glm::mat3 linear(model);
    // The sign tells whether the scale mirrors the shape: (-1, 1, 1) gives a negative determinant,
    // (-1, -1, 1) a positive one.
    const float det = glm::determinant(linear);
    // A flattened object (scaled to zero on an axis) has no inverse; its own axes do for lighting.
    const glm::mat3 normalMatrix = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
    // Culling saves shading the hidden inside of a closed shape; an open one would vanish when
    // seen from behind.
    if (closed) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    // Outward winding shows clockwise in the left-handed world; a mirroring scale turns it.
    // Two-sided shapes need it too: the shader lights a back face from its other side.
    glFrontFace(det < 0.0f ? GL_CCW : GL_CW);
    const GlProgram& program = dissolve > 0.0f ? dissolving : surface;
    // Switching programs is skipped when the wanted one is in use. The uniforms below go to the
    // current program, so this has to come before them.
    if (current != &program) {
        program.Use();
        current = &program;
    }
    program.Set("uModel", model);
    program.Set("uNormalMatrix", normalMatrix);
    program.Set("uColor", m.SurfaceColor());
    program.Set("uEmission", glm::vec3(m.emission));
    if (dissolve > 0.0f) {
        // The noise follows the object's own units, so the burn pattern neither swims as it
        // moves nor stretches with its size.
        program.Set("uNoiseScale", glm::max(glm::abs(scale), glm::vec3(1e-3f)));
        program.Set("uDissolve", dissolve);
        program.Set("uDissolveEdge", glm::vec3(m.GetColor(Dissolve::EdgeColorProperty, kDefaultEdge)));
    }

    // The lights: the bounding sphere of the unit shape as placed.
    const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                          glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                          glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
    // The radius is half the diagonal of the placed unit box: about 0.866 at scale 1, and 0.5 *
    // sqrt(4 + 16 + 16) = 3 at scale (2, 4, 4). The centre is the matrix's translation.
    ChooseLights(glm::vec3(model[3]), radius);
    const int count = static_cast<int>(chosen.size());
    // GL takes each uniform array as one run of vectors, so the lights' parts are copied side by
    // side. The vectors are members and keep their memory from mesh to mesh.
    lightPositions.resize(chosen.size());
    lightTints.resize(chosen.size());
    lightCones.resize(chosen.size());
    for (size_t i = 0; i < chosen.size(); ++i) {
        lightPositions[i] = chosen[i]->position;
        lightTints[i] = chosen[i]->tint;
        lightCones[i] = chosen[i]->cone;
    }
    // With no lights SetArray sends nothing and the previous mesh's lights stay in the arrays, so
    // the count has to be sent even when it is 0.
    program.Set("uLightCount", count);
    program.SetArray("uLightPosition", lightPositions.data(), count);
    program.SetArray("uLightTint", lightTints.data(), count);
    program.SetArray("uLightCone", lightCones.data(), count);
    lastStats.mostLights = std::max(lastStats.mostLights, count);

    // The highlight is on when the material has the colour at all, whatever its value; the rim
    // below works the same way. The 0 has to be sent too, or the setting of the mesh before would
    // carry over.
    const bool specular = m.HasColor(Material::SpecColorProperty);
    program.Set("uSpecular", specular ? 1 : 0);
    if (specular) {
        program.Set("uSpecColor", glm::vec3(m.GetColor(Material::SpecColorProperty)));
        program.Set("uShininess", m.GetFloat(Material::ShininessProperty, kDefaultShininess));
    }
    const bool rim = m.HasColor(Material::RimColorProperty);
    program.Set("uRim", rim ? 1 : 0);
    if (rim) {
        program.Set("uRimColor", glm::vec3(m.GetColor(Material::RimColorProperty)));
        program.Set("uRimPower", m.GetFloat(Material::RimPowerProperty, kDefaultRimPower));
    }

    // Tiling goes into x and y, the offset into z and w.
    program.Set("uUvTransform", glm::vec4(m.textureTiling, m.textureOffset));
    const Sampled texture = TextureFor(m.texture, drawingInto);
    // Without a texture the unit keeps whatever was bound before, and this flag tells the shader
    // not to use it.
    program.Set("uTextured", texture.id ? 1 : 0);
    program.Set("uFlipTexture", texture.flipped ? 1 : 0);
    if (texture.id) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture.id);
    }
    const Sampled emissionMap = TextureFor(m.emissionMap, drawingInto);
    program.Set("uEmissionMapped", emissionMap.id ? 1 : 0);
    program.Set("uFlipEmissionMap", emissionMap.flipped ? 1 : 0);
    if (emissionMap.id) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, emissionMap.id);
        // Back to unit 0, which the sky and the next mesh's binding count on.
        glActiveTexture(GL_TEXTURE0);
    }
    gpu->Draw();
}

// Reads the last finished picture, canvas included, from the off-screen target and not from the
// window, so it does not depend on what the window holds after presenting. Empty before the first
// frame or when that frame's targets could not be made.
GlRenderer::Pixels GlRenderer::ReadPixels() const {
    Pixels pixels;
    if (!shown || !shown->valid()) return pixels;
    const glm::ivec2 size = shown->size();
    pixels.width = size.x;
    pixels.height = size.y;
    // Four bytes per pixel: 1280 x 720 needs 3,686,400. The product is taken in size_t so that it
    // is not computed in int.
    std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown->framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads from the bottom row up; pictures are stored from the top.
    const size_t row = static_cast<size_t>(size.x) * 4;
    // The rows are turned over on the way: of three, GL's row 0 lands in row 2 and row 1 stays in
    // place.
    pixels.rgba.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y)
        std::copy_n(
            bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row), row,
            pixels.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(size.y - 1 - y) * row));
    // Blending and the canvas may leave other alphas in the target; a saved picture should not be
    // see-through.
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    return pixels;
}

// Writes the last finished picture as a PNG and logs the reason when it cannot. The final argument
// of the write is the length of a row in bytes, which is width * 4 because the rows have no
// padding.
bool GlRenderer::Screenshot(const std::string& path) const {
    const Pixels pixels = ReadPixels();
    if (pixels.rgba.empty()) {
        Log::Error("screenshot " + path + ": nothing has been drawn yet");
        return false;
    }
    if (!stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4)) {
        Log::Error("screenshot " + path + ": the file cannot be written");
        return false;
    }
    return true;
}

}  // namespace engine
