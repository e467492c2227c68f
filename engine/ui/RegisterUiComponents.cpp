/*
 * Ties the names used in authored data to the UI components: first the spelling of each enum
 * value, then for each component its type name, its data fields and the operations offered by
 * name. Field binds a member directly and so goes round the setter, while Property runs a function
 * where the setter's work is needed. The enums come before the components whose fields use them.
 * Image, RectTransform and PointerTrigger declare this function a friend, which lets it name their
 * private members.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiComponents() {
    // The strings are what the data has to spell. An enumerator can be renamed in code without
    // touching the data as long as its string stays the same.
    RegisterEnum<FontStyle>({{"Normal", FontStyle::Normal},
                             {"Bold", FontStyle::Bold},
                             {"Italic", FontStyle::Italic},
                             {"BoldAndItalic", FontStyle::BoldAndItalic}});
    using A = Text::Alignment;
    RegisterEnum<A>({{"UpperLeft", A::UpperLeft},
                     {"UpperCenter", A::UpperCenter},
                     {"UpperRight", A::UpperRight},
                     {"MiddleLeft", A::MiddleLeft},
                     {"MiddleCenter", A::MiddleCenter},
                     {"MiddleRight", A::MiddleRight},
                     {"LowerLeft", A::LowerLeft},
                     {"LowerCenter", A::LowerCenter},
                     {"LowerRight", A::LowerRight}});
    RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
    using F = Image::FillMethod;
    RegisterEnum<F>({{"Horizontal", F::Horizontal},
                     {"Vertical", F::Vertical},
                     {"Radial90", F::Radial90},
                     {"Radial180", F::Radial180},
                     {"Radial360", F::Radial360}});
    RegisterEnum<Button::Transition>(
        {{"None", Button::Transition::None}, {"ColorTint", Button::Transition::ColorTint}});
    using M = ScrollRect::MovementType;
    RegisterEnum<M>({{"Unrestricted", M::Unrestricted}, {"Elastic", M::Elastic}, {"Clamped", M::Clamped}});

    ComponentRegistry& registry = ComponentRegistry::Instance();

    registry.Register<Canvas>("Canvas")
        .Field("sortOrder", &Canvas::sortOrderValue)
        .Field("referenceWidth", &Canvas::referenceWidthValue);

    // Loading these fills the members without moving the Transform; RectTransform::OnLoaded brings
    // the two into step afterwards. The size is authored as sizeDelta, so for stretched anchors it
    // is the difference from the anchor span, not the final size.
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMinValue)
        .Field("anchorMax", &RectTransform::anchorMaxValue)
        .Field("pivot", &RectTransform::pivotValue)
        .Field("sizeDelta", &RectTransform::sizeDeltaValue)
        .Field("anchoredPosition", &RectTransform::anchoredPositionValue);

    // The sprite is bound as a plain field, so loading it does not clear the native size as
    // SetSprite would, and the two may come in either order. fillAmount goes through its setter to
    // be clamped: 1.5 in the data becomes 1. The colour and ray cast members belong to Graphic, so
    // Image and Text each list them; the state tint is left out, as it is set at run time.
    registry.Register<Image>("Image")
        .Field("color", &Graphic::colorValue)
        .Field("raycastTarget", &Graphic::raycastTargetValue)
        .Field("sprite", &Image::spriteValue)
        .Field("nativeSize", &Image::nativeSizeValue)
        .Field("preserveAspect", &Image::preserveAspectValue)
        .Field("type", &Image::typeValue)
        .Field("fillMethod", &Image::fillMethodValue)
        .Property<float>("fillAmount", [](Image& image, const float& v) { image.SetFillAmount(v); })
        .Field("fillOrigin", &Image::fillOriginValue)
        .Field("fillClockwise", &Image::fillClockwiseValue)
        .Operation("SetNativeSize", &Image::SetNativeSize);

    // "enableAutoSizing" and "bestFit" are two names for one member, so data that gives both has
    // one value overwrite the other.
    registry.Register<Text>("Text")
        .Field("color", &Graphic::colorValue)
        .Field("raycastTarget", &Graphic::raycastTargetValue)
        .Field("text", &Text::textValue)
        .Field("font", &Text::fontValue)
        .Field("fontSize", &Text::fontSizeValue)
        .Field("fontStyle", &Text::fontStyleValue)
        .Field("alignment", &Text::alignmentValue)
        .Field("wrap", &Text::wrapValue)
        .Field("richText", &Text::richTextValue)
        .Field("enableAutoSizing", &Text::autoSizeValue)
        .Field("bestFit", &Text::autoSizeValue)
        .Field("fontSizeMin", &Text::fontSizeMinValue)
        .Field("fontSizeMax", &Text::fontSizeMaxValue)
        .Operation("SetText", &Text::SetText);

    // "onClick" fills clickCalls: the data name is independent of the member's name, and changing
    // the string would break the data that uses it.
    registry.Register<Button>("Button")
        .Field("interactable", &Button::interactableValue)
        .Field("transition", &Button::transitionValue)
        .Field("targetGraphic", &Button::targetGraphicRef)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("onClick", &Button::clickCalls)
        .Operation("Click", &Button::Click)
        .Operation("SetInteractable", &Button::SetInteractable);

    // The loaded alpha and the SetAlpha operation run through the same setter, so both get the
    // same treatment.
    registry.Register<CanvasGroup>("CanvasGroup")
        .Property<float>("alpha", [](CanvasGroup& g, const float& v) { g.SetAlpha(v); })
        .Field("interactable", &CanvasGroup::interactableValue)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycastsValue)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha);

    registry.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::contentRef)
        .Field("viewport", &ScrollRect::viewportRef)
        .Field("movementType", &ScrollRect::movementTypeValue)
        .Field("elasticity", &ScrollRect::elasticityValue)
        .Field("inertia", &ScrollRect::inertiaValue)
        .Field("decelerationRate", &ScrollRect::decelerationRateValue)
        .Field("onValueChanged", &ScrollRect::valueChangedCalls)
        .Operation("StopMovement", &ScrollRect::StopMovement);

    // These fill the authored call lists, not the public events that share the names onDown and
    // onUp. The trigger invokes the event first and its list second.
    registry.Register<PointerTrigger>("PointerTrigger")
        .Field("onDown", &PointerTrigger::downCalls)
        .Field("onUp", &PointerTrigger::upCalls);
}

}  // namespace engine
