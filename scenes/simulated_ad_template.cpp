#include "scenes/simulated_ad_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/ads/simulated_ad_screen.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// Advertisements draw above every dialog and the loading overlay.
constexpr int kAdCanvasOrder = 1000;

const fw::Color kScreenColor = fw::Color::FromBytes(0x10, 0x14, 0x24);
const fw::Color kBannerColor = fw::Color::FromBytes(0xF4, 0xF1, 0xEA);

// The sizes, positions, font sizes and captions are in assets/Tunables/simulated_ad.json, in canvas
// units from the card's or the strip's centre.
const Tunables& At() { return Tunables::Of(kSimulatedAdTunables); }

fw::GameObject* AdCanvas(const char* name, fw::Transform* parent) {
    fw::GameObject* canvas = fw::UI::CreateObject(name, parent);
    canvas->AddComponent<fw::Canvas>()->SetSortOrder(kAdCanvasOrder);
    canvas->AddComponent<fw::CanvasScaler>();
    return canvas;
}

fw::GameObject* BuildAdScreen(fw::Transform* parent) {
    const Tunables& at = At();
    fw::GameObject* canvas = AdCanvas("SimulatedAd", parent);
    auto* screen = canvas->AddComponent<SimulatedAdScreen>();
    // A flat, opaque backdrop that takes every pointer: the game cannot be seen or touched under an ad.
    CreateStretched("Background", canvas->transform())->AddComponent<fw::Image>()->SetColor(kScreenColor);
    const glm::vec2 cardSize = at.Vec2("cardSize");
    fw::GameObject* card =
        MenuWidgets::Panel("Card", canvas->transform(), cardSize, {0.0f, 0.0f}, "Sprites/UI/Panel/inset");
    MenuWidgets::Picture("ImageVideo", card->transform(), at.Vec2("videoSize"), at.Vec2("videoPosition"),
                         "Sprites/UI/Icons/video");
    screen->TextTitle =
        MenuWidgets::Label("TextTitle", card->transform(), at.Vec2("titleSize"), at.Vec2("titlePosition"),
                           at.Text("title"), at.Integer("titleFont"), MenuWidgets::Ink());
    screen->TextTitle->SetBold(true);
    screen->TextCountdown =
        MenuWidgets::Label("TextCountdown", card->transform(), at.Vec2("countdownSize"),
                           at.Vec2("countdownPosition"), "", at.Integer("countdownFont"), MenuWidgets::Ink());
    const glm::vec2 corner = 0.5f * cardSize - at.Vec2("closeInset");
    screen->ButtonClose = MenuWidgets::IconButton("ButtonClose", card->transform(), at.Number("closeSize"),
                                                  corner, "grey", "close");
    return canvas;
}

fw::GameObject* BuildBanner(fw::Transform* parent) {
    const Tunables& at = At();
    fw::GameObject* canvas = AdCanvas("SimulatedBanner", parent);
    // The strip keeps the network's banner shape: the scale is canvas units per density-independent pixel
    // of the banner (the canvas is 1280 units tall).
    const glm::vec2 size =
        at.Number("bannerScale") * glm::vec2(AdNetwork::kBannerWidth, AdNetwork::kBannerHeight);
    fw::GameObject* strip = CreateCentred("AdBanner", canvas->transform(), size);
    // Taps on the strip are not taken: the simulated banner never opens anything.
    AddImage(strip, "Sprites/UI/Panel/inset", true, kBannerColor)->SetRaycastTarget(false);
    MenuWidgets::Picture("ImageVideo", strip->transform(), at.Vec2("bannerVideoSize"),
                         {-0.5f * size.x + at.Number("bannerVideoInset"), 0.0f}, "Sprites/UI/Icons/video");
    MenuWidgets::Label("TextAd", strip->transform(), {size.x - at.Number("bannerTextMargin"), size.y},
                       at.Vec2("bannerTextPosition"), at.Text("bannerText"), at.Integer("bannerFont"),
                       MenuWidgets::Ink());
    return canvas;
}
}  // namespace

void RegisterSimulatedAdTemplates() {
    fw::Templates::Register(SimulatedAdNetwork::kScreenTemplate, BuildAdScreen);
    fw::Templates::Register(SimulatedAdNetwork::kBannerTemplate, BuildBanner);
}

}  // namespace fletchwold
