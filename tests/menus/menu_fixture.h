#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/character_property.h"
#include "core/data_manager.h"
#include "core/property_info.h"
#include "engine/app/manual_clock.h"
#include "engine/ui/button.h"
#include "hub_fixture.h"

namespace fletchwold {

class ArmorItem;

/// The hub fixture with the game's own menu dialog templates (and the item tile and orbs they use), the
/// sprites of the build's assets and a device clock the test sets. Dialogs are reached through the
/// registry as the game reaches them; buttons are pressed through their click events.
class MenuFixture : public HubFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Presses `button` (its click listeners run).
    static void Click(const fw::Ref<fw::Button>& button);
    static bool Shown(const fw::GameObject* object) { return object && object->activeSelf(); }
    static bool Shown(const fw::Ref<fw::GameObject>& object) { return Shown(object.Get()); }
    template <class T>
    static bool Shown(const fw::Ref<T>& component) {
        return component && component->gameObject()->activeSelf();
    }
    /// The message of the toast on screen, or empty when none is shown.
    std::string ToastText();

    /// A new item of `type` and `star` with explicit base values, added to the inventory.
    std::shared_ptr<PropertyInfo> AddItem(PropertyType type, int star, float damage = 1.0f, float hp = 1.0f,
                                          float mana = 1.0f, int level = 0);
    /// The tile among `tiles` that draws `item`, or null.
    static ArmorItem* TileOf(const std::vector<fw::Ref<ArmorItem>>& tiles,
                             const std::shared_ptr<PropertyInfo>& item);
    PlayerInfo& Player() { return Preference::Instance().DataGame.PlayerInfo; }

    /// Moves the device clock by `seconds`.
    void Advance(double seconds) { clock_.AdvanceSeconds(seconds); }

    fw::ManualClock clock_;
};

}  // namespace fletchwold
