// Outfit 0 is the unequipped hero's and also the enemies' of every tenth level: the enemy side wears its
// colours over whatever outfit an enemy has, so the sides never look alike.
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemy.h"
#include "battle/player.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "tests/scenes/first_battle_fixture.h"

namespace fletchwold {
namespace {

class EnemyLookTest : public FirstBattleTest {
  protected:
    void SetUp() override { EnterFirstBattle(120); }

    /// The picture named `mark` worn on `part`, or null.
    static const fw::SpriteRenderer* Mark(const fw::Ref<fw::SpriteRenderer>& part, const char* mark) {
        if (!part) return nullptr;
        const fw::Transform* child = part->transform()->Find(mark);
        return child ? child->gameObject()->GetComponent<fw::SpriteRenderer>() : nullptr;
    }
};

TEST_F(EnemyLookTest, EveryEnemyWearsTheEnemySidesColoursOverAnyOutfitAndTheHeroDoesNot) {
    const std::vector<Enemy*> enemies = fw::World::Current().FindObjectsOfType<Enemy>();
    ASSERT_FALSE(enemies.empty());
    for (Enemy* enemy : enemies) {
        for (int outfit = 0; outfit < 10; ++outfit) {
            enemy->SetUpOutFit(outfit, outfit);
            for (const auto& [part, mark] :
                 {std::pair{&enemy->SRHead, "TeamBand"}, std::pair{&enemy->SRFrontBody, "TeamSash"}}) {
                const fw::SpriteRenderer* worn = Mark(*part, mark);
                ASSERT_NE(worn, nullptr) << mark << " on outfit " << outfit;
                EXPECT_NE(worn->sprite(), nullptr) << mark;
                EXPECT_TRUE(worn->gameObject()->activeInHierarchy()) << mark;
                EXPECT_GT(worn->sortingOrder(), (*part)->sortingOrder()) << mark << " is drawn over its part";
            }
        }
    }
    const Player* hero = fw::World::Current().FindObjectOfType<Player>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Mark(hero->SRHead, "TeamBand"), nullptr);
    EXPECT_EQ(Mark(hero->SRFrontBody, "TeamSash"), nullptr);
}

}  // namespace
}  // namespace fletchwold
