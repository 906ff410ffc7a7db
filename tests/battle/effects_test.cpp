// The small effect components and the battle's effect factory, stepped frame by frame in a headless
// engine: lifetimes, flip-book timing, pulses, sweeps, twinkles, and which template each request copies
// where.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "battle/auto_destroy.h"
#include "battle/fade_object.h"
#include "battle/flash_efffect.h"
#include "battle/head_marker.h"
#include "battle/ingame_effect.h"
#include "battle/sparkle_effect.h"
#include "battle/sprite_sheet_eff.h"
#include "battle/text_effect.h"
#include "engine/app/screen.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui.h"

namespace fletchwold {
namespace {

using testing::ActorFixture;

// Turns seconds into frames for the whole file, so it has to match the engine's step of 1/60 s.
constexpr int kFps = 60;

/// A headless battlefield with bare effect templates under "Test/Fx/<field>", and the factory linked
/// to them. Each template is an empty object named after its field (the two texts carry their labels).
class EffectsTest : public ActorFixture {
  protected:
    void SetUp() override {
        ActorFixture::SetUp();
        for (const char* name : {"GOBlast", "StunPrefab", "PoisonPrefab", "RegenPlayer", "RegenTower"}) {
            // The name is captured as a pointer to a string literal, so it stays valid whenever
            // the factory copies the template later.
            fw::Templates::Register(
                Path(name), [name](fw::Transform* parent) { return fw::GameObject::Create(name, parent); });
        }
        fw::Templates::Register(Path("TextEffect"), [](fw::Transform* parent) {
            fw::GameObject* root = fw::GameObject::Create("TextEffect", parent);
            // The component and its text mesh share one object and are linked here, since
            // StartEffect writes through that link.
            root->AddComponent<TextEffect>()->TextMesh = root->AddComponent<fw::TextMesh>();
            return root;
        });
        fw::Templates::Register(Path("TextBlood"), [](fw::Transform* parent) {
            fw::GameObject* root = fw::GameObject::Create("TextBlood", parent);
            // The label sits on a child, so the tests look for it with GetComponentInChildren, not
            // on the root.
            fw::GameObject::Create("Label", root->transform())->AddComponent<fw::TextMesh>();
            return root;
        });
        effects = fw::GameObject::Create("IngameEffect")->AddComponent<IngameEffect>();
        // The factory is given template paths, not objects, and makes a new copy for each request.
        effects->TextEffect = Path("TextEffect");
        effects->GOBlast = Path("GOBlast");
        effects->StunPrefab = Path("StunPrefab");
        effects->PoisonPrefab = Path("PoisonPrefab");
        effects->TextBlood = Path("TextBlood");
        effects->RegenPlayer = Path("RegenPlayer");
        effects->RegenTower = Path("RegenTower");
    }

    static std::string Path(const std::string& field) { return "Test/Fx/" + field; }
    void Frames(int n) { engine_.StepFrames(n); }
    // Rounded to the nearest frame, so a product that lands a hair under a whole number does not
    // lose one: 0.45 s is 27 frames.
    void Seconds(float s) { engine_.StepFrames(static_cast<int>(std::lround(s * kFps))); }

    /// The live children of the factory named `name`.
    std::vector<fw::GameObject*> Spawned(const std::string& name) const {
        std::vector<fw::GameObject*> found;
        for (const auto& child : effects->gameObject()->children()) {
            // A destroyed child may still be listed until its frame ends, so dead ones are
            // skipped.
            if (child->IsAlive() && child->name() == name) found.push_back(child.get());
        }
        return found;
    }

    // A sprite with a name and no picture, enough to tell which one a component shows.
    static fw::SpritePtr Frame(const std::string& name) {
        auto sprite = std::make_shared<fw::Sprite>();
        sprite->name = name;
        return sprite;
    }

    IngameEffect* effects = nullptr;
};

TEST_F(EffectsTest, AutoDestroyRemovesItsObjectAfterItsTimeCountedFromEnabling) {
    fw::GameObject* marker = fw::GameObject::Create("Marker");
    marker->AddComponent<AutoDestroy>()->DestructionTime = 0.5f;
    fw::Ref<fw::GameObject> ref(marker);
    // Uses up 0.3 of the 0.5 s. If disabling did not reset the count, the object would be gone 0.2
    // s after it is enabled again, well before the check at 0.45 s.
    Seconds(0.3f);
    // Disabled and enabled again: the count starts over.
    marker->SetActive(false);
    Frames(1);
    marker->SetActive(true);
    Seconds(0.45f);
    EXPECT_TRUE(ref);
    Seconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(EffectsTest, AutoDestroyDefaultsToTwoSeconds) {
    fw::Ref<fw::GameObject> ref(fw::GameObject::Create("Burst"));
    ref->AddComponent<AutoDestroy>();
    // The two checks, at 1.95 and 2.05 s, enclose the default of 2 s.
    Seconds(1.95f);
    EXPECT_TRUE(ref);
    Seconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(EffectsTest, SpriteSheetStepsFromFrameOneOnceEverySpeedSecondsAndWrapsRound) {
    fw::GameObject* object = fw::GameObject::Create("Sheet");
    auto* renderer = object->AddComponent<fw::SpriteRenderer>();
    auto* sheet = object->AddComponent<SpriteSheetEff>();
    sheet->SpriteRenderer = renderer;
    sheet->Sprites = {Frame("f0"), Frame("f1"), Frame("f2"), Frame("f3")};
    // The time each picture stays, in seconds, so a larger value makes the flip-book slower.
    sheet->Speed = 0.1f;
    // Every change of picture, with the frame it happened in.
    std::vector<std::pair<int, std::string>> changes;
    std::string shown;
    // Forty frames hold exactly six changes. At six frames each the sixth comes at frame 36 and a
    // seventh could not come before frame 42.
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        const std::string now = renderer->sprite() ? renderer->sprite()->name : "";
        // Only changes are noted, so the empty stretch before the first step leaves no entry.
        if (now != shown) changes.emplace_back(frame, now);
        shown = now;
    }
    // Nothing is shown before the first step; then 1, 2, 3, 0, 1, 2, each 0.1 s (six frames, or seven
    // when the sum of frame times falls a hair short) after the one before.
    const char* expected[] = {"f1", "f2", "f3", "f0", "f1", "f2"};
    ASSERT_EQ(changes.size(), 6u);
    int previous = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].second, expected[i]);
        EXPECT_GE(changes[i].first - previous, 6) << i;
        EXPECT_LE(changes[i].first - previous, 7) << i;
        previous = changes[i].first;
    }
}

TEST_F(EffectsTest, SpriteSheetDrivesTheInterfaceImageTooAndIgnoresAnEmptyFrameList) {
    fw::GameObject* canvas = fw::UI::CreateObject("Canvas");
    canvas->AddComponent<fw::Canvas>();
    fw::GameObject* object = fw::UI::CreateObject("Icon", canvas->transform());
    auto* image = object->AddComponent<fw::Image>();
    auto* sheet = object->AddComponent<SpriteSheetEff>();
    sheet->Image = image;
    sheet->Speed = 0.05f;
    Seconds(0.2f);  // no frames: nothing happens, nothing breaks
    sheet->Sprites = {Frame("a"), Frame("b")};
    // Four frames pass the first step at 0.05 s but not a second one at 0.1 s, which would wrap
    // round to "a".
    Seconds(0.07f);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "b");
}

TEST_F(EffectsTest, FadeObjectPulsesTheSpriteAlphaToItsTargetAndBackForever) {
    fw::GameObject* object = fw::GameObject::Create("Cloud");
    auto* renderer = object->AddComponent<fw::SpriteRenderer>();
    auto* fade = object->AddComponent<FadeObject>();
    fade->Speed = 0.5f;
    fade->FadeTo = 0.2f;
    // One frame lets the component start before the time is measured.
    Frames(1);
    // Speed is the length of one way in seconds: the alpha reaches 0.2 after 0.5 s and is back at
    // 1 after another 0.5 s.
    Seconds(0.5f);
    EXPECT_NEAR(renderer->color().a, 0.2f, 0.02f);
    Seconds(0.5f);
    EXPECT_NEAR(renderer->color().a, 1.0f, 0.02f);
    // Five full cycles of 1 s and a quarter more, so the alpha is caught half way down. This shows
    // that the pulse goes on after the first cycle.
    Seconds(5.25f);
    EXPECT_GT(renderer->color().a, 0.2f);
    EXPECT_LT(renderer->color().a, 1.0f);
}

TEST_F(EffectsTest, TextEffectPopsInHoldsShrinksAndGoesInAboutOnePointFourSeconds) {
    fw::GameObject* copy = fw::Instantiate(Path("TextEffect"), effects->transform());
    auto* text = copy->GetComponent<TextEffect>();
    fw::Ref<fw::GameObject> ref(copy);
    text->StartEffect({1.0f, 2.0f, 0.0f}, "Head shot");
    EXPECT_EQ(text->TextMesh->text(), "Head shot");
    EXPECT_EQ(copy->transform()->position(), glm::vec3(1.0f, 2.0f, 0.0f));
    // Checked before any frame runs: the scale must be zero at once, or the word would flash at
    // full size before it pops in.
    EXPECT_EQ(copy->transform()->localScale().x, 0.0f);
    Seconds(0.1f);
    EXPECT_GT(copy->transform()->localScale().x, 0.5f);  // out-back: most of the growth comes early
    // At 0.25 s the pop is over and the word stands at full size.
    Seconds(0.15f);
    EXPECT_NEAR(copy->transform()->localScale().x, 1.0f, 1e-3f);
    Seconds(0.9f);  // 1.15 s: still held
    EXPECT_NEAR(copy->transform()->localScale().x, 1.0f, 1e-3f);
    Seconds(0.15f);  // 1.3 s: shrinking towards half
    ASSERT_TRUE(ref);
    EXPECT_LT(copy->transform()->localScale().x, 1.0f);
    EXPECT_GT(copy->transform()->localScale().x, 0.5f);
    // A Ref is needed here because the effect destroys its own object at the end, which would
    // leave the plain pointers dangling.
    Seconds(0.15f);  // 1.45 s: gone
    EXPECT_FALSE(ref);
}

TEST_F(EffectsTest, WordsLandingOnTheSameWordAreCountedAndEveryWordStaysInTheView) {
    fw::Screen::SetSize(1280, 720);
    fw::GameObject* eye = fw::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // The size is half the view's height, so at 1280 x 720 the view reaches 5 up and down and 5 *
    // 1280 / 720 = 8.889 to each side.
    eye->AddComponent<fw::Camera>()->SetOrthographicSize(5.0f);
    // An arrow rain's head shots: three on one enemy, one on another.
    for (const glm::vec3& at : {glm::vec3(1.0f, 2.0f, 0.0f), glm::vec3(1.4f, 2.3f, 0.0f),
                                glm::vec3(0.7f, 1.8f, 0.0f), glm::vec3(-3.0f, 0.0f, 0.0f)}) {
        // The first three places lie within 0.9 of one another and become one word with a count.
        // The fourth is more than 4 units away and keeps its own.
        effects->StartTextEffect(at, "Head shot");
    }
    Frames(1);
    std::vector<std::string> shown;
    for (fw::GameObject* word : Spawned("TextEffect"))
        shown.push_back(word->GetComponent<TextEffect>()->TextMesh->text());
    // Sorted, because the order of the words among the children is not part of the rule.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"Head shot", "Head shot x3"}));
    // Only one unit from the counted word, so it is the different text that keeps it apart, not
    // the distance.
    effects->StartTextEffect({2.0f, 2.0f, 0.0f}, "Critical");
    Frames(1);
    EXPECT_EQ(Spawned("TextEffect").size(), 3u) << "another word is not counted with them";

    // Over the archer at the top left of a 16:9 view (x from -8.9 to 8.9, y from -5 to 5).
    const glm::vec3 corner = TextEffect::InsideView({-9.5f, 4.8f, 0.0f});
    // The point lies outside on the left and too close to the top, so both coordinates are pulled
    // in, each to its own margin.
    EXPECT_NEAR(corner.x, -8.889f + TextEffect::kViewMarginSide, 1e-2f);
    EXPECT_NEAR(corner.y, 5.0f - TextEffect::kViewMarginTop, 1e-4f);
    // A point already inside must come back unchanged, hence the exact comparison.
    EXPECT_EQ(TextEffect::InsideView({1.0f, 2.0f, 0.0f}), glm::vec3(1.0f, 2.0f, 0.0f));
}

TEST_F(EffectsTest, DamageNumbersShowTenTimesTheDamageCutDownInTheMoneyFormat) {
    Character* actor = MakeArcher(InGameType::ENEMY, 10.0f, {}, 2.0f, {3.0f, 1.0f, 0.0f});
    struct Case {
        // Ten times the damage, cut down to a whole number: 1.25 gives 12.5 and shows 12, and
        // 0.0999 gives 0.999 and shows nothing. From a thousand on the number is shortened, so
        // 1234.5 becomes 12345 and shows 12.3K.
        float damage;
        const char* shown;  // null: no number
    } cases[] = {{0.05f, nullptr}, {0.0999f, nullptr}, {0.1f, "-1"},       {1.25f, "-12"},
                 {3.0f, "-30"},    {150.0f, "-1.5K"},  {1234.5f, "-12.3K"}};
    for (const Case& c : cases) {
        effects->StartBloodEffect(actor, c.damage);
        const auto numbers = Spawned("TextBlood");
        if (!c.shown) {
            EXPECT_TRUE(numbers.empty()) << c.damage;
            // Nothing was created, so there is nothing to read or remove.
            continue;
        }
        ASSERT_EQ(numbers.size(), 1u) << c.damage;
        EXPECT_EQ(numbers[0]->GetComponentInChildren<fw::TextMesh>()->text(), c.shown) << c.damage;
        // Removed, with a frame to let it go, so the next case finds its own number alone.
        fw::Destroy(numbers[0]);
        Frames(1);
    }
}

TEST_F(EffectsTest, ADamageNumberRisesFromBesideTheActorAndGoesWhenItsMoveEnds) {
    Character* actor = MakeArcher(InGameType::ENEMY, 10.0f, {}, 2.0f, {3.0f, 1.0f, 0.0f});
    // The start offset, the height and the duration vary from one number to the next, so the
    // limits are checked over twenty of them.
    for (int round = 0; round < 20; ++round) {
        effects->StartBloodEffect(actor, 1.0f);
        // With at(), a number that was never created ends the test with an exception instead of
        // reading past an empty list.
        fw::GameObject* number = Spawned("TextBlood").at(0);
        fw::Ref<fw::GameObject> ref(number);
        const glm::vec3 start = number->transform()->position();
        EXPECT_NEAR(start.x, 3.0f, 0.25f + 1e-5f);
        EXPECT_EQ(start.y, 1.0f);
        float highest = start.y;
        int frames = 0;
        // The limit of one second keeps the loop from running forever if the number is never
        // removed.
        while (ref && frames < kFps) {
            // Read before the frame is stepped, because that frame may destroy the number. The
            // last value read is therefore the height just before it goes.
            highest = number->transform()->position().y;
            Frames(1);
            ++frames;
        }
        EXPECT_FALSE(ref);
        // Up by 0.5 to 0.8 over 0.35 to 0.55 s.
        EXPECT_GE(highest - start.y, 0.5f - 0.02f);
        EXPECT_LE(highest - start.y, 0.8f + 1e-4f);
        // 0.35 s is 21 frames and 0.55 s is 33; the upper limit allows one frame more for the
        // removal.
        EXPECT_GE(frames, 21);
        EXPECT_LE(frames, 34);
    }
}

TEST_F(EffectsTest, EachRequestCopiesItsOwnTemplateAtItsPlace) {
    Character* actor = MakeArcher(InGameType::PLAYER, 10.0f, {}, 2.0f, {-6.0f, 0.5f, 0.0f});
    const glm::vec3 at = actor->transform()->position();
    struct Case {
        const char* what;
        // Kept as a function so that each request runs in its own turn and finds no copy from an
        // earlier case.
        std::function<void()> request;
        const char* copied;
        glm::vec3 where;
        bool attached;  // follows the actor
    } cases[] = {
        {"stun", [&] { effects->StartStun(actor, 3.0f); }, "StunPrefab", at + glm::vec3(0, 0.5f, 0), true},
        {"poison", [&] { effects->StartPoison(actor, 3.0f); }, "PoisonPrefab", at, true},
        {"heal", [&] { effects->StartRegenEff(actor); }, "RegenPlayer", at + glm::vec3(0, -1, 0), false},
        {"repair", [&] { effects->StartRegenTowerEff(actor); }, "RegenTower", at + glm::vec3(-0.5f, -1, 0),
         false},
        {"text",
         [&] {
             effects->StartTextEffect({2, 3, 0}, "Dodge");
         },
         "TextEffect",
         {2, 3, 0},
         false},
    };
    for (const Case& c : cases) {
        c.request();
        // Works because each template names its copy after the factory's field.
        fw::GameObject* copy = fw::World::Current().Find(c.copied);
        ASSERT_NE(copy, nullptr) << c.what;
        const glm::vec3 p = copy->transform()->position();
        EXPECT_NEAR(p.x, c.where.x, 1e-4f) << c.what;
        EXPECT_NEAR(p.y, c.where.y, 1e-4f) << c.what;
        // Markers that must follow the actor become its children; the others stay where they were
        // made, under the factory.
        EXPECT_EQ(copy->transform()->parent(), c.attached ? actor->transform() : effects->transform())
            << c.what;
        // The templates are bare, so an AutoDestroy on the copy was added by the factory. It gives
        // the attached markers the duration of the request.
        EXPECT_EQ(copy->GetComponent<AutoDestroy>() != nullptr, c.attached) << c.what;
        fw::Destroy(copy);
        Frames(1);
    }
    EXPECT_EQ(Spawned("TextEffect").size(), 0u);
}

TEST_F(EffectsTest, AStunMarkerFollowsItsActorForItsTimeOrUntilTheActorDies) {
    Character* actor = MakeArcher(InGameType::ENEMY, 10.0f, {}, 2.0f, {2.0f, 0.0f, 0.0f});
    effects->StartStun(actor, 4.0f);
    ASSERT_EQ(actor->CharacterEffect.size(), 1u);
    // The actor's list is the only way to reach the marker here, as the request's result is not
    // used. The Ref shows when it is gone.
    fw::Ref<fw::GameObject> marker = actor->CharacterEffect[0];
    actor->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    // No frame has run since the actor moved: the marker follows because it is a child, not
    // through an update.
    EXPECT_NEAR(marker->transform()->position().x, 3.0f, 1e-4f);
    Seconds(3.95f);
    EXPECT_TRUE(marker);
    Seconds(0.1f);
    EXPECT_FALSE(marker);

    effects->StartPoison(actor, 4.0f);
    effects->StartStun(actor, 4.0f);
    // Taken from the end of the list, so an entry left by the first marker does not matter.
    std::vector<fw::Ref<fw::GameObject>> markers(actor->CharacterEffect.end() - 2,
                                                 actor->CharacterEffect.end());
    Seconds(1.0f);
    // The hit of 100 kills an actor with 10 health three seconds before the markers' time is up,
    // so their removal can only come from the death.
    actor->OnHit(100.0f, nullptr);
    ASSERT_TRUE(actor->IsDead);
    Frames(1);
    for (const auto& m : markers) EXPECT_FALSE(m);
}

TEST_F(EffectsTest, AHeadMarkerKeepsItsPictureOverTheHeadOfItsArcherAtTheArchersSize) {
    Character* archer = MakeArcher(InGameType::ENEMY, 10.0f, {}, 2.0f, {2.0f, 1.0f, 0.0f});
    // The archer is mirrored and shrunk, which checks that the marker uses the archer's scale on
    // both axes and its sign on x.
    archer->transform()->SetLocalScale({-0.8f, 0.8f, 1.0f});
    fw::GameObject* head = fw::GameObject::Create("Head", archer->transform());
    head->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    // The marker finds the head through this link on the archer it stands under.
    archer->SRHead = head->AddComponent<fw::SpriteRenderer>();
    fw::GameObject* marker = fw::GameObject::Create("Stun", archer->transform());
    fw::GameObject* picture = fw::GameObject::Create("Picture", marker->transform());
    picture->AddComponent<HeadMarker>()->Height = 0.5f;
    Frames(1);
    EXPECT_NEAR(picture->transform()->position().x, 2.0f, 1e-4f);
    // The archer's height 1, the head's 0.5 * 0.8 = 0.4 and the marker's own Height of 0.5 * 0.8 =
    // 0.4 make 1.8.
    EXPECT_NEAR(picture->transform()->position().y, 1.0f + 0.4f + 0.4f, 1e-4f);
    head->transform()->SetLocalPosition({0.25f, 0.25f, 0.0f});  // the head sways
    Frames(1);
    // The mirrored scale turns the head's sway of 0.25 into 0.25 * -0.8 = -0.2.
    EXPECT_NEAR(picture->transform()->position().x, 2.0f - 0.2f, 1e-4f);
    EXPECT_NEAR(picture->transform()->position().y, 1.0f + 0.2f + 0.4f, 1e-4f);

    // Away from an archer, the picture stays where it was put.
    fw::GameObject* loose = fw::GameObject::Create("Loose");
    loose->transform()->SetPosition({5.0f, 5.0f, 0.0f});
    // A Height well away from zero, so that a marker acting without an archer would visibly move.
    loose->AddComponent<HeadMarker>()->Height = 3.0f;
    Frames(2);
    EXPECT_EQ(loose->transform()->position(), glm::vec3(5.0f, 5.0f, 0.0f));
}

TEST_F(EffectsTest, VictoryFireworksAreFourBurstsAroundTheArcherInUnderTwoSeconds) {
    // Repeated because the side bursts are placed at random within limits.
    for (int round = 0; round < 10; ++round) {
        const glm::vec3 at{-6.0f, 2.0f, 0.0f};
        effects->StartWinEffect(at);
        // The readings at 0.45, 0.55 and 1.95 s find none, one and all four of the bursts.
        Seconds(0.45f);
        EXPECT_EQ(Spawned("GOBlast").size(), 0u);
        Seconds(0.1f);
        ASSERT_EQ(Spawned("GOBlast").size(), 1u);
        EXPECT_EQ(Spawned("GOBlast")[0]->transform()->position(), at);
        Seconds(1.4f);
        const auto bursts = Spawned("GOBlast");
        ASSERT_EQ(bursts.size(), 4u);
        // The factory's children are listed in the order they were made, so the index is the
        // burst's turn.
        EXPECT_EQ(bursts[2]->transform()->position(), at);
        // The second burst lies behind the archer, the fourth before it.
        const glm::vec3 behind = at - bursts[1]->transform()->position();
        const glm::vec3 before = bursts[3]->transform()->position() - at;
        // Both differences are taken so that x comes out positive, and one set of limits serves
        // both sides: 0.5 to 1.5 along x and at most 1 up or down.
        for (const glm::vec3& d : {behind, before}) {
            EXPECT_GE(d.x, 0.5f - 1e-4f);
            EXPECT_LE(d.x, 1.5f + 1e-4f);
            EXPECT_LE(std::abs(d.y), 1.0f + 1e-4f);
        }
        // The templates carry nothing that removes them, so the bursts are cleared by hand before
        // the next round counts again.
        for (fw::GameObject* b : bursts) fw::Destroy(b);
        Frames(1);
    }
}

/// A canvas with one rectangle of 300 x 120 units at its centre.
class InterfaceEffectsTest : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        fw::GameObject* canvas = fw::UI::CreateObject("Canvas");
        canvas->AddComponent<fw::Canvas>();
        area = fw::UI::CreateObject("Area", canvas->transform());
        // The rectangle reaches 150 to each side and 60 up and down from its centre; the limits in
        // the sparkle test come from this.
        fw::UI::RectOf(area)->SetSizeDelta({300.0f, 120.0f});
    }
    fw::GameObject* area = nullptr;
};

TEST_F(InterfaceEffectsTest, FlashSweepsRightToLeftAfterItsPauseAndStartsOver) {
    auto* image = area->AddComponent<fw::Image>();
    fw::GameObject* shine = fw::UI::CreateObject("Flash", area->transform());
    auto* flash = area->AddComponent<FlashEfffect>();
    flash->Image = image;
    flash->Flash = shine->AddComponent<fw::Image>();
    Frames(1);
    // At rest the flash waits beyond the right edge, which lies at 150.
    EXPECT_NEAR(shine->transform()->localPosition().x, 320.0f, 1e-3f);
    Seconds(1.4f);  // the pause
    EXPECT_NEAR(shine->transform()->localPosition().x, 320.0f, 1e-3f);
    Seconds(0.85f);  // half way, linear
    // The times fit a pause of 1.5 s and a sweep of 1.5 s. After about 2.27 s the flash is near x
    // = 10, and the tolerance of 12 covers a frame or so of movement.
    EXPECT_NEAR(shine->transform()->localPosition().x, 10.0f, 12.0f);
    Seconds(0.8f);  // the sweep has ended and the next one waits past the edge again
    EXPECT_NEAR(shine->transform()->localPosition().x, 320.0f, 1e-3f);
    // One whole cycle later the flash is waiting at the same place, so the sweep repeats with a
    // steady period.
    Seconds(3.0f);
    EXPECT_NEAR(shine->transform()->localPosition().x, 320.0f, 1e-3f);
}

TEST_F(InterfaceEffectsTest, SparklesKeepTheirNumberAndTwinkleAtNewPlacesInsideTheArea) {
    auto* sparkle = area->AddComponent<SparkleEffect>();
    sparkle->SpriteSparkle = Frame("sparkle");
    // The component makes its three stars when it starts, so they exist after one frame.
    Frames(1);
    ASSERT_EQ(area->children().size(), 3u);
    std::set<std::pair<int, int>> places;
    float largest = 0.0f;
    for (int frame = 0; frame < 6 * kFps; ++frame) {
        Frames(1);
        int alive = 0;
        for (const auto& child : area->children()) {
            // A star that was replaced may still be listed for the rest of its frame and must not
            // count towards the three.
            if (!child->IsAlive()) continue;
            ++alive;
            const glm::vec2 p = fw::UI::RectOf(child.get())->anchoredPosition();
            EXPECT_LE(std::abs(p.x), 150.0f + 1e-3f);
            EXPECT_LE(std::abs(p.y), 60.0f + 1e-3f);
            // Cut down to whole units, so that tiny differences do not count as a new place.
            places.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
            largest = std::max(largest, child->transform()->localScale().x);
            EXPECT_LE(child->GetComponent<fw::Image>()->color().a, 0.6f + 1e-4f);
        }
        EXPECT_EQ(alive, 3);
    }
    // Each twinkle lasts 0.6 to 1.2 s, so six seconds move every star several times.
    EXPECT_GE(places.size(), 3u * 5u);
    EXPECT_LE(largest, 0.7f + 1e-4f);
    // The lower limit proves that the stars really grew; stars that stayed at size zero would pass
    // the upper one.
    EXPECT_GT(largest, 0.2f);
}

}  // namespace
}  // namespace fletchwold
