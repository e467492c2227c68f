#pragma once
// The full-screen cover the game hides behind whenever it changes scene, changes menu, finishes
// a level or needs a black frame inside a cut-scene. While the screen is covered it shows the
// loading emblem, the level intro (play-order number and level name), the level-complete
// screen, the rate window, or one of the two epilogue endings. Every phase is announced on the
// event bus with the transition type as payload; the start-up object, the game flow and the
// level drive the game from those announcements. One instance, on the persistent start-up
// object's canvas.
#include <glm/glm.hpp>
#include <string>

#include "core/TransitionOverlay.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace game {

// The type of the covering (TransitionType), its colour (ColorScheme) and `active` come from
// TransitionOverlay.
class Transition : public TransitionOverlay {
public:
    static inline Transition* instance = nullptr;

    TransitionType transitionType = TransitionType::LoadScene;
    ColorScheme colorScheme = ColorScheme::Black;
    bool inited = false;

    float transitionInSpeed = 0.3f;   // seconds to cover
    float transitionOutSpeed = 0.3f;  // seconds to uncover, and to fade the intro texts
    float transitionProgress = 0.0f;  // 0 clear .. 1 covered
    float startLevelDelay = 5.5f;     // level intro: from OnLevelLoaded to uncovering
    float finishLevelDelay = 3.0f;    // level-complete text: how long it stays
    float onSceneLoadedDelay = 3.0f;  // level intro: before the number fades in
    float enableHidingDelay = 3.0f;   // epilogue ending: until a tap may close it
    float showCompleteTextDelay = 1.2f;

    engine::Ref<engine::Image> background;  // the overlay itself
    engine::Ref<engine::Image> portal;      // the loading emblem
    engine::Ref<engine::GameObject> levelGroup;
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Text> textbox;
    engine::Ref<engine::Text> endingText;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> topBracket;
    engine::Ref<engine::Image> bottomBracket;
    engine::Ref<engine::Image> endingBackground;
    glm::vec3 loweredPosition{0.0f, -200.0f, 0.0f};
    glm::vec4 redEnding{0.55f, 0.05f, 0.08f, 1.0f};
    glm::vec4 blueEnding{0.06f, 0.22f, 0.6f, 1.0f};
    glm::vec4 regularEnding{1.0f, 1.0f, 1.0f, 1.0f};

    bool canHide = false;
    int lastCompletedLevel = 0;  // play order of the level whose completion is shown

    // ---- called by the game flow
    void Init() override;
    void StartTransition(TransitionType type, ColorScheme colors) override;
    void TransitionOut() override;
    void ShowLoading(bool loweredPos, float delay) override;
    // The level intro, once the level has initialised.
    void OnLevelLoaded(int levelId) override;
    // The level-complete sequence for the level of this play order.
    void OnLevelComplete(int playOrder) override;
    void ShowCompleteText() override;
    // Bound to a tap on the overlay: closes an epilogue ending once that is allowed.
    void OnTransitionClicked();

    // ---- inner steps
    void TransitionIn(bool instant);
    void TransitionInComplete();
    void TransitionOutComplete();
    void UpdateValue(float value);
    void UpdateColors();
    void ResetTexts();
    void HideEndBox();
    void ShowNumberText(float delay);
    void ShowTextBox(float delay);
    void HideInfo(float delay);
    void HandleCompletedLevel();
    void ShowEpilogueText();
    void ChangeEndBoxAlpha(float alpha, float delay);
    void FinishLevel();
    void EnableHiding();
    static void SetTextAlpha(float value, engine::Text* text);

    // The alpha of an image and of every image and plain (non-rich) text below it.
    static void SetGroupAlpha(engine::Graphic* root, float alpha);
    // Upper case for the scripts the language files use (Latin, Greek, Cyrillic), UTF-8 in and out.
    static std::string ToUpper(const std::string& text);

    ~Transition() override;
    void OnDestroy() override;

private:
    // Fades a text's alpha from one value to another after a delay; owned by the text, so
    // ResetTexts can cancel it.
    static void FadeText(engine::Text* text, float from, float to, float time, float delay);
    // Fades an image group from its current alpha after a delay.
    static void FadeGroup(engine::Graphic* root, float to, float time, float delay);
    // Stops a running cover or uncover, so a superseded one can neither report the screen
    // covered a second time nor clear the overlay over the cover that replaced it.
    void CancelCoverTweens();
    // Opens the rate window; false when the window stack cannot show it now.
    bool OpenRateWindow();

    int coverTween = 0;
    int uncoverTween = 0;
};

}  // namespace game
