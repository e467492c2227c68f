/*
 * Fills the journal's pages and moves its strip so that it comes to rest on a page. Init reads the
 * found scrolls from Model, connects the slider and works out the snap points; Open jumps to a
 * page without easing. During a drag the slider reports positions to OnContentDrag; on release
 * CalculateClosestSnap picks a target and Update eases towards it. canDoSnap decides whether
 * Update may move the strip, and contentCurrentPos is written both by the view's reports and by
 * the easing.
 */
#include "frontend/Notes.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/Language.h"
#include "core/Model.h"
#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/Note.h"
#include "frontend/NotesContentSlider.h"

namespace game {
namespace {

// Asks the running game first, then the settings; 0 means no level could be found, which Init
// treats as unknown.
int LevelIdFromOrder(int order) {
    if (Game::instance) return Game::instance->GetLevelIdFromOrder(order);
    return Settings::instance ? Settings::instance->LevelIdAt(order) : 0;
}

engine::ScrollRect* ViewOf(const engine::Ref<NotesContentSlider>& slider) {
    const NotesContentSlider* s = slider.Get();
    return s ? s->scrollRect.Get() : nullptr;
}

}  // namespace

void Notes::Init(IUIParent* parent) {
    Window::Init(parent);
    for (size_t i = 0; i < notes.size(); ++i) {
        Note* page = notes[i].Get();
        if (!page) continue;
        // Pages go by play order, data by level id. If play order 1 is level 7, page 0 uses
        // scrollsCollected[6], runes[6] and the text "note7".
        const int id = LevelIdFromOrder(static_cast<int>(i) + 1);
        const bool known = id >= 1 && id <= Model::NUMBER_OF_LEVELS;
        page->isUnlocked = known && Model::scrollsCollected[static_cast<size_t>(id - 1)];
        page->UpdateParts();
        if (engine::Image* rune = page->rune.Get(); rune && id >= 1 && id <= static_cast<int>(runes.size()))
            rune->SetSprite(runes[static_cast<size_t>(id - 1)]);
        if (engine::Text* text = page->text.Get())
            text->SetText(Language::GetText("note" + std::to_string(id)));
    }
    UpdateNoteNumber(1);
    // Has to come before CalculateSnapPositions: the slider may only now find its scroll view,
    // whose widths the snap points need.
    if (NotesContentSlider* slider = contentScroll.Get()) slider->Init(this);
    CalculateSnapPositions();
}

void Notes::CalculateSnapPositions() {
    contentSnapPositions.clear();
    contentNonNormalizedSnapPositions.clear();
    const int n = std::max(snapPositions, 1);
    float x0 = 0.0f;
    if (engine::ScrollRect* view = ViewOf(contentScroll)) {
        const engine::RectTransform* content = view->content();
        const engine::RectTransform* viewport = view->viewport();
        if (content && viewport) x0 = (content->width() - viewport->width()) * 0.5f;
    }
    // Written as a negation so that a NaN width is caught too.
    if (!(x0 > 0.0f))
        engine::Log::Warning(
            "Notes: the journal's pages are no wider than their view; every page snaps to the first");
    for (int i = 0; i < n; ++i) {
        // A single page would divide by zero, so it gets 0. With 18 pages, content 1800 wide and a
        // viewport of 100, x0 is 850 and the local positions run 850, 750, 650 down to -850.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        contentSnapPositions.push_back(t);
        contentNonNormalizedSnapPositions.push_back(x0 - 2.0f * x0 * t);
    }
}

void Notes::Open() {
    // At least 1, so that the clamp below has a valid range even without snap points.
    const int pages =
        std::max(1, std::min<int>(static_cast<int>(contentSnapPositions.size()), Model::NUMBER_OF_LEVELS));
    const int last = std::clamp(Model::lastUnlockedScrollId, 1, pages);
    if (engine::ScrollRect* view = ViewOf(contentScroll)) view->StopMovement();
    canDoSnap = false;
    if (!contentSnapPositions.empty()) {
        contentTargetPos = contentCurrentPos = contentSnapPositions[static_cast<size_t>(last - 1)];
        SetContentScrollPosition(contentTargetPos);
        // Moving the view may call OnContentDrag, which overwrites contentCurrentPos; this puts
        // the exact target back.
        contentCurrentPos = contentTargetPos;
    }
    UpdateNoteNumber(last);
    Window::Open();
}

void Notes::Close() {
    Window::Close();
    canDoSnap = false;
}

void Notes::ButtonClicked(engine::Button* button) { Window::ButtonClicked(button); }

void Notes::OnScrollCollect(int playOrder) {
    // Play order counts from 1, so order 3 unlocks notes[2]. Init read the found scrolls just
    // once; later finds reach their page through here.
    if (playOrder < 1 || playOrder > static_cast<int>(notes.size())) {
        engine::Log::Warning("Notes: no journal page for play order " + std::to_string(playOrder));
        return;
    }
    if (Note* page = notes[static_cast<size_t>(playOrder - 1)].Get()) page->SetUnlockedState(true);
}

void Notes::OnContentDrag(glm::vec2 value) { contentCurrentPos = value.x; }

// Otherwise Update would pull the strip towards the old target during the drag.
void Notes::OnNoteContentDragStart() { canDoSnap = false; }

void Notes::OnNoteContentDragEnd() {
    CalculateClosestSnap();
    canDoSnap = true;
}

void Notes::CalculateClosestSnap() {
    engine::ScrollRect* view = ViewOf(contentScroll);
    if (!view || contentNonNormalizedSnapPositions.empty()) return;
    // Velocity is read before StopMovement, which ends the motion it describes. At x 620 with
    // velocity -400 and multiplier 0.2 the projection is 540; among points 850, 750, 650 and 550
    // the nearest is index 3, so page 4 is shown.
    const float velocity = view->velocity().x;
    const float x = view->contentPosition();
    view->StopMovement();
    const float projected = x + velocity * contentVelocityMultiplier;
    float best = 100000.0f;
    size_t bestIndex = 0;
    for (size_t i = 0; i < contentNonNormalizedSnapPositions.size(); ++i) {
        const float distance = std::fabs(contentNonNormalizedSnapPositions[i] - projected);
        // The strict comparison keeps the earlier page on a tie, so equal snap points all lead to
        // page 1.
        if (distance < best) {
            best = distance;
            bestIndex = i;
        }
    }
    UpdateNoteNumber(static_cast<int>(bestIndex) + 1);
    // The index fits both lists because CalculateSnapPositions fills them together.
    contentTargetPos = contentSnapPositions[bestIndex];
}

void Notes::SetContentScrollPosition(float value) {
    if (engine::ScrollRect* view = ViewOf(contentScroll)) view->SetNormalizedPosition({value, 0.0f});
}

void Notes::UpdateNoteNumber(int id) {
    currentPage = id;
    if (engine::Text* number = noteNumberText.Get()) number->SetText(std::to_string(id));
}

void Notes::Update() {
    // The exact comparison works because the last step below assigns the target itself.
    if (!canDoSnap || contentTargetPos == contentCurrentPos) return;
    // With easing 6, a move from 0 to 0.6 goes to 0.1 and then to about 0.183. The step is per
    // frame, not scaled by time; an easing of 0 jumps straight to the target.
    float next =
        contentCurrentPos + (contentTargetPos - contentCurrentPos) / (easing != 0.0f ? easing : 1.0f);
    // Closing a fraction of the gap would only creep nearer, so a remainder under SNAP_DONE is
    // dropped.
    if (std::fabs(contentTargetPos - next) < SNAP_DONE) next = contentTargetPos;
    SetContentScrollPosition(next);
    // The view reads its position back from the layout; the easing goes on from its own value.
    contentCurrentPos = next;
}

// ---- registration ------------------------------------------------------------------------

void RegisterNotes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<Notes>("Notes")
        .Inherit("Window")
        .Field("contentScroll", &Notes::contentScroll)
        .Field("notes", &Notes::notes)
        .Field("runes", &Notes::runes)
        .Field("noteNumberText", &Notes::noteNumberText)
        .Field("contentVelocityMultiplier", &Notes::contentVelocityMultiplier)
        .Field("snapPositions", &Notes::snapPositions)
        .Field("easing", &Notes::easing)
        .Operation("OnNoteContentDragStart", &Notes::OnNoteContentDragStart)
        .Operation("OnNoteContentDragEnd", &Notes::OnNoteContentDragEnd);
}

}  // namespace game
