#pragma once
// One page of the journal: the level's rune and note text once its scroll has been found, a
// locked look before.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Note : public engine::Component {
public:
    // ---- scene data
    std::vector<engine::Ref<engine::GameObject>> noteUnlocked;  // shown only when unlocked
    std::vector<engine::Ref<engine::GameObject>> noteLocked;    // shown only when locked
    engine::Ref<engine::Image> rune;
    engine::Ref<engine::Text> text;

    bool isUnlocked = false;

    void UpdateParts();
    void SetUnlockedState(bool state);
};

}  // namespace game
