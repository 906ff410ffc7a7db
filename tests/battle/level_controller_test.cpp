/*
 * Plays whole stages and checks which enemies LevelController sends, when and where. RunLevel sets
 * the stage, starts the match and steps frame by frame, recording each enemy when it is first
 * seen, until LastWave is set or time runs out; the tests then judge the list. Killing enemies as
 * they come keeps the field empty and shows the make-up of a stage, while sparing them fills the
 * field and shows the waiting rules. The last tests call the placement and random helpers
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/app/time.h"
#include "engine/object/world.h"
#include "tests/battle/match_fixture.h"

namespace fletchwold {
namespace {

/// One enemy as it stood when it first appeared.
struct Spawned {
    // The Ref empties when the enemy is destroyed, so an old entry cannot match a new enemy built
    // at the same address. The other fields are copies, because a killed enemy may be gone when
    // the test reads them.
    fw::Ref<Enemy> enemy;
    std::string templatePath;
    bool boss = false;
    int level = 0;
    glm::vec3 position{0.0f};
    double time = 0.0;
};

class LevelControllerTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Game().IsTutorial = false;
        obstacle = fw::GameObject::Create("Obs");
        obstacle->SetActive(false);
        level->Obstacle = obstacle;
    }

    /// Plays the stage's waves until the last enemy exists (or `seconds` pass), noting every enemy when
    /// it appears; with `killAsTheyCome` each one dies in the frame it appears.
    std::vector<Spawned> RunLevel(int stage, bool killAsTheyCome, float seconds = 200.0f) {
        Match().Stage = stage;
        match->StartGame();
        std::vector<Spawned> spawned;
        const double end = fw::Time::time() + seconds;
        // The scan follows the step within each pass, so enemies that appear in the very frame
        // LastWave is set are still recorded.
        while (!level->LastWave && fw::Time::time() < end) {
            engine.StepFrames(1);
            std::vector<Enemy*> fresh;
            for (Enemy* enemy : fw::World::Current().FindObjectsOfType<Enemy>()) {
                const bool known = std::any_of(spawned.begin(), spawned.end(),
                                               [enemy](const Spawned& s) { return s.enemy == enemy; });
                if (known) continue;
                spawned.push_back({enemy, enemy->gameObject()->templatePath(), enemy->IsBoss,
                                   enemy->CharacterLevel, enemy->transform()->position(), fw::Time::time()});
                fresh.push_back(enemy);
            }
            // Killing waits until the scan is over, so every new enemy is recorded as it stood
            // before its death.
            if (killAsTheyCome) KillAll(fresh);
        }
        return spawned;
    }

    static int CountOf(const std::vector<Spawned>& spawned, const std::string& path) {
        return static_cast<int>(std::count_if(spawned.begin(), spawned.end(),
                                              [&](const Spawned& s) { return s.templatePath == path; }));
    }

    fw::GameObject* obstacle = nullptr;
};

TEST_F(LevelControllerTest, EachStageSendsItsEnemies) {
    struct Case {
        int stage;
        int minTotal, maxTotal;
        bool standingOnly;
        bool bossFirst;
        int firstLevel;
        bool obstacle;
    };
    // Stage 9 is difficulty 2 stage 12 difficulty 5 and stage 19 difficulty 1; stage 4's table difficulty is
    // overruled by the first five stages' easy rule.
    const Case cases[] = {
        {0, 2, 2, true, false, 0, false},     {1, 3, 3, true, false, 1, false},
        {4, 4, 6, false, false, 4, false},    {9, 7, 9, false, true, 18, false},
        {12, 11, 13, false, false, 12, true}, {19, 8, 10, false, true, 38, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // Stage 12 switches the obstacle on and stage 19 expects it off, so each case starts from
        // the same state.
        obstacle->SetActive(false);
        const std::vector<Spawned> spawned = RunLevel(c.stage, true);
        // Tells a stage that played to its end from one that RunLevel cut off after 200 seconds.
        ASSERT_TRUE(level->LastWave);
        ASSERT_FALSE(spawned.empty());
        const int total = static_cast<int>(spawned.size());
        EXPECT_EQ(total, Match().TotalEnemy) << "the opening and the loop add up to the announced total";
        EXPECT_GE(total, c.minTotal);
        EXPECT_LE(total, c.maxTotal);
        if (c.standingOnly) {
            EXPECT_EQ(CountOf(spawned, kStandTemplate), total);
        }
        EXPECT_EQ(spawned.front().templatePath, kStandTemplate);
        EXPECT_EQ(spawned.front().boss, c.bossFirst);
        // The opening enemy has the stage number as its level, doubled for a boss: stage 12 gives
        // 12, stage 9 gives 18 and stage 19 gives 38.
        EXPECT_EQ(spawned.front().level, c.firstLevel);
        for (size_t i = 1; i < spawned.size(); ++i) EXPECT_FALSE(spawned[i].boss);
        EXPECT_EQ(obstacle->activeSelf(), c.obstacle);
    }
}

TEST_F(LevelControllerTest, TheFirstEnemyDropsInAfterATenthOfASecond) {
    const std::vector<Spawned> spawned = RunLevel(0, true);
    ASSERT_EQ(spawned.size(), 2u);
    // The recorded time is absolute, so this relies on the clock standing at about zero when the
    // match starts. Enemies are noticed at frame ends, hence one frame of tolerance.
    EXPECT_NEAR(spawned[0].time, 0.1, 1.0 / 60.0 + 1e-6);
}

TEST_F(LevelControllerTest, LaterStagesMixWalkersAndStandingEnemies) {
    int walkers = 0, standing = 0;
    // Sums stages 20 to 23, so no single stage has to show enough of both kinds.
    for (int run = 0; run < 4; ++run) {
        const std::vector<Spawned> spawned = RunLevel(20 + run, true);
        walkers += CountOf(spawned, kWalkTemplate);
        standing += CountOf(spawned, kStandTemplate);
    }
    EXPECT_GT(walkers, 5);
    EXPECT_GT(standing, 5);
}

TEST_F(LevelControllerTest, AFullFieldHoldsTheNextEnemyBackOnlyForAFewSeconds) {
    // Stage 12 (difficulty 5): room for 4 on the field, then waits of 3 to 5 s, never for a clear field.
    const std::vector<Spawned> spawned = RunLevel(12, false);
    ASSERT_TRUE(level->LastWave);
    ASSERT_GT(spawned.size(), 6u);
    EXPECT_EQ(match->EnemyInMap(), static_cast<int>(spawned.size())) << "nobody died";
    // Indices 0 to 3 fill the four places; index 4 is the first enemy that has to wait for the
    // budget to run out.
    for (size_t i = 4; i < spawned.size(); ++i) {
        const double gap = spawned[i].time - spawned[i - 1].time;
        // The slack of 0.02 s is a little more than one frame, 1/60 or about 0.017 s.
        EXPECT_GE(gap, 3.0 - 0.02) << "enemy " << i;
        EXPECT_LE(gap, 5.0 + 0.02) << "enemy " << i;
    }
}

TEST_F(LevelControllerTest, TheFieldLimitGrowsWithTheDifficulty) {
    // With nobody dying, enemies follow each other a second apart until the field holds its limit
    // (difficulty / 2 + 2); the next one waits out the whole budget of at least 3 s. Only difficulties
    // of 3 and more, where no enemy waits for a clear field.
    struct Case {
        int stage;
        int limit;
    };
    // The division drops the remainder: difficulty 3 gives 3 / 2 + 2 = 3, and difficulty 5 gives 5
    // / 2 + 2 = 4.
    const Case cases[] = {{5, 3}, {15, 3}, {8, 4}, {12, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        const std::vector<Spawned> spawned = RunLevel(c.stage, false);
        ASSERT_GT(static_cast<int>(spawned.size()), c.limit);
        // With a limit of 3, the gaps before indices 1 and 2 must be short, and the gap before
        // index 3, the first enemy over the limit, must be long.
        for (int i = 1; i < c.limit; ++i) {
            EXPECT_LE(spawned[i].time - spawned[i - 1].time, 1.0 + 0.02) << "enemy " << i;
        }
        EXPECT_GE(spawned[c.limit].time - spawned[c.limit - 1].time, 3.0 - 0.02) << "the field was full";
    }
}

TEST_F(LevelControllerTest, TheObstacleTravelsBetweenItsHeights) {
    RunLevel(12, true);
    const float x = obstacle->transform()->position().x;
    EXPECT_GE(x, -3.0f);
    EXPECT_LE(x, -1.5f);
    // Both start beyond the opposite end of the travel, so the first frame replaces them and only
    // heights really reached are compared.
    float low = 10.0f, high = -10.0f;
    for (int frame = 0; frame < 9 * 60; ++frame) {
        engine.StepFrames(1);
        const float y = obstacle->transform()->position().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(low, -3.0f, 0.05f);
    EXPECT_NEAR(high, 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(obstacle->transform()->position().x, x);
}

TEST_F(LevelControllerTest, AResetStopsTheSpawner) {
    Match().Stage = 20;
    match->StartGame();
    Step(0.5f);
    // The count is taken before the reset and must match exactly afterwards, so ResetGame itself
    // may not change the number of enemies either.
    const int before = static_cast<int>(fw::World::Current().FindObjectsOfType<Enemy>().size());
    level->ResetGame();
    Step(20.0f);
    EXPECT_EQ(static_cast<int>(fw::World::Current().FindObjectsOfType<Enemy>().size()), before);
    // Still false, because the waves were broken off and did not reach their end.
    EXPECT_FALSE(level->LastWave);
}

TEST_F(LevelControllerTest, ConsecutiveStandingEnemiesShareNoRowOrColumn) {
    std::set<int> columns, rows;
    // Lies outside the grid, so the first enemy cannot clash with it.
    glm::vec3 previous{99.0f};
    for (int i = 0; i < 200; ++i) {
        Enemy* enemy = level->CreateStandEnemy(1, 0, false);
        ASSERT_NE(enemy, nullptr);
        const glm::vec3 at = enemy->transform()->position();
        EXPECT_NE(at.x, previous.x);
        EXPECT_NE(at.y, previous.y);
        columns.insert(static_cast<int>(at.x));
        rows.insert(static_cast<int>(at.y));
        previous = at;
        fw::Destroy(enemy->gameObject());
    }
    // Equality demands that every column from 0 to 6 turns up and no other; 200 placements make a
    // gap by bad luck very unlikely.
    EXPECT_EQ(columns, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rows, (std::set<int>{-1, 0, 1, 2, 3}));
}

TEST_F(LevelControllerTest, RandomExceptSkipsOnlyTheExcludedValue) {
    struct Case {
        int from, to, except;
        std::set<int> expected;
    };
    // The upper end is exclusive: 0 to 3 means 0, 1 and 2. An exception outside the range, such as
    // 99, removes nothing. In 5 to 6 except 5 no other value is left, so 5 itself comes back.
    for (const Case& c : {Case{0, 3, 1, {0, 2}}, Case{0, 3, 0, {1, 2}}, Case{0, 3, 2, {0, 1}},
                          Case{0, 3, 99, {0, 1, 2}}, Case{-1, 4, -1, {0, 1, 2, 3}}, Case{5, 6, 5, {5}}}) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(LevelController::RandomExcept(c.from, c.to, c.except));
        EXPECT_EQ(seen, c.expected) << c.from << ".." << c.to << " except " << c.except;
    }
}

}  // namespace
}  // namespace fletchwold
