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
#include "engine/render/Light.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/ObjLoader.h"
#include "engine/render/gl/PrimitiveMesh.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// No texture may be larger on any driver we meet; a bigger screen is a mistake in the data.
constexpr int kMaxTarget = 8192;

// The ambient light when no scene says otherwise (RenderSettings' own default).
constexpr glm::vec3 kDefaultAmbient{0.21f, 0.23f, 0.26f};
constexpr glm::vec4 kDefaultEdge{1.0f, 0.5f, 0.1f, 1.0f};

}  // namespace

glm::u8vec4 GlRenderer::Pixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    const size_t i =
        (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

GlRenderer::GlRenderer(Window& target) : window(target) {
    glGenVertexArrays(1, &emptyVao);
    box.Upload(PrimitiveMesh::Box());
    sphere.Upload(PrimitiveMesh::Sphere());
    cylinder.Upload(PrimitiveMesh::Cylinder());
    plane.Upload(PrimitiveMesh::Plane());
    quad.Upload(PrimitiveMesh::Quad());
    const bool shaders = surface.Build("surface", shaders::kSurfaceVertex, shaders::kSurfaceFragment) &&
                         dissolving.Build("dissolving surface", shaders::kSurfaceVertex,
                                          shaders::kSurfaceFragment, "#define DISSOLVE\n");
    const bool compositing =
        composite.Build("composite", shaders::kScreenVertex, shaders::kCompositeFragment);
    const bool canvasReady = canvas.Init();
    const bool effectsReady = effects.Init();
    const bool bloomReady = bloom.Init();
    // Without them the belts and ropes are missing (logged), the rest of the scene still draws.
    solids.Init();
    isReady = shaders && compositing && canvasReady && effectsReady && bloomReady;
}

GlRenderer::~GlRenderer() {
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
}

void GlRenderer::Render(World& world) {
    // Cameras, the screen and the canvases answer for the current world.
    world.MakeCurrent();
    RenderFrame frame = RenderFrame::Collect(world);
    const Screen& screen = Screen::Current();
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
    shown = nullptr;
    // Brighter than white matters only to the glow; without it the scene stays in bytes.
    if (!sceneTarget.Ensure(sceneSize, wantBloom ? GL_RGBA16F : GL_RGBA8, true) ||
        (!direct && !finalTarget.Ensure(output, GL_RGBA8, false)))
        return;
    shown = direct ? &sceneTarget : &finalTarget;

    sceneTarget.Bind();
    const Camera* camera = frame.mainCamera;
    const glm::vec4 clear = camera           ? camera->clearColor
                            : frame.settings ? frame.settings->skyColor
                                             : glm::vec4(0, 0, 0, 1);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera && isReady) DrawScene(frame, *camera);

    GLuint glow = 0;
    float glowIntensity = 0.0f;
    if (wantBloom) {
        glow = bloom.Apply(sceneTarget.texture(), sceneSize, frame.volume->bloom, emptyVao);
        glowIntensity = glow ? frame.volume->bloom.intensity : 0.0f;
        lastStats.bloom = glow != 0;
    }

    // The scene, scaled to the drawable, then the canvas at full size.
    shown->Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (!direct && composite.Use()) {
        composite.Set("uScene", 0);
        composite.Set("uBloom", 1);
        composite.Set("uBloomIntensity", glowIntensity);
        composite.Set("uSameSize", sceneSize == output ? 1 : 0);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, glow);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sceneTarget.texture());
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
    }
    canvas.Draw(output, glm::vec2(static_cast<float>(screen.width()), static_cast<float>(screen.height())),
                textures, texts);
    lastStats.canvasElements = canvas.elementsDrawn();
    texts.EndFrame();

    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, output.x, output.y, 0, 0, output.x, output.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++frames;
    // A driver that refused a call is worth one line; the frame has been drawn as far as it could.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        Log::WarnOnce("gl-error:" + std::to_string(error),
                      "renderer: OpenGL reported error " + std::to_string(error));
}

void GlRenderer::DrawScene(const RenderFrame& frame, const Camera& camera) {
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * view;

    // The sun: the first directional light; without one only the ambient light shows.
    glm::vec3 towardsLight(0.0f, 1.0f, 0.0f), lightColor(0.0f);
    for (const Light* light : frame.lights)
        if (light->type == LightType::Directional) {
            towardsLight = -glm::normalize(light->transform().forward());
            lightColor = light->EffectiveColor();
            break;
        }
    const glm::vec3 ambient = frame.settings ? glm::vec3(frame.settings->ambientLight) : kDefaultAmbient;

    std::vector<std::pair<float, const MeshRenderer*>> opaque, blended;
    for (const MeshRenderer* mesh : frame.meshes) {
        if (mesh->material.transparent() && mesh->material.alpha() <= 0.0f) continue;
        const float depth = (view * glm::vec4(mesh->transform().position(), 1.0f)).z;
        (mesh->material.transparent() ? blended : opaque).emplace_back(depth, mesh);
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
    for (const GlProgram* program : {&surface, &dissolving}) {
        program->Use();
        program->Set("uViewProjection", viewProjection);
        program->Set("uLightDirection", towardsLight);
        program->Set("uLightColor", lightColor);
        program->Set("uAmbient", ambient);
        program->Set("uTexture", 0);
    }
    current = nullptr;
    wobble.Begin(frame);
    for (const auto& [depth, mesh] : opaque) DrawMesh(*mesh);
    lastStats.opaque = static_cast<int>(opaque.size());
    solids.Draw(frame, viewProjection);
    current = nullptr;

    if (!blended.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        for (const auto& [depth, mesh] : blended) DrawMesh(*mesh);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    lastStats.transparent = static_cast<int>(blended.size());
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);

    const Transform& eye = camera.transform();
    effects.Begin(eye.position(), eye.right(), eye.up());
    for (const ParticleSystem* particles : frame.particles) effects.AddParticles(*particles);
    for (const LineRenderer* line : frame.lines) effects.AddLine(*line);
    for (const LightningBolt* bolt : frame.bolts) effects.AddBolt(*bolt);
    effects.Draw(viewProjection);
    lastStats.effectVertices = effects.vertexCount();
}

const GlMesh* GlRenderer::Capsule(float height) {
    const int key = std::clamp(static_cast<int>(std::lround(height * 100.0f)), 100, 100000);
    auto& slot = capsules[key];
    if (!slot) slot = std::make_unique<GlMesh>(PrimitiveMesh::Capsule(static_cast<float>(key) / 100.0f));
    return slot.get();
}

const GlMesh* GlRenderer::Model(const std::string& path) {
    if (auto it = models.find(path); it != models.end()) return it->second.get();
    std::unique_ptr<GlMesh> mesh;
    Resources* resources = Resources::Current();
    const std::optional<std::string> file = resources ? resources->Locate(path, {".obj"}) : std::nullopt;
    if (path.empty()) {
        Log::Warning("renderer: a mesh renderer of shape model names no model file");
    } else if (!file) {
        Log::Warning("renderer: model \"" + path + "\" not found");
    } else if (file->size() < 4 || file->compare(file->size() - 4, 4, ".obj") != 0) {
        Log::Warning("renderer: model " + *file + " is not an OBJ file, the one model format read here");
    } else {
        std::ifstream in(*file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            Log::Warning("renderer: model " + *file + " could not be read");
        } else if (std::optional<MeshData> data = ObjLoader::Parse(text, *file)) {
            mesh = std::make_unique<GlMesh>(*data);
        }
    }
    return models.emplace(path, std::move(mesh)).first->second.get();
}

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
            if (!(width > 0.0f)) return nullptr;
            scale = {size.x, width, size.z};
            return Capsule(size.y / width);
        }
        case PrimitiveShape::Plane:
            closed = false;
            scale = {size.x, 1.0f, size.z};
            return &plane;
        case PrimitiveShape::Quad:
            closed = false;
            scale = {size.x, size.y, 1.0f};
            return &quad;
        case PrimitiveShape::Model:
            // Authored models may wind either way; both sides are drawn.
            closed = false;
            return Model(mesh.model);
    }
    return nullptr;
}

void GlRenderer::DrawMesh(const MeshRenderer& mesh) {
    glm::vec3 scale(1.0f);
    bool closed = true;
    const GlMesh* gpu = MeshFor(mesh, scale, closed);
    if (const GlMesh* wobbled = gpu ? wobble.MeshFor(mesh, scale) : nullptr) gpu = wobbled;
    if (!gpu || gpu->empty()) return;
    const Material& m = mesh.material;
    float dissolve = m.GetFloat(Dissolve::AmountProperty, 0.0f);
    if (!std::isfinite(dissolve)) dissolve = 0.0f;
    // Through the holes of a burning shape its inside shows.
    if (dissolve > 0.0f) closed = false;
    const glm::mat4 model = mesh.transform().localToWorldMatrix() * glm::scale(glm::mat4(1.0f), scale);
    const glm::mat3 linear(model);
    const float det = glm::determinant(linear);
    // A flattened object (scaled to zero on an axis) has no inverse; its own axes do for lighting.
    const glm::mat3 normalMatrix = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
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
    if (current != &program) {
        program.Use();
        current = &program;
    }
    program.Set("uModel", model);
    program.Set("uNormalMatrix", normalMatrix);
    program.Set("uColor", m.color);
    program.Set("uEmission", glm::vec3(m.emission));
    if (dissolve > 0.0f) {
        // The noise follows the object's own units, so the burn pattern neither swims as it
        // moves nor stretches with its size.
        program.Set("uNoiseScale", glm::max(glm::abs(scale), glm::vec3(1e-3f)));
        program.Set("uDissolve", dissolve);
        program.Set("uDissolveEdge", glm::vec3(m.GetColor(Dissolve::EdgeColorProperty, kDefaultEdge)));
    }
    const GlTexture* texture = textures.Get(m.texture);
    program.Set("uTextured", texture ? 1 : 0);
    if (texture) texture->Bind(0);
    gpu->Draw();
}

GlRenderer::Pixels GlRenderer::ReadPixels() const {
    Pixels pixels;
    if (!shown || !shown->valid()) return pixels;
    const glm::ivec2 size = shown->size();
    pixels.width = size.x;
    pixels.height = size.y;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown->framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads from the bottom row up; pictures are stored from the top.
    const size_t row = static_cast<size_t>(size.x) * 4;
    pixels.rgba.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y)
        std::copy_n(
            bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row), row,
            pixels.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(size.y - 1 - y) * row));
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    return pixels;
}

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
