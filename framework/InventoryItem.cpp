/*
 * Runs one held item from its fly-in to its removal. SetData must come first, since it supplies
 * the bar, the slot and the picture that Collect copies for the flight; the arrival then raises
 * the count, shows the slot's picture and permits dragging. A drag goes from BeginDrag through
 * FollowPointer to Drop, which either uses a target or sends the picture home, and both ways end
 * in DropComplete. The flags canDrag, isDragging, active and removed decide which steps may run,
 * and delayed callbacks check a Ref to the item before touching it.
 */
#include "framework/InventoryItem.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Game.h"
#include "core/LevelContext.h"
#include "core/Settings.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/FrameworkServices.h"
#include "framework/Inventory.h"
#include "framework/LevelHud.h"
#include "framework/Touchable.h"

namespace game {

namespace {

const Settings* Tuning() { return Settings::instance; }
// The literal is the fallback while no Settings instance exists, so an item still works without
// one.
float CollectTime() { return Tuning() ? Tuning()->inventoryItemCollectTime : 0.6f; }
float ReturnTime() { return Tuning() ? Tuning()->inventoryItemReturnTime : 0.8f; }
float BaseUIScale() { return Tuning() ? Tuning()->baseUIScale : 0.8f; }

// Canvas elements are placed in screen pixels; so is any other object under a root canvas.
glm::vec2 ScreenPositionOf(const engine::GameObject& object) {
    if (const engine::RectTransform* rect = engine::RectTransform::Find(object))
        return glm::vec2(rect->position());
    return glm::vec2(object.transform().position());
}

// Writes a z of 0, so any depth the object had is dropped.
void SetScreenPosition(engine::GameObject& object, glm::vec2 pixels) {
    if (engine::RectTransform* rect = engine::RectTransform::Find(object))
        rect->SetPosition(glm::vec3(pixels, 0.0f));
    else
        object.transform().SetPosition(glm::vec3(pixels, 0.0f));
}

void Show(engine::Image* picture, bool flag) {
    if (picture) picture->SetEnabled(flag);
}

// The running level's own id wins; without a level context the Game's current level is used, and 0
// when there is neither.
int CurrentLevelId() {
    if (const LevelContext* level = LevelContext::Current()) return level->LevelId();
    return Game::instance ? Game::instance->level : 0;
}

// Whether the resources hold a picture at this path (without a warning when they do not).
bool PictureExists(const std::string& path) {
    const engine::Resources* resources = engine::Resources::Current();
    return resources && resources->Locate(path, {".png", ".jpg", ".jpeg", ".bmp", ".tga"}).has_value();
}

// The tint is set for a missing picture alone; one that exists keeps the colour the template gave
// it.
void PutPicture(engine::Image* picture, const std::string& path, bool exists) {
    if (!picture) return;
    if (exists) {
        picture->SetSprite(path);
    } else {
        picture->SetSprite("");
        picture->SetColor(InventoryItem::PlaceholderColor);
    }
}

}  // namespace

// Pads ids 0 to 9 to two digits: level 3 with type "key" gives "images/Level03/key", level 12
// gives "images/Level12/key". The path has no extension, because PictureExists tries several.
std::string InventoryItem::PicturePath(int levelId, const std::string& itemType) {
    const std::string number = (levelId >= 0 && levelId < 10 ? "0" : "") + std::to_string(levelId);
    return "images/Level" + number + "/" + itemType;
}

Slot* InventoryItem::OwnSlot() const { return slot.Get(); }

// ---- data -----------------------------------------------------------------------------------

void InventoryItem::SetData(Inventory* bar, const std::string& itemType, Slot* onSlot, bool isSelectable) {
    inventory = engine::Ref<Inventory>(bar);
    type = itemType;
    slot = engine::Ref<Slot>(onSlot);
    selectable = isSelectable;

    const std::string path = PicturePath(CurrentLevelId(), itemType);
    const bool exists = PictureExists(path);
    // An item with neither image has nothing to fill, so it does not warn. The key contains the
    // path, so a second missing picture still gets its own warning.
    if (!exists && (image || dragImage))
        engine::Log::WarnOnce("Inventory.picture." + path, "Inventory: no picture \"" + path +
                                                               "\" for the item " + itemType +
                                                               "; a plain placeholder stands in");
    if (engine::Image* picture = image.Get()) {
        PutPicture(picture, path, exists);
        picture->rectTransform().SetSize(SlotImageSize);
        picture->SetPreserveAspect(true);
        // Stays hidden until CollectionComplete, otherwise the item would already lie on the slot
        // while its copy is still flying in.
        Show(picture, false);
    }
    if (engine::Image* dragged = dragImage.Get()) {
        PutPicture(dragged, path, exists);
        // The dragged picture never hides what lies under the pointer.
        dragged->SetRaycastTarget(false);
        Show(dragged, false);
        // Without a picture, or with one that reports no native size, the template's size stays.
        // Collect gives this size to the flying copy.
        if (exists && dragged->nativeSize()) dragged->SetNativeSize();
    }
    transform().SetLocalScale(glm::vec3(BaseUIScale()));
}

// Computed from the base scale and not from the current one, so repeated calls do not add up: a
// base of 0.8 with a place scale of 0.5 gives 0.4 every time.
void InventoryItem::FitToPlace(float placeScale) {
    transform().SetLocalScale(glm::vec3(BaseUIScale() * placeScale));
}

void InventoryItem::SetPostion(const glm::vec3& localPosition) {
    transform().SetLocalPosition(localPosition);
}

void InventoryItem::Add() {
    ++quantity;
    if (Slot* own = OwnSlot()) own->SetQuantity(quantity);
}

// With two on the stack the count drops to 1 and the item stays; with one it reaches 0 and the bar
// is asked to remove the type. Once removed, the slot may belong to another item, so nothing is
// touched.
void InventoryItem::ReduceAmount() {
    if (removed) return;
    --quantity;
    if (Slot* own = OwnSlot()) own->SetQuantity(quantity);
    if (quantity <= 0)
        if (Inventory* bar = inventory.Get()) bar->RemoveItemOfType(type);
}

// ---- fly-in ---------------------------------------------------------------------------------

void InventoryItem::Collect(const glm::vec3& startPosition) {
    // Blocks new drags until the arrival. This also holds when one more of a type already on the
    // bar is flying in.
    canDrag = false;
    engine::Ref<InventoryItem> self(this);
    engine::Image* dragged = dragImage.Get();
    engine::GameObject* parent = dragged ? dragged->gameObject().parent() : nullptr;
    engine::Scene* scene = parent ? parent->scene() : nullptr;
    engine::GameObject* copy = scene ? scene->CreateObject("FlyIn", parent) : nullptr;
    // The copy needs the drag picture, its parent and a scene; if one of them is absent, a timer
    // as long as the flight takes over, 1.2 s with the fallback collect time.
    if (!copy) {
        // Nothing to show flying: the item still arrives when the picture would have.
        if (engine::World* world = engine::World::Current())
            world->scheduler.Invoke(*this, "CollectionComplete", FlyMoveDelay + CollectTime(), [self] {
                if (InventoryItem* item = self.Get()) item->CollectionComplete();
            });
        return;
    }
    copy->SetLayer(dragged->gameObject().layer());
    engine::RectTransform& rect = engine::RectTransform::Of(*copy);
    rect.SetSize(dragged->rectTransform().size());
    auto* picture = copy->AddComponent<engine::Image>();
    picture->SetSprite(dragged->sprite());
    picture->SetColor(dragged->color());
    picture->SetRaycastTarget(false);
    rect.SetPosition(glm::vec3(startPosition.x, startPosition.y, 0.0f));
    copy->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy->transform().SetLocalScale(glm::vec3(FlyStartScale));

    // Growing ends at 0.3 s and the move starts at 0.6 s, so the copy rests at full size in
    // between. Both tweens are owned by the item, which lets OnRemoved stop them.
    engine::Tween::ScaleLocal(copy, glm::vec3(FlyGrowScale), FlyGrowTime)
        .SetEase(engine::Ease::OutBack)
        .SetOwner(*this);
    engine::Ref<engine::GameObject> flying(copy);
    // The copy shares the drag picture's parent, so local zero is the place where that picture
    // rests, and the flight follows the parent if the slot slides meanwhile.
    engine::Tween::MoveLocal(copy, glm::vec3(0.0f), CollectTime())
        .SetDelay(FlyMoveDelay)
        .SetEase(engine::Ease::OutSine)
        .SetOwner(*this)
        .OnComplete([self, flying] {
            if (engine::GameObject* done = flying.Get()) done->Destroy();
            if (InventoryItem* item = self.Get()) item->CollectionComplete();
        });
}

// The count rises here and not in Collect, so two fly-ins under way raise it one by one as they
// land.
void InventoryItem::CollectionComplete() {
    if (removed) return;
    Add();
    canDrag = true;
    if (Slot* own = OwnSlot()) own->Open(true);
    isSlotOpen = true;
    Show(image.Get(), true);
    // Another of the same type can land while this item is being carried; hiding the picture then
    // would take it from under the pointer.
    if (!isDragging) Show(dragImage.Get(), false);
    if (Inventory* bar = inventory.Get()) bar->CollectionComplete(this);
}

// ---- hint pulse -----------------------------------------------------------------------------

float InventoryItem::PictureScale() const {
    const engine::Image* picture = image.Get();
    return picture ? picture->gameObject().transform().localScale().x : 1.0f;
}

void InventoryItem::SetPictureScale(float value) {
    if (engine::Image* picture = image.Get())
        picture->gameObject().transform().SetLocalScale(glm::vec3(value));
}

// Both halves are cancelled first, because a closing ZoomOut left by Deactivate would otherwise
// fight the new pulse over the picture's scale.
void InventoryItem::Activate() {
    if (active || removed) return;
    engine::Tween::Cancel(zoomInId);
    engine::Tween::Cancel(zoomOutId);
    active = true;
    ZoomIn();
}

// The flag is cleared before ZoomOut, so that last half brings the picture back to 1, starts no
// further ZoomIn and leaves the slot's state alone.
void InventoryItem::Deactivate(bool) {
    if (!active) return;
    engine::Tween::Cancel(zoomInId);
    engine::Tween::Cancel(zoomOutId);
    active = false;
    ZoomOut();
}

// The two halves call each other when they finish, so the pulse repeats for as long as active is
// set; at 0.4 s per half a full beat takes 0.8 s. It starts from the current scale, so an
// interrupted pulse does not jump.
void InventoryItem::ZoomIn() {
    if (removed) return;
    engine::Ref<InventoryItem> self(this);
    zoomInId = engine::Tween::Value(this, PictureScale(), scale, scaleSpeed,
                                    [self](float v) {
                                        if (InventoryItem* item = self.Get()) item->SetPictureScale(v);
                                    })
                   .SetEase(engine::Ease::OutCubic)
                   .OnComplete([self] {
                       if (InventoryItem* item = self.Get()) item->ZoomOut();
                   })
                   .Id();
    if (Slot* own = OwnSlot()) own->SetState(Slot::SlotState::Active);
}

void InventoryItem::ZoomOut() {
    if (removed) return;
    engine::Ref<InventoryItem> self(this);
    zoomOutId = engine::Tween::Value(this, PictureScale(), 1.0f, scaleSpeed,
                                     [self](float v) {
                                         if (InventoryItem* item = self.Get()) item->SetPictureScale(v);
                                     })
                    .SetEase(engine::Ease::OutCubic)
                    .OnComplete([self] {
                        InventoryItem* item = self.Get();
                        if (item && item->active) item->ZoomIn();
                    })
                    .Id();
    // During a pulse the slot alternates between Active on the way up and Full on the way down, so
    // its plate beats with the picture.
    if (active)
        if (Slot* own = OwnSlot()) own->SetState(Slot::SlotState::Full);
}

// ---- drag and drop --------------------------------------------------------------------------

void InventoryItem::OnPointerDown(const engine::PointerEvent& event) { BeginDrag(event.position); }

// A press that BeginDrag refused leaves isDragging false, so its release does nothing.
void InventoryItem::OnPointerUp(const engine::PointerEvent& event) {
    if (isDragging) Drop(event.position);
}

void InventoryItem::Update() {
    if (isDragging) FollowPointer(FrameworkServices::PointerPosition());
}

bool InventoryItem::BeginDrag(glm::vec2 screenPoint) {
    if (!canDrag || isDragging || selectable || removed) return false;
    if (const LevelHud* hud = LevelHud::Current(); hud && hud->IsUILocked()) return false;
    engine::Image* dragged = dragImage.Get();
    if (dragged) {
        // A glide still moving the picture would pull it away from the pointer.
        engine::Tween::Cancel(dragged->gameObject());
        Show(dragged, false);
        dragged->SetAlpha(1.0f);
    }
    canDrag = false;
    isDragging = true;
    lastDropUsed = false;
    Inventory* bar = inventory.Get();
    if (bar) bar->selectedItem = engine::Ref<InventoryItem>(this);
    dragStartPosition = screenPoint + glm::vec2(dragOffset);
    if (dragged) {
        SetScreenPosition(dragged->gameObject(), dragStartPosition);
        Show(dragged, true);
    }
    if (engine::Image* picture = image.Get()) picture->SetAlpha(dragImageAlpha);
    // Comes before Open, so the slot's state is last set by the drag and not by the pulse.
    Deactivate();
    if (Slot* own = OwnSlot()) own->Open(false);
    isSlotOpen = true;
    if (bar) bar->OnItemDescriptionShowStart(this);
    // Drawn above the other items while it is carried about.
    transform().SetAsLastSibling();
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Select, this);
    return true;
}

void InventoryItem::FollowPointer(glm::vec2 screenPoint) {
    if (!isDragging) return;
    const glm::vec2 at = screenPoint + glm::vec2(dragOffset);
    if (engine::Image* dragged = dragImage.Get()) SetScreenPosition(dragged->gameObject(), at);
    // From a start at (100, 100), the point (140, 130) is 50 pixels away and the tooltip stays;
    // (160, 180) is 100 away and closes it. Clearing the flag makes this happen once per drag,
    // even if the pointer comes back.
    if (isSlotOpen && glm::distance(at, dragStartPosition) > tapDetectThreshold) {
        isSlotOpen = false;
        if (Slot* own = OwnSlot()) own->Close(false);
    }
}

bool InventoryItem::Drop(glm::vec2 screenPoint) {
    if (!isDragging) return false;
    const glm::vec2 at = screenPoint + glm::vec2(dragOffset);
    const engine::Image* dragged = dragImage.Get();
    // Travel is measured to where the picture stands, not to the release point. A script that
    // moves the pointer must therefore call FollowPointer before Drop, or the drop counts as a
    // tap.
    dragEndPosition = dragged ? ScreenPositionOf(dragged->gameObject()) : at;
    isDragging = false;
    // The display is tested first, so the room is not searched at all when the point lies over it.
    Touchable* target = OverDisplay(at) ? nullptr : TargetAt(at);
    if (target) {
        UseOn(*target);
        return true;
    }
    ReturnToSlot();
    return false;
}

bool InventoryItem::OverDisplay(glm::vec2 screenPoint) const {
    const engine::GameObject* carried = dragImage ? &dragImage->gameObject() : nullptr;
    for (const engine::UiHit& hit : engine::UiRaycast(screenPoint)) {
        if (!hit.object) continue;
        if (carried && (hit.object == carried || hit.object->transform().IsChildOf(&carried->transform())))
            continue;
        return true;
    }
    return false;
}

// Examines just the one object the ray reports: if it does not accept the type, the drop fails
// even when a fitting target stands behind it. A disabled target is passed over, and one with an
// empty itemId list accepts nothing.
Touchable* InventoryItem::TargetAt(glm::vec2 screenPoint) const {
    engine::Camera* camera = engine::Camera::main();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (!camera || !physics) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto hit = physics->Raycast(ray.origin, ray.direction, DropRayLength);
    if (!hit || !hit->gameObject) return nullptr;
    for (const auto& c : hit->gameObject->components()) {
        auto* touchable = dynamic_cast<Touchable*>(c.get());
        if (!touchable || touchable->IsDestroying()) continue;
        if (touchable->touchableType != Touchable::TouchableType::UseTarget || !touchable->isEnabled)
            continue;
        if (std::find(touchable->itemId.begin(), touchable->itemId.end(), type) != touchable->itemId.end())
            return touchable;
    }
    return nullptr;
}

void InventoryItem::ReturnToSlot() {
    // Cleared when the glide starts, not when it ends, so the item no longer counts as selected on
    // its way back. canDrag stays false until DropComplete.
    if (Inventory* bar = inventory.Get(); bar && bar->selectedItem == this) bar->selectedItem.Reset();
    engine::Image* dragged = dragImage.Get();
    if (!dragged) {
        // No picture to glide back: the drop is over at once.
        DropComplete();
        return;
    }
    const float distance =
        glm::distance(ScreenPositionOf(dragged->gameObject()), ScreenPositionOf(gameObject()));
    // The time grows with the distance to keep the average speed equal: with a return time of 0.8
    // s, 500 pixels take 0.4 s and 1000 take 0.8 s.
    const float time = distance / distanceNorm * ReturnTime();
    engine::Ref<InventoryItem> self(this);
    engine::Tween::MoveLocal(&dragged->gameObject(), glm::vec3(0.0f), time)
        .SetEase(engine::Ease::OutCubic)
        .SetOwner(*this)
        .OnComplete([self] {
            if (InventoryItem* item = self.Get()) item->DropComplete();
        });
}

void InventoryItem::UseOn(Touchable& target) {
    Inventory* bar = inventory.Get();
    useTarget = engine::Ref<engine::GameObject>(&target.gameObject());
    if (bar) bar->selectedItem = engine::Ref<InventoryItem>(this);
    target.itemUsed = type;
    // Read before the use, because the listeners may change or destroy the target; it is not
    // touched again afterwards.
    const bool consumes = target.removeUsedItem;
    // The target's listeners read the type through Inventory::GetSelectedItemType meanwhile.
    target.UseDroppedItem();
    // A listener may have selected another item meanwhile, and that selection must survive.
    if (bar && bar->selectedItem == this) bar->selectedItem.Reset();
    lastDropUsed = true;
    DropComplete();
    // Comes after DropComplete, so the Drop event goes out with the count not yet reduced. If a
    // listener already removed the item, ReduceAmount returns at once.
    if (consumes) ReduceAmount();
}

void InventoryItem::DropComplete() {
    // A listener may have taken the item off the bar during the use: its slot is someone
    // else's by now, so only the event goes out.
    if (!removed) {
        canDrag = true;
        if (engine::Image* dragged = dragImage.Get()) {
            Show(dragged, false);
            dragged->gameObject().transform().SetLocalScale(glm::vec3(1.0f));
        }
        if (engine::Image* picture = image.Get()) picture->SetAlpha(1.0f);
        dragDistance = glm::distance(dragStartPosition, dragEndPosition);
        Slot* own = OwnSlot();
        // Below 60 pixels the press was a tap and the name stays up for a while; at 60 or more the
        // slot closes. This also applies after a successful use.
        if (dragDistance < tapDetectThreshold) {
            if (own) own->Open(true);
            isSlotOpen = true;
        } else {
            if (own) own->Close(false);
            isSlotOpen = false;
        }
    }
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Drop, this);
}

// ---- removal --------------------------------------------------------------------------------

void InventoryItem::OnRemoved() {
    // Set before the cancelling, so the methods that check it, such as ZoomIn, ZoomOut and
    // CollectionComplete, do nothing if they are still called.
    removed = true;
    active = false;
    isDragging = false;
    canDrag = false;
    engine::Tween::Cancel(zoomInId);
    engine::Tween::Cancel(zoomOutId);
    // Every fly-in, glide and pulse of the item is owned by it.
    engine::Tween::Cancel(*this);
    // The timer that replaces a fly-in without a picture is not a tween, so it has to be cancelled
    // separately.
    if (engine::World* world = engine::World::Current()) world->scheduler.CancelAll(*this);
}

// Covers an item destroyed without the bar taking it off first, for example together with its
// scene.
void InventoryItem::OnDestroy() {
    if (!removed) OnRemoved();
}

// ---- registration ------------------------------------------------------------------------

void RegisterInventoryItem() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<InventoryItem>("InventoryItem")
        .Field("image", &InventoryItem::image)
        .Field("dragImage", &InventoryItem::dragImage)
        .Field("scale", &InventoryItem::scale)
        .Field("scaleSpeed", &InventoryItem::scaleSpeed);
}

}  // namespace game
