/*
 * Extends the hub fixture with the game's menu templates, a null renderer and a clock under the
 * test's control, and gives tests helpers to click, read the toast and stock the inventory. The
 * base SetUp has to run first, because it resets the globals that the later steps fill in.
 */
#include "menu_fixture.h"

#include "engine/render/null/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "menus/armor_item.h"
#include "scenes/menu_templates.h"

namespace fletchwold {

namespace {
// 2026-03-14 09:00:00 local, a Saturday morning.
constexpr int64_t kStartLocalTicks = 639'090'756'000'000'000;
}  // namespace

void MenuFixture::SetUp() {
    HubFixture::SetUp();  // every global fresh first
    clock_.SetLocalTicks(kStartLocalTicks);
    fw::Clock::SetCurrent(&clock_);
    engine_.AddSystem(std::make_unique<fw::RenderSystem>(fw::NullRenderer::Create()));
    RegisterMenuTemplates();
    DataManager::Instance().ArcherWarning = false;
    engine_.StepFrames(1);
}

void MenuFixture::TearDown() { HubFixture::TearDown(); }

void MenuFixture::Click(const fw::Ref<fw::Button>& button) {
    // A fatal assertion returns from this helper alone: a null button is reported and never
    // dereferenced, but the calling test carries on.
    ASSERT_TRUE(button);
    button->onClick().Invoke();
}

std::string MenuFixture::ToastText() {
    Toast* toast = Dialogs().Toast();
    return Active(toast) ? toast->Text->text() : std::string();
}

ArmorItem* MenuFixture::TileOf(const std::vector<fw::Ref<ArmorItem>>& tiles,
                               const std::shared_ptr<PropertyInfo>& item) {
    for (const fw::Ref<ArmorItem>& tile : tiles) {
        // Compares pointers, not contents, so two items with equal values still have separate
        // tiles. Empty references in the list are passed over.
        if (tile && tile->PropertyInfo == item) return tile.Get();
    }
    return nullptr;
}

std::shared_ptr<PropertyInfo> MenuFixture::AddItem(PropertyType type, int star, float damage, float hp,
                                                   float mana, int level) {
    auto item = std::make_shared<PropertyInfo>();
    // The three bonuses are written after CreateProperty, so the caller's numbers replace whatever
    // it chose for them. The item is complete before it enters the inventory.
    item->CharacterProperty = DataManager::Instance().CreateProperty(type, star);
    item->CharacterProperty.BonusDamage = damage;
    item->CharacterProperty.BonusHp = hp;
    item->CharacterProperty.BonusMana = mana;
    item->Rank = star;
    item->Level = level;
    Player().AddProperty(item);
    return item;
}

}  // namespace fletchwold
