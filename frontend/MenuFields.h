#pragma once
// The registered fields several component types share: the menus (the AR toggle's look) and the cards.
#include "engine/scene/ComponentRegistry.h"
#include "frontend/CardButton.h"

namespace game {

// The AR toggle's look, the same fields on every menu that carries it.
template <class T>
void ArToggleLookFields(engine::ComponentTypeBuilder<T>& type) {
    type.Field("toggleImage", &T::toggleImage)
        .Field("toggleImageNormalSprite", &T::toggleImageNormalSprite)
        .Field("toggleImagePressedSprite", &T::toggleImagePressedSprite)
        .Field("arButtonImage", &T::arButtonImage)
        .Field("arButtonIconNormalSprite", &T::arButtonIconNormalSprite)
        .Field("arButtonIconPressedSprite", &T::arButtonIconPressedSprite)
        .Field("arButtonText", &T::arButtonText)
        .Field("arButtonTextOffColor", &T::arButtonTextOffColor)
        .Field("arButtonTextOnColor", &T::arButtonTextOnColor);
}

// The fields and bindable operations every card has: its frame, its click and its press.
template <class T>
engine::ComponentTypeBuilder<T>& CardFields(engine::ComponentTypeBuilder<T>& type) {
    return type.Inherit("MenuButton")
        .Field("selectionBorder", &T::selectionBorder)
        .Operation("ClickButton", &T::ClickButton)
        .Operation("OnPointerDown", static_cast<void (CardButton::*)()>(&CardButton::OnPointerDown))
        .Operation("OnPointerUp", static_cast<void (CardButton::*)()>(&CardButton::OnPointerUp));
}

// The fields of the chapter cards.
template <class T>
engine::ComponentTypeBuilder<T>& ChapterCardFields(engine::ComponentTypeBuilder<T>& type) {
    return CardFields(type)
        .Field("buttonHeader", &T::buttonHeader)
        .Field("buttonId", &T::buttonId)
        .Field("smallButtonText", &T::smallButtonText);
}

// The fields of the level cards.
template <class T>
engine::ComponentTypeBuilder<T>& LevelCardFields(engine::ComponentTypeBuilder<T>& type) {
    return CardFields(type)
        .Field("levelName", &T::levelName)
        .Field("buttonText", &T::buttonText)
        .Field("buttonTextEnabledColor", &T::buttonTextEnabledColor)
        .Field("buttonTextDisabledColor", &T::buttonTextDisabledColor)
        .Field("levelImage", &T::levelImage)
        .Field("blueGem", &T::blueGem)
        .Field("redGem", &T::redGem)
        .Field("buttonId", &T::buttonId)
        .Field("objectToAnimate", &T::objectToAnimate);
}

}  // namespace game
