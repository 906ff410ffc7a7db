/*
 * Simulates an advertising SDK around slots: the advertisement objects given to the game are
 * handles with an id, while state, handlers and banner live in the Slot found by that id. Load
 * sets a due time, ShowFullScreen puts up the single screen, and what the game should hear of is
 * queued as a report. Poll drives it all: it first advances every slot by unscaled time, then
 * calls the handlers of the queued reports. The handles call Release from their destructors, so
 * the network has to outlive them.
 */
#include "platform/ads/simulated_ad_network.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/app/log.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/ads/simulated_ad_screen.h"

namespace fletchwold {

namespace {
// The mode sits in a function-local static, so it is initialised on first use, even when another
// file's static initialiser asks for it.
AdFillMode& StartModeSlot() {
    static AdFillMode mode = AdFillMode::Fill;
    return mode;
}

const char* PositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Bottom:
            return "bottom";
        case AdPosition::BottomLeft:
            return "bottom-left";
        case AdPosition::Top:
            return "top";
    }
    return "bottom";
}
}  // namespace

// The state of one advertisement. Loading ends in Loaded or Failed; a full-screen one goes on from
// Loaded to Showing and back to Idle, while a banner stays Loaded when it is shown.
struct SimulatedAdNetwork::Slot {
    enum class State { Idle, Loading, Loaded, Failed, Showing };

    int id = 0;
    std::string kind;
    std::string unitId;
    AdEvents events;
    State state = State::Idle;
    /// Unscaled time at which a load under way ends.
    double loadDue = 0.0;
    bool loadFails = false;
    /// Seconds of the countdown left while on screen.
    float watchLeft = 0.0f;
    // Both Advance and Finish can pay the reward; this flag keeps it to one per showing, and
    // ShowFullScreen clears it.
    bool rewardPaid = false;
    // Banners.
    AdPosition position = AdPosition::Bottom;
    // The wish of the game, kept even before the banner has loaded; PlaceBanner combines it with
    // the state.
    bool visible = false;
    // Made the first time the banner is to be seen, then only switched on and off until the slot
    // is released or the network ends.
    fw::Ref<fw::GameObject> banner;
};

namespace {
/// A rewarded video or interstitial: a handle on its slot of the network.
class SimulatedFullScreenAd : public FullScreenAd {
  public:
    SimulatedFullScreenAd(SimulatedAdNetwork& network, int id, std::string unitId)
        : network_(network), id_(id), unitId_(std::move(unitId)) {}
    ~SimulatedFullScreenAd() override { network_.Release(id_); }

    void SetEvents(AdEvents events) override {
        if (auto* slot = network_.Find(id_)) slot->events = std::move(events);
    }
    void Load(const std::string& unitId) override {
        unitId_ = unitId;
        network_.Load(id_, unitId);
    }
    bool IsLoaded() const override {
        const auto* slot = network_.Find(id_);
        // Showing is a state of its own, so this turns false as soon as the advertisement goes on
        // screen.
        return slot && slot->state == SimulatedAdNetwork::Slot::State::Loaded;
    }
    void Show() override { network_.ShowFullScreen(id_); }

  private:
    SimulatedAdNetwork& network_;
    int id_;
    std::string unitId_;
};

// A banner's handle on its slot. Load takes no unit id here, so the one given at creation is kept
// for every request.
class SimulatedBannerAd : public BannerAd {
  public:
    SimulatedBannerAd(SimulatedAdNetwork& network, int id, std::string unitId)
        : network_(network), id_(id), unitId_(std::move(unitId)) {}
    ~SimulatedBannerAd() override { network_.Release(id_); }

    void SetEvents(AdEvents events) override {
        if (auto* slot = network_.Find(id_)) slot->events = std::move(events);
    }
    void Load() override { network_.Load(id_, unitId_); }
    void SetPosition(AdPosition position) override { network_.SetBannerPosition(id_, position); }
    void Show() override { network_.SetBannerVisible(id_, true); }
    void Hide() override { network_.SetBannerVisible(id_, false); }

  private:
    SimulatedAdNetwork& network_;
    int id_;
    std::string unitId_;
};
}  // namespace

void SimulatedAdNetwork::SetStartMode(AdFillMode mode) { StartModeSlot() = mode; }
AdFillMode SimulatedAdNetwork::StartMode() { return StartModeSlot(); }

const char* SimulatedAdNetwork::ModeName(AdFillMode mode) {
    switch (mode) {
        case AdFillMode::Fill:
            return "fill";
        case AdFillMode::NoFill:
            return "nofill";
        case AdFillMode::Fail:
            return "fail";
    }
    return "fill";
}

SimulatedAdNetwork::SimulatedAdNetwork(AdFillMode mode, fw::Transform* overlayParent)
    : _mode(mode), _overlayParent(overlayParent) {
    // Added before any other slot, so the rewarded video gets id 1 and comes first in Units.
    const int id = AddSlot("rewarded", "");
    _rewarded = std::make_unique<SimulatedFullScreenAd>(*this, id, "");
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // Its destructor calls Release, which may close the screen. Left to the order of the members,
    // _screen would already be destroyed by then.
    _rewarded.reset();
    CloseScreen();
    for (const auto& slot : _slots) {
        if (slot->banner) fw::Destroy(slot->banner.Get());
    }
}

void SimulatedAdNetwork::Initialize(const std::string& appId) {
    _appId = appId;
    _initialized = true;
}

FullScreenAd& SimulatedAdNetwork::RewardedVideo() { return *_rewarded; }

std::unique_ptr<FullScreenAd> SimulatedAdNetwork::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<SimulatedFullScreenAd>(*this, AddSlot("interstitial", unitId), unitId);
}

std::unique_ptr<BannerAd> SimulatedAdNetwork::CreateBanner(const std::string& unitId, AdPosition position) {
    const int id = AddSlot("banner", unitId);
    // Find cannot return null here, because the slot has just been added.
    Find(id)->position = position;
    return std::make_unique<SimulatedBannerAd>(*this, id, unitId);
}

int SimulatedAdNetwork::AddSlot(const std::string& kind, const std::string& unitId) {
    auto slot = std::make_unique<Slot>();
    // Ids count up from 1 and are not reused. So 0 can mean "none" in _showingId, and a report
    // queued for a released slot cannot reach a newer one.
    slot->id = _nextId++;
    slot->kind = kind;
    slot->unitId = unitId;
    // Slots are held by pointer, so a Slot keeps its address when the vector grows or another slot
    // is erased.
    _slots.push_back(std::move(slot));
    return _slots.back()->id;
}

SimulatedAdNetwork::Slot* SimulatedAdNetwork::Find(int id) {
    for (const auto& slot : _slots) {
        if (slot->id == id) return slot.get();
    }
    return nullptr;
}

void SimulatedAdNetwork::Release(int id) {
    // Without this, _showingId would name a slot that is gone, and ShowFullScreen would refuse
    // every later advertisement. No Closed report is queued on this path.
    if (id == _showingId) CloseScreen();
    auto found =
        std::find_if(_slots.begin(), _slots.end(), [id](const auto& slot) { return slot->id == id; });
    if (found == _slots.end()) return;
    if ((*found)->banner) fw::Destroy((*found)->banner.Get());
    // Reports still queued for a released object are dropped when they come up.
    _slots.erase(found);
}

void SimulatedAdNetwork::Load(int id, const std::string& unitId) {
    Slot* slot = Find(id);
    if (!slot || slot->state == Slot::State::Showing) return;
    // Only a warning: the request goes on as usual.
    if (!_initialized) fw::Log::Warn("advertisement requested before the network was initialised");
    slot->unitId = unitId;
    // A new request replaces what the slot held: a loaded advertisement stops being loaded, and
    // repeating a request under way starts its wait again.
    slot->state = Slot::State::Loading;
    slot->loadFails = _mode == AdFillMode::Fail;
    // An infinite due time is never reached, so under NoFill the slot stays in Loading and reports
    // nothing. Otherwise a request made at 12.0 s is due at 12.5 s.
    slot->loadDue = _mode == AdFillMode::NoFill ? std::numeric_limits<double>::infinity()
                                                : fw::Time::unscaledTime() + kLoadSeconds;
}

void SimulatedAdNetwork::ShowFullScreen(int id) {
    Slot* slot = Find(id);
    // One full-screen advertisement at a time; a refused call changes nothing and queues no
    // report.
    if (!slot || slot->state != Slot::State::Loaded || _showingId != 0) return;
    slot->state = Slot::State::Showing;
    slot->watchLeft = kWatchSeconds;
    slot->rewardPaid = false;
    _showingId = id;
    Queue(id, Report::Opening);
    if (slot->kind == "rewarded") Queue(id, Report::Started);
    OpenScreen(*slot);
}

bool SimulatedAdNetwork::Finish(bool withReward) {
    // With nothing on screen _showingId is 0, which no slot has, so the search fails and the
    // result is false.
    Slot* slot = Find(_showingId);
    if (!slot) return false;
    // Queued ahead of Closed, so the game learns of the reward before it hears that the video
    // ended.
    if (withReward && slot->kind == "rewarded" && !slot->rewardPaid) {
        slot->rewardPaid = true;
        Queue(slot->id, Report::Rewarded);
    }
    // Idle rather than Loaded: the advertisement is used up and needs another Load before it can
    // be shown again.
    slot->state = Slot::State::Idle;
    Queue(slot->id, Report::Closed);
    CloseScreen();
    return true;
}

void SimulatedAdNetwork::SetBannerVisible(int id, bool visible) {
    Slot* slot = Find(id);
    if (!slot) return;
    slot->visible = visible;
    PlaceBanner(*slot);
}

void SimulatedAdNetwork::SetBannerPosition(int id, AdPosition position) {
    Slot* slot = Find(id);
    if (!slot) return;
    slot->position = position;
    PlaceBanner(*slot);
}

void SimulatedAdNetwork::Poll() {
    const double now = fw::Time::unscaledTime();
    // Advance queues reports but calls no handler, so _slots cannot change during this loop. Its
    // reports go out in this same Poll.
    for (const auto& slot : _slots) Advance(*slot, now);
    // Handlers may create or release objects and make new reports: take the queue first.
    const std::vector<Queued> queued = std::exchange(_queue, {});
    // Reports made by the handlers land in the emptied _queue and wait for the next Poll.
    for (const Queued& report : queued) Deliver(report);
}

void SimulatedAdNetwork::Advance(Slot& slot, double now) {
    if (slot.state == Slot::State::Loading && now >= slot.loadDue) {
        slot.state = slot.loadFails ? Slot::State::Failed : Slot::State::Loaded;
        Queue(slot.id, slot.loadFails ? Report::FailedToLoad : Report::Loaded);
        // A banner that was asked to show before it had loaded appears here.
        if (slot.kind == "banner" && !slot.loadFails) PlaceBanner(slot);
    } else if (slot.state == Slot::State::Showing) {
        slot.watchLeft = std::max(0.0f, slot.watchLeft - fw::Time::unscaledDeltaTime());
        // Running out pays the reward but leaves the screen up; Finish or the release of the
        // object takes it down.
        if (slot.watchLeft <= 0.0f && slot.kind == "rewarded" && !slot.rewardPaid) {
            slot.rewardPaid = true;
            Queue(slot.id, Report::Rewarded);
        }
        RefreshScreen(slot);
    }
}

void SimulatedAdNetwork::Deliver(const Queued& queued) {
    Slot* slot = Find(queued.id);
    if (!slot) return;
    AdEvents::Handler handler;
    // Handlers are looked up on delivery, so a report goes to those set at that moment, not when
    // it was queued. LeavingApplication has no report here and is not called.
    switch (queued.report) {
        case Report::Loaded:
            handler = slot->events.Loaded;
            break;
        case Report::FailedToLoad:
            handler = slot->events.FailedToLoad;
            break;
        case Report::Opening:
            handler = slot->events.Opening;
            break;
        case Report::Started:
            handler = slot->events.Started;
            break;
        case Report::Rewarded:
            handler = slot->events.Rewarded;
            break;
        case Report::Closed:
            handler = slot->events.Closed;
            break;
    }
    // A copy: the handler may release the very object that reported.
    if (handler) handler();
}

std::vector<SimulatedAdNetwork::UnitState> SimulatedAdNetwork::Units() const {
    std::vector<UnitState> units;
    for (const auto& slot : _slots) {
        UnitState unit;
        unit.kind = slot->kind;
        unit.unitId = slot->unitId;
        switch (slot->state) {
            case Slot::State::Idle:
                unit.state = "idle";
                break;
            case Slot::State::Loading:
                unit.state = "loading";
                break;
            case Slot::State::Loaded:
                unit.state = "loaded";
                break;
            case Slot::State::Failed:
                unit.state = "failed";
                break;
            case Slot::State::Showing:
                unit.state = "showing";
                break;
        }
        if (slot->kind == "banner") {
            // A banner that is wanted but not loaded counts as not visible.
            unit.visible = slot->visible && slot->state == Slot::State::Loaded;
            unit.position = PositionName(slot->position);
        } else {
            unit.visible = slot->state == Slot::State::Showing;
        }
        units.push_back(std::move(unit));
    }
    return units;
}

std::optional<std::string> SimulatedAdNetwork::Showing() const {
    for (const auto& slot : _slots) {
        if (slot->id == _showingId) return slot->kind;
    }
    return std::nullopt;
}

void SimulatedAdNetwork::OpenScreen(Slot& slot) {
    if (_screen) fw::Destroy(_screen.Get());
    // With no parent the slot still counts as Showing and its countdown runs, so Finish works as
    // usual.
    if (!_overlayParent) return;
    fw::GameObject* screen = fw::Instantiate(kScreenTemplate, _overlayParent.Get());
    if (!screen) return;
    _screen = screen;
    if (auto* view = screen->GetComponent<SimulatedAdScreen>()) {
        if (view->TextTitle)
            view->TextTitle->SetText(slot.kind == "rewarded" ? "REWARDED VIDEO" : "ADVERTISEMENT");
        // Finish(false) takes nothing away: once the countdown has reached zero in Advance, the
        // reward is already queued.
        if (view->ButtonClose) {
            // The close button is the player's way out: with the reward once the countdown has run.
            view->ButtonClose->onClick().AddListener([this] { Finish(false); });
        }
    }
    // Fills in the countdown at once instead of leaving the template's text until the next Poll.
    RefreshScreen(slot);
}

void SimulatedAdNetwork::RefreshScreen(const Slot& slot) const {
    if (!_screen) return;
    auto* view = _screen->GetComponent<SimulatedAdScreen>();
    if (!view || !view->TextCountdown) return;
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time is really over.
    const int left = static_cast<int>(std::ceil(slot.watchLeft));
    if (slot.kind != "rewarded") {
        view->TextCountdown->SetText(left > 0 ? std::to_string(left) : "");
    } else if (slot.rewardPaid) {
        view->TextCountdown->SetText("Reward earned");
    } else {
        view->TextCountdown->SetText("Reward in " + std::to_string(left));
    }
}

void SimulatedAdNetwork::CloseScreen() {
    if (_screen) fw::Destroy(_screen.Get());
    // Clearing both fields lets the next advertisement open; calling this with no screen up does
    // no harm.
    _screen = nullptr;
    _showingId = 0;
}

void SimulatedAdNetwork::PlaceBanner(Slot& slot) {
    const bool show = slot.visible && slot.state == Slot::State::Loaded;
    if (!_overlayParent) return;
    // A banner that is never shown makes no object.
    if (show && !slot.banner) slot.banner = fw::Instantiate(kBannerTemplate, _overlayParent.Get());
    fw::GameObject* banner = slot.banner.Get();
    if (!banner) return;
    banner->SetActive(show);
    // The template holds one strip, laid out at the bottom centre; the position moves its anchor.
    if (banner->children().empty()) return;
    auto* strip = banner->children().front()->GetComponent<fw::RectTransform>();
    if (!strip) return;
    // The same point serves as anchor and pivot, with no offset. For Top, (0.5, 1) puts the middle
    // of the strip's upper edge on the middle of the parent's upper edge; for BottomLeft, (0, 0)
    // joins the two lower left corners.
    const glm::vec2 anchor = slot.position == AdPosition::Top          ? glm::vec2(0.5f, 1.0f)
                             : slot.position == AdPosition::BottomLeft ? glm::vec2(0.0f, 0.0f)
                                                                       : glm::vec2(0.5f, 0.0f);
    strip->SetAnchors(anchor, anchor);
    strip->SetPivot(anchor);
    strip->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace fletchwold
