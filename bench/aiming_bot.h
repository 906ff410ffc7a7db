/*
 * Plays one aimed shot at a time through queued pointer events, so the game's own input and aiming
 * code do the work. Shoot makes a trial drag, works out gravity and launch velocity from the first
 * three preview dots, solves for the speed that carries an arrow to the head, and scales the drag
 * to match. The battle advances a frame with every event, which is why the dots are current when
 * they are read.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "battle/character_controller.h"
#include "bench/headless_battle.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace fletchwold::bench {

/// Drags the pointer as a player aiming at the nearest enemy's head would: press, drag at a fixed angle
/// to read the preview's launch, then lengthen the drag to the strength that reaches the head, release.
class AimingBot {
  public:
    // Keeps a reference, so the battle must outlive the bot.
    explicit AimingBot(HeadlessBattle& battle) : battle_(battle) {}

    // Needs a started battle, as the match is used unchecked. A completed shot takes four frames,
    // a cancelled one three, and one with no target none.
    void Shoot() {
        PlayController* match = battle_.match();
        CharacterController* aiming = match->CharacterController.Get();
        const fw::BoxCollider2D* head = NearestHead();
        fw::Camera* camera = fw::Camera::main();
        if (!aiming || !head || !camera || aiming->Dots.size() < 3) return;
        const glm::vec3 pressAt = camera->WorldToScreenPoint({kPressPoint, 0.0f});
        const glm::vec2 press(pressAt.x, pressAt.y);
        // The drag runs opposite to the shot: the 1.5 unit probe ends near (-1.41, -0.51), down
        // and to the left of the press.
        const glm::vec2 back = -glm::vec2(std::cos(kAim), std::sin(kAim));
        const auto dragTo = [&](float length) {
            const glm::vec3 end = camera->WorldToScreenPoint({kPressPoint + back * length, 0.0f});
            return glm::vec2(end.x, end.y);
        };
        Pointer(fw::PointerEventKind::Press, press);
        const glm::vec2 probe = dragTo(kProbeLength);
        Pointer(fw::PointerEventKind::Move, probe);
        if (!aiming->Dots[2] || !aiming->Dots[2]->activeSelf()) {
            Pointer(fw::PointerEventKind::Release, press);  // cancelled: too short to shoot
            return;
        }
        const glm::vec2 d0 = Position(*aiming->Dots[0]), d1 = Position(*aiming->Dots[1]);
        const glm::vec2 d2 = Position(*aiming->Dots[2]);
        const float dt = CharacterController::kDotInterval;
        // The second difference of evenly spaced heights is gravity times dt squared. With dt 0.1
        // and heights 0, 0.95 and 1.8 it is -0.1, so gravity is -10; the upward speed at the first
        // dot is then 9.5 + 0.5 = 10.
        const float gravity = (d2.y - 2.0f * d1.y + d0.y) / (dt * dt);
        const glm::vec2 velocity = (d1 - d0) / dt - glm::vec2(0.0f, 0.5f * gravity * dt);
        // Read after the probe's frames, so a walking head is aimed at where it is now; its
        // movement during the flight is not allowed for.
        const glm::vec2 to = head->bounds().center() - d0;
        const float angle = std::atan2(velocity.y, velocity.x), c = std::cos(angle);
        const float lift = to.x * std::tan(angle) - to.y;
        // The head must lie ahead and below the straight launch line, and gravity must pull down,
        // or the root below has no usable value. Releasing at the press point cancels the drag.
        if (to.x <= 0.0f || lift <= 0.0f || gravity >= 0.0f) {
            Pointer(fw::PointerEventKind::Release, press);
            return;
        }
        // Lift is how far the arrow must fall below that line. At 45 degrees, gravity -10 and a
        // head 10 units away at equal height, lift is 10 and the speed 10.
        const float speed = std::sqrt(-gravity * to.x * to.x / (2.0f * c * c * lift));
        // Takes launch speed as proportional to strength, so CalcuForce has to be read while the
        // probe drag is still held. A strength of 180 becomes a drag of 1.8 units; 500 is held to
        // 4.
        const float strength = aiming->CalcuForce() * speed / glm::length(velocity);
        const glm::vec2 end = dragTo(std::clamp(strength, 60.0f, 400.0f) / 100.0f);
        Pointer(fw::PointerEventKind::Move, end);
        Pointer(fw::PointerEventKind::Release, end);
        ++shots;
    }

    int shots = 0;

  private:
    static constexpr glm::vec2 kPressPoint{0.0f, 0.0f};
    static constexpr float kAim = 0.35f;  // radians above the horizon, about 20 degrees
    static constexpr float kProbeLength = 1.5f;

    static glm::vec2 Position(const fw::GameObject& dot) {
        const glm::vec3 p = dot.transform()->position();
        return {p.x, p.y};
    }

    /// Each pointer event takes one frame, as the driver's do.
    void Pointer(fw::PointerEventKind kind, const glm::vec2& at) {
        fw::Input::QueuePointer(kind, at.x, at.y);
        battle_.Frame();
    }

    const fw::BoxCollider2D* NearestHead() const {
        const fw::BoxCollider2D* best = nullptr;
        float bestX = 1.0e9f;
        for (Enemy* enemy : fw::World::Current().FindObjectsOfType<Enemy>()) {
            if (enemy->IsDead) continue;
            for (fw::BoxCollider2D* limb : LimbsOf(*enemy)) {
                if (limb->gameObject()->tag() != "Head" || !limb->enabled()) continue;
                const float x = limb->bounds().center().x;
                // Nearest means the smallest world x, not the distance from the archer. With no
                // living enemy's enabled head the result stays null.
                if (x < bestX) best = limb, bestX = x;
            }
        }
        return best;
    }

    HeadlessBattle& battle_;
};

}  // namespace fletchwold::bench
