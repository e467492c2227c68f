/*
 * Keeps the bar of collected items: one item per type, each held by a slot, with the slots sliding
 * along a row of places. Collect finds or makes the item, growing the bar when it is full, and
 * RemoveItem frees the slot and moves it to the end of the row. A slot's id is its fixed index
 * into slots and items, while its position is its changing index into slotPositions; slotsList
 * holds the slots in row order. Slot itself turns its state into background width, tooltip width
 * and fades. Inventory::Init must run first, since it sizes these lists and initialises the slots.
 */
#include "framework/Inventory.h"

#include <algorithm>
#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/EventManager.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/InventoryItem.h"

namespace game {

namespace {

// Seconds an opened tooltip stays before it closes by itself; three when there are no Settings.
float TooltipStay() { return Settings::instance ? Settings::instance->TOOLTIP_STAY : 3.0f; }

// Moves `current` a 1/ease of the way to `target`, landing on it once close.
float EaseTowards(float current, float target, float ease) {
    // A divisor below 1 would overshoot the target, and the negated test also catches NaN. With
    // ease 4, going from 0 to 1 gives 0.25, then 0.4375, and so on until the gap is under 0.001.
    if (!(ease >= 1.0f)) ease = 1.0f;
    current += (target - current) / ease;
    if (std::abs(target - current) < 0.001f) current = target;
    return current;
}

void SetXScale(engine::GameObject* object, float x) {
    if (object) object->transform().SetLocalScale(glm::vec3(x, 1.0f, 1.0f));
}

// A new object under `parent`, in the parent's scene.
engine::GameObject* CreateChild(engine::GameObject& parent, const std::string& name) {
    engine::Scene* scene = parent.scene();
    if (!scene) return nullptr;
    return scene->CreateObject(name, &parent);
}

}  // namespace

// ---- Slot -----------------------------------------------------------------------------------

void Slot::Init() {
    // Update does nothing until this is set, so the widths are not eased before the slot is
    // prepared.
    inited = true;
    // The cached references are dropped first, so a repeated Init keeps none to a plate or tooltip
    // that is no longer assigned.
    backgroundRect.Reset();
    backgroundGroup.Reset();
    if (engine::GameObject* plate = background.Get()) {
        const glm::vec3 p = plate->transform().localPosition();
        plate->transform().SetLocalPosition(glm::vec3(0.0f, p.y, p.z));
        backgroundRect = engine::Ref<engine::RectTransform>(engine::RectTransform::Find(*plate));
        backgroundGroup = engine::Ref<engine::CanvasGroup>(plate->GetComponent<engine::CanvasGroup>());
    }
    descriptionGroup.Reset();
    descriptionRect.Reset();
    if (engine::GameObject* tooltip = description.Get()) {
        descriptionGroup = engine::Ref<engine::CanvasGroup>(tooltip->GetComponent<engine::CanvasGroup>());
        descriptionRect = engine::Ref<engine::RectTransform>(engine::RectTransform::Find(*tooltip));
        // Kept as the tooltip's home; SetDescriptionPosition returns to it before each
        // measurement.
        descriptionStartPosition = glm::vec2(tooltip->transform().localPosition());
    }
    UpdateState();
}

// Fills or clears the item and its text but leaves the state alone; callers change that through
// SetState or Open. The item type doubles as the key of the displayed text.
void Slot::SetItem(InventoryItem* newItem) {
    item = engine::Ref<InventoryItem>(newItem);
    if (engine::Text* text = descriptionText.Get())
        text->SetText(newItem ? Language::GetText(newItem->type) : "");
}

void Slot::SetState(SlotState newState) {
    state = newState;
    // Empty is more than a look: it also lets go of the item and blanks the count, so an empty
    // slot never keeps an item reference.
    if (state == SlotState::Empty) {
        item.Reset();
        SetQuantity(0);
    }
    UpdateState();
}

// A single item shows no number: 1 gives an empty text, 3 gives "3x".
std::string Slot::QuantityText(int count) { return count > 1 ? std::to_string(count) + "x" : std::string(); }

void Slot::SetQuantity(int count) {
    if (engine::Text* text = quantity.Get()) text->SetText(QuantityText(count));
}

void Slot::Open(bool autoClose) {
    // An empty slot has nothing to describe and stays shut.
    if (!item) return;
    state = SlotState::Open;
    UpdateState();
    engine::World* world = engine::World::Current();
    // A close still pending from an earlier opening would otherwise cut this one short. It is
    // cancelled even without autoClose, so such an opening stays until something else closes it.
    if (world) world->scheduler.Cancel(*this, "Close");
    backgroundColorChangeSpeed = OpenFadeTime;
    SetDescriptionPosition();
    if (autoClose && world) {
        // The timer holds a Ref instead of a bare pointer, because the slot may be gone by the
        // time it fires.
        engine::Ref<Slot> self(this);
        world->scheduler.Invoke(*this, "Close", TooltipStay(), [self] {
            if (Slot* s = self.Get()) s->Close();
        });
    }
}

void Slot::Close() { Close(false); }

void Slot::Close(bool instant) {
    // Has to come before SetState, whose UpdateColor takes this value as the length of the fades
    // it starts.
    backgroundColorChangeSpeed = instant ? 0.0f : CloseFadeTime;
    // The new state follows from the contents alone, so an Active or Selected slot also falls back
    // to Full or Empty.
    SetState(item ? SlotState::Full : SlotState::Empty);
}

void Slot::SlideToPosition(const glm::vec3& localPosition) {
    // A slot can be sent to a new place while still sliding; the old tween would pull it towards
    // the previous one.
    if (slideTween) engine::Tween::Cancel(slideTween);
    if (!item) SetState(SlotState::Empty);
    engine::Ref<Slot> self(this);
    // Items are children of the inventory object and not of their slot, so the update step has to
    // carry the item along by hand.
    slideTween = engine::Tween::MoveLocal(&gameObject(), localPosition, SlideTime)
                     .SetEase(engine::Ease::OutCubic)
                     .SetOwner(*this)
                     .OnUpdate([self] {
                         Slot* s = self.Get();
                         if (!s) return;
                         // The item travels with its slot.
                         if (InventoryItem* onSlot = s->item.Get())
                             onSlot->SetPostion(s->transform().localPosition());
                     })
                     .OnComplete([self] {
                         Slot* s = self.Get();
                         if (!s) return;
                         s->slideTween = 0;
                         // The item may have been taken away during the slide, so emptiness is
                         // checked again on arrival.
                         if (!s->item) s->SetState(SlotState::Empty);
                     })
                     .Id();
}

void Slot::UpdateState() {
    // The background gets its new width target at once, while the tooltip's follows after
    // DescriptionDelay.
    backgroundTargetScale = state == SlotState::Open ? backgroundOpenScale : backgroundClosedScale;
    if (engine::World* world = engine::World::Current()) {
        // Only the latest request survives. UpdateDescription reads the state when it fires, so a
        // slot opened and closed within the delay ends with the closed width.
        world->scheduler.Cancel(*this, "UpdateDescription");
        engine::Ref<Slot> self(this);
        world->scheduler.Invoke(*this, "UpdateDescription", DescriptionDelay, [self] {
            if (Slot* s = self.Get()) s->UpdateDescription();
        });
    }
    UpdateColor();
}

void Slot::UpdateColor() {
    // Without a background rectangle, as before Init, neither the plate nor the tooltip is faded.
    if (!backgroundRect) return;
    const bool lit = state == SlotState::Active || state == SlotState::Open || state == SlotState::Selected;
    const float target = lit ? selectedAlpha : normalAlpha;
    if (engine::CanvasGroup* plate = backgroundGroup.Get()) {
        // Stops the earlier fade so that two tweens do not fight over the same alpha.
        engine::Tween::Cancel(*plate);
        engine::Tween::Alpha(*plate, target, backgroundColorChangeSpeed).SetEase(engine::Ease::OutCubic);
    }
    if (engine::CanvasGroup* tooltip = descriptionGroup.Get()) {
        // Runs for every state, Active included: entering Active halts a fade under way, and no
        // new one is started.
        engine::Tween::Cancel(*tooltip);
        // While it pulses for a hint the tooltip stays as it is.
        if (state != SlotState::Active)
            engine::Tween::Alpha(*tooltip, target, backgroundColorChangeSpeed)
                .SetDelay(DescriptionDelay)
                .SetEase(engine::Ease::OutCubic);
    }
}

void Slot::UpdateDescription() {
    descriptionBackgroundTargetScale =
        state == SlotState::Open ? descriptionBackgroundOpenScale : descriptionBackgroundClosedScale;
}

void Slot::SetDescriptionPosition() {
    engine::GameObject* tooltip = description.Get();
    if (!tooltip) return;
    // Back to the home position first, so that shifts from earlier openings do not add up. The
    // depth is left as it is.
    tooltip->transform().SetLocalPosition(
        glm::vec3(descriptionStartPosition, tooltip->transform().localPosition().z));
    engine::RectTransform* rect = descriptionRect.Get();
    if (!rect) return;
    const float screenWidth = static_cast<float>(engine::Screen::Current().width());
    const float rightEdge = rect->screenRect().max.x;
    if (rightEdge <= screenWidth) return;
    // On a screen 1920 wide, a tooltip whose right edge is at 1950 moves left by 30 plus
    // ScreenMargin. Only the right side is checked.
    const float excess = rightEdge - screenWidth;
    rect->SetPosition(rect->position() - glm::vec3(excess + ScreenMargin, 0.0f, 0.0f));
}

void Slot::Update() {
    if (!inited) return;
    // Runs every frame and just approaches the targets set by UpdateState and UpdateDescription,
    // so a change of state halfway turns the movement round without a jump.
    backgroundCurrentScale = EaseTowards(backgroundCurrentScale, backgroundTargetScale, backgroundEase);
    descriptionBackgroundCurrentScale =
        EaseTowards(descriptionBackgroundCurrentScale, descriptionBackgroundTargetScale, backgroundEase);
    SetXScale(background.Get(), backgroundCurrentScale);
    SetXScale(descriptionBackground.Get(), descriptionBackgroundCurrentScale);
}

// ---- Inventory ------------------------------------------------------------------------------

void Inventory::Init() {
    instance = this;
    InventoryServices::SetCurrent(this, this);
    gameObject().SetActive(true);
    // The shared fade time starts afresh with the bar.
    Slot::backgroundColorChangeSpeed = 0.5f;
    selectedItem.Reset();
    // Starts with no items; the lists are sized to slots so that a slot id can index each of them
    // directly.
    items.assign(slots.size(), engine::Ref<InventoryItem>());
    slotPositions.assign(slots.size(), glm::vec3(0.0f));
    // This copy is reordered as items go, while slots keeps its order so that ids stay valid.
    slotsList = slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot* slot = slots[i].Get();
        if (!slot) {
            engine::Log::Error("Inventory " + gameObject().Path() + ": slot " + std::to_string(i) +
                               " is missing; that place stays unused");
            continue;
        }
        // The id is used as an index into items and slots, so a wrong one would file an item under
        // another slot.
        if (slot->id != static_cast<int>(i)) {
            engine::Log::Warning("Inventory " + gameObject().Path() + ": slot " + slot->gameObject().Path() +
                                 " has id " + std::to_string(slot->id) + " at index " + std::to_string(i) +
                                 "; it takes its index");
            slot->id = static_cast<int>(i);
        }
        slot->Init();
        slot->position = static_cast<int>(i);
        slotPositions[i] = slot->transform().localPosition();
    }
    // The authored row, from its two ends: a grown bar is laid out again along it. A bar that
    // grew in an earlier level keeps its places; its row was taken the first time.
    if (authoredStep <= 0.0f && slotPositions.size() >= 2) {
        const glm::vec3 first = slotPositions.front();
        const glm::vec3 last = slotPositions.back();
        // Five slots from x = -200 to x = 200 give a step of 100 and a centre at 0. FitPlaces
        // needs both values to lay out a grown bar.
        authoredStep = std::fabs(last.x - first.x) / static_cast<float>(slotPositions.size() - 1);
        authoredCentre = 0.5f * (first + last);
    }
}

bool Inventory::IsValidItemType(const std::string& itemType) {
    // "none" is reserved, as GetSelectedItemType returns it when nothing is selected.
    if (itemType.empty() || itemType == "none") return false;
    return itemType.find('/') == std::string::npos && itemType.find('\\') == std::string::npos &&
           itemType.find("..") == std::string::npos;
}

Slot* Inventory::SlotById(int slotId) const {
    // An id of -1, the "no slot" answer of the search methods, gives null here, so callers can
    // pass it straight on.
    if (slotId < 0 || slotId >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<size_t>(slotId)].Get();
}

int Inventory::FindFirstFreeSlot() const {
    // Searches in row order, not by id, and takes a place as free when items has no entry for it.
    // After slot 0 is emptied in a row of 0, 1, 2 the order is 1, 2, 0, so slot 0 is filled last.
    for (const auto& entry : slotsList) {
        const Slot* slot = entry.Get();
        if (!slot || slot->id < 0 || slot->id >= static_cast<int>(items.size())) continue;
        if (!items[static_cast<size_t>(slot->id)]) return slot->id;
    }
    return -1;
}

// Lists the held items from the front of the row to its end, leaving out those already marked as
// removed.
std::vector<InventoryItem*> Inventory::Items() const {
    std::vector<InventoryItem*> held;
    for (const auto& entry : slotsList)
        if (const Slot* slot = entry.Get())
            if (InventoryItem* item = slot->item.Get(); item && !item->removed) held.push_back(item);
    return held;
}

Slot* Inventory::Grow() {
    // The new place continues the row: one more step of the spacing of the last two places.
    glm::vec3 place(0.0f);
    const size_t count = slotPositions.size();
    if (count >= 2) {
        // Places at 0 and 100 put the new one at 200. This is provisional: FitPlaces lays the
        // whole row out again when an authored step is known.
        place = slotPositions[count - 1] + (slotPositions[count - 1] - slotPositions[count - 2]);
    } else if (count == 1) {
        // A single slot has no spacing to continue, so its own width serves as the step, or 100
        // when it has no rectangle.
        float width = 100.0f;
        if (const Slot* only = slots[0].Get())
            if (const engine::RectTransform* rect = engine::RectTransform::Find(only->gameObject()))
                width = rect->width();
        place = slotPositions[0] + glm::vec3(width, 0.0f, 0.0f);
    }

    engine::GameObject* object = nullptr;
    Slot* last = nullptr;
    // The last slot still alive is the model for the new one. If it cannot be copied, a plain
    // object with a bare Slot takes its place, so the bar can still hold the item.
    for (auto it = slots.rbegin(); it != slots.rend() && !last; ++it) last = it->Get();
    if (last && last->gameObject().sourceData && last->gameObject().parent())
        object = engine::Instantiate(last->gameObject(), last->gameObject().parent());
    if (!object) object = CreateChild(gameObject(), "Slot" + std::to_string(slots.size()));
    if (!object) return nullptr;
    Slot* slot = object->GetComponent<Slot>();
    if (!slot) slot = object->AddComponent<Slot>();
    object->SetName("Slot" + std::to_string(slots.size()));
    object->transform().SetLocalPosition(place);

    // The id has to be read off before the slot is added, so that it equals the new index. The
    // four lists then grow together; one left behind would break the lookups by id or position.
    slot->id = static_cast<int>(slots.size());
    slot->state = Slot::SlotState::Empty;
    slots.emplace_back(slot);
    items.emplace_back();
    slotPositions.push_back(place);
    slot->position = static_cast<int>(slotsList.size());
    slotsList.emplace_back(slot);
    slot->Init();
    FitPlaces();
    return slot;
}

void Inventory::FitPlaces() {
    const size_t count = slotPositions.size();
    // A bar that never had two slots apart from each other has no authored step; its places stay
    // where Grow put them.
    if (count < 2 || !(authoredStep > 0.0f)) return;
    const engine::RectTransform* bar = engine::RectTransform::Find(gameObject());
    const float width = bar ? bar->width() : 0.0f;
    // The row keeps the authored spacing while it fits the bar and shrinks evenly after that;
    // the places stay centred where the authored row was centred.
    const float step =
        width > 0.0f ? std::min(authoredStep, width / static_cast<float>(count)) : authoredStep;
    // With a step of 100, a bar 450 wide and five slots, the step becomes 90 and the scale 0.9.
    // The places then lie at -180, -90, 0, 90 and 180 from the centre.
    placeScale = step / authoredStep;
    for (size_t i = 0; i < count; ++i) {
        const float offset = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * step;
        slotPositions[i] = glm::vec3(authoredCentre.x + offset, authoredCentre.y, authoredCentre.z);
    }
    for (const auto& entry : slotsList)
        if (Slot* slot = entry.Get()) slot->transform().SetLocalScale(glm::vec3(placeScale));
    for (const auto& entry : items)
        if (InventoryItem* item = entry.Get()) item->FitToPlace(placeScale);
    // Only the scale has been applied to the slots so far; this sends them to the recalculated
    // places.
    ArrangeSlots();
}

InventoryItem* Inventory::MakeItem(const std::string& itemType, Slot& slot) {
    engine::GameObject* object = nullptr;
    // The parent is the inventory and not the slot, so the item is scaled and moved separately
    // from it.
    if (engine::GameObject* templ = itemTemplate.Get()) object = engine::Instantiate(*templ, &gameObject());
    if (!object) {
        // Without a template the item keeps its count and its part in the drop, but shows nothing.
        if (itemTemplate)
            engine::Log::Error("Inventory " + gameObject().Path() + ": no item made from its template");
        object = CreateChild(gameObject(), itemType);
        if (!object) return nullptr;
    }
    object->SetName(itemType);
    object->transform().SetLocalScale(glm::vec3(1.0f));
    InventoryItem* item = object->GetComponent<InventoryItem>();
    if (!item) item = object->AddComponent<InventoryItem>();
    // From here on the slot counts as taken for FindFirstFreeSlot and the item can be found by its
    // type.
    items[static_cast<size_t>(slot.id)] = engine::Ref<InventoryItem>(item);
    const bool selectable =
        std::find(selectableItems.begin(), selectableItems.end(), itemType) != selectableItems.end();
    item->SetData(this, itemType, &slot, selectable);
    item->FitToPlace(placeScale);
    item->SetPostion(slot.transform().localPosition());
    slot.SetItem(item);
    return item;
}

InventoryItem* Inventory::Collect(const std::string& itemType, glm::vec3 startPosition, bool, bool combine) {
    // Refused before anything is looked up or made, so a bad name changes nothing and fires no
    // event.
    if (!IsValidItemType(itemType)) {
        engine::Log::Error("Inventory: refused the item type \"" + itemType +
                           "\": an item type is a plain name (no path separators, no \"..\")");
        return nullptr;
    }
    // A type already in the bar reuses its item, so collecting it again takes no second slot.
    InventoryItem* item = GetItemOfType(itemType);
    if (!item) {
        int slotId = FindFirstFreeSlot();
        // A full bar grows by one slot; null is returned only if that fails or the item object
        // cannot be made.
        if (slotId < 0) {
            engine::Log::Error("Inventory " + gameObject().Path() +
                               ": every slot is taken; the bar grows a place for " + itemType);
            if (Slot* added = Grow()) slotId = added->id;
        }
        Slot* slot = SlotById(slotId);
        if (!slot) {
            engine::Log::Error("Inventory " + gameObject().Path() + ": no place for " + itemType);
            return nullptr;
        }
        item = MakeItem(itemType, *slot);
        if (!item) return nullptr;
    }
    const Slot* own = item->slot.Get();
    // When combining, the item sets out from its own slot instead of the given start position.
    item->Collect(combine && own ? own->transform().position() : startPosition);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::COLLECT_ITEM + itemType, 0);
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Collect, item);
    return item;
}

void Inventory::CollectItem(const std::string& itemType, glm::vec3 startPosition, bool instant,
                            bool combine) {
    Collect(itemType, startPosition, instant, combine);
}

InventoryItem* Inventory::GetItemOfType(const std::string& itemType) const {
    // Items marked as removed are skipped below, so a type being taken away no longer counts as
    // held.
    if (itemType.empty() || itemType == "none") return nullptr;
    for (const auto& entry : items)
        if (InventoryItem* item = entry.Get(); item && !item->removed && item->type == itemType) return item;
    return nullptr;
}

int Inventory::GetSlotPositionOfType(const std::string& itemType) const {
    const InventoryItem* item = GetItemOfType(itemType);
    const Slot* slot = item ? item->slot.Get() : nullptr;
    // The result is the slot's id, not its current place in the row; -1 means the type is not held
    // or has no slot.
    return slot ? slot->id : -1;
}

std::string Inventory::GetSelectedItemType() const {
    const InventoryItem* item = selectedItem.Get();
    return item ? item->type : std::string("none");
}

void Inventory::RemoveItemOfType(const std::string& itemType) {
    while (InventoryItem* item = GetItemOfType(itemType)) RemoveItem(item);
}

void Inventory::RemoveItem(InventoryItem* item) {
    if (!item || item->removed) return;
    // Clears the selection whichever item holds it, while the item being removed still exists for
    // the Deselect event.
    DeselectItem();
    Slot* slot = item->slot.Get();
    const int slotId = slot ? slot->id : -1;
    // The entry is cleared only if it still points to this item, so another item filed under the
    // same id is left in place.
    if (slotId >= 0 && slotId < static_cast<int>(items.size()) && items[static_cast<size_t>(slotId)] == item)
        items[static_cast<size_t>(slotId)].Reset();
    item->OnRemoved();
    item->gameObject().Destroy();
    if (!slot) return;
    // Also drops the slot's own reference to the item, so the slide started below does not carry
    // it along.
    slot->SetState(Slot::SlotState::Empty);

    // The freed slot goes to the last place; the ones behind it move up one.
    auto at =
        std::find_if(slotsList.begin(), slotsList.end(), [slot](const auto& s) { return s.Get() == slot; });
    if (at != slotsList.end()) {
        // Copied before the erase, which invalidates the iterator. Removing the item of slot 1
        // from a row of 0, 1, 2, 3 gives 0, 2, 3, 1; the ids stay and only the positions are
        // renumbered.
        engine::Ref<Slot> freed = *at;
        slotsList.erase(at);
        slotsList.push_back(freed);
    }
    for (size_t p = 0; p < slotsList.size(); ++p)
        if (Slot* s = slotsList[p].Get()) s->position = static_cast<int>(p);
    ArrangeSlots();
}

void Inventory::Clear() {
    // Goes by index through items, whose size and order RemoveItem leaves alone, and not through
    // slotsList, which it reorders on each removal.
    for (size_t i = 0; i < items.size(); ++i)
        if (InventoryItem* item = items[i].Get()) RemoveItem(item);
}

void Inventory::DeselectItem() {
    InventoryItem* item = selectedItem.Get();
    if (!item) return;
    // Reset before the event goes out, so a receiver that asks for the selected type already gets
    // "none".
    selectedItem.Reset();
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Deselect, item);
}

void Inventory::ActivateItem(const std::string& itemType, bool flag) {
    InventoryItem* item = GetItemOfType(itemType);
    if (!item) return;
    if (flag) {
        // An item that is already selected is not activated a second time.
        if (item == selectedItem.Get()) return;
        item->Activate();
    } else {
        item->Deactivate(false);
    }
}

void Inventory::OnItemDescriptionShowStart(InventoryItem* item) {
    // With a null item nothing is kept and every slot closes. Otherwise the item's own slot is
    // left out, so at most its tooltip stays open.
    const Slot* keep = item ? item->slot.Get() : nullptr;
    for (const auto& entry : slots)
        if (Slot* slot = entry.Get(); slot && slot != keep) slot->Close(true);
}

void Inventory::CollectionComplete(InventoryItem* item) {
    const Slot* arrived = item ? item->slot.Get() : nullptr;
    for (const auto& entry : slots)
        if (Slot* slot = entry.Get(); slot && slot != arrived) slot->Close(true);
    // Sent after the other slots have closed and before the row is arranged, so receivers see the
    // tooltips settled but the slots perhaps still on their way.
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::CollectComplete, item);
    ArrangeSlots();
}

void Inventory::ArrangeSlots() {
    for (const auto& entry : slotsList) {
        Slot* slot = entry.Get();
        // A slot without a valid place is left where it is. The others restart their slide even
        // when already in place, which also resets the ones without an item to Empty.
        if (!slot || slot->position < 0 || slot->position >= static_cast<int>(slotPositions.size())) continue;
        slot->SlideToPosition(slotPositions[static_cast<size_t>(slot->position)]);
    }
}

// Plays a whole drag in one call: pick up, move to the point, let go. False covers a missing item,
// a refused pick-up and whatever Drop itself turns down.
bool Inventory::DropItem(const std::string& itemType, glm::vec2 screenPoint) {
    InventoryItem* item = GetItemOfType(itemType);
    if (!item) {
        engine::Log::Warning("Inventory: no " + itemType + " to drop");
        return false;
    }
    // The drag starts where the picture is drawn; an item without a picture starts from its
    // object's position.
    glm::vec2 from(0.0f);
    if (engine::Image* picture = item->image.Get())
        from = glm::vec2(engine::RectTransform::Of(picture->gameObject()).position());
    else
        from = glm::vec2(item->transform().position());
    if (!item->BeginDrag(from)) {
        engine::Log::Warning("Inventory: " + itemType + " cannot be picked up now (arriving or returning)");
        return false;
    }
    item->FollowPointer(screenPoint);
    return item->Drop(screenPoint);
}

Inventory::~Inventory() {
    // The comparison keeps the pointer of another inventory that has since become the current one.
    // OnDestroy does the same, and whichever runs second finds instance already changed.
    if (instance == this) instance = nullptr;
    InventoryServices::ClearCurrent(this);
}

void Inventory::OnDestroy() {
    if (instance == this) instance = nullptr;
    InventoryServices::ClearCurrent(this);
}

// ---- registration ------------------------------------------------------------------------

void RegisterSlot() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEnum<Slot::SlotState>({
        {"Empty", Slot::SlotState::Empty},
        {"Full", Slot::SlotState::Full},
        {"Active", Slot::SlotState::Active},
        {"Open", Slot::SlotState::Open},
        {"Selected", Slot::SlotState::Selected},
    });

    // The item and the position are not registered, since Inventory assigns them at run time.
    registry.Register<Slot>("Slot")
        .Field("id", &Slot::id)
        .Field("state", &Slot::state)
        .Field("quantity", &Slot::quantity)
        .Field("background", &Slot::background)
        .Field("description", &Slot::description)
        .Field("descriptionBackground", &Slot::descriptionBackground)
        .Field("descriptionText", &Slot::descriptionText)
        .Field("backgroundEase", &Slot::backgroundEase);
}

void RegisterInventory() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // Only the slots and the template come from the scene; items, slotPositions and slotsList are
    // rebuilt from slots in Init.
    registry.Register<Inventory>("Inventory")
        .Field("slots", &Inventory::slots)
        .Field("itemTemplate", &Inventory::itemTemplate)
        .Operation("Clear", &Inventory::Clear)
        .Operation("ArrangeSlots", &Inventory::ArrangeSlots)
        .Operation("DeselectItem", &Inventory::DeselectItem);
}

}  // namespace game
