/*
 * Builds the answer to one driver command by reading the engine's world, the saved player data,
 * the menu managers and the shared texture cache at the moment of the call. Small helpers each
 * produce one part, and the handler joins them into one object. A part with nothing to tell
 * becomes null, false or an empty array instead of vanishing, so a client can count on the same
 * top-level keys in each answer.
 */
#include "app/driver/state_command.h"

#include "app/driver/driver.h"
#include "app/driver/object_finder.h"
#include "app/driver/object_reader.h"
#include "battle/game_status.h"
#include "battle/play_controller.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/screen.h"
#include "engine/object/world.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "menus/dialog_manager.h"
#include "menus/screen_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "services/admob_module.h"

namespace fletchwold {

namespace {

JsonValue Wallet() {
    const PlayerInfo& player = Preference::Instance().DataGame.PlayerInfo;
    JsonValue wallet = JsonValue::Object();
    wallet.Set("gold", player.Gold);
    wallet.Set("gem", player.Gem);
    wallet.Set("energy", player.Energy);
    wallet.Set("mana", player.ManaBotle);
    // This is the number of PropertyInfo entries, cast to int for the JSON value.
    wallet.Set("items", static_cast<int>(player.PropertyInfo.size()));
    return wallet;
}

JsonValue OpenDialogs() {
    JsonValue names = JsonValue::Array();
    if (const DialogManager* dialogs = GameController::DialogManager.Get()) {
        for (const fw::Ref<Popup>& dialog : dialogs->ListDialogs) {
            // The list can still hold references to destroyed dialogs and dialogs that are made
            // but hidden, so both the reference and the active state are tested.
            if (dialog && dialog->gameObject()->activeInHierarchy()) names.Push(dialog->gameObject()->name());
        }
    }
    return names;
}

/// The battle of the scene shown, or null outside one.
JsonValue Match(const fw::World& world) {
    // The match figures live in a singleton that exists apart from the scene, so the presence of a
    // controller, not of the data, tells whether a battle is on.
    const PlayController* match = world.FindObjectOfType<PlayController>();
    if (!match) return JsonValue();
    const MatchData& stats = DataManager::Instance().MatchData;
    JsonValue out = JsonValue::Object();
    out.Set("battle", match->BattleNumber());
    out.Set("status", GameStatusName(match->GameStatus));
    out.Set("decided", match->IsDecided());
    out.Set("chances", match->NumSecondChance);
    out.Set("stage", stats.Stage);
    out.Set("kills", stats.EnemyDestroy);
    out.Set("total", stats.TotalEnemy);
    out.Set("headShots", stats.HeadShots);
    out.Set("isWin", stats.IsWin);
    return out;
}

/// The kind of the full-screen advertisement on screen ("rewarded", "interstitial"), or null.
JsonValue AdShowing(const fw::World& world) {
    // Each step may come up empty: no module, a network other than the simulated one, or no
    // advertisement showing. All three end as null.
    AdmobModule* module = world.FindObjectOfType<AdmobModule>(true);
    auto* network = module ? dynamic_cast<SimulatedAdNetwork*>(&module->Network()) : nullptr;
    const auto showing = network ? network->Showing() : std::nullopt;
    return showing ? JsonValue(*showing) : JsonValue();
}

// A rectangle counts when part of it lies inside the screen; merely touching an edge is not
// enough. With x -50, width 50 ends at 0 and is off screen, while width 51 is on. Empty rectangles
// are refused first.
bool OnScreen(const glm::vec4& rect) {
    return rect.z > 0.0f && rect.w > 0.0f && rect.x + rect.z > 0.0f && rect.y + rect.w > 0.0f &&
           rect.x < static_cast<float>(fw::Screen::width()) &&
           rect.y < static_cast<float>(fw::Screen::height());
}

JsonValue Buttons(const fw::World& world) {
    JsonValue buttons = JsonValue::Array();
    for (const fw::Button* button : world.FindObjectsOfType<fw::Button>()) {
        const fw::GameObject& object = *button->gameObject();
        // The button's own flag does not tell whether a parent is inactive or a canvas group
        // blocks input, hence three tests.
        if (!object.activeInHierarchy() || !button->interactable() ||
            !fw::CanvasGroup::InteractableOf(object))
            continue;
        // Without a rectangle there is no point to tap, so the button is left out.
        const auto rect = ObjectReader::ScreenRect(object);
        if (!rect || !OnScreen(*rect)) continue;
        JsonValue entry = JsonValue::Object();
        entry.Set("path", ObjectFinder::FullPath(object));
        JsonValue box = JsonValue::Array();
        for (int i = 0; i < 4; ++i) box.Push((*rect)[i]);
        entry.Set("rect", std::move(box));
        buttons.Push(std::move(entry));
    }
    return buttons;
}

}  // namespace

void StateCommand::Register(fw::Engine& engine) {
    // The handler outlives this call and keeps only this pointer, reading the world and the scene
    // through it afresh on each command.
    fw::Engine* game = &engine;
    Driver::RegisterCommand("state", [game](const std::vector<std::string>&) {
        const fw::World& world = game->world();
        JsonValue fields = JsonValue::Object();
        fields.Set("scene", game->scenes().current());
        const ScreenManager* screens = GameController::ScreenManager.Get();
        // Before a screen manager exists, no switch can be under way and the answer is false.
        fields.Set("switching", screens && screens->switching());
        fields.Set("wallet", Wallet());
        fields.Set("dialogs", OpenDialogs());
        fields.Set("match", Match(world));
        fields.Set("ad", AdShowing(world));
        // Pictures released for room that a draw had to make again: each a stall the warm-up missed.
        const fw::TextureCache::Remakes& remade = fw::TextureCache::Shared().remadeOnDrawSoFar();
        JsonValue remakes = JsonValue::Object();
        remakes.Set("count", remade.count);
        // The cache counts seconds, so 0.025 is reported as 25.
        remakes.Set("ms", remade.seconds * 1000.0);
        fields.Set("texturesRemadeOnDraw", std::move(remakes));
        fields.Set("buttons", Buttons(world));
        return DriverReply::Ok(std::move(fields));
    });
}

}  // namespace fletchwold
