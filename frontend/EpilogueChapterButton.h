#pragma once
// A chapter-menu card of an epilogue (button id 4 the blue one, 5 the red one): it shows how
// many gems of its colour the player holds.
#include "frontend/ChapterButton.h"

namespace game {

class EpilogueChapterButton : public ChapterButton {
public:
    // ---- scene data
    engine::Ref<engine::Text> gemText;

    void Init() override;
    void UpdateGemCountText();
};

}  // namespace game
