/*
 * Grants gold or gems after a rewarded advertisement and keeps the remaining count on display.
 * Claim checks the count and starts the advertisement; its callback runs Reward, which takes one
 * off the count, credits Value and redraws through UpdateRemain. Type selects both the counter and
 * the currency, and a value other than 0 means gems.
 */
#include "menus/free_reward_item.h"

#include "battle/prefab_controller.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "core/text_data.h"
#include "core/toast_sink.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_services.h"

namespace fletchwold {

namespace {
constexpr int kGold = 0;
// Number of flying pictures, independent of the amount credited; the same goes for kGemIcons.
constexpr int kGoldIcons = 10;
constexpr int kGemIcons = 5;
constexpr float kSpentAlpha = 0.4f;
// Has to match the child's name in the scene exactly, since UpdateRemain finds the highlight by
// it.
constexpr const char* kHighlight = "FlashEfffect";
}  // namespace

// Returns a reference into the stored player data, so the decrement in Reward changes the stored
// count itself.
int& FreeRewardItem::Remaining() const {
    PlayerInfo& player = Preference::Instance().DataGame.PlayerInfo;
    return Type == kGold ? player.FreeGoldCount : player.FreeGemCount;
}

void FreeRewardItem::Awake() {
    fw::Ref<FreeRewardItem> self(this);
    if (Button)
        Button->onClick().AddListener([self] {
            if (self) self->Claim();
        });
}

void FreeRewardItem::SetValue(int value) {
    Value = value;
    if (TextValue) TextValue->SetText("+" + std::to_string(value));
}

void FreeRewardItem::UpdateRemain() {
    const int count = Remaining();
    if (TextRemain) TextRemain->SetText(TextData::Format(TextData::TIME_REMAIN, {count}));
    // The alpha and the highlight hang on the button, so without one just the text is updated. At
    // 0 the button is dimmed but not disabled, and a click still reaches Claim for its toast.
    if (!Button) return;
    if (auto* group = Button->gameObject()->GetComponent<fw::CanvasGroup>())
        group->SetAlpha(count != 0 ? 1.0f : kSpentAlpha);
    if (fw::Transform* highlight = Button->transform()->Find(kHighlight))
        highlight->gameObject()->SetActive(count != 0);
}

void FreeRewardItem::Claim() {
    if (Remaining() == 0) {
        ToastSink::Show(TextData::COMEBACK_TOMORROW);
        return;
    }
    fw::Ref<FreeRewardItem> self(this);
    // The count is not touched here; it drops in Reward, when the callback runs.
    MenuServices::ShowRewarded([self] {
        if (self) self->Reward();
    });
}

void FreeRewardItem::Reward() {
    Remaining() -= 1;
    const bool gold = Type == kGold;
    if (gold) {
        DataManager::Instance().EarnGold(Value);
    } else {
        DataManager::Instance().EarnGem(Value);
    }
    if (auto* effects = GameController::PrefabController.Get()) {
        effects->StartMoneyEffect(glm::vec2(transform()->position()), gold ? GoldIcon.Get() : GemIcon.Get(),
                                  gold ? kGoldIcons : kGemIcons);
    }
    // Comes after the decrement: going from 1 to 0, this call dims the button and hides the
    // highlight.
    UpdateRemain();
    MenuServices::LogEvent(gold ? "watch_ad_free_gold" : "watch_ad_free_gem");
}

}  // namespace fletchwold
