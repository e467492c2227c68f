/*
 * Takes the overlay through covering, showing and uncovering, and reports each phase as a system
 * event that carries the transition type. StartTransition resets the texts, covers by tween or at
 * once, and leads to TransitionInComplete; TransitionOut uncovers, and TransitionOutComplete
 * clears `active`. While the screen is covered, OnLevelLoaded or OnLevelComplete lays out a whole
 * sequence in advance, as delayed fades and a named timer on the world's scheduler. The sequences
 * share the same texts and timers, so both begin with ResetTexts, which drops what an earlier one
 * left pending. The local UTF-8 functions serve ToUpper, which capitalises the level-complete
 * caption.
 */
#include "frontend/Transition.h"

#include <algorithm>
#include <cstdint>

#include "core/EventManager.h"
#include "core/Game.h"
#include "core/Language.h"
#include "core/Main.h"
#include "core/ScreenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/Windows.h"

namespace game {
namespace {

// The Time constants are in seconds; kRaisedGroupY is the local height at which the level group
// ends up.
constexpr float kEmblemFadeTime = 0.5f;
constexpr float kNumberFadeTime = 0.5f;
constexpr float kTextBoxFadeTime = 1.0f;
constexpr float kLevelGroupRaiseTime = 1.2f;
constexpr float kRaisedGroupY = 160.0f;
constexpr float kToBlackTime = 0.5f;
constexpr float kEndBoxFadeTime = 0.5f;
// The ending box's background never goes fully opaque.
constexpr float kEndBoxBackgroundShare = 0.58f;

// Null while no world is current; the callers then go without their timer instead of failing.
engine::Scheduler* Timers() {
    engine::World* world = engine::World::Current();
    return world ? &world->scheduler : nullptr;
}

void Fire(EventManager::SystemEventType type, Transition::TransitionType transitionType) {
    EventManager::FireSystemEvent(type, transitionType);
}

// ---- UTF-8 upper case -----------------------------------------------------------------

uint32_t UpperCodePoint(uint32_t c) {
    // In ASCII the two cases lie 32 apart: 'a' (0x61) gives 'A' (0x41).
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // Latin-1: à..þ except ÷; ÿ -> Ÿ.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs with the capital first, in two runs.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    // In these two runs the capital has the odd code, so the even one steps down: 0x13A gives
    // 0x139, and 0x17E gives 0x17D.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    // Greek, with the accented vowels.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    // Final sigma shares the capital of the ordinary one. Subtracting 32 would give 0x3A2, which
    // is no letter, hence its exclusion from the range above.
    if (c == 0x3C2) return 0x3A3;
    // The accented vowels keep no common distance to their capitals, so each group has its own
    // offset: 0x3AD - 37 = 0x388, and 0x3CD - 63 = 0x38E.
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    // Cyrillic: а..я, ѐ..џ, and the pairs of the extended block.
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    // This row lies 80 above its capitals: ё (0x451) gives Ё (0x401).
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    // Here the capital is the even code of a pair. 0x482 to 0x489 are left out because they hold a
    // sign and combining marks, which have no case.
    if (c >= 0x460 && c <= 0x4FF && (c & 1) && !(c >= 0x482 && c <= 0x489)) return c - 1;
    return c;
}

// Decodes one code point at i (advancing i); malformed bytes pass through as they are.
bool Decode(const std::string& s, size_t& i, uint32_t& out, size_t& length) {
    // `i` itself stays unchanged here: the caller moves on by `length` after a success and by one
    // byte after a failure.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    // The high bits of the first byte tell how many continuation bytes follow; the rest of it
    // starts the value. For é (C3 A9), 0xC3 & 0x1F leaves 3 with one byte to come.
    if (b0 < 0x80) {
        out = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        out = b0 & 0x1F;
        extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        out = b0 & 0x0F;
        extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        out = b0 & 0x07;
        extra = 3;
    } else {
        // A continuation byte in first place, or 0xF8 and above, cannot begin a sequence.
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        // The bounds test comes first, so a sequence cut off by the end of the string is refused
        // before a byte past it is read.
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) return false;
        // Each continuation byte adds six bits: for é, (3 << 6) | 0x29 = 0xE9.
        out = (out << 6) | (byte(i + k) & 0x3F);
    }
    length = static_cast<size_t>(extra) + 1;
    return true;
}

// The reverse of Decode, in the shortest form that holds the value. É (0xC9) is below 0x800 and
// becomes 0xC0 | 3 and 0x80 | 9, that is C3 89.
void Encode(uint32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Transition::ToUpper(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        uint32_t c = 0;
        size_t length = 1;
        if (!Decode(text, i, c, length)) {
            // A malformed byte is copied alone and decoding resumes at the next one, so the loop
            // advances on any input and the text after the bad byte is still converted.
            out += text[i++];
            continue;
        }
        // ß has no single capital in common use.
        if (c == 0xDF) {
            // One letter becomes two: "Straße" gives "STRASSE".
            out += "SS";
        } else {
            Encode(UpperCodePoint(c), out);
        }
        i += length;
    }
    return out;
}

// ---- alpha helpers --------------------------------------------------------------------

void Transition::SetTextAlpha(float value, engine::Text* text) {
    if (text) text->SetAlpha(value);
}

void Transition::SetGroupAlpha(engine::Graphic* root, float alpha) {
    if (!root) return;
    // Callers may pass values beyond the range: Init passes 100 to mean fully covered, and it ends
    // up as 1 here.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    root->SetAlpha(alpha);
    for (engine::Graphic* g : root->gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        if (g == root) continue;
        // Rich text keeps the alpha it has, so a group fade leaves it alone.
        if (auto* text = dynamic_cast<engine::Text*>(g); text && text->richText()) continue;
        g->SetAlpha(alpha);
    }
}

void Transition::FadeText(engine::Text* text, float from, float to, float time, float delay) {
    if (!text) return;
    // The step function holds a Ref and looks the text up each time; SetTextAlpha ignores null, so
    // a text that goes away during the delay does no harm.
    engine::Ref<engine::Text> target(text);
    engine::Tween::Value(text, from, to, time, [target](float v) {
        SetTextAlpha(v, target.Get());
    }).SetDelay(delay);
}

// The fade follows the root's alpha alone and writes it to the whole group, so children that
// differed from the root take its value at the first step.
void Transition::FadeGroup(engine::Graphic* root, float to, float time, float delay) {
    if (!root) return;
    engine::Ref<engine::Graphic> target(root);
    // The start is read when the delay is over, as a tween of the alpha itself would.
    engine::Tween::To(
        root, [target] { return target ? target->alpha() : 0.0f; },
        [target](float v) { SetGroupAlpha(target.Get(), v); }, to, time)
        .SetDelay(delay);
}

// ---- life cycle -----------------------------------------------------------------------

void Transition::Init() {
    instance = this;
    current = this;
    inited = true;
    // The game starts behind a full cover. transitionProgress really holds 100 from here until the
    // next cover or uncover writes a value from 0 to 1.
    UpdateValue(100.0f);
    ResetTexts();
    SetGroupAlpha(portal.Get(), 0.0f);
    HideEndBox();
    transform().SetLocalScale(glm::vec3(ScreenManager::uiScale));
}

Transition::~Transition() {
    // Only a pointer that still names this object is cleared, so a second instance that has
    // registered itself since then stays reachable.
    if (instance == this) instance = nullptr;
    if (current == this) current = nullptr;
}

void Transition::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (current == this) current = nullptr;
}

// ---- covering and uncovering ----------------------------------------------------------

void Transition::UpdateValue(float value) {
    transitionProgress = value;
    SetGroupAlpha(background.Get(), value);
}

void Transition::UpdateColors() {
    // The Black scheme, and the starting value for the others.
    glm::vec4 color(0.0f, 0.0f, 0.0f, 1.0f);
    switch (colorScheme) {
        case ColorScheme::Black:
            break;
        case ColorScheme::White:
            color = regularEnding;
            break;
        case ColorScheme::Blue:
            color = blueEnding;
            break;
        case ColorScheme::Red:
            color = redEnding;
            break;
    }
    // SetColor also replaces the alpha with that of the chosen colour, so the current progress has
    // to be applied again right after it.
    if (background) background->SetColor(color);
    UpdateValue(transitionProgress);
}

void Transition::CancelCoverTweens() {
    // An id of 0 means that no tween is running.
    if (coverTween) engine::Tween::Cancel(coverTween);
    if (uncoverTween) engine::Tween::Cancel(uncoverTween);
    coverTween = uncoverTween = 0;
}

void Transition::StartTransition(TransitionType type, ColorScheme colors) {
    // `active` stays true until an uncover has finished. A transition requested while the screen
    // is covered or still clearing therefore covers at once instead of fading in from clear.
    const bool instant = active;
    active = true;
    transitionType = type;
    // Everything is reset before the cover is begun: an instant cover reports the screen covered
    // at once, and whatever its handlers schedule (the level-complete text and its continuation)
    // must survive.
    colorScheme = colors;
    UpdateColors();
    ResetTexts();
    // TransitionOutComplete switched both objects off, so they must be on again before the cover
    // begins.
    if (background) background->gameObject().SetActive(true);
    gameObject().SetActive(true);
    TransitionIn(instant);
    // For a tweened cover this event precedes TransitionInComplete. For an instant one,
    // TransitionInComplete and TransitionIn have already been fired by now.
    Fire(EventManager::SystemEventType::StartTransition, transitionType);
}

void Transition::TransitionIn(bool instant) {
    CancelCoverTweens();
    if (instant) {
        UpdateValue(1.0f);
        TransitionInComplete();
    } else {
        engine::Ref<Transition> self(this);
        coverTween = engine::Tween::Value(this, 0.0f, 1.0f, transitionInSpeed,
                                          [self](float v) {
                                              if (self) self->UpdateValue(v);
                                          })
                         .SetEase(engine::Ease::OutCubic)
                         .OnComplete([self] {
                             if (!self) return;
                             // The id is cleared before the event goes out, because a handler may
                             // start a transition or an uncover, and CancelCoverTweens should then
                             // find no finished tween.
                             self->coverTween = 0;
                             self->TransitionInComplete();
                         })
                         .Id();
    }
    Fire(EventManager::SystemEventType::TransitionIn, transitionType);
}

void Transition::TransitionInComplete() {
    Fire(EventManager::SystemEventType::TransitionInComplete, transitionType);
}

void Transition::TransitionOut() {
    CancelCoverTweens();
    engine::Ref<Transition> self(this);
    // The uncover begins at 1 whatever transitionProgress holds, which also brings the 100 set by
    // Init back into the normal range.
    uncoverTween = engine::Tween::Value(this, 1.0f, 0.0f, transitionOutSpeed,
                                        [self](float v) {
                                            if (self) self->UpdateValue(v);
                                        })
                       .SetEase(engine::Ease::InCubic)
                       .OnComplete([self] {
                           if (!self) return;
                           self->uncoverTween = 0;
                           self->TransitionOutComplete();
                       })
                       .Id();
    Fire(EventManager::SystemEventType::TransitionOut, transitionType);
}

void Transition::TransitionOutComplete() {
    // The state is settled before the event is fired. A handler that starts a new transition then
    // finds `active` false and gets a normal cover, and the objects it switches on are not
    // switched off again here.
    active = false;
    if (background) background->gameObject().SetActive(false);
    gameObject().SetActive(false);
    SetGroupAlpha(portal.Get(), 0.0f);
    Fire(EventManager::SystemEventType::TransitionOutComplete, transitionType);
}

// ---- texts ----------------------------------------------------------------------------

void Transition::ResetTexts() {
    // Drops the pending TransitionOut, FinishLevel or EnableHiding timer, so a sequence that was
    // replaced cannot uncover the screen or report completion later.
    if (engine::Scheduler* timers = Timers()) timers->CancelAll(*this);
    for (engine::Text* text : {numberText.Get(), textbox.Get()}) {
        if (!text) continue;
        // The fades must be cancelled before the alpha is set to 0, or a delayed one would bring
        // the text back.
        engine::Tween::Cancel(*text);
        SetTextAlpha(0.0f, text);
    }
}

void Transition::HideEndBox() {
    SetTextAlpha(0.0f, description.Get());
    SetTextAlpha(0.0f, endingText.Get());
    SetGroupAlpha(topBracket.Get(), 0.0f);
    SetGroupAlpha(bottomBracket.Get(), 0.0f);
    SetGroupAlpha(endingBackground.Get(), 0.0f);
}

void Transition::ShowNumberText(float delay) {
    FadeText(numberText.Get(), 0.0f, 1.0f, kNumberFadeTime, delay);
}

void Transition::ShowTextBox(float delay) { FadeText(textbox.Get(), 0.0f, 1.0f, kTextBoxFadeTime, delay); }

// All three fades last as long as the uncover, so when both start together the texts and the
// overlay vanish at the same moment.
void Transition::HideInfo(float delay) {
    FadeGroup(portal.Get(), 0.0f, transitionOutSpeed, delay);
    FadeText(numberText.Get(), 1.0f, 0.0f, transitionOutSpeed, delay);
    FadeText(textbox.Get(), 1.0f, 0.0f, transitionOutSpeed, delay);
}

void Transition::ShowLoading(bool loweredPos, float delay) {
    // The group moves at once, even when the emblem's fade is delayed.
    if (engine::GameObject* group = levelGroup.Get())
        group->transform().SetLocalPosition(loweredPos ? loweredPosition
                                                       : glm::vec3(0.0f, kRaisedGroupY, 0.0f));
    FadeGroup(portal.Get(), 1.0f, kEmblemFadeTime, delay);
}

// ---- level intro ----------------------------------------------------------------------

void Transition::OnLevelLoaded(int levelId) {
    // The sequence is scheduled here in one go, and all delays count from this call. With the
    // default fields the number appears at 3.0 s, the group starts to rise at 3.5 s, the name
    // appears at 4.0 s, and texts and cover fade together from 5.5 to 5.8 s.
    ResetTexts();
    if (textbox) textbox->SetText(Language::GetText("levelName" + std::to_string(levelId)));
    const int playOrder = Game::instance ? Game::instance->levelOrderIndex : 0;
    if (numberText) numberText->SetText(std::to_string(playOrder));
    ShowNumberText(onSceneLoadedDelay);
    ShowTextBox(onSceneLoadedDelay + 1.0f);
    if (engine::GameObject* group = levelGroup.Get())
        engine::Tween::MoveLocalY(group, kRaisedGroupY, kLevelGroupRaiseTime)
            .SetEase(engine::Ease::OutCubic)
            .SetDelay(onSceneLoadedDelay + 0.5f);
    HideInfo(startLevelDelay);
    if (engine::Scheduler* timers = Timers()) {
        engine::Ref<Transition> self(this);
        timers->Invoke(*this, "TransitionOut", startLevelDelay, [self] {
            if (self) self->TransitionOut();
        });
    }
}

// ---- level complete -------------------------------------------------------------------

void Transition::OnLevelComplete(int playOrder) {
    ResetTexts();
    HideEndBox();
    lastCompletedLevel = playOrder;
    engine::Ref<Transition> self(this);
    // The cover may have any scheme's colour, so it is taken to black before the result is shown.
    // Without an image there is no tween to wait for, and the sequence goes on directly.
    if (engine::Image* image = background.Get()) {
        engine::Tween::Color(*image, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), kToBlackTime).OnComplete([self] {
            if (self) self->HandleCompletedLevel();
        });
    } else {
        HandleCompletedLevel();
    }
}

bool Transition::OpenRateWindow() {
    Windows* windows = Windows::instance;
    // A busy window stack, or one without a rate window, is refused before anything is asked of
    // it, so false leaves it unchanged.
    if (!windows || windows->busy || !windows->GetWindow(Windows::WindowType::RATE)) return false;
    windows->OpenWindow(Windows::WindowType::RATE, false);
    // Opened at once, or queued behind the window that is closing for it.
    return windows->currentWindowType == Windows::WindowType::RATE ||
           windows->targetWindowType == Windows::WindowType::RATE;
}

void Transition::HandleCompletedLevel() {
    const int rateUsLevel = Main::instance ? Main::instance->rateUsLevel : 2;
    // The rate window is tested first and so takes precedence over an epilogue ending on the same
    // level. Once it opens, this method schedules nothing more.
    if (lastCompletedLevel == rateUsLevel) {
        // A rate window that cannot open now must not leave the screen covered for good.
        if (!OpenRateWindow()) ShowCompleteText();
        return;
    }
    // 17 and 18 are the play orders of the two epilogues, which have an ending of their own.
    if (lastCompletedLevel == 17 || lastCompletedLevel == 18) {
        ShowEpilogueText();
        return;
    }
    ShowCompleteText();
}

void Transition::ShowCompleteText() {
    if (textbox) textbox->SetText(ToUpper(Language::GetText("levelCompleteText")));
    if (numberText) numberText->SetText(std::to_string(lastCompletedLevel));
    // Delays count from this call. With the defaults the emblem and texts appear at 1.2 s, start
    // to fade at 4.2 s, and FinishLevel runs at 5.2 s; the extra second lets the 0.3 s fade finish
    // first.
    ShowLoading(false, showCompleteTextDelay);
    ShowNumberText(showCompleteTextDelay);
    ShowTextBox(showCompleteTextDelay);
    HideInfo(showCompleteTextDelay + finishLevelDelay);
    if (engine::Scheduler* timers = Timers()) {
        engine::Ref<Transition> self(this);
        timers->Invoke(*this, "FinishLevel", showCompleteTextDelay + finishLevelDelay + 1.0f, [self] {
            if (self) self->FinishLevel();
        });
    }
}

void Transition::FinishLevel() {
    // The screen is still covered, so no new cover is made: completion is announced a second time,
    // now as AutoPlay, and listeners can tell it from the first by its type.
    transitionType = TransitionType::AutoPlay;
    TransitionInComplete();
}

// ---- epilogue ending ------------------------------------------------------------------

void Transition::ShowEpilogueText() {
    // Play order 17 has the blue ending; 18, the other value that leads here, has the red one.
    const bool blue = lastCompletedLevel == 17;
    if (endingText) endingText->SetText(Language::GetText(blue ? "epilogueEnding1" : "epilogueEnding2"));
    if (description) description->SetText(Language::GetText("endingCaption"));
    if (engine::Image* box = endingBackground.Get()) {
        glm::vec4 color = blue ? blueEnding : redEnding;
        // The box takes its colour while invisible, since FadeGroup starts from whatever alpha it
        // finds.
        color.a = 0.0f;
        box->SetColor(color);
    }
    ChangeEndBoxAlpha(1.0f, showCompleteTextDelay);
    if (engine::Scheduler* timers = Timers()) {
        engine::Ref<Transition> self(this);
        // The wait counts from this call, not from when the box appears: with the defaults the box
        // is fully shown at 1.7 s and a tap counts from 3.0 s.
        timers->Invoke(*this, "EnableHiding", enableHidingDelay, [self] {
            if (self) self->EnableHiding();
        });
    }
}

// `alpha` is meant to be 1 to show or 0 to hide, as the texts start from its opposite. With 1 they
// go from 0 to 1 and the background to 0.58; with 0 all of them go to 0.
void Transition::ChangeEndBoxAlpha(float alpha, float delay) {
    // The ending text comes and goes with its box.
    FadeText(description.Get(), 1.0f - alpha, alpha, kEndBoxFadeTime, delay);
    FadeText(endingText.Get(), 1.0f - alpha, alpha, kEndBoxFadeTime, delay);
    FadeGroup(topBracket.Get(), alpha, kEndBoxFadeTime, delay);
    FadeGroup(bottomBracket.Get(), alpha, kEndBoxFadeTime, delay);
    FadeGroup(endingBackground.Get(), alpha * kEndBoxBackgroundShare, kEndBoxFadeTime, delay);
}

void Transition::EnableHiding() { canHide = true; }

void Transition::OnTransitionClicked() {
    if (!canHide) return;
    // Cleared first, so a second tap during the fade cannot report completion again.
    canHide = false;
    ChangeEndBoxAlpha(0.0f, 0.0f);
    transitionType = TransitionType::AutoPlay;
    // Completion is announced at once, while the box is still fading out.
    TransitionInComplete();
}

// ---- registration ------------------------------------------------------------------------

void RegisterTransition() {
    // Only the tunable values and object references are registered; running state such as canHide
    // or transitionProgress is not.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The full-screen cover; its type and colour enums are registered with the game flow.
    registry.Register<Transition>("Transition")
        .Field("transitionInSpeed", &Transition::transitionInSpeed)
        .Field("transitionOutSpeed", &Transition::transitionOutSpeed)
        .Field("startLevelDelay", &Transition::startLevelDelay)
        .Field("finishLevelDelay", &Transition::finishLevelDelay)
        .Field("onSceneLoadedDelay", &Transition::onSceneLoadedDelay)
        .Field("enableHidingDelay", &Transition::enableHidingDelay)
        .Field("showCompleteTextDelay", &Transition::showCompleteTextDelay)
        .Field("background", &Transition::background)
        .Field("portal", &Transition::portal)
        .Field("levelGroup", &Transition::levelGroup)
        .Field("numberText", &Transition::numberText)
        .Field("textbox", &Transition::textbox)
        .Field("endingText", &Transition::endingText)
        .Field("description", &Transition::description)
        .Field("topBracket", &Transition::topBracket)
        .Field("bottomBracket", &Transition::bottomBracket)
        .Field("endingBackground", &Transition::endingBackground)
        .Field("loweredPosition", &Transition::loweredPosition)
        .Field("redEnding", &Transition::redEnding)
        .Field("blueEnding", &Transition::blueEnding)
        .Field("regularEnding", &Transition::regularEnding)
        .Operation("OnTransitionClicked", &Transition::OnTransitionClicked)
        .Operation("TransitionOut", &Transition::TransitionOut);
}

}  // namespace game
