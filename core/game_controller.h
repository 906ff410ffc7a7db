#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace fletchwold {

class AdsController;
class AnalyticsController;
class AudioController;
class DialogManager;
class FacebookHelper;
class FireBaseRemoteController;
class PrefabController;
class PurchaseController;
class ScreenManager;

/// The hub through which every screen reaches the long-lived services. It sits on the root of the
/// persistent hierarchy built in the "Load" scene; its descendants carry the services, which it publishes
/// as static references when it is created. It also keeps the screen awake, saves the game when the
/// application is paused, resumed or closed, answers two questions about the screen's shape and grants
/// completed purchases. Main thread only.
class GameController : public BaseController {
  public:
    /// Fills one static reference from the hub's hierarchy. The scene that builds the hub hands the hub
    /// one lookup per service, in the order of publication; the lookups are made there because only the
    /// scene knows every service class.
    using ServiceLookup = std::function<void(const fw::GameObject& hub)>;

    explicit GameController(std::vector<ServiceLookup> lookups = {});

    /// The reference size, in interface units, that every screen is laid out for (portrait).
    static constexpr float SCREEN_GRAPHIC_WIDTH = 720.0f;
    static constexpr float SCREEN_GRAPHIC_HEIGHT = 1280.0f;

    // The services, published when the hub is created and never changed afterwards. Empty when the
    // hierarchy lacks one (the game assumes it is complete).
    static fw::Ref<fletchwold::DialogManager> DialogManager;
    static fw::Ref<fletchwold::FacebookHelper> FacebookHelper;
    static fw::Ref<fletchwold::ScreenManager> ScreenManager;
    static fw::Ref<fletchwold::AudioController> AudioController;
    static fw::Ref<fletchwold::PurchaseController> PurchaseController;
    static fw::Ref<fletchwold::AnalyticsController> AnalyticsController;
    static fw::Ref<fletchwold::PrefabController> PrefabController;
    static fw::Ref<fletchwold::FireBaseRemoteController> FireBaseRemoteController;
    static fw::Ref<fletchwold::AdsController> AdsController;

    /// The hub: the cached one, else the one found in the loaded scenes (then cached); null if none.
    static GameController* Instance();
    /// True when the screen's width / height in pixels is above 0.56 (9 x 16 counts as wide).
    static bool WidePhone();
    /// The whole screen in reference units: width fixed at 720 on a narrow screen, height fixed at 1280
    /// on a wide one.
    static glm::vec2 TrulySizeScreen();
    /// The game's page in the app store (a build setting).
    static std::string LinkGame();

    /// Grants a completed purchase of `product` (a store product id of the product table) and shows it:
    /// GrantPurchase then ShowPurchase. Not saved here.
    void PurchaseSuccess(const std::string& product);
    /// What a purchase of `product` puts into the saved game: the end of advertisements, then either the
    /// super offer's three items or the product's gems. Changes nothing on screen.
    void GrantPurchase(const std::string& product);
    /// What the player sees of a granted purchase: the toast, the offer taken down, the gems flying.
    void ShowPurchase(const std::string& product);

    /// A lookup publishing the first T among the hub's descendants, inactive ones included.
    template <class T>
    static ServiceLookup AmongDescendants(fw::Ref<T>& slot) {
        return [&slot](const fw::GameObject& hub) {
            slot = nullptr;
            for (const auto& child : hub.children()) {
                if (T* found = child->GetComponentInChildren<T>(true)) {
                    slot = found;
                    return;
                }
            }
        };
    }
    /// A lookup publishing the T on the hub object itself.
    template <class T>
    static ServiceLookup OnHub(fw::Ref<T>& slot) {
        return [&slot](const fw::GameObject& hub) { slot = hub.GetComponent<T>(); };
    }

    std::string TypeName() const override { return "GameController"; }

  protected:
    void Awake() override;
    void Start() override;
    /// Stores menu progress within a second of the change, and holds a battle until the result before
    /// it is stored.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    /// How often progress made outside a battle is looked for and saved, in seconds of unscaled time.
    static constexpr double kProgressSaveInterval = 0.5;

    std::vector<ServiceLookup> _lookups;
    double _nextProgressCheck = 0;
    /// The battle seen at the last frame, only compared with (never used): a new one waits for the saves.
    const fletchwold::PlayController* _battleSeen = nullptr;
    static fw::Ref<GameController> _gameController;
};

}  // namespace fletchwold
