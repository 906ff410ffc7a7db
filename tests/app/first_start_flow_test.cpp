// Whole starts of the real game binary through its automation driver, each run a fresh process on the
// same data folder, as a player's device would start the game again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/json/json_value.h"
#include "tests/app/game_run_test.h"

namespace fletchwold {
namespace {

namespace fs = std::filesystem;

class FirstStartFlowTest : public GameRunTest {
  protected:
    /// Empties the data folder, so the next run is a first start again.
    void Forget() {
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }

    /// The number under `path` (keys of nested objects) of an answer line; NaN when absent.
    static double Number(const std::string& answer, std::initializer_list<const char*> path) {
        const std::optional<JsonValue> root = JsonValue::Parse(answer);
        const JsonValue* at = root ? &*root : nullptr;
        for (const char* key : path) at = at ? at->Find(key) : nullptr;
        const std::optional<double> value = at ? at->AsReal() : std::nullopt;
        return value.value_or(std::nan(""));
    }
    /// Element `i` of the array under `key` of an answer line; NaN when absent.
    static double Element(const std::string& answer, const char* key, size_t i) {
        const std::optional<JsonValue> root = JsonValue::Parse(answer);
        const JsonValue* array = root ? root->Find(key) : nullptr;
        if (!array || i >= array->elements().size()) return std::nan("");
        return array->elements()[i].AsReal().value_or(std::nan(""));
    }
    static glm::vec2 World(const std::string& answer) {
        return {static_cast<float>(Element(answer, "world", 0)),
                static_cast<float>(Element(answer, "world", 1))};
    }
};

TEST_F(FirstStartFlowTest, AFirstStartStoresTheNewGameAndGoesToTheTutorialBattle) {
    const auto answers = Run(
        {"step 0", "stored Fletchwold", "scene", "step 1", "scene", "pause", "stored Fletchwold", "quit"});
    EXPECT_TRUE(Has(answers[1], "<IsTutorial>true</IsTutorial>")) << answers[1];
    EXPECT_TRUE(Has(answers[2], "\"scene\":\"Load\"")) << answers[2];
    EXPECT_TRUE(Has(answers[4], "\"scene\":\"Play\"")) << answers[4];
    EXPECT_TRUE(Has(answers[4], "\"timeScale\":1")) << answers[4];
    EXPECT_TRUE(Has(answers[6], "\"ok\":true")) << answers[6];
    EXPECT_FALSE(Has(answers[6], "<DailyRewardLastTime>0<")) << "the daily check reaches storage";
}

TEST_F(FirstStartFlowTest, TheGameStaysInTheLoadSceneForHalfASecond) {
    const auto answers = Run({"step 0.45", "scene", "step 1", "scene"});
    EXPECT_TRUE(Has(answers[1], "\"scene\":\"Load\"")) << answers[1];
    EXPECT_TRUE(Has(answers[3], "\"scene\":\"Play\"")) << answers[3];
}

TEST_F(FirstStartFlowTest, LaterStartsGoToTheMainMenuOnceTheTutorialIsWon) {
    Run({"step 1", "quit"});
    const auto again = Run({"step 1.2", "scene", "quit"});
    EXPECT_TRUE(Has(again[1], "\"scene\":\"Play\"")) << again[1];  // the tutorial is still pending

    PassTutorial();
    const auto answers = Run({"step 1.2", "scene", "stored Fletchwold"});
    EXPECT_TRUE(Has(answers[1], "\"scene\":\"Main\"")) << answers[1];
    EXPECT_TRUE(Has(answers[2], "<IsTutorial>false</IsTutorial>")) << answers[2];
}

TEST_F(FirstStartFlowTest, ADragAimedAtTheTutorialEnemysHeadScoresAHeadShot) {
    // The first start is the same up to the shot every time (same seed, same commands), so one start
    // reads where the enemy's head is and how a drag at the chosen angle launches, and the next start
    // looses the drag whose length carries the arrow onto the head.
    const glm::ivec2 press(700, 250);
    const float aimDegrees = 15.0f;  // above the horizon; the drag points the other way
    const auto shot = [&](float dragPixels, bool release) {
        const glm::vec2 aim(std::cos(glm::radians(aimDegrees)), std::sin(glm::radians(aimDegrees)));
        // Screen y points down, so dragging down-left aims up-right.
        const glm::ivec2 end = press + glm::ivec2(glm::round(glm::vec2(-aim.x, aim.y) * dragPixels));
        const glm::ivec2 half = (press + end) / 2;
        Forget();
        std::vector<std::string> commands = {
            "step 3",
            "inspect Enemy/Head",
            "world2screen 0 0",
            "world2screen 1 0",
            "press " + std::to_string(press.x) + " " + std::to_string(press.y),
            "move " + std::to_string(half.x) + " " + std::to_string(half.y),
            "move " + std::to_string(end.x) + " " + std::to_string(end.y),
            "get Dots[0]",
            "get Dots[1]",
            "get Dots[2]",
            "inspect CharacterController"};
        if (release) {
            commands.insert(commands.end(), {"release " + std::to_string(end.x) + " " + std::to_string(end.y),
                                             "until TextEffect active 3", "get TextEffect", "step 0.5",
                                             "inspect PlayController"});
        }
        return Run(commands);
    };

    const std::vector<std::string> seen = shot(150.0f, false);
    const glm::vec2 head(static_cast<float>(Number(seen[1], {"components", "BoxCollider2D", "centerX"})),
                         static_cast<float>(Number(seen[1], {"components", "BoxCollider2D", "centerY"})));
    ASSERT_FALSE(std::isnan(head.x)) << seen[1];
    const float pixelsPerUnit = static_cast<float>(Number(seen[3], {"x"}) - Number(seen[2], {"x"}));
    ASSERT_GT(pixelsPerUnit, 0.0f) << seen[2] << seen[3];
    // The dots are 0.05 s apart from the arrow's start: they give the launch point, the launch velocity
    // of this strength and the gravity.
    const float dt = 0.05f;
    const glm::vec2 d0 = World(seen[7]), d1 = World(seen[8]), d2 = World(seen[9]);
    const float gravity = (d2.y - 2.0f * d1.y + d0.y) / (dt * dt);
    const glm::vec2 velocity = (d1 - d0) / dt - glm::vec2(0.0f, 0.5f * gravity * dt);
    const float strength =
        static_cast<float>(Number(seen[10], {"components", "CharacterController", "Strength"}));
    ASSERT_LT(gravity, 0.0f) << seen[7] << seen[8] << seen[9];
    ASSERT_GT(strength, 50.0f) << seen[10];

    // The speed that reaches the head along this launch direction (the drag's angle stays the same, so
    // the bow's pose, the launch point and the direction do too); strength is proportional to speed.
    // The physics steps let the arrow fall a little more than the parabola: g dt t / 2 by time t.
    const float angle = std::atan2(velocity.y, velocity.x);
    const glm::vec2 to = head - d0;
    float speed = glm::length(velocity);
    for (int pass = 0; pass < 3; ++pass) {
        const float t = to.x / (speed * std::cos(angle));
        const float rise = to.y - 0.5f * gravity * (1.0f / 60.0f) * t;
        const float c = std::cos(angle);
        speed = std::sqrt(-gravity * to.x * to.x / (2.0f * c * c * (to.x * std::tan(angle) - rise)));
    }
    const float wanted = strength * speed / glm::length(velocity);
    ASSERT_GT(wanted, 50.0f);
    ASSERT_LT(wanted, 400.0f);
    // Strength is the drag's length in world units times 100.
    const std::vector<std::string> answers = shot(wanted / 100.0f * pixelsPerUnit, true);
    EXPECT_NEAR(Number(answers[10], {"components", "CharacterController", "Strength"}), wanted, 1.5)
        << answers[10];
    EXPECT_TRUE(Has(answers[12], "\"ok\":true")) << "a word rises where the arrow struck: " << answers[12];
    EXPECT_TRUE(Has(answers[13], "\"text\":\"Head shot\"")) << answers[13];
    EXPECT_EQ(Number(answers[15], {"components", "PlayController", "ArrowFired"}), 1.0) << answers[15];
    EXPECT_EQ(Number(answers[15], {"components", "PlayController", "HeadShots"}), 1.0) << answers[15];
    EXPECT_EQ(Number(answers[15], {"components", "PlayController", "EnemyDestroy"}), 1.0)
        << "a head shot of the plain bow kills a tutorial enemy: " << answers[15];
}

}  // namespace
}  // namespace fletchwold
