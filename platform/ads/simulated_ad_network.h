#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "platform/ads/ad_fill_mode.h"
#include "platform/ads/ad_network.h"

namespace fw {
class GameObject;
class Transform;
}  // namespace fw

namespace fletchwold {

/// A desktop stand-in for the advertising SDK that really works: requests load (or fail) after
/// kLoadSeconds of unscaled time as its AdFillMode says; a shown full-screen advertisement is a screen
/// from kScreenTemplate with a kWatchSeconds countdown and a close button; a rewarded video earns its
/// reward when the countdown ends (closing earlier skips it); a shown banner is an object from
/// kBannerTemplate. Every report is queued and delivered from Poll on the main thread. Tests and the
/// automation driver end the advertisement on screen with Finish. Main thread only.
class SimulatedAdNetwork : public AdNetwork {
  public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kWatchSeconds = 5.0f;
    static constexpr const char* kScreenTemplate = "Prefabs/SimulatedAd";
    static constexpr const char* kBannerTemplate = "Prefabs/SimulatedBanner";

    /// What one advertisement object is doing, for `ads` in the driver.
    struct UnitState {
        std::string kind;    // "rewarded", "interstitial" or "banner"
        std::string unitId;  // empty until its first load
        std::string state;   // "idle", "loading", "loaded", "failed" or "showing"
        bool visible = false;
        std::string position;  // banners: "bottom", "bottom-left" or "top"
    };

    /// The mode the game's network starts in (the `--ads` flag); Fill unless set.
    static void SetStartMode(AdFillMode mode);
    static AdFillMode StartMode();

    /// `overlayParent` carries the advertisement screens and banners (a persistent object, so they
    /// survive scene loads); without one nothing is drawn but everything else works.
    explicit SimulatedAdNetwork(AdFillMode mode, fw::Transform* overlayParent = nullptr);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    void Initialize(const std::string& appId) override;
    void SetPauseAppWhileShowing(bool pause) override { _pauseWhileShowing = pause; }
    FullScreenAd& RewardedVideo() override;
    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdPosition position) override;
    void Poll() override;

    /// Changes what later load requests do; requests under way keep the mode they began with.
    void SetMode(AdFillMode mode) { _mode = mode; }
    AdFillMode mode() const { return _mode; }
    const std::string& appId() const { return _appId; }
    /// What the game asked for; a desktop window keeps running under the advertisement either way.
    bool pausesAppWhileShowing() const { return _pauseWhileShowing; }
    /// Every live advertisement object, the rewarded video first.
    std::vector<UnitState> Units() const;
    /// The kind of the full-screen advertisement on screen ("rewarded" or "interstitial"), if any.
    std::optional<std::string> Showing() const;
    /// Ends the full-screen advertisement on screen, with the reward (a rewarded video that has not
    /// paid yet reports Rewarded first) or without; false when none is on screen.
    bool Finish(bool withReward);

    /// The mode's name ("fill", "nofill", "fail").
    static const char* ModeName(AdFillMode mode);

    // Used by the advertisement objects this network made.
    struct Slot;
    Slot* Find(int id);
    void Release(int id);
    void Load(int id, const std::string& unitId);
    void ShowFullScreen(int id);
    void SetBannerVisible(int id, bool visible);
    void SetBannerPosition(int id, AdPosition position);

  private:
    enum class Report { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed };
    struct Queued {
        int id;
        Report report;
    };

    int AddSlot(const std::string& kind, const std::string& unitId);
    void Queue(int id, Report report) { _queue.push_back({id, report}); }
    void Advance(Slot& slot, double now);
    void Deliver(const Queued& queued);
    void OpenScreen(Slot& slot);
    void CloseScreen();
    void RefreshScreen(const Slot& slot) const;
    void PlaceBanner(Slot& slot);

    AdFillMode _mode;
    fw::Ref<fw::Transform> _overlayParent;
    std::string _appId;
    bool _initialized = false;
    bool _pauseWhileShowing = false;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<Queued> _queue;
    std::unique_ptr<FullScreenAd> _rewarded;
    int _nextId = 1;
    /// The slot of the full-screen advertisement on screen; 0 when none is.
    int _showingId = 0;
    fw::Ref<fw::GameObject> _screen;
};

}  // namespace fletchwold
