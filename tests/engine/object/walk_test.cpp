#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace fw {
namespace {

class WalkTest : public ::testing::Test {
  protected:
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first", root->transform());
    GameObject* second = GameObject::Create("second", root->transform());

    /// Walks the tree from the root, running `change` when the walk reaches `first`.
    void WalkChanging(const std::function<void()>& change) {
        root->Walk(true, [&](const GameObject& o) {
            if (&o == first) change();
            return true;
        });
    }
};

// Each of these reshapes the vector the walk is iterating over; growing it frees the storage under a
// range-for, which is how a child made during a walk used to read freed memory.
TEST_F(WalkTest, ChangingTheTreeDuringAWalkIsCaught) {
    const struct {
        const char* what;
        std::function<void()> change;
    } kChanges[] = {
        {"creating children",
         [this] {
             for (int i = 0; i < 16; ++i) GameObject::Create("extra", root->transform());
         }},
        {"moving a child", [this] { second->transform()->SetParent(first->transform()); }},
        {"reordering siblings", [this] { second->transform()->SetAsFirstSibling(); }},
        {"releasing destroyed objects",
         [this] {
             Destroy(second);
             engine.world().FlushDestroyed();
         }},
    };
    for (const auto& c : kChanges) {
        SCOPED_TRACE(c.what);
        EXPECT_DEBUG_DEATH(WalkChanging(c.change), "changed during GameObject::Walk");
    }
}

TEST_F(WalkTest, DestroyingDuringAWalkIsDeferredToTheEndOfTheFrame) {
    std::vector<std::string> visited;
    root->Walk(true, [&](const GameObject& o) {
        visited.push_back(o.name());
        if (&o == first) Destroy(second);
        return true;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "first"})) << "a destroyed object is not visited";
    EXPECT_EQ(root->children().size(), 2u) << "nothing is released while the walk runs";
    engine.StepFrames(1);
    EXPECT_EQ(root->children().size(), 1u);
}

TEST_F(WalkTest, AWalkAfterAWalkMayChangeTheTreeAgain) {
    WalkChanging([] {});
    EXPECT_FALSE(GameObject::walking());
    GameObject::Create("later", root->transform());
    EXPECT_EQ(root->children().size(), 3u);
}

}  // namespace
}  // namespace fw
