#pragma once
// What the level 4 tests share: the room played through the real game from its start, its
// paths, and the views reached by their ids.
#include <gtest/gtest.h>

#include <string>

#include "framework/Level.h"
#include "tests/harness/LevelTest.h"

namespace level4test {

namespace path {
inline const std::string Views = "/Content/Views/";
inline const std::string Spots = "/Content/Room/Spots/";
inline const std::string FuseBoard = Views + "FuseBoard";
inline const std::string Lever = Views + "Lever";
inline const std::string Core = Views + "Core";
inline const std::string DoorLock = Views + "DoorLock";
inline const std::string MainDoor = Views + "MainDoor";
}  // namespace path

class Level4Test : public harness::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        PlayLevel(4);
    }
    template <class T>
    T* View(const std::string& p) const {
        T* v = Get<T>(p);
        EXPECT_NE(v, nullptr) << p;
        return v;
    }
    bool ViewEnabled(int id) const {
        const game::View* v = currentLevel() ? currentLevel()->GetView(id) : nullptr;
        return v && v->isEnabled;
    }
};

}  // namespace level4test
