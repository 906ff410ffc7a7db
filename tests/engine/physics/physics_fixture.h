#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace fw::testing {

/// Writes down every contact message its object receives, as "enter <name>", "exit <name>" or
/// "hit <tag>", and whether the physics world was still stepping at the time.
class ContactLog : public Behaviour {
  public:
    void OnTriggerEnter2D(Collider2D* other) override { Note("enter " + other->gameObject()->name()); }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit " + other->gameObject()->name()); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Note("hit " + collision.gameObject->tag());
        last = collision;
    }

    std::vector<std::string> events;
    Collision2D last;
    bool duringStep = false;

  private:
    void Note(std::string event) {
        events.push_back(std::move(event));
        duringStep = duringStep || PhysicsSystem::Current()->world().IsLocked();
    }
};

/// A headless engine with physics and helpers that build simple bodies.
class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() : physics(engine.AddSystem(std::make_unique<PhysicsSystem>())) {}

    /// An object with a box collider (and no body of its own) at `position`.
    GameObject* Box(const std::string& name, const glm::vec2& position,
                    const glm::vec2& size = {1.0f, 1.0f}) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(glm::vec3(position, 0.0f));
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return o;
    }

    /// A dynamic ball of radius 0.5 at `position`, tagged with its name.
    Rigidbody2D* Ball(const std::string& name, const glm::vec2& position) {
        GameObject* o = GameObject::Create(name);
        o->SetTag(name);
        o->transform()->SetPosition(glm::vec3(position, 0.0f));
        o->AddComponent<CircleCollider2D>();
        return o->AddComponent<Rigidbody2D>();
    }

    Engine engine;
    PhysicsSystem* physics;
};

}  // namespace fw::testing
