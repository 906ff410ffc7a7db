/*
 * Drives a headless engine with one-line text commands and checks the JSON line each gives back.
 * The fixture builds a small scene in code, then hands the engine, the lifecycle and a movable
 * clock to a driver that the tests call one command at a time. Game time moves by whole frames of
 * a sixtieth of a second, so frame counts and times are compared exactly. Commands in a test share
 * one world: an earlier step, click or pause changes what a later answer says. The last two tests
 * feed a whole input stream instead, to show how a run ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/app_lifecycle.h"
#include "app/drive_clock.h"
#include "app/driver/driver.h"
#include "app/iso_date_time.h"
#include "engine/app/engine.h"
#include "engine/app/scene_loader.h"
#include "engine/app/time.h"
#include "engine/object/behaviour.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "tests/support/headless_game.h"

namespace fletchwold {
namespace {

/// Shows `target` after half a second of game time and reports the lifecycle it hears.
class ShowLater : public fw::Behaviour {
  public:
    // Elapsed time adds up frame by frame, so the target turns active on the 30th frame of 1/60 s.
    // The null check lets a test use this behaviour as a lifecycle listener with no target.
    void Update() override {
        elapsed += fw::Time::deltaTime();
        if (elapsed >= 0.5f && target) target->SetActive(true);
    }
    // The conditional picks the counter itself, not a copy, so the addition lands in the member.
    void OnApplicationPause(bool paused) override { (paused ? pauses : resumes) += 1; }
    void OnApplicationQuit() override { ++quits; }
    // These names and their order appear in the answer to "inspect Timer", which is compared as a
    // whole string. A field added here changes that expectation too.
    void Inspect(fw::InspectWriter& out) const override {
        out.Field("elapsed", elapsed);
        out.Field("pauses", pauses);
    }

    fw::GameObject* target = nullptr;
    float elapsed = 0.0f;
    int pauses = 0, resumes = 0, quits = 0;
};

// No position is set, so a widget stays where a new rect lies in its parent. The play button
// relies on this to be under the screen's centre, 640 360.
fw::GameObject* Widget(const char* name, fw::Transform* parent, glm::vec2 size) {
    fw::GameObject* object = fw::UI::CreateObject(name, parent);
    fw::UI::RectOf(object)->SetSizeDelta(size);
    return object;
}

/// The game's engine, headless, showing a scene of its own instead of the game's, driven by a driver.
class DriverSessionTest : public HeadlessGame {
  protected:
    // The scene must be registered before it is loaded, and loading runs Build, which fills cover
    // and showLater. The engine takes ownership of the clock; the driver gets only a pointer to
    // it.
    DriverSessionTest() {
        clock =
            engine_.AddSystem(std::make_unique<DriveClock>(*IsoDateTime::ParseTicks("2024-05-01T10:00:00")));
        fw::SceneLoader::Register("DriverTest", [this](fw::Scene&) { Build(); });
        engine_.scenes().LoadNow("DriverTest");
        driver = std::make_unique<Driver>(engine_, lifecycle, clock);
    }
    // Command registration is static and outlives the driver. One test registers a handler that
    // captures its own local variable by reference, so the handler must be gone before another
    // test runs.
    ~DriverSessionTest() override { Driver::RegisterCommand("ads", nullptr); }

    void Build() {
        fw::GameObject* camera = fw::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<fw::Camera>();

        fw::GameObject* canvas = fw::UI::CreateObject("Canvas");
        canvas->AddComponent<fw::CanvasScaler>();
        canvas->AddComponent<fw::Canvas>();
        fw::GameObject* panel = Widget("Panel", canvas->transform(), {1280, 1280});
        fw::GameObject* button = Widget("ButtonPlay", panel->transform(), {300, 120});
        button->AddComponent<fw::Image>();
        button->AddComponent<fw::Button>()->onClick().AddListener([this] { ++clicks; });
        Widget("Label", button->transform(), {300, 120})
            ->AddComponent<fw::Text>()
            ->SetText("<color=#FF0000>PLAY</color>");
        // Added to the panel after the button and larger than it, so once active it lies on top of
        // the button and catches presses meant for it.
        cover = Widget("Cover", panel->transform(), {600, 600});
        cover->AddComponent<fw::Image>();
        cover->SetActive(false);
        Widget("SkillItems[2]", panel->transform(), {10, 10});
        // Off the screen's centre, where the taps land.
        for (const char* label : {"first", "second", "third"}) {
            // Three siblings share one name and differ only in their text, which is how the tests
            // tell which of them a path such as Enemy@1 reached.
            fw::GameObject* enemy = Widget("Enemy", panel->transform(), {10, 10});
            fw::UI::RectOf(enemy)->SetAnchoredPosition({-600.0f, -600.0f});
            enemy->AddComponent<fw::Text>()->SetText(label);
        }
        fw::UI::RectOf(Widget("Button Quit", panel->transform(), {10, 10}))
            ->SetAnchoredPosition({600.0f, 600.0f});

        fw::GameObject* hidden = fw::GameObject::Create("Hidden");
        hidden->SetActive(false);
        fw::GameObject* timer = fw::GameObject::Create("Timer");
        showLater = timer->AddComponent<ShowLater>();
        showLater->target = hidden;

        // The hub and its dialogs survive loads; paths look there after the shown scene.
        fw::GameObject* hub = fw::GameObject::Create("Hub");
        // Repeats the names Panel and ButtonPlay from the canvas on purpose, so that lookups have
        // to choose between two matches.
        fw::GameObject* hubPanel = fw::GameObject::Create("Panel", hub->transform());
        fw::GameObject::Create("ButtonPlay", hubPanel->transform());
        fw::GameObject::Create("DialogTower", hubPanel->transform());
        engine_.world().DontDestroyOnLoad(hub);
    }

    // A line that yields no answer becomes a text no JSON answer can equal, so a comparison fails
    // readably instead of throwing.
    std::string Run(const std::string& line) { return driver->Execute(line).value_or("<no answer>"); }

    AppLifecycle lifecycle{engine_};
    DriveClock* clock = nullptr;
    // Declared after the lifecycle it refers to, so it is destroyed first.
    std::unique_ptr<Driver> driver;
    fw::GameObject* cover = nullptr;
    ShowLater* showLater = nullptr;
    int clicks = 0;
};

TEST_F(DriverSessionTest, ReadsObjectsByPath) {
    EXPECT_EQ(Run("scene"), R"({"ok":true,"scene":"DriverTest","switching":false,"timeScale":1})");

    // The answer is checked piece by piece, which leaves the rect's numbers open. The button has
    // no text component of its own; the text reported comes from its Label child.
    const std::string button = Run("get Panel/ButtonPlay");
    for (const char* field :
         {R"("name":"ButtonPlay")", R"("active":true)", R"("visible":true)",
          R"("text":"<color=#FF0000>PLAY</color>")", R"("sprite":null)", R"("alpha":1)", R"("fill":1)",
          R"("interactable":true)", R"("rect":[)", R"("children":["Label"])"}) {
        EXPECT_NE(button.find(field), std::string::npos) << field << " in " << button;
    }
    // An inactive object can still be found by path; it is only reported as not active and not
    // visible.
    EXPECT_NE(Run("get Hidden").find(R"("active":false,"visible":false)"), std::string::npos);
    EXPECT_NE(Run("get SkillItems[2]").find(R"("name":"SkillItems[2]")"), std::string::npos);
    EXPECT_NE(Run("get DialogTower").find(R"("ok":true)"), std::string::npos) << "the persistent scene";
    // Hub is a root object beside Canvas, not below it, so the search under Canvas fails and the
    // error repeats the path.
    EXPECT_EQ(Run("get Canvas/Hub"), R"({"ok":false,"error":"no object at Canvas/Hub"})");

    EXPECT_EQ(Run("find ButtonPlay"),
              R"({"ok":true,"paths":["Canvas/Panel/ButtonPlay","Hub/Panel/ButtonPlay"]})");
    EXPECT_EQ(Run("find Nobody"), R"({"ok":true,"paths":[]})");
    // The shown scene's Panel has a ButtonPlay, so it wins; when the first Panel has nothing of the
    // rest below it, the next Panel is tried.
    EXPECT_NE(Run("inspect Panel/ButtonPlay").find(R"("Button":)"), std::string::npos);
    // A path may skip levels: the Panel between Hub and ButtonPlay is left out. The empty child
    // list proves this is the hub's button, since the canvas's button has a Label.
    EXPECT_NE(Run("get Hub/ButtonPlay").find(R"("children":[])"), std::string::npos);
    EXPECT_NE(Run("tree Panel/DialogTower").find(R"("name":"DialogTower")"), std::string::npos);

    EXPECT_EQ(
        Run("tree ButtonPlay"),
        R"({"ok":true,"tree":{"name":"ButtonPlay","active":true,"children":[{"name":"Label","active":true,"children":[]}]}})");
    const std::string all = Run("tree");
    EXPECT_LT(all.find(R"("name":"Canvas")"), all.find(R"("name":"Hub")")) << all;

    // Elapsed is still 0 because reading commands run no frame.
    EXPECT_EQ(Run("inspect Timer"),
              R"({"ok":true,"components":{"Transform":{},"ShowLater":{"elapsed":0,"pauses":0}}})");
    EXPECT_EQ(Run("world2screen 0 0"), R"({"ok":true,"x":640,"y":360})");
}

TEST_F(DriverSessionTest, ReachesNamesWithSpacesAndEachOfSameNamedObjects) {
    EXPECT_NE(Run("get \"Button Quit\"").find(R"("name":"Button Quit")"), std::string::npos);
    EXPECT_NE(Run("get \"Canvas/Panel/Button Quit\"").find(R"("ok":true)"), std::string::npos);
    struct Case {
        const char* path;
        const char* text;  // null: no such object
    };
    // The number after @ counts matches from zero, and a bare name means the first. Enemy@3 is one
    // past the three enemies, and Panel@1 is the hub's Panel, which holds no Enemy.
    for (const Case& c : {Case{"Enemy", "first"}, Case{"Enemy@0", "first"}, Case{"Enemy@2", "third"},
                          Case{"Panel/Enemy@1", "second"}, Case{"Canvas@0/Enemy@1", "second"},
                          Case{"Enemy@3", nullptr}, Case{"Panel@1/Enemy", nullptr}}) {
        const std::string answer = Run(std::string("get ") + c.path);
        if (c.text) {
            EXPECT_NE(answer.find(std::string(R"("text":")") + c.text + "\""), std::string::npos)
                << c.path << ": " << answer;
        } else {
            EXPECT_EQ(answer, std::string(R"({"ok":false,"error":"no object at )") + c.path + "\"}")
                << c.path;
        }
    }
    EXPECT_NE(Run("get SkillItems[2]").find(R"("ok":true)"), std::string::npos) << "an index stays a name";
}

TEST_F(DriverSessionTest, HelpListsEveryCommand) {
    const std::string help = Run("help");
    for (const char* usage : {"step S", "until PATH active|inactive TIMEOUT", "tap PATH", "get PATH",
                              "find NAME", "tree [PATH]", "stored KEY", "screenshot FILE",
                              "ad finish reward|close", "store finish PRODUCT ok|fail", "help"}) {
        EXPECT_NE(help.find(std::string("\"") + usage + "\""), std::string::npos) << usage << " in " << help;
    }
    // A surplus argument is refused with the command's usage line instead of being ignored.
    EXPECT_EQ(Run("help me"), R"({"ok":false,"error":"usage: help"})");
}

TEST_F(DriverSessionTest, TapsThroughTheEventSystem) {
    // A tap names the object that handled the click, while a bare press names the topmost graphic,
    // so the same spot answers with the button here and with its label below.
    EXPECT_EQ(Run("tap Panel/ButtonPlay"), R"({"ok":true,"hit":"Canvas/Panel/ButtonPlay"})");
    EXPECT_EQ(clicks, 1);
    // A press reports the topmost widget under the pointer: here the button's label.
    EXPECT_EQ(Run("press 640 360"), R"({"ok":true,"hit":"Canvas/Panel/ButtonPlay/Label"})");
    // Releasing where the press began completes a click, which raises the count to 2.
    EXPECT_EQ(Run("release 640 360"), R"({"ok":true})");
    EXPECT_EQ(clicks, 2);

    cover->SetActive(true);  // drawn over the button, it takes the press
    EXPECT_EQ(Run("tap Panel/ButtonPlay"), R"({"ok":true,"hit":null})");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Run("press 5 5"), R"({"ok":true,"hit":null})");
    // Timer was created as a plain object without a rect, so there is no point on the screen to
    // tap.
    EXPECT_EQ(Run("tap Timer"), R"({"ok":false,"error":"Timer has no place on the screen"})");
    EXPECT_EQ(Run("touches 2"), R"({"ok":true})");
}

TEST_F(DriverSessionTest, TimePassesOnlyByFrames) {
    // Even a step of zero runs one frame. The times add up across commands: 1, 61 and 62 frames
    // give 0.016667, 1.016667 and 1.033333 s.
    EXPECT_EQ(Run("step 0"), R"({"ok":true,"frames":1,"time":0.016667})");
    EXPECT_EQ(Run("step 1"), R"({"ok":true,"frames":60,"time":1.016667})");
    EXPECT_EQ(Run("step 0.01"), R"({"ok":true,"frames":1,"time":1.033333})");
    EXPECT_EQ(Run("clock +0"), R"({"ok":true,"clock":"2024-05-01T10:00:01"})")
        << "unscaled time moves the clock";
    EXPECT_EQ(Run("clock +3600"), R"({"ok":true,"clock":"2024-05-01T11:00:01"})");
    EXPECT_EQ(Run("clock 2024-12-31T23:59:59"), R"({"ok":true,"clock":"2024-12-31T23:59:59"})");
    // Sixty frames add one second to 23:59:59 and carry the clock into the next year.
    Run("step 1");
    EXPECT_EQ(IsoDateTime::FormatTicks(fw::Clock::Current().LocalNowTicks()), "2025-01-01T00:00:00");
}

TEST_F(DriverSessionTest, WaitsUntilAnObjectShowsOrGivesUp) {
    // A quarter second is 15 frames, half of what the timer needs. Those frames still count, so
    // the next wait succeeds after 15 more, and the one after it needs none because the condition
    // is tested before any frame runs.
    EXPECT_EQ(Run("until Hidden active 0.25"),
              R"({"ok":false,"error":"Hidden did not become active within 0.25 s"})");
    EXPECT_EQ(Run("until Hidden active 1"), R"({"ok":true,"frames":15})");
    EXPECT_EQ(Run("until Hidden active 1"), R"({"ok":true,"frames":0})");
    EXPECT_EQ(Run("until Nobody inactive 1"), R"({"ok":true,"frames":0})")
        << "a missing object is not active";
}

TEST_F(DriverSessionTest, ErrorsAreAnswersAndTheDriverGoesOn) {
    EXPECT_EQ(Run("fly away"), R"({"ok":false,"error":"unknown command 'fly'"})");
    EXPECT_EQ(Run("step soon"),
              R"({"ok":false,"error":"bad number of seconds 'soon': expected a decimal from 0 to 86400"})");
    EXPECT_EQ(Run("ads fill"), R"({"ok":false,"error":"ads is not available in this build"})");
    // A comment line gives an empty result rather than an empty answer.
    EXPECT_FALSE(driver->Execute("# a comment").has_value());

    std::vector<std::string> seen;
    // The handler receives the words after the command's name, so "ads nofill" arrives as a single
    // argument.
    Driver::RegisterCommand("ads", [&](const std::vector<std::string>& args) {
        seen = args;
        return DriverReply::Ok();
    });
    EXPECT_EQ(Run("ads nofill"), R"({"ok":true})");
    EXPECT_EQ(seen, std::vector<std::string>{"nofill"});
    EXPECT_EQ(Run("scene").substr(0, 11), R"({"ok":true,)");
}

TEST_F(DriverSessionTest, ReadsTheStoreAndWritesScreenshots) {
    store_.Set("Fletchwold", "<DataGame>\n\t\"x\"</DataGame>");
    // The expected text is a raw string: the newline, tab and quotes of the stored value must come
    // back as JSON escapes, which keeps the answer on one line.
    EXPECT_EQ(Run("stored Fletchwold"), R"({"ok":true,"value":"<DataGame>\n\t\"x\"</DataGame>"})");
    EXPECT_EQ(Run("stored Missing"), R"({"ok":true,"value":null})");

    const auto file = std::filesystem::temp_directory_path() / "fw_driver_session_shot.png";
    // A file left by an earlier run would satisfy the size check without anything being written.
    std::filesystem::remove(file);
    EXPECT_EQ(Run("screenshot " + file.string()), R"({"ok":true,"file":")" + file.string() + R"("})");
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    EXPECT_NE(Run("screenshot /no/such/folder/x.png").find(R"("ok":false)"), std::string::npos);
    // A device that takes the bytes and keeps none of them.
    EXPECT_NE(Run("screenshot /dev/full").find(R"("ok":false)"), std::string::npos);
}

TEST_F(DriverSessionTest, DeliversTheLifecycleAndEndsOnQuitOrEndOfInput) {
    Run("step 0");  // behaviours hear the lifecycle from their first frame on
    EXPECT_EQ(Run("pause"), R"({"ok":true})");
    // A second pause while already paused is answered but not delivered again, so the count below
    // stays at 1.
    Run("pause");
    Run("resume");
    EXPECT_EQ(showLater->pauses, 1);
    EXPECT_EQ(showLater->resumes, 1);

    const uint64_t frames = fw::Time::frameCount();
    // The blank line produces no output, and the step after quit must neither answer nor run a
    // frame.
    std::istringstream in("scene\n\nquit\nstep 1\n");
    std::ostringstream out;
    driver->Run(in, out, nullptr);
    EXPECT_EQ(out.str(),
              "{\"ok\":true,\"scene\":\"DriverTest\",\"switching\":false,\"timeScale\":1}\n{\"ok\":true}\n");
    EXPECT_EQ(showLater->quits, 1);
    EXPECT_EQ(fw::Time::frameCount(), frames) << "nothing after quit runs";
}

TEST(DriverEndOfInputTest, EndOfInputQuitsLikeTheCommand) {
    fw::Engine engine;
    AppLifecycle lifecycle(engine);
    auto* listener = fw::GameObject::Create("Listener")->AddComponent<ShowLater>();
    // Without a clock the driver still works; only the clock command answers with an error.
    Driver driver(engine, lifecycle, nullptr);
    // The last line has no newline and must still be executed. The step comes first because a
    // behaviour hears the quit only once it has had a frame.
    std::istringstream in("step 0\nclock +1");
    std::ostringstream out;
    driver.Run(in, out, nullptr);
    EXPECT_EQ(out.str(),
              "{\"ok\":true,\"frames\":1,\"time\":0.016667}\n"
              "{\"ok\":false,\"error\":\"the device clock cannot be moved in this run\"}\n");
    EXPECT_EQ(listener->quits, 1);
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace fletchwold
