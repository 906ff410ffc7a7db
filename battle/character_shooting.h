#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"

namespace fw {
class GameObject;
class Transform;
}  // namespace fw

namespace fletchwold {

class Bullet;
class Character;
class Weapon;

/// A weapon's shooting timer: announces each shot half a second ahead (the archer draws), triggers it
/// (the archer shoots) and fires pooled bullets from every gun with small staggered delays. Runs on
/// game time and only while its archer's IsShoot is true.
class CharacterShooting : public BaseController {
  public:
    /// Replaces the bullet template's sprite when set.
    fw::SpritePtr BulletSprite;
    /// The bullet the guns fire.
    std::string BulletPrefab;
    /// The weapon that owns this timer; the timer is idle without one.
    fw::Ref<fletchwold::Weapon> WeaponParent;
    /// Called at every shot when set.
    std::function<void()> ShootCallBack;
    /// Seconds from set-up to the first shot.
    float DelayShooting = 0.0f;
    /// Shown during the half second before each shot; may be empty.
    fw::Ref<fw::GameObject> EffectBeforeShoot;
    /// The muzzles; each shot fires from every gun.
    std::vector<fw::Ref<fw::Transform>> Guns;
    /// Extra delay per gun index, seconds.
    float DelayGun = 0.0f;
    /// Each bullet gets up to kMaxRandomDelay seconds of random extra delay.
    bool IsRandomDelay = true;

    /// How long before a shot it is announced.
    static constexpr float kPrepareTime = 0.5f;
    static constexpr float kMaxRandomDelay = 0.25f;

    virtual void Setup(Weapon* weaponParent);
    virtual void OnPrepare();
    virtual void OnStartShoot();
    virtual void OnShootDone();
    /// Starts one delayed bullet routine per bullet of the shot from `gun`.
    virtual void MakeAShot(fw::Transform* gun, int indexGun);
    virtual void ActiveShoot() {}

    /// Restarts the cycle with DelayShooting.
    void ResetGun();
    /// A pooled bullet placed at `pos` with Euler angles `rot`, set up from the weapon; null without one.
    Bullet* CreateBullet(const std::string& bulletPrefab, const glm::vec3& pos, const glm::vec3& rot);
    /// The match controller's weakest (or a random) living enemy.
    Character* FindWeakEnemy(bool isRandom) const;
    int GetBulletAmount() const;
    float GetFireRate() const;

    std::string TypeName() const override { return "CharacterShooting"; }

  protected:
    void Update() override;
    /// Waits `timeDelay`, then fires one bullet from `gun`. `isSound` is not read.
    virtual fw::Routine _MakeAShot(fw::Ref<fw::Transform> gun, float timeDelay, bool isSound);

    double _nextFire = 0.0;

  private:
    bool isPrepare = false;
};

}  // namespace fletchwold
