/*
 * Animates a menu's opening and closing by scaling its object, and tells the parent when either
 * animation has run to its end. Open and Close both cancel the running tween first, so an
 * interrupted animation never reports its end. The object stays active through the closing tween
 * and is switched off only in Closed.
 */
#include "frontend/Window.h"

#include "core/Settings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/IUIParent.h"

namespace game {

void Window::Init(IUIParent* parent) {
    Menu::Init(parent);
    if (engine::Button* around = mainBackground.Get())
        mainBackgroundListener = around->onClick.AddListener([this] { GoBack(); });
    if (engine::Image* content = contentBackground.Get()) {
        // Before a Settings instance exists, a default-constructed one supplies the alpha.
        const float alpha = Settings::instance ? Settings::instance->menuContentBackgroundAlpha
                                               : Settings().menuContentBackgroundAlpha;
        content->SetColor({0.0f, 0.0f, 0.0f, alpha});
    }
}

void Window::Open() {
    // A window reopened while its close was still running must not finish that close later.
    engine::Tween::Cancel(gameObject());
    closing = false;
    Menu::Open();
    transform().SetLocalScale(startScale);
    engine::Tween::ScaleLocal(&gameObject(), scale(), OPEN_TIME)
        .SetEase(engine::Ease::OutBack)
        .SetOwner(*this)
        .OnComplete([this] { Opened(); });
}

void Window::Close() {
    // The pop may still be running; its end must not report an opening in the middle of the close.
    engine::Tween::Cancel(gameObject());
    closing = true;
    Menu::Close();
    gameObject().SetActive(true);  // so that the closing shows
    // The target is relative to the size at this moment: a window at scale 1 swells to 1.1, one
    // closed in mid-pop at 0.5 goes to 0.55, so the size does not jump.
    engine::Tween::ScaleLocal(&gameObject(), transform().localScale() * CLOSE_SCALE, CLOSE_TIME)
        .SetEase(engine::Ease::InCubic)
        .SetOwner(*this)
        .OnComplete([this] { Closed(); });
}

void Window::Opened() {
    if (IUIParent* owner = parent()) owner->ChildOpened(this);
}

void Window::Closed() {
    // Both changes come before the parent is told, because ChildClosed may reopen this same window
    // at once and a later SetActive(false) would hide it again.
    closing = false;
    gameObject().SetActive(false);
    if (IUIParent* owner = parent()) owner->ChildClosed(this);
}

// ---- registration ------------------------------------------------------------------------

void RegisterWindow() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Window>("Window")
        .Inherit("Menu")
        .Field("mainBackground", &Window::mainBackground)
        .Field("contentBackground", &Window::contentBackground);
}

}  // namespace game
