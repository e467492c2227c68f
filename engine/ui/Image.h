#pragma once
// A picture on the canvas: a sprite by resource path ("Level13/Screwdriver14"), tinted by its
// colour, optionally filled part way (a horizontal bar or a radial wipe).
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// Answers the pixel size of a sprite; the asset layer registers one as a world service.
class SpriteSizeSource {
public:
    virtual ~SpriteSizeSource() = default;
    virtual std::optional<glm::vec2> SpriteSize(const std::string& path) = 0;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& sprite() const { return spriteValue; }
    // Swapping the sprite forgets the native size given for the old one.
    void SetSprite(std::string path);

    // The sprite's own size in pixels: the one given with SetNativeSizeHint, else what the
    // world's SpriteSizeSource says; none when neither knows.
    std::optional<glm::vec2> nativeSize() const;
    void SetNativeSizeHint(glm::vec2 size) { nativeSizeValue = size; }
    // Sizes the rect to the native size; logs and keeps the size when it is unknown.
    void SetNativeSize();

    bool preserveAspect() const { return preserveAspectValue; }
    void SetPreserveAspect(bool value) { preserveAspectValue = value; }
    // Where the sprite is drawn inside `rect`: the whole rect, or the largest centred part with
    // the sprite's aspect when preserveAspect is on and the native size is known.
    UiRect DrawRect(const UiRect& rect) const;

    Type type() const { return typeValue; }
    void SetType(Type value) { typeValue = value; }
    FillMethod fillMethod() const { return fillMethodValue; }
    void SetFillMethod(FillMethod value) { fillMethodValue = value; }
    // 0..1 of the picture shown when filled.
    float fillAmount() const { return fillAmountValue; }
    void SetFillAmount(float value);
    // The edge or corner the fill starts at (0: left, bottom or bottom-left, counting round).
    int fillOrigin() const { return fillOriginValue; }
    void SetFillOrigin(int value) { fillOriginValue = value; }
    bool fillClockwise() const { return fillClockwiseValue; }
    void SetFillClockwise(bool value) { fillClockwiseValue = value; }

private:
    friend void RegisterUiComponents();
    std::string spriteValue;
    glm::vec2 nativeSizeValue{0.0f};  // zero: not given
    bool preserveAspectValue = false;
    Type typeValue = Type::Simple;
    FillMethod fillMethodValue = FillMethod::Radial360;
    float fillAmountValue = 1.0f;
    int fillOriginValue = 0;
    bool fillClockwiseValue = true;
};

}  // namespace engine
