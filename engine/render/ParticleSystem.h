#pragma once
// Sparks, bubbles, water: particles emitted from a sphere around the object and simulated on
// the CPU every frame with the game's delta, headless too, so "is playing" and the particle
// count are real. The same seed gives the same particles.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace engine {

enum class SimulationSpace { Local, World };

class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};  // in the simulation space
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    // No authored maximum can go beyond this.
    static constexpr int HardCap = 10000;

    // ---- settings ----
    bool playOnAwake = true;  // plays whenever its object becomes active
    bool looping = true;
    float duration = 5.0f;       // seconds of one emission cycle
    float emissionRate = 10.0f;  // particles per second while emitting
    int burstCount = 0;          // particles at the start of every cycle
    float lifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};
    float shapeRadius = 1.0f;  // emitted from a sphere of this radius, moving outwards
    float gravityModifier = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;  // limited to HardCap
    uint32_t seed = 1;

    // ---- actions ----
    // Starts emitting from the beginning of a cycle; nothing when already playing.
    void Play();
    // Emission stops; living particles move on until they die.
    void Stop();
    // Stops and removes every particle at once.
    void StopAndClear();
    // Removes every particle; a playing system goes on emitting.
    void Clear();
    // Emits `count` particles now, playing or not (within the cap).
    void Emit(int count);
    // Advances the simulation by dt seconds (Update calls it with the game delta).
    void Simulate(float dt);

    // ---- queries ----
    bool isPlaying() const { return playing; }
    bool isEmitting() const { return playing && emitting; }
    bool isStopped() const { return !playing && particleList.empty(); }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing || !particleList.empty(); }
    int particleCount() const { return static_cast<int>(particleList.size()); }
    const std::vector<Particle>& particles() const { return particleList; }
    float time() const { return cycleTime; }  // seconds into the current cycle
    int effectiveMaxParticles() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();

    Random random;
    std::vector<Particle> particleList;
    bool playing = false;
    bool emitting = false;
    float cycleTime = 0.0f;
    float emissionDebt = 0.0f;  // fractional particles owed to the rate
};

}  // namespace engine
