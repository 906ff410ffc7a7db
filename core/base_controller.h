#pragma once
#include <functional>
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/object/templates.h"
#include "engine/render/sprite.h"

namespace fw {
class Image;
class Text;
class Transform;
}  // namespace fw

namespace fletchwold {

class GameController;
class PlayController;

/// Base of every component class of the game: scene controllers, dialogs, list items and the hub.
/// Gives the hub, the battle's controller and small helpers to create objects and images and to count
/// a number up in a label. Main thread only.
class BaseController : public fw::Behaviour {
  public:
    /// The hub, cached in this class's own static reference after the first search.
    fletchwold::GameController* GameController() const;
    /// The battle scene's controller as the installed MatchLocator reports it; null outside the battle
    /// scene (and when no locator is installed).
    fletchwold::PlayController* PlayController() const;

    /// A new copy of the template at `resources` ("Prefabs/..."), at the root of the active scene;
    /// null for an unknown path.
    static fw::GameObject* InstantiatePrefab(const std::string& resources);
    /// As above, returning the copy's component of class T (null if it has none).
    template <class T>
    static T* InstantiatePrefab(const std::string& resources) {
        return fw::InstantiateAs<T>(resources);
    }

    /// A new interface image of the sprite at `resource` under `parent` (see the sprite form).
    fw::Image* CreateImage(const std::string& resource, fw::Transform* parent) const;
    /// A new interface object carrying an image of `sprite`, placed under `parent` with its local values
    /// kept, sized to the sprite's native size and at scale 1.
    fw::Image* CreateImage(const fw::SpritePtr& sprite, fw::Transform* parent) const;

    /// After `timeDelay` seconds, counts from `from` to `to` over `time` seconds (linear, ignoring the
    /// time scale), writing each value into `text` as a duration (FormatUtil::FormatTime(value, false)).
    static void TweenTime(int from, int to, fw::Text* text, float time, float timeDelay);
    /// The same count, writing each value's digits followed by `pre` (a suffix such as a unit).
    static void TweenNumber(int from, int to, fw::Text* text, float time, const std::string& pre,
                            float timeDelay);

  private:
    static fw::Ref<fletchwold::GameController> _gameController;
};

}  // namespace fletchwold
