#pragma once
// The owner of a screen of the front end: the menu manager owns the four full-screen menus and
// the window stack, the window stack owns the pop-up windows. A child asks its owner to go back
// and reports the ends of its opening and closing.

namespace game {

class Menu;

class IUIParent {
public:
    virtual ~IUIParent() = default;

    // A child asks its owner to go back.
    virtual void GoBack() = 0;
    // A child has finished opening.
    virtual void ChildOpened(Menu* menu) = 0;
    // A child has finished closing.
    virtual void ChildClosed(Menu* menu) = 0;
};

}  // namespace game
