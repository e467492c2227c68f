/*
 * Follows particle systems through starting, emitting, stopping and dying out. Each test makes a
 * system on an inactive object, adjusts its fields and then activates the object, so the settings
 * are in place when it wakes. Frames run at 60 per second, and expected counts follow from rate,
 * lifetime and elapsed time. Checks of continuous emission allow one particle either way, while
 * bursts and caps must match exactly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "RenderTestSupport.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleTest : public test::RenderFixture {
protected:
    // A system on a switched-off object, set up and not yet awake.
    ParticleSystem* Make(bool playOnAwake = true) {
        // Each call makes a new object and overwrites this field, so a test with several systems
        // must save the earlier pointers first.
        object = Inactive("Sparks");
        ParticleSystem* system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = playOnAwake;
        system->emissionRate = 20.0f;
        system->lifetime = 2.0f;
        system->duration = 10.0f;
        return system;
    }
    GameObject* object = nullptr;
};

TEST_F(ParticleTest, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
    ParticleSystem* system = Make(true);
    Frame();
    EXPECT_FALSE(system->isPlaying());
    object->SetActive(true);
    // Activation starts the system at once, with no frame in between.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->isEmitting());

    ParticleSystem* idle = Make(false);
    // object now refers to the second system's object, so this wakes the idle one.
    object->SetActive(true);
    Frames(30);
    EXPECT_FALSE(idle->isPlaying());
    EXPECT_EQ(idle->particleCount(), 0);
}

TEST_F(ParticleTest, SwitchedOffWithPlayOnAwakeOffItStaysStoppedWhenReactivated) {
    ParticleSystem* system = Make(true);
    object->SetActive(true);
    Frames(10);
    system->Stop();
    system->playOnAwake = false;
    object->SetActive(false);
    // Switching the object off removes the living particles immediately, unlike Stop(), which lets
    // them live out their time.
    EXPECT_EQ(system->particleCount(), 0);
    object->SetActive(true);
    Frames(10);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, CountGrowsWithRateTimesTimeWhileNoneHasDied) {
    ParticleSystem* system = Make();
    system->burstCount = 5;
    object->SetActive(true);
    EXPECT_EQ(system->particleCount(), 5);  // the burst comes at the start of the cycle
    Frames(60);                             // one second at 20 per second
    // The 5 of the burst plus 20 emitted in one second.
    EXPECT_NEAR(system->particleCount(), 25, 1);
    Frames(30);
    // After 1.5 seconds, 5 + 30 = 35. The lifetime is 2 seconds, so none has died yet.
    EXPECT_NEAR(system->particleCount(), 35, 1);
}

TEST_F(ParticleTest, AfterStopEmissionEndsAndTheLivingParticlesDieOut) {
    ParticleSystem* system = Make();
    object->SetActive(true);
    Frames(60);
    const int living = system->particleCount();
    ASSERT_GT(living, 0);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    // Stopped and dead are different states: playing and emitting end with the call, but the
    // system is alive as long as particles remain.
    EXPECT_TRUE(system->IsAlive());
    Frames(90);  // 1.5 s: those emitted in the first half second have reached their 2 s
    // Emission ran for one second, so those from its first half, about 10 of 20, are gone 2.5
    // seconds after the start.
    EXPECT_NEAR(system->particleCount(), living / 2, 1);
    // 122 frames after the stop is just over 2 seconds, so even a particle born right before it
    // has expired.
    Frames(32);  // past the last one's lifetime
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleTest, ASingleCycleEndsItsEmissionAndPlaysUntilItsLastParticleDies) {
    ParticleSystem* system = Make();
    system->looping = false;
    system->duration = 1.0f;
    object->SetActive(true);
    Frames(90);
    // At 1.5 seconds the one-second cycle is over, but its 20 or so particles are all younger than
    // 2 seconds. Playing lasts until they are gone.
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_NEAR(system->particleCount(), 20, 1);
    // This reaches 3.5 seconds; the last particle, born at about 1 second, dies at about 3.
    Frames(120);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, ALoopingSystemBurstsAtTheStartOfEveryCycle) {
    ParticleSystem* system = Make();
    // Without steady emission and with a long lifetime, the count is purely the sum of the bursts.
    system->emissionRate = 0.0f;
    system->burstCount = 3;
    system->duration = 0.5f;
    system->lifetime = 10.0f;
    object->SetActive(true);
    // The 61st frame makes sure that the third cycle has begun: three bursts of 3 give 9.
    Frames(61);  // cycles start at 0, 0.5 and 1.0 s
    EXPECT_EQ(system->particleCount(), 9);
}

TEST_F(ParticleTest, ClearRemovesTheParticlesAndAPlayingSystemGoesOn) {
    ParticleSystem* system = Make();
    object->SetActive(true);
    Frames(30);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());
    Frames(30);
    EXPECT_GT(system->particleCount(), 0);
}

TEST_F(ParticleTest, NoMoreParticlesThanTheCapAndNoCapBeyondTheHardOne) {
    ParticleSystem* system = Make();
    system->maxParticles = 50;
    system->emissionRate = 1000.0f;
    object->SetActive(true);
    // Half a second at 1000 per second asks for about 500, ten times the cap.
    Frames(30);
    EXPECT_EQ(system->particleCount(), 50);

    system->maxParticles = 1 << 30;
    EXPECT_EQ(system->effectiveMaxParticles(), ParticleSystem::HardCap);
    // One frame at this rate asks for over 16 million particles, so the hard cap has to hold
    // within a single step, whatever the field says.
    system->emissionRate = 1e9f;
    system->lifetime = 100.0f;
    Frame();
    EXPECT_EQ(system->particleCount(), ParticleSystem::HardCap);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    ParticleSystem* a = Make();
    GameObject* first = object;
    ParticleSystem* b = Make();
    GameObject* second = object;
    ParticleSystem* c = Make();
    GameObject* third = object;
    // The first two keep the default seed and must match; only this one differs.
    c->seed = 99;
    first->SetActive(true);
    second->SetActive(true);
    third->SetActive(true);
    Frames(45);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    // With no particles the loop below would pass without comparing anything, and index 0 would
    // not exist.
    ASSERT_GT(a->particleCount(), 0);
    for (int i = 0; i < a->particleCount(); ++i)
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    EXPECT_NE(a->particles()[0].position, c->particles()[0].position);
}

TEST_F(ParticleTest, ParticlesLeaveTheShapeOutwardsAtTheStartSpeed) {
    ParticleSystem* system = Make(false);
    system->shapeRadius = 0.5f;
    system->startSpeed = 3.0f;
    system->startColor = {1, 0, 0, 1};
    object->SetActive(true);
    // Emit() works on a system that isn't playing. No frame follows, so the particles are seen
    // just as they were born.
    system->Emit(40);
    for (const ParticleSystem::Particle& p : system->particles()) {
        EXPECT_LE(glm::length(p.position), 0.5f + 1e-5f);
        EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
        // A dot product of at least 0 means the velocity doesn't point back towards the centre.
        // Equality is allowed for a particle born exactly there.
        EXPECT_GE(glm::dot(p.position, p.velocity), 0.0f);
        EXPECT_EQ(p.color, glm::vec4(1, 0, 0, 1));
    }
}

TEST_F(ParticleTest, NothingMovesWithoutTime) {
    ParticleSystem* system = Make();
    object->SetActive(true);
    Frames(10);
    const int count = system->particleCount();
    system->Simulate(0.0f);
    system->Simulate(-1.0f);
    // NaN compares false with everything, so a plain test for a step of 0 or less would let it
    // through.
    system->Simulate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(system->particleCount(), count);
}

}  // namespace
