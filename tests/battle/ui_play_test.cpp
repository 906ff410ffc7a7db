/*
 * Drives the battle screen through its buttons and reads the result from sliders, texts, mana and
 * match state. The fixture extends the match with a player, a tower and a canvas whose widgets are
 * created and linked by hand, then starts the match. Pressing a button runs its click handlers,
 * which act on the match, the actors or the saved data. Skills are paid for in mana, and a skill
 * the player cannot afford is covered. Stage names, the pause button and the sliding bars are
 * checked too.
 */
#include "battle/ui_play.h"

#include <gtest/gtest.h>

#include "battle/battle_banner.h"
#include "battle/player.h"
#include "battle/skill_item.h"
#include "battle/tower.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "tests/battle/match_fixture.h"

namespace fletchwold {
namespace {

/// The battle screen over a match with a bare archer (8 health, 90 mana) and tower, its widgets made
/// by hand.
class UIPlayTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Game().IsTutorial = false;
        player = fw::GameObject::Create("Player")->AddComponent<Player>();
        // Health is given before the match starts, and the healing cases work with fractions of
        // the resulting MaxHearth.
        player->CharacterInfo.Hp = 8.0f;
        tower = fw::GameObject::Create("Tower")->AddComponent<Tower>();
        match->Player = player;
        match->Tower = tower;
        BuildScreen();
        // Runs once the actors and the screen are linked to the match. The tests then begin in
        // PLAY with 90 mana.
        match->StartGame();
        level->ResetGame();
    }

    template <class T>
    T* Widget(const std::string& name, fw::Transform* parent) {
        return fw::UI::CreateObject(name, parent)->AddComponent<T>();
    }

    void BuildScreen() {
        // Lives until the function returns, so every widget and every link below is made inside
        // the scope.
        fw::BuildScope scope;
        fw::GameObject* canvas = fw::UI::CreateObject("UIPlay");
        canvas->AddComponent<fw::Canvas>();
        ui = canvas->AddComponent<UIPlay>();
        ui->PlayController = match;
        match->UIPlay = ui;
        fw::Transform* root = canvas->transform();
        fw::RectTransform* top = fw::UI::RectOf(fw::UI::CreateObject("TopT", root));
        // The heights matter: each bar slides away by its own height, 130 for the top and 180 for
        // the bottom.
        top->SetSizeDelta({1000.0f, 130.0f});
        fw::RectTransform* bottom = fw::UI::RectOf(fw::UI::CreateObject("BotT", root));
        bottom->SetSizeDelta({1000.0f, 180.0f});
        ui->TopT = top;
        ui->BotT = bottom;
        ui->SliderPlayerHp = Widget<fw::Slider>("SliderPlayerHp", root);
        ui->SliderTowerHp = Widget<fw::Slider>("SliderTowerHp", root);
        ui->SliderMana = Widget<fw::Slider>("SliderMana", root);
        ui->SliderGameProgress = Widget<fw::Slider>("SliderGameProgress", root);
        ui->TextMap = Widget<fw::Text>("TextMap", root);
        ui->TextManaBotle = Widget<fw::Text>("TextManaBotle", root);
        ui->ButtonPause = Widget<fw::Button>("ButtonPause", root);
        ui->ButtonManaBotle = Widget<fw::Button>("ButtonManaBotle", root);
        // Indexed by skill id. The cases below see 40 taken for HEAL and 30 each for SHIELD and
        // REPAIR.
        const int prices[] = {40, 30, 70, 30};
        for (int id = 0; id < 4; ++id) {
            fw::GameObject* object = fw::UI::CreateObject("SkillItems[" + std::to_string(id) + "]", root);
            auto* item = object->AddComponent<SkillItem>();
            item->Id = id;
            item->Price = prices[id];
            item->Button = object->AddComponent<fw::Button>();
            item->TextPrice = Widget<fw::Text>("TextPrice", object->transform());
            item->ImageProgress = Widget<fw::Image>("ImageProgress", object->transform());
            item->PlayController = match;
            ui->SkillItems.emplace_back(item);
        }
    }

    // The index equals the skill id only because BuildScreen adds the items in id order.
    SkillItem& Skill(int id) { return *ui->SkillItems[static_cast<size_t>(id)]; }
    // Runs the click handlers directly, without pointer input, so the refusal of a skill or a
    // pause has to come from the handlers' side.
    void Press(const fw::Ref<fw::Button>& button) { button->onClick().Invoke(); }
    // The progress image lies active over a skill the player cannot afford.
    bool Covered(int id) { return Skill(id).ImageProgress->gameObject()->activeSelf(); }

    Player* player = nullptr;
    Tower* tower = nullptr;
    UIPlay* ui = nullptr;
};

TEST_F(UIPlayTest, TheStageNameReadsMapAndStage) {
    struct Case {
        int stage;
        const char* name;
    };
    // Ten stages make a map: 13 is map 13 / 10 + 1 = 2, stage 13 % 10 + 1 = 4. A negative stage
    // reads as the first one. At 120 the map number stops at 10 while the stage number still
    // follows the remainder, which gives 1.
    for (const Case& c : {Case{0, "MAP 1 - 1"}, Case{9, "MAP 1 - 10"}, Case{13, "MAP 2 - 4"},
                          Case{99, "MAP 10 - 10"}, Case{-3, "MAP 1 - 1"}, Case{120, "MAP 10 - 1"}}) {
        EXPECT_EQ(UIPlay::StageName(c.stage), c.name) << c.stage;
    }
}

TEST_F(UIPlayTest, TheBattleBannerReadsMapAndStageNumbers) {
    struct Case {
        int stage;
        const char* text;
    };
    // Uses the same numbering from one as the stage name, and a negative stage again reads as 1 -
    // 1.
    for (const Case& c :
         {Case{0, "1 - 1 \u00B7 FIGHT!"}, Case{1, "1 - 2 \u00B7 FIGHT!"}, Case{13, "2 - 4 \u00B7 FIGHT!"},
          Case{99, "10 - 10 \u00B7 FIGHT!"}, Case{-3, "1 - 1 \u00B7 FIGHT!"}}) {
        EXPECT_EQ(BattleBanner::TextFor(c.stage), c.text) << c.stage;
    }
}

TEST_F(UIPlayTest, AResetFillsTheScreenForTheNewBattle) {
    Game().PlayerInfo.ManaBotle = 3;
    Match().Stage = 13;
    // Both sliders are moved away from their starting values, so the reset has to write them.
    ui->SliderPlayerHp->SetValue(0.2f);
    ui->SliderGameProgress->SetValue(0.7f);
    ui->ResetGame();
    EXPECT_FLOAT_EQ(ui->SliderPlayerHp->value(), 1.0f);
    EXPECT_FLOAT_EQ(ui->SliderGameProgress->value(), 0.0f);
    EXPECT_EQ(ui->TextMap->text(), "MAP 2 - 4");
    EXPECT_EQ(ui->TextManaBotle->text(), "3");
    EXPECT_EQ(Skill(2).TextPrice->text(), "70");
}

TEST_F(UIPlayTest, ProgressIsKillsOutOfTheLevelsEnemies) {
    Match().TotalEnemy = 8;
    Match().EnemyDestroy = 2;
    ui->UpdateProgressGame();
    // 2 kills out of 8. A total of 0, tried next, must not be used as a divisor.
    EXPECT_FLOAT_EQ(ui->SliderGameProgress->value(), 0.25f);
    Match().TotalEnemy = 0;
    ui->UpdateProgressGame();
    EXPECT_FLOAT_EQ(ui->SliderGameProgress->value(), 0.0f) << "no level yet: no progress";
}

TEST_F(UIPlayTest, ASkillNeedsItsPriceInMana) {
    // Shield, price 30.
    player->CurrentMana = 29;
    // The cover is read after a frame has run, since nothing here but the frame tells the screen
    // about the new mana.
    engine.StepFrames(1);
    EXPECT_TRUE(Covered(SkillItem::SHIELD));
    Press(Skill(SkillItem::SHIELD).Button);
    EXPECT_EQ(player->CurrentMana, 29);
    EXPECT_FALSE(shield->activeSelf());

    player->CurrentMana = 30;
    engine.StepFrames(1);
    EXPECT_FALSE(Covered(SkillItem::SHIELD));
    // Mana equal to the price is enough, and 30 - 30 leaves 0.
    Press(Skill(SkillItem::SHIELD).Button);
    EXPECT_EQ(player->CurrentMana, 0);
    EXPECT_TRUE(shield->activeSelf());
}

TEST_F(UIPlayTest, HealingGivesBackHalfOfFullHealthUpToFull) {
    struct Case {
        float before, after;
    };
    for (const Case& c : {Case{0.3f, 0.8f}, Case{0.7f, 1.0f}}) {
        // Refilled on every pass, because each heal takes 40 and both passes expect 50 left.
        player->CurrentMana = 90;
        player->CurrentHearth = player->MaxHearth * c.before;
        Press(Skill(SkillItem::HEAL).Button);
        // Half of full health is added: 0.3 becomes 0.8, while 0.7 would reach 1.2 and is held at
        // 1.0.
        EXPECT_NEAR(player->CurrentHearth, player->MaxHearth * c.after, 1e-4f) << c.before;
        EXPECT_EQ(player->CurrentMana, 50);
    }
}

TEST_F(UIPlayTest, RepairingGivesTheTowerHalfOfItsHealth) {
    tower->CurrentHearth = tower->MaxHearth * 0.2f;
    Press(Skill(SkillItem::REPAIR).Button);
    // 0.2 and half of full health make 0.7, paid with 30 of the 90 mana.
    EXPECT_NEAR(tower->CurrentHearth, tower->MaxHearth * 0.7f, 1e-4f);
    EXPECT_EQ(player->CurrentMana, 60);
}

TEST_F(UIPlayTest, ASecondShieldRestartsItAndCostsAgain) {
    Press(Skill(SkillItem::SHIELD).Button);
    Step(4.0f);
    Press(Skill(SkillItem::SHIELD).Button);
    // Both presses are paid in full: 90 - 30 - 30 = 30.
    EXPECT_EQ(player->CurrentMana, 30);
    Step(4.0f);
    // Eight seconds after the first press the five seconds of that shield are long over, so it is
    // the second one that still stands. It ends within the next 1.2 s.
    EXPECT_TRUE(shield->activeSelf());
    Step(1.2f);
    EXPECT_FALSE(shield->activeSelf());
}

TEST_F(UIPlayTest, AManaBottleFillsTheManaAndIsUsedUp) {
    Game().PlayerInfo.ManaBotle = 2;
    player->CurrentMana = 13;
    Press(ui->ButtonManaBotle);
    EXPECT_EQ(player->CurrentMana, player->MaxMana);
    EXPECT_EQ(Game().PlayerInfo.ManaBotle, 1);
    EXPECT_EQ(ui->TextManaBotle->text(), "1");

    // With no bottle left the count must stay at 0 and not turn negative.
    Game().PlayerInfo.ManaBotle = 0;
    player->CurrentMana = 13;
    Press(ui->ButtonManaBotle);
    EXPECT_EQ(player->CurrentMana, 13) << "no bottle, no mana";
    EXPECT_EQ(Game().PlayerInfo.ManaBotle, 0);
}

TEST_F(UIPlayTest, PauseHaltsTheMatchAndOpensThePauseDialog) {
    Press(ui->ButtonPause);
    EXPECT_EQ(match->GameStatus, GameStatus::PAUSE);
    EXPECT_EQ(opened, std::vector<std::string>{"Pause"});
}

TEST_F(UIPlayTest, PauseDoesNothingOutsidePlay) {
    // The wait before the second chance, the defeat's wait and the won battle whose bars slide away.
    for (const GameStatus status : {GameStatus::WAIT, GameStatus::GAMEOVER, GameStatus::PAUSE}) {
        match->GameStatus = status;
        Press(ui->ButtonPause);
        EXPECT_EQ(match->GameStatus, status);
    }
    // Checked after all three passes, so a dialog opened in one of them would show here. That
    // includes a second pause dialog over a battle already paused.
    EXPECT_TRUE(opened.empty());
}

TEST_F(UIPlayTest, TheBarsSlideOffTheirEdgesAndBack) {
    ui->HideLayout();
    Step(0.4f);
    // Up is positive: the top bar leaves upwards by 130 and the bottom bar downwards by 180.
    EXPECT_NEAR(ui->TopT->anchoredPosition().y, 130.0f, 1e-3f);
    EXPECT_NEAR(ui->BotT->anchoredPosition().y, -180.0f, 1e-3f);
    ui->ShowLayout();
    Step(0.4f);
    EXPECT_NEAR(ui->TopT->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(ui->BotT->anchoredPosition().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace fletchwold
