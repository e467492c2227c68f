#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

const glm::vec3 kGravity(0.0f, -9.81f, 0.0f);

// A cycle shorter than this would make a long frame loop through thousands of bursts.
constexpr float kMinDuration = 0.05f;

}  // namespace

int ParticleSystem::effectiveMaxParticles() const { return std::clamp(maxParticles, 0, HardCap); }

void ParticleSystem::Play() {
    if (isEmitting()) return;
    // A fresh start replays the seed's sequence; a restart while particles live goes on from it.
    if (particleList.empty()) random.Seed(seed);
    playing = true;
    emitting = true;
    cycleTime = 0.0f;
    emissionDebt = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing = false;
    emitting = false;
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Clear() { particleList.clear(); }

void ParticleSystem::Emit(int count) {
    const int room = effectiveMaxParticles() - particleCount();
    for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // A uniform point in the unit ball, by rejection, so the draw count depends on the seed only.
    glm::vec3 inBall;
    float lengthSq;
    do {
        inBall = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        lengthSq = glm::dot(inBall, inBall);
    } while (lengthSq > 1.0f || lengthSq < 1e-6f);
    const glm::vec3 direction = inBall / std::sqrt(lengthSq);
    const float radius = shapeRadius * std::cbrt(random.Value());

    Particle p;
    p.position = direction * radius;
    p.velocity = direction * startSpeed;
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(p.position);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.color = startColor;
    p.size = startSize;
    p.lifetime = lifetime;
    particleList.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;

    glm::vec3 gravity = kGravity * gravityModifier;
    if (simulationSpace == SimulationSpace::Local && gravityModifier != 0.0f)
        gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particleList) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    particleList.erase(std::remove_if(particleList.begin(), particleList.end(),
                                      [](const Particle& p) { return p.age >= p.lifetime; }),
                       particleList.end());

    if (isEmitting()) {
        const float cycle = std::max(duration, kMinDuration);
        float remaining = dt;
        while (remaining > 0.0f) {
            const float step = std::min(remaining, cycle - cycleTime);
            emissionDebt += std::max(emissionRate, 0.0f) * step;
            const float whole = std::floor(emissionDebt);
            emissionDebt -= whole;
            // Whatever the cap leaves no room for is dropped, not owed.
            Emit(static_cast<int>(std::min(whole, static_cast<float>(HardCap))));
            cycleTime += step;
            remaining -= step;
            if (cycleTime < cycle) break;
            if (!looping) {
                cycleTime = cycle;
                emitting = false;
                break;
            }
            cycleTime = 0.0f;
            Emit(burstCount);
        }
    }
    // A single cycle that has run out counts as playing until its last particle dies.
    if (playing && !emitting && particleList.empty()) playing = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { StopAndClear(); }

void ParticleSystem::Update() { Simulate(Time::Current().deltaTime); }

}  // namespace engine
