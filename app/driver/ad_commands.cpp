/*
 * Lets driver commands look at and steer the simulated ad network. Each handler keeps only a
 * pointer to the engine and searches the world for the network when it is called, so registration
 * can come before the ad module exists. A missing network gives an error reply.
 */
#include "app/driver/ad_commands.h"

#include "app/driver/driver.h"
#include "engine/app/engine.h"
#include "engine/object/world.h"
#include "platform/ads/simulated_ad_network.h"
#include "services/admob_module.h"

namespace fletchwold {

namespace {
SimulatedAdNetwork* Network(fw::Engine& engine) {
    auto* module = engine.world().FindObjectOfType<AdmobModule>(true);
    // The cast gives null when the module runs on another kind of network, which the handlers
    // treat like a missing module.
    return module ? dynamic_cast<SimulatedAdNetwork*>(&module->Network()) : nullptr;
}

DriverReply State(const SimulatedAdNetwork& network) {
    JsonValue units = JsonValue::Array();
    for (const SimulatedAdNetwork::UnitState& unit : network.Units()) {
        JsonValue entry = JsonValue::Object();
        entry.Set("kind", unit.kind);
        entry.Set("unit", unit.unitId);
        entry.Set("state", unit.state);
        entry.Set("visible", unit.visible);
        if (!unit.position.empty()) entry.Set("position", unit.position);
        units.Push(std::move(entry));
    }
    JsonValue fields = JsonValue::Object();
    fields.Set("mode", SimulatedAdNetwork::ModeName(network.mode()));
    const auto showing = network.Showing();
    fields.Set("showing", showing ? JsonValue(*showing) : JsonValue());
    fields.Set("ads", std::move(units));
    return DriverReply::Ok(std::move(fields));
}

AdFillMode ModeOf(const std::string& word) {
    if (word == "nofill") return AdFillMode::NoFill;
    if (word == "fail") return AdFillMode::Fail;
    // Only "fill" gets here, because the parser refuses other words.
    return AdFillMode::Fill;
}

constexpr const char* kNoNetwork = "the game has no simulated advertising network";
}  // namespace

void AdCommands::Register(fw::Engine& engine) {
    fw::Engine* game = &engine;
    // The parser has checked the words already: `ads` has at most a valid mode, `ad` is `finish X`.
    Driver::RegisterCommand("ads", [game](const std::vector<std::string>& args) {
        SimulatedAdNetwork* network = Network(*game);
        if (!network) return DriverReply::Fail(kNoNetwork);
        // Changed before the reply is built, so the answer already shows the new mode.
        if (!args.empty()) network->SetMode(ModeOf(args[0]));
        return State(*network);
    });
    Driver::RegisterCommand("ad", [game](const std::vector<std::string>& args) {
        SimulatedAdNetwork* network = Network(*game);
        if (!network) return DriverReply::Fail(kNoNetwork);
        // The first argument is the word "finish": "ad finish reward" passes true, "ad finish
        // close" passes false.
        if (!network->Finish(args.size() > 1 && args[1] == "reward"))
            return DriverReply::Fail("no advertisement is on screen");
        return DriverReply::Ok();
    });
}

}  // namespace fletchwold
