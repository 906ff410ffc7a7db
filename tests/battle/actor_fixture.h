#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/arrow.h"
#include "battle/character.h"
#include "battle/prefab_controller.h"
#include "battle/weapon.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "core/skill_info.h"
#include "engine/app/engine.h"
#include "engine/app/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/tween/tween_system.h"
#include "tests/support/game_globals.h"

namespace fletchwold::testing {

/// A headless battlefield without a match controller (so every rule counts as in play): physics,
/// tweens, a new game in memory and helpers that build bare archers and arrows by hand.
class ActorFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        GameGlobals::Reset();
        fw::KeyValueStore::SetCurrent(&store_);
        fw::Random::Seed(11);
        engine_.AddSystem(std::make_unique<fw::PhysicsSystem>());
        engine_.AddSystem(std::make_unique<fw::TweenSystem>());
    }

    void TearDown() override {
        GameController::PrefabController = nullptr;
        GameGlobals::Reset();
    }

    /// A skill that always succeeds (value 100 %) or, with `percent`, that value.
    static SkillInfo Skill(SkillType type, float percent = 100.0f) {
        SkillInfo s;
        s.SkillType = type;
        s.Value = type == SkillType::MORE_ARROW ? percent : percent / 100.0f;
        return s;
    }

    /// An archer of class T with `health`, the given skills and one weapon of `damage` hurting the other
    /// side. Built inactive-free under the scene root at `at`.
    template <class T = Character>
    T* MakeArcher(InGameType side, float health, std::vector<SkillInfo> skills = {}, float damage = 2.0f,
                  const glm::vec3& at = {0.0f, 0.0f, 0.0f}) {
        fw::GameObject* root = fw::GameObject::Create(side == InGameType::ENEMY ? "Enemy" : "Player");
        root->transform()->SetPosition(at);
        T* archer = root->AddComponent<T>();
        archer->InGameType = side;
        archer->CharacterInfo.Hp = health;
        auto* weapon = fw::GameObject::Create("Weapon", root->transform())->AddComponent<Weapon>();
        weapon->Character = archer;
        weapon->WeaponInfo.Damage = damage;
        weapon->InGameTarget = side == InGameType::ENEMY ? InGameType::PLAYER : InGameType::ENEMY;
        archer->Weapons.emplace_back(weapon);
        archer->SetUpCharacter(0);
        archer->Skills = std::move(skills);
        return archer;
    }

    /// A collider part tagged `tag` under `parent` (the struck limb).
    static fw::BoxCollider2D* Limb(fw::Transform* parent, const std::string& tag) {
        fw::GameObject* limb = fw::GameObject::Create(tag, parent);
        limb->SetTag(tag);
        return limb->AddComponent<fw::BoxCollider2D>();
    }

    /// A flying arrow of `weapon` far from everything, with a trigger shaft and a dynamic body that only
    /// its own code turns, as the game's arrows are made.
    static Arrow* MakeArrow(Weapon* weapon, float mass = 0.28f, const glm::vec3& at = {-50.0f, 50.0f, 0.0f}) {
        fw::GameObject* o = fw::GameObject::Create("Arrow");
        o->transform()->SetPosition(at);
        auto* arrow = o->AddComponent<Arrow>();
        arrow->Body = o->AddComponent<fw::Rigidbody2D>();
        arrow->Body->SetMass(mass);
        arrow->Body->SetAngularDrag(0.0f);
        arrow->Body->SetFreezeRotation(true);
        auto* shaft = o->AddComponent<fw::BoxCollider2D>();
        shaft->SetSize({0.8f, 0.08f});
        shaft->SetIsTrigger(true);
        arrow->IsFly = true;
        arrow->SetInfo(weapon);
        return arrow;
    }

    fw::Engine engine_;

  private:
    fw::MemoryKeyValueStore store_;
};

}  // namespace fletchwold::testing
