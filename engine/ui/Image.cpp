/*
 * Keeps which sprite is shown and works out its size and the part of a rect it covers.
 * SetNativeSize and DrawRect both ask nativeSize, so an unknown size leaves the rect unchanged in
 * either.
 */
#include "engine/ui/Image.h"

#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void Image::SetSprite(std::string path) {
    // Compared before the move below replaces the old path; setting the same path again keeps the
    // hint.
    if (path != spriteValue) nativeSizeValue = glm::vec2(0.0f);
    spriteValue = std::move(path);
}

std::optional<glm::vec2> Image::nativeSize() const {
    if (nativeSizeValue.x > 0.0f && nativeSizeValue.y > 0.0f) return nativeSizeValue;
    if (spriteValue.empty()) return std::nullopt;
    if (const World* world = World::Current())
        if (SpriteSizeSource* source = world->GetService<SpriteSizeSource>()) {
            std::optional<glm::vec2> size = source->SpriteSize(spriteValue);
            // An answer with a zero or negative side counts as unknown, so DrawRect can divide by
            // it.
            if (size && size->x > 0.0f && size->y > 0.0f) return size;
        }
    return std::nullopt;
}

void Image::SetNativeSize() {
    const std::optional<glm::vec2> size = nativeSize();
    if (!size) {
        Log::Warning("Image " + gameObject().Path() + ": native size of sprite \"" + spriteValue +
                     "\" is unknown; size kept");
        return;
    }
    rectTransform().SetSize(*size);
}

UiRect Image::DrawRect(const UiRect& rect) const {
    if (!preserveAspectValue) return rect;
    const std::optional<glm::vec2> native = nativeSize();
    if (!native || rect.width() <= 0.0f || rect.height() <= 0.0f) return rect;
    const float spriteAspect = native->x / native->y;
    const float rectAspect = rect.width() / rect.height();
    glm::vec2 size = rect.size();
    // A 200x100 sprite (aspect 2) in a 100x100 rect keeps width 100 and gets height 100 / 2 = 50.
    if (spriteAspect > rectAspect)
        size.y = size.x / spriteAspect;
    else
        size.x = size.y * spriteAspect;
    const glm::vec2 c = rect.center();
    return UiRect{c - size * 0.5f, c + size * 0.5f};
}

void Image::SetFillAmount(float value) { fillAmountValue = Clamp01(value); }

}  // namespace engine
