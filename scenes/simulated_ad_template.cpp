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
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// Advertisements draw above every dialog and the loading overlay.
constexpr int kAdCanvasOrder = 1000;

struct AdLayout {
    fw::Color screenColor = fw::Color::FromBytes(0x10, 0x14, 0x24);
    glm::vec2 cardSize{1300.0f, 760.0f};
    glm::vec2 titlePosition{0.0f, 250.0f};
    glm::vec2 countdownPosition{0.0f, -250.0f};
    float closeSize = 110.0f;
    glm::vec2 closeInset{90.0f, 90.0f};
    /// Canvas units per density-independent pixel of the banner (the canvas is 1280 units tall).
    float bannerScale = 2.0f;
    fw::Color bannerColor = fw::Color::FromBytes(0xF4, 0xF1, 0xEA);
};

fw::GameObject* AdCanvas(const char* name, fw::Transform* parent) {
    fw::GameObject* canvas = fw::UI::CreateObject(name, parent);
    canvas->AddComponent<fw::Canvas>()->SetSortOrder(kAdCanvasOrder);
    canvas->AddComponent<fw::CanvasScaler>();
    return canvas;
}

fw::GameObject* BuildAdScreen(fw::Transform* parent) {
    const AdLayout layout;
    fw::GameObject* canvas = AdCanvas("SimulatedAd", parent);
    auto* screen = canvas->AddComponent<SimulatedAdScreen>();
    // A flat, opaque backdrop that takes every pointer: the game cannot be seen or touched under an ad.
    CreateStretched("Background", canvas->transform())
        ->AddComponent<fw::Image>()
        ->SetColor(layout.screenColor);
    fw::GameObject* card = MenuWidgets::Panel("Card", canvas->transform(), layout.cardSize, {0.0f, 0.0f},
                                              "Sprites/UI/Panel/inset");
    MenuWidgets::Picture("ImageVideo", card->transform(), {220.0f, 220.0f}, {0.0f, 20.0f},
                         "Sprites/UI/Icons/video");
    screen->TextTitle = MenuWidgets::Label("TextTitle", card->transform(), {1100.0f, 100.0f},
                                           layout.titlePosition, "ADVERTISEMENT", 60, MenuWidgets::Ink());
    screen->TextTitle->SetBold(true);
    screen->TextCountdown = MenuWidgets::Label("TextCountdown", card->transform(), {1100.0f, 90.0f},
                                               layout.countdownPosition, "", 48, MenuWidgets::Ink());
    const glm::vec2 corner = 0.5f * layout.cardSize - layout.closeInset;
    screen->ButtonClose =
        MenuWidgets::IconButton("ButtonClose", card->transform(), layout.closeSize, corner, "grey", "close");
    return canvas;
}

fw::GameObject* BuildBanner(fw::Transform* parent) {
    const AdLayout layout;
    fw::GameObject* canvas = AdCanvas("SimulatedBanner", parent);
    const glm::vec2 size = layout.bannerScale * glm::vec2(AdNetwork::kBannerWidth, AdNetwork::kBannerHeight);
    fw::GameObject* strip = CreateCentred("AdBanner", canvas->transform(), size);
    // Taps on the strip are not taken: the simulated banner never opens anything.
    AddImage(strip, "Sprites/UI/Panel/inset", true, layout.bannerColor)->SetRaycastTarget(false);
    MenuWidgets::Picture("ImageVideo", strip->transform(), {70.0f, 70.0f}, {-0.5f * size.x + 60.0f, 0.0f},
                         "Sprites/UI/Icons/video");
    MenuWidgets::Label("TextAd", strip->transform(), {size.x - 140.0f, size.y}, {40.0f, 0.0f},
                       "Advertisement", 40, MenuWidgets::Ink());
    return canvas;
}
}  // namespace

void RegisterSimulatedAdTemplates() {
    fw::Templates::Register(SimulatedAdNetwork::kScreenTemplate, BuildAdScreen);
    fw::Templates::Register(SimulatedAdNetwork::kBannerTemplate, BuildBanner);
}

}  // namespace fletchwold
