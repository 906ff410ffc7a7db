/*
 * Checks how KelvoPool builds, keeps and hands out objects by template path. Spawn takes a waiting
 * object or builds a numbered one, Despawn switches the object off and keeps it for the next Spawn
 * of that path, and Preload fills the pool ahead of time. Pools outlast a single test, so each
 * test registers a path of its own and can count from 1.
 */
#include "battle/kelvo_pool.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"

namespace fletchwold {
namespace {

class KelvoPoolTest : public ::testing::Test {
  protected:
    /// A template of its own per test: the pools live for the whole run.
    std::string Template(const std::string& name) {
        const std::string path = "Test/Pool/" + name;
        // The builder captures the name by value because it is called later, after this function's
        // argument is gone.
        fw::Templates::Register(
            path, [name](fw::Transform* parent) { return fw::GameObject::Create(name, parent); });
        return path;
    }

    fw::Engine engine_;
};

TEST_F(KelvoPoolTest, NewObjectsAreNumberedAfterTheirTemplate) {
    const std::string path = Template("Bullet");
    fw::GameObject* first = KelvoPool::Spawn(path, nullptr);
    fw::GameObject* second = KelvoPool::Spawn(path, nullptr);
    EXPECT_EQ(first->name(), "Bullet (1)");
    EXPECT_EQ(second->name(), "Bullet (2)");
}

TEST_F(KelvoPoolTest, AGivenBackObjectIsHandedOutAgainActiveUnderItsNewParent) {
    const std::string path = Template("Spark");
    fw::GameObject* parent = fw::GameObject::Create("Parent");
    fw::GameObject* obj = KelvoPool::Spawn(path, nullptr);
    KelvoPool::Despawn(obj);
    EXPECT_FALSE(obj->activeSelf());
    KelvoPool::Despawn(obj);  // twice: still kept once
    EXPECT_EQ(KelvoPool::Spawn(path, parent->transform()), obj);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(obj->transform()->parent(), parent->transform());
    // Had the second Despawn stored the object again, this Spawn would hand the same one to a
    // second owner.
    EXPECT_NE(KelvoPool::Spawn(path, nullptr), obj) << "it was kept once";
}

TEST_F(KelvoPoolTest, DestroyedObjectsAreSkippedAndTheNumberingGoesOn) {
    const std::string path = Template("Shell");
    fw::GameObject* obj = KelvoPool::Spawn(path, nullptr);
    KelvoPool::Despawn(obj);
    fw::Destroy(obj);  // as with the scene that held it
    engine_.StepFrames(1);
    fw::GameObject* fresh = KelvoPool::Spawn(path, nullptr);
    ASSERT_NE(fresh, nullptr);
    // The number counts objects built, not objects alive: the destroyed one was 1, so its
    // replacement is 2.
    EXPECT_EQ(fresh->name(), "Shell (2)");
}

TEST_F(KelvoPoolTest, AnObjectNoPoolMadeIsDestroyed) {
    // A Ref turns empty when its object is destroyed, which a raw pointer could not show.
    fw::Ref<fw::GameObject> stray = fw::GameObject::Create("Stray");
    KelvoPool::Despawn(stray.Get());
    EXPECT_FALSE(stray);
    EXPECT_EQ(KelvoPool::Spawn("Test/Pool/NoSuchTemplate", nullptr), nullptr);
}

TEST_F(KelvoPoolTest, PreloadLeavesObjectsWaiting) {
    const std::string path = Template("Ready");
    KelvoPool::Preload(path, nullptr, 3);
    // Counted after the preload, so the three waiting objects are already included and any newly
    // built one would raise the figure.
    const size_t before = fw::World::Current().objectCount();
    KelvoPool::Spawn(path, nullptr);
    KelvoPool::Spawn(path, nullptr);
    KelvoPool::Spawn(path, nullptr);
    EXPECT_EQ(fw::World::Current().objectCount(), before) << "nothing new was built";
}

}  // namespace
}  // namespace fletchwold
