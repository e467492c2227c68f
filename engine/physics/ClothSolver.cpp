/*
 * Simulates a cloth as a grid of particles and shows it with box tiles. Build lays out particles,
 * links and tiles once; Update turns frame time into fixed Steps and then moves the tiles. In a
 * Step the particles move first, Pin puts the held ones back and marks them, the link passes pull
 * neighbours toward their rest lengths around the marked ones, and the floor clamp comes last.
 * Particles live in world space, so moving the cloth's object after Build does not carry them
 * along.
 */
#include "engine/physics/ClothSolver.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/ClothAttachment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// "scene Level16 /Room/Cloth: field", so a message names the file's scene, the object and the field.
std::string Where(const Component& c, const std::string& field) {
    const Scene* scene = c.gameObject().scene();
    return (scene ? "scene " + scene->name() + " " : std::string()) + c.gameObject().Path() + ": " + field;
}

// A vector too short to give a direction yields the fallback, which keeps NaN out of the tile
// rotations.
glm::vec3 Normalized(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

}  // namespace

// Only reports bad scene data; Build and Pin hold the guards that skip it.
void ClothSolver::OnLoaded() {
    if (columns < 2 || rows < 2)
        Log::Error(Where(*this, "columns/rows") + " need at least 2 each, got " + std::to_string(columns) +
                   " x " + std::to_string(rows) + "; the cloth is not built");
    const int count = columns * rows;
    for (ClothAttachment* pin : Attachments())
        for (int index : pin->particles)
            if (index < 0 || index >= count)
                Log::Error(Where(*pin, "particles") + " names particle " + std::to_string(index) + " of a " +
                           std::to_string(count) + "-particle cloth; it is ignored");
}

// Switched-off pins are included, since Pin records their offsets too.
std::vector<ClothAttachment*> ClothSolver::Attachments() const {
    std::vector<ClothAttachment*> result;
    for (const auto& c : gameObject().components())
        if (auto* pin = dynamic_cast<ClothAttachment*>(c.get()); pin && !c->IsDestroying())
            result.push_back(pin);
    return result;
}

void ClothSolver::Build() {
    // For a grid that is too small, built stays false, and the divisions by zero below are
    // avoided.
    if (built || columns < 2 || rows < 2) return;
    built = true;
    // N particles span N - 1 cells: 9 columns over a width of 1 give 0.125.
    const float dx = width / static_cast<float>(columns - 1);
    const float dy = height / static_cast<float>(rows - 1);
    positions.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const glm::vec3 local(-0.5f * width + dx * static_cast<float>(c),
                                  0.5f * height - dy * static_cast<float>(r), 0.0f);
            positions.push_back(transform().TransformPoint(local));
        }
    // Equal previous and current positions mean the cloth starts at rest.
    previous = positions;
    links.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int i = ParticleIndex(r, c);
            // Linking only to the right and lower neighbours makes each pair once. Rest lengths
            // are world distances, so they include the object's scale.
            if (c + 1 < columns) links.push_back({i, i + 1, glm::distance(positions[i], positions[i + 1])});
            if (r + 1 < rows)
                links.push_back({i, i + columns, glm::distance(positions[i], positions[i + columns])});
        }

    // The tiles that show the cloth: one per cell, in the cell's row colour.
    Scene* scene = gameObject().scene();
    // Without a scene the particles still simulate, and WriteTiles finds no tiles to move.
    if (!scene) return;
    tiles.clear();
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            GameObject* tile =
                scene->CreateObject("ClothTile" + std::to_string(r) + "_" + std::to_string(c), &gameObject());
            auto* mesh = tile->AddComponent<MeshRenderer>(PrimitiveShape::Box);
            mesh->SetSize({dx * 1.02f, dy * 1.02f, tileDepth});
            mesh->castShadows = false;
            if (!colors.empty()) mesh->material.color = colors[static_cast<size_t>(r) % colors.size()];
            tiles.emplace_back(tile);
        }
    WriteTiles();
}

void ClothSolver::Start() { Build(); }

void ClothSolver::Update() {
    if (!built) Build();
    if (!built) return;
    pending += Time::Current().deltaTime;
    // Fixed steps keep the cloth the same at any frame rate; a long frame is not caught up.
    pending = std::min(pending, StepTime * 4.0f);
    // The slightly lowered bound lets a frame of about 1/60 s count as a full step despite
    // rounding; pending may end just below zero.
    while (pending >= StepTime * 0.999f) {
        Step(StepTime);
        pending -= StepTime;
    }
    WriteTiles();
}

// Offsets are taken the first time a target is found, even while the pin is off, so a pin enabled
// later pulls its particles back to that first placement.
void ClothSolver::Pin(std::vector<bool>& pinned) {
    const int count = static_cast<int>(positions.size());
    for (ClothAttachment* pin : Attachments()) {
        GameObject* target = pin->target.Get();
        if (!target) continue;
        // Only the target's position counts; turning it does not turn the offsets.
        const glm::vec3 anchor = target->transform().position();
        if (!pin->bound) {
            pin->offsets.assign(pin->particles.size(), glm::vec3(0.0f));
            for (size_t k = 0; k < pin->particles.size(); ++k)
                if (pin->particles[k] >= 0 && pin->particles[k] < count)
                    pin->offsets[k] = positions[static_cast<size_t>(pin->particles[k])] - anchor;
            pin->bound = true;
        }
        if (!pin->Attached()) continue;
        for (size_t k = 0; k < pin->particles.size(); ++k) {
            const int index = pin->particles[k];
            if (index < 0 || index >= count) continue;
            // previous still holds the position before this step, so a released particle carries
            // on with the target's motion.
            positions[static_cast<size_t>(index)] = anchor + pin->offsets[k];
            pinned[static_cast<size_t>(index)] = true;
        }
    }
}

void ClothSolver::SatisfyLinks(const std::vector<bool>& pinned) {
    for (const Link& link : links) {
        glm::vec3& a = positions[static_cast<size_t>(link.a)];
        glm::vec3& b = positions[static_cast<size_t>(link.b)];
        const glm::vec3 delta = b - a;
        const float length = glm::length(delta);
        if (length < 1e-6f) continue;
        const float wa = pinned[static_cast<size_t>(link.a)] ? 0.0f : 1.0f;
        const float wb = pinned[static_cast<size_t>(link.b)] ? 0.0f : 1.0f;
        // Both ends are pinned: neither may move, and the division below would be by zero.
        if (wa + wb == 0.0f) continue;
        // With length 1.2 and rest 1, two free ends move 0.1 each; if one is pinned, the other
        // moves the whole 0.2.
        const glm::vec3 correction = delta * ((length - link.rest) / length / (wa + wb));
        a += correction * wa;
        b -= correction * wb;
    }
}

void ClothSolver::Step(float dt) {
    if (!built) return;
    std::vector<bool> pinned(positions.size(), false);
    for (size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3 current = positions[i];
        // Verlet step: the last displacement stands for the velocity, so damping shrinks that and
        // gravity adds to it.
        positions[i] += (current - previous[i]) * (1.0f - damping) + gravity * dt * dt;
        previous[i] = current;
    }
    Pin(pinned);
    for (int pass = 0; pass < iterations; ++pass) SatisfyLinks(pinned);
    // Runs after the links so that no pass can push a particle back under the floor; pinned
    // particles are clamped too.
    for (size_t i = 0; i < positions.size(); ++i)
        if (positions[i].y < floorHeight) {
            positions[i].y = floorHeight;
            previous[i].y = floorHeight;  // resting on the floor: no bounce
        }
}

void ClothSolver::WriteTiles() {
    size_t t = 0;
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c, ++t) {
            if (t >= tiles.size()) return;
            GameObject* tile = tiles[t].Get();
            if (!tile) continue;
            const glm::vec3& p00 = positions[static_cast<size_t>(ParticleIndex(r, c))];
            const glm::vec3& p10 = positions[static_cast<size_t>(ParticleIndex(r, c + 1))];
            const glm::vec3& p01 = positions[static_cast<size_t>(ParticleIndex(r + 1, c))];
            const glm::vec3& p11 = positions[static_cast<size_t>(ParticleIndex(r + 1, c + 1))];
            const glm::vec3 centre = (p00 + p10 + p01 + p11) * 0.25f;
            const glm::vec3 right = Normalized((p10 - p00) + (p11 - p01), transform().right());
            glm::vec3 up = (p00 - p01) + (p10 - p11);
            // Removing the part of up that lies along right keeps the axes perpendicular in a
            // sheared cell, as quat_cast needs a pure rotation.
            up = Normalized(up - right * glm::dot(up, right), transform().up());
            const glm::vec3 forward = glm::cross(right, up);
            tile->transform().SetPositionAndRotation(centre, glm::quat_cast(glm::mat3(right, up, forward)));
        }
}

}  // namespace engine
