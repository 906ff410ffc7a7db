/*
 * Checks which messages a Behaviour gets, in what order and when, as objects are created, switched
 * off and on, destroyed, built from templates and carried across scene loads. Most tests attach a
 * Probe, which writes its lifecycle messages to the shared g_log, then drive the fixture's Engine
 * with StepFrames and compare the whole log. They clear the log between phases so that an
 * expectation covers one phase only. What happens inside a call such as AddComponent or SetActive
 * is checked before the next StepFrames, and what is put off to a frame is checked after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"

namespace fw {
namespace {

// One log for the Probes of a test, so the order of messages across objects would show too. It
// outlives the fixture, which is why SetUp empties it.
std::vector<std::string> g_log;

class Probe : public Behaviour {
  public:
    explicit Probe(std::string id) : id_(std::move(id)) {}
    void Awake() override { g_log.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_log.push_back(id_ + ".OnEnable"); }
    void Start() override { g_log.push_back(id_ + ".Start"); }
    void FixedUpdate() override { g_log.push_back(id_ + ".FixedUpdate"); }
    void Update() override { g_log.push_back(id_ + ".Update"); }
    void LateUpdate() override { g_log.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id_ + ".OnDestroy"); }

  private:
    std::string id_;
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_log.clear(); }
    // A new engine for each test, built before the test body creates its first object;
    // GameObject::Create is given no world, so the engine has to be there first.
    Engine engine;
};

// Awake and OnEnable run inside AddComponent on an active object, with no frame needed. Start is
// held back to the next frame and comes once, so the second frame logs only the three per-frame
// messages.
TEST_F(LifecycleTest, MessagesFollowTheFrameOrder) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Probe>("p");
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    g_log.clear();
    engine.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}))
        << "Start waits for the first frame and comes before the first fixed step";
    g_log.clear();
    engine.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

// The child is not switched off itself, but its parent is, so even Awake is held back.
// SetActive(true) on the parent then sends Awake and OnEnable at once. Start is missing from both
// logs because no frame runs after the activation.
TEST_F(LifecycleTest, InactiveTreeWaitsForActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>("c");
    engine.StepFrames(2);
    EXPECT_TRUE(g_log.empty()) << "nothing of an inactive tree runs";
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    g_log.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"})) << "Awake happens only once";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFramesAndStartsWhenEnabled) {
    GameObject* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>("p");
    p->SetEnabled(false);
    // Drops whatever AddComponent and SetEnabled(false) logged, so an empty log below means that
    // the frame itself sent nothing.
    g_log.clear();
    engine.StepFrames(1);
    EXPECT_TRUE(g_log.empty());
    p->SetEnabled(true);
    engine.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update",
                                               "p.LateUpdate"}))
        << "a component enabled between frames starts before its first Update";
}

TEST_F(LifecycleTest, DestroyIsDeferredButRefsEmptyAtOnce) {
    GameObject* o = GameObject::Create("o");
    GameObject* child = GameObject::Create("child", o->transform());
    auto* p = child->AddComponent<Probe>("p");
    Ref<GameObject> ref(o);
    Ref<Probe> probe(p);
    engine.StepFrames(1);
    g_log.clear();
    // A baseline, since only the difference matters. The count falls by 2 in the end, for o and
    // its child; the Probe goes with the child and is not counted separately.
    const size_t before = engine.world().objectCount();

    Destroy(o);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe) << "a destroyed object's components read empty too";
    EXPECT_EQ(engine.world().objectCount(), before) << "memory stays until the end of the frame";
    EXPECT_TRUE(g_log.empty());

    engine.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}))
        << "no per-frame message after Destroy; the final messages at the end of the frame";
    EXPECT_EQ(engine.world().objectCount(), before - 2);
}

class DestroysInUpdate : public Behaviour {
  public:
    // Filled in by the test after AddComponent and before the first frame, because the first
    // Update already reads it.
    Ref<GameObject> victim;
    void Update() override { Destroy(victim.Get()); }
};

TEST_F(LifecycleTest, DestroyingALaterBehaviourDuringUpdateSkipsIt) {
    auto* killer = GameObject::Create("killer")->AddComponent<DestroysInUpdate>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Probe>("v");  // updated after the killer: registration order
    killer->victim = victim;
    g_log.clear();
    engine.StepFrames(1);
    // Start and FixedUpdate come before the first Update of the frame, so the victim still gets
    // both. The killer's Update then destroys it, which takes Update and LateUpdate away from it
    // in the same frame, and the two final messages follow at the frame's end.
    EXPECT_EQ(g_log, (std::vector<std::string>{"v.Start", "v.FixedUpdate", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyAComponentOnly) {
    GameObject* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>("p");
    engine.StepFrames(1);
    g_log.clear();
    // Destroying a component leaves its object alive. GetComponent stops finding it at once, while
    // OnDisable and OnDestroy wait for the end of the frame.
    Destroy(p);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    engine.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(o->IsAlive());
}

// Looks for the child once, in Awake, so sawChild stays false if Awake runs before the tree is
// complete.
class FindsChildInAwake : public Behaviour {
  public:
    bool sawChild = false;
    void Awake() override { sawChild = transform()->Find("child") != nullptr; }
};

TEST_F(LifecycleTest, TemplateAwakeSeesTheWholeTree) {
    Templates::Register("Prefabs/Test", [](Transform* parent) {
        GameObject* root = GameObject::Create("root", parent);
        // Added before the child exists on purpose. Awake called straight from AddComponent would
        // miss the child, so the test passes only if Instantiate holds Awake back until the tree
        // is built.
        root->AddComponent<FindsChildInAwake>();
        GameObject::Create("child", root->transform());
        return root;
    });
    GameObject* copy = Instantiate("Prefabs/Test");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetComponent<FindsChildInAwake>()->sawChild);
    EXPECT_EQ(copy->templatePath(), "Prefabs/Test");

    copy->transform()->SetLocalPosition({1, 2, 0});
    // Instantiate also takes a live object. The copy has the local position (1, 2, 0) that was set
    // after the first one was made.
    GameObject* again = Instantiate(copy);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->transform()->localPosition(), glm::vec3(1, 2, 0)) << "a copy keeps the placement";
    // An unknown path gives null, so callers have to check the result.
    EXPECT_EQ(Instantiate("Prefabs/Missing"), nullptr);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
    SceneLoader::Register("A", [](Scene&) { GameObject::Create("inA"); });
    SceneLoader::Register("B", [](Scene&) { GameObject::Create("inB"); });
    GameObject* hub = GameObject::Create("hub");
    engine.world().DontDestroyOnLoad(hub);
    ASSERT_TRUE(engine.scenes().LoadNow("A"));
    EXPECT_NE(engine.world().Find("inA"), nullptr);

    // LoadNow has loaded its scene by the time it returns, whereas LoadAsync only queues the load
    // and returns a handle. Until the frame ends, inA is still there and isDone is false.
    // Afterwards inA is gone and inB exists, while the hub has survived both loads. An
    // unregistered name gives a null handle.
    auto op = engine.scenes().LoadAsync("B");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(engine.world().Find("inA"), nullptr) << "a load happens at the end of the frame";
    engine.StepFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.world().Find("inA"), nullptr);
    EXPECT_NE(engine.world().Find("inB"), nullptr);
    EXPECT_NE(engine.world().Find("hub"), nullptr);
    EXPECT_EQ(engine.scenes().LoadAsync("Nowhere"), nullptr);
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveBehaviours) {
    // Keeps its own list instead of using g_log, so the enabled and the disabled listener can be
    // checked apart.
    struct Listener : Behaviour {
        std::vector<std::string> seen;
        void Start() override { seen.push_back("Start"); }
        void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    auto* disabled = GameObject::Create("disabled")->AddComponent<Listener>();
    disabled->SetEnabled(false);
    engine.Pause();  // before the first frame too: a save on pause must not wait for Start
    engine.StepFrames(1);
    engine.Pause();
    engine.Resume();
    engine.Quit();
    // Pause, Resume and Quit deliver their messages during the call: the first pause comes before
    // Start, and quit arrives although no frame follows it.
    EXPECT_EQ(l->seen, (std::vector<std::string>{"pause", "Start", "pause", "resume", "quit"}));
    EXPECT_TRUE(disabled->seen.empty()) << "a disabled behaviour hears nothing of the application";
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace fw
