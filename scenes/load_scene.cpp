#include "scenes/load_scene.h"

#include <functional>
#include <vector>

#include "battle/prefab_controller.h"
#include "core/game_controller.h"
#include "engine/app/scene_loader.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_banner.h"
#include "menus/dialog_manager.h"
#include "menus/load_controller.h"
#include "menus/screen_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "scenes/menu_widgets.h"
#include "scenes/prefab_controller_template.h"
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"
#include "services/admob_module.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/audio_controller.h"
#include "services/facebook_helper.h"
#include "services/fire_base_remote_controller.h"
#include "services/notification_controller.h"
#include "services/purchase_controller.h"

namespace fletchwold {

namespace {
/// Canvas sort orders: the dialogs draw above every scene's interface.
constexpr int kDialogCanvasOrder = 100;
constexpr int kSplashCanvasOrder = 0;

/// One service of the hub: how it is built under the hub, and how the hub finds it.
struct HubService {
    std::function<void(fw::GameObject& hub)> build;
    GameController::ServiceLookup lookup;
};

/// A service on a child object of the hub named after its class.
template <class T>
HubService Child(const char* name, fw::Ref<T>& slot) {
    return {[name](fw::GameObject& hub) { fw::GameObject::Create(name, hub.transform())->AddComponent<T>(); },
            GameController::AmongDescendants(slot)};
}

/// A component on the hub object itself.
template <class T>
HubService OnHub(fw::Ref<T>& slot) {
    return {[](fw::GameObject& hub) { hub.AddComponent<T>(); }, GameController::OnHub(slot)};
}

/// A component that lives under the hub without being published (it only hears the lifecycle).
template <class T>
HubService Unpublished(const char* name) {
    return {[name](fw::GameObject& hub) { fw::GameObject::Create(name, hub.transform())->AddComponent<T>(); },
            {}};
}

/// The dialog registry, on the object carrying the dialogs' canvas.
HubService Dialogs() {
    return {[](fw::GameObject& hub) {
                fw::GameObject* canvas = fw::UI::CreateObject("DialogManager", hub.transform());
                canvas->AddComponent<fw::Canvas>()->SetSortOrder(kDialogCanvasOrder);
                canvas->AddComponent<fw::CanvasScaler>();
                canvas->AddComponent<DialogManager>()->ParentDialog = fw::UI::RectOf(canvas);
            },
            GameController::AmongDescendants(GameController::DialogManager)};
}

/// The sprite registry and fly effects; its flying icons draw on the dialogs' canvas.
HubService Prefabs() {
    return {[](fw::GameObject& hub) {
                PrefabControllerTemplate::Build(hub.transform(),
                                                hub.GetComponentInChildren<DialogManager>(true));
            },
            GameController::AmongDescendants(GameController::PrefabController)};
}

/// The advertising facade with the SDK wrapper beside it (the desktop's simulated network, drawing on
/// the module's object); closing dialogs hide the banner through the facade.
HubService Ads() {
    return {[](fw::GameObject& hub) {
                fw::GameObject* object = fw::GameObject::Create("AdmobModule", hub.transform());
                auto* module = object->AddComponent<AdmobModule>(std::make_unique<SimulatedAdNetwork>(
                    SimulatedAdNetwork::StartMode(), object->transform()));
                auto* ads =
                    fw::GameObject::Create("AdsController", hub.transform())->AddComponent<AdsController>();
                ads->AdmobModule = module;
            },
            GameController::AmongDescendants(GameController::AdsController)};
}

/// The hub's services in the order the hub publishes them. A service lands here with one line.
std::vector<HubService> HubServices() {
    return {
        Dialogs(),
        OnHub<FacebookHelper>(GameController::FacebookHelper),
        Child<ScreenManager>("ScreenManager", GameController::ScreenManager),
        Child<AudioController>("AudioController", GameController::AudioController),
        Child<PurchaseController>("PurchaseController", GameController::PurchaseController),
        Child<AnalyticsController>("AnalyticsController", GameController::AnalyticsController),
        Prefabs(),
        Child<FireBaseRemoteController>("FireBaseRemoteController", GameController::FireBaseRemoteController),
        Unpublished<NotificationController>("NotificationController"),
        Ads(),
    };
}

void BuildHub() {
    const std::vector<HubService> services = HubServices();
    std::vector<GameController::ServiceLookup> lookups;
    for (const HubService& service : services) {
        if (service.lookup) lookups.push_back(service.lookup);
    }

    fw::GameObject* hub = fw::GameObject::Create("GameController");
    hub->AddComponent<GameController>(std::move(lookups));
    for (const HubService& service : services) service.build(*hub);
}

// The splash shown for the half second the loading scene stays. Its sizes, positions, font size and
// title are in assets/Tunables/splash.json, in canvas units from the screen's centre.
void BuildSplash() {
    const Tunables& at = Tunables::Of(kSplashTunables);
    fw::GameObject* canvas = fw::UI::CreateObject("UILoad");
    canvas->AddComponent<fw::Canvas>()->SetSortOrder(kSplashCanvasOrder);
    canvas->AddComponent<fw::CanvasScaler>();
    AddImage(CreateStretched("Background", canvas->transform()), "Sprites/UI/Loading/overlay", true);
    fw::GameObject* emblem =
        CreateCentred("ImageEmblem", canvas->transform(), at.Vec2("emblemSize"), at.Vec2("emblemPosition"));
    AddImage(emblem, "Sprites/UI/Menu/emblem", false)->SetPreserveAspect(true);
    fw::GameObject* title =
        CreateCentred("TextTitle", canvas->transform(), at.Vec2("titleSize"), at.Vec2("titlePosition"));
    AddText(title, at.Text("title"), at.Integer("titleFont"), MenuWidgets::Gold())->SetBold(true);
}

void BuildLoadScene(fw::Scene&) {
    BuildHub();
    BuildSplash();
    fw::GameObject::Create("LoadController")->AddComponent<LoadController>();
}
}  // namespace

void RegisterLoadScene() { fw::SceneLoader::Register("Load", BuildLoadScene); }

}  // namespace fletchwold
