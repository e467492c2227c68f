// Counts heap allocations so the steady per-frame cost of running tweens can be pinned
// without timing anything.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

namespace {
// Atomic because operator new may be called from any thread, and constant-initialised, so
// allocations made before main are counted correctly too.
std::atomic<long> allocations{0};
}

// Replaces the global operator for the whole program. malloc(0) may return null, which would look
// like a failure, so an empty request asks for one byte.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array counts once.
void* operator new[](std::size_t size) { return operator new(size); }
// Memory comes from malloc above, so each form of delete has to hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;
using tweentest::FakeTint;
using tweentest::TweenFixture;

namespace {

using Cost = TweenFixture;

TEST_F(Cost, TwoHundredRunningTweensStepWithoutAllocating) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = Make("Item");
        o->AddComponent<FakeTint>();
        Make("Child", o);
        objects.push_back(o);
    }
    float sink = 0.0f;
    for (GameObject* o : objects) {
        Tween::MoveLocal(o, {1, 2, 3}, 5.0f).SetEase(Ease::OutCubic).OnUpdate([&sink] { sink += 1.0f; });
        Tween::RotateLocal(o, {0, 1080, 0}, 5.0f).SetLoops(-1, LoopType::PingPong);
        Tween::ScaleLocal(o, {2, 2, 2}, 5.0f).SetEase(Ease::OutBounce);
        Tween::Alpha(o, 0.0f, 5.0f, true);
        Tween::Value(o, 0.0f, 1.0f, 5.0f, [&sink](float v) {
            sink += v;
        }).SetLoops(-1, LoopType::Incremental);
    }
    Frames(2);  // every tween has begun and gathered what it drives
    // Forty objects with five tweens each; lasting 5 s, none of them ends within the measured
    // second.
    ASSERT_EQ(tweens.Count(), 200u);
    const long before = allocations.load();
    Frames(60);
    EXPECT_EQ(allocations.load() - before, 0);
    // Shows that callbacks really ran, so zero allocations cannot come from idle tweens.
    EXPECT_GT(sink, 0.0f);
}

}  // namespace
