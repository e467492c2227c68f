/*
 * Checks that a Payload gives its value back only as the kind it holds, and otherwise logs the
 * wrong read and returns a default or null. Scene objects travel as references that are checked
 * for type and life when read, while records made with Of travel as copies. The tests look at the
 * log as well as the result, so the fixture empties it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Payload.h"
#include "engine/log/Log.h"

using game::Payload;

namespace {

struct PayloadFixture : ::testing::Test {
    PayloadFixture() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
};

// Two unrelated types below engine::Object, so a reference to one can be read wrongly as the
// other.
struct Item : engine::Object {};
struct OtherThing : engine::Object {};
enum class Mode { Normal = 0, AR = 1 };

TEST_F(PayloadFixture, EachKindIsReadBackAsWhatWasSent) {
    EXPECT_STREQ(Payload().KindName(), "none");
    EXPECT_TRUE(Payload().IsNone());
    EXPECT_EQ(Payload(true).As<bool>(), true);
    EXPECT_EQ(Payload(7).As<int>(), 7);
    EXPECT_EQ(Payload(45.5f).As<float>(), 45.5f);
    // A double is stored as a float; 0.25 is exact in both, so the comparison needs no tolerance.
    EXPECT_EQ(Payload(0.25).As<float>(), 0.25f);
    EXPECT_EQ(Payload(glm::vec2(1, 2)).As<glm::vec2>(), glm::vec2(1, 2));
    EXPECT_EQ(Payload(glm::vec3(1, 2, 3)).As<glm::vec3>(), glm::vec3(1, 2, 3));
    // By the language rules a string literal converts to bool more readily than to std::string, so
    // this pins that text stays text.
    EXPECT_EQ(Payload("gemBlue").As<std::string>(), "gemBlue");
    // AR has the value 1, so the result cannot be mistaken for a default of 0.
    EXPECT_EQ(Payload(Mode::AR).AsEnum<Mode>(), Mode::AR);
    EXPECT_TRUE(Payload(Mode::AR).Is<int>());
    EXPECT_FALSE(engine::Log::Contains("payload read as"));
}

TEST_F(PayloadFixture, AWrongReadIsLoggedAndGivesTheDefault) {
    struct Case {
        Payload payload;
        const char* holds;
    };
    const Case cases[] = {{Payload(), "none"}, {Payload(2.5f), "float"}, {Payload("x"), "string"}};
    for (const Case& tc : cases) {
        engine::Log::Clear();
        EXPECT_EQ(tc.payload.As<int>(), 0);
        // A fallback given by the caller takes the place of the zero returned above.
        EXPECT_EQ(tc.payload.As<int>(-1), -1);
        EXPECT_TRUE(engine::Log::Contains(std::string("read as int but it holds ") + tc.holds)) << tc.holds;
    }
    engine::Log::Clear();
    EXPECT_EQ(Payload(3).As<float>(), 0.0f);  // no silent conversion between number kinds
    EXPECT_EQ(Payload(1.0f).AsEnum<Mode>(Mode::AR), Mode::AR);
    EXPECT_EQ(Payload(3).AsObject<Item>(), nullptr);
    // One line for each of the three wrong reads above.
    EXPECT_EQ(engine::Log::Lines().size(), 3u);
}

TEST_F(PayloadFixture, AnObjectReferenceIsCheckedForTypeAndLife) {
    auto item = std::make_unique<Item>();
    Payload p(item.get());
    EXPECT_EQ(p.AsObject<Item>(), item.get());
    // Reading as a base class is a correct read and gives the same object.
    EXPECT_EQ(p.AsObject<engine::Object>(), item.get());
    EXPECT_EQ(p.AsObject<OtherThing>(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("read as object of another type"));

    engine::Log::Clear();
    item.reset();
    EXPECT_EQ(p.AsObject<Item>(), nullptr);  // gone meanwhile: not a wrong read
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(PayloadFixture, ARecordTravelsAsACopyAndIsCheckedForType) {
    struct Note {
        std::string text;
        int page = 0;
    };
    Note note{"the gear", 3};
    const Payload p = Payload::Of(note);
    note.text = "changed after sending";
    // Copying the payload must carry the record and its type along, as the reads below go through
    // the copy.
    const Payload copy = p;
    ASSERT_TRUE(copy.AsRecord<Note>());
    // The sender's later change to note.text does not show, because Of took its copy before it.
    EXPECT_EQ(copy.AsRecord<Note>()->text, "the gear");
    EXPECT_EQ(copy.AsRecord<Note>()->page, 3);
    EXPECT_STREQ(p.KindName(), "record");
    EXPECT_FALSE(engine::Log::Contains("read as"));

    EXPECT_EQ(p.AsRecord<int>(), nullptr);
    EXPECT_EQ(Payload("text").AsRecord<Note>(), nullptr);
    // A record read as a plain value falls back to the caller's default, as any other wrong kind
    // does.
    EXPECT_EQ(p.As<std::string>("none"), "none");
    EXPECT_TRUE(engine::Log::Contains("read as record of another type but it holds record"));
}

// Only scene objects travel by reference; any other pointer must not decay into a bool.
static_assert(std::is_constructible_v<Payload, Item*>);
static_assert(!std::is_constructible_v<Payload, int*>);
static_assert(!std::is_constructible_v<Payload, std::string*>);

}  // namespace
