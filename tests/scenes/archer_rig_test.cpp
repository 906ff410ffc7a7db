// The battle archer's skeleton and the art catalogue's rig are both drawn from one table; this reads the
// catalogue the art generator wrote and checks the archer the game builds against it, so a rig changed on
// one side only (or a picture whose size or pivot no longer frames its collider) is caught.
#include "battle/archer_rig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/archer_wardrobe.h"
#include "battle/player.h"
#include "battle/player_ui.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite_catalogue.h"
#include "engine/ui/image.h"
#include "scenes/player_ui_figure.h"
#include "tests/scenes/first_battle_fixture.h"

namespace fletchwold {
namespace {

struct CatalogueJoint {
    std::string node, parent, part;
    float x = 0, y = 0;
    int order = 0;
};

std::string ReadCatalogue() {
    std::ifstream in(std::string(FW_ASSETS_DIR) + "/catalogue.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<CatalogueJoint> JointsOf(const std::string& catalogue) {
    std::vector<CatalogueJoint> joints;
    std::istringstream lines(catalogue);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        CatalogueJoint j;
        if (words >> kind && kind == "joint" &&
            words >> j.node >> j.parent >> j.part >> j.x >> j.y >> j.order)
            joints.push_back(j);
    }
    return joints;
}

int CountBones(const fw::Transform& t) {
    int bones = 0;
    for (int i = 0; i < t.childCount(); ++i) {
        const fw::Transform* child = t.GetChild(i);
        bones += (child->gameObject()->name().rfind("Bone", 0) == 0) + CountBones(*child);
    }
    return bones;
}

class ArcherRigTest : public FirstBattleTest {
  protected:
    void SetUp() override { EnterFirstBattle(0); }
};

TEST_F(ArcherRigTest, TheBattleArcherIsBuiltOnTheRigTheArtCatalogueDescribes) {
    const std::string text = ReadCatalogue();
    const std::vector<CatalogueJoint> joints = JointsOf(text);
    ASSERT_FALSE(joints.empty()) << "no rig in the art catalogue";
    fw::SpriteCatalogue pictures;
    pictures.Parse(text);
    const Player* hero = fw::World::Current().FindObjectOfType<Player>();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->TBody);

    std::map<std::string, fw::Transform*> bones{{"-", hero->TBody.Get()}};
    for (const CatalogueJoint& j : joints) {
        SCOPED_TRACE(j.node);
        ASSERT_TRUE(bones.count(j.parent)) << "parent " << j.parent << " comes before its children";
        fw::Transform* bone = bones[j.parent]->Find("Bone" + j.node);
        ASSERT_NE(bone, nullptr) << "no bone under Bone" << j.parent;
        bones[j.node] = bone;
        // The root stands the archer on its feet; every other pivot sits where the catalogue puts it.
        if (j.parent != "-") {
            EXPECT_FLOAT_EQ(bone->localPosition().x, j.x * 0.01f);
            EXPECT_FLOAT_EQ(bone->localPosition().y, j.y * 0.01f);
        }
        const auto* renderer = bone->gameObject()->GetComponent<fw::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sortingOrder(), 2 * j.order);

        // A limb's collider (on a child of the bone's own body) lies inside its picture as the catalogue
        // frames it around the pivot.
        if (!bone->gameObject()->GetComponent<fw::Rigidbody2D>()) continue;
        const fw::Transform* limb = nullptr;
        for (int i = 0; i < bone->childCount() && !limb; ++i) {
            if (bone->GetChild(i)->gameObject()->GetComponent<fw::BoxCollider2D>()) limb = bone->GetChild(i);
        }
        ASSERT_NE(limb, nullptr);
        const fw::SpriteCatalogue::Entry* picture = pictures.Find("Sprites/Archer/0/" + j.part);
        ASSERT_NE(picture, nullptr) << j.part;
        const glm::vec2 size = glm::vec2(picture->size) / picture->pixelsPerUnit;
        const glm::vec2 low = -picture->pivot * size, high = (glm::vec2(1.0f) - picture->pivot) * size;
        const auto* box = limb->gameObject()->GetComponent<fw::BoxCollider2D>();
        const glm::vec2 boxLow = box->offset() - box->size() * 0.5f,
                        boxHigh = box->offset() + box->size() * 0.5f;
        EXPECT_GE(boxLow.x, low.x - 1e-4f);
        EXPECT_GE(boxLow.y, low.y - 1e-4f);
        EXPECT_LE(boxHigh.x, high.x + 1e-4f);
        EXPECT_LE(boxHigh.y, high.y + 1e-4f);
    }
    EXPECT_EQ(CountBones(*hero->TBody), static_cast<int>(joints.size())) << "bones the catalogue lacks";
}

// Both figures dress themselves from one table; this checks what they show against the pictures the rig
// names, so a part dressed from another part's set, or dressed on one figure only, is caught.
TEST_F(ArcherRigTest, TheBattleArcherAndThePortraitWearTheRigsPictureOfEveryPart) {
    Player* hero = fw::World::Current().FindObjectOfType<Player>();
    ASSERT_NE(hero, nullptr);
    PlayerUI* portrait = PlayerUIFigure::Build(hero->transform(), {0.0f, 0.0f}, 1.0f);
    for (const auto& [outfit, bow] : {std::pair{0, 0}, std::pair{4, 9}, std::pair{13, 2}}) {
        SCOPED_TRACE(testing::Message() << "outfit " << outfit << ", bow " << bow);
        hero->SetUpOutFit(outfit, bow);
        portrait->SetUpOutFit(outfit, bow);
        for (const ArcherRig::Part& part : ArcherRig::Parts()) {
            SCOPED_TRACE(part.node);
            const std::string picture = std::string(part.node) == "Bow"
                                            ? "Sprites/Bow/" + std::to_string(bow)
                                            : "Sprites/Archer/" +
                                                  std::to_string(ArcherRig::SetOf(part.node, outfit)) + "/" +
                                                  part.sprite;
            const fw::SpritePtr expected = fw::Resources::LoadSprite(picture);
            ASSERT_NE(expected, nullptr) << picture;
            const ArcherWardrobe::Part* dressed = ArcherWardrobe::Find(part.node);
            ASSERT_NE(dressed, nullptr);
            ASSERT_TRUE(dressed->archer && dressed->portrait);
            const fw::SpriteRenderer& onArcher = *(hero->*dressed->archer);
            const fw::Image& onPortrait = *(portrait->*dressed->portrait);
            EXPECT_EQ(onArcher.gameObject()->name(), std::string("Bone") + part.node);
            EXPECT_EQ(onArcher.sprite(), expected) << "the battle archer";
            EXPECT_EQ(onPortrait.gameObject()->name(), std::string("Image") + part.node);
            EXPECT_EQ(onPortrait.sprite(), expected) << "the portrait";
        }
        EXPECT_EQ(portrait->ImageArrow->sprite(),
                  fw::Resources::LoadSprite("Sprites/Arrow/" + std::to_string(bow)));
    }
}

}  // namespace
}  // namespace fletchwold
