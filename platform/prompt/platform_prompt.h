#pragma once
#include <functional>
#include <string>

namespace fw {
class GameObject;
}

namespace fletchwold {

/// The modal box an outside service draws over the game (the store's purchase sheet, the social
/// network's login): a title, a message and two buttons, above every screen of the game and kept across
/// scene loads. Pressing a button closes the box, then runs that button's action. Main thread only.
class PlatformPrompt {
  public:
    struct Content {
        /// Name of the box's root object, for the driver ("StorePrompt").
        std::string name;
        std::string title;
        std::string message;
        std::string confirmLabel;
        std::string cancelLabel;
    };

    /// Builds and shows the box; its root object (destroy it to close the box without an action).
    static fw::GameObject* Show(const Content& content, std::function<void()> onConfirm,
                                std::function<void()> onCancel);
};

}  // namespace fletchwold
