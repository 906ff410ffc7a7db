/*
 * Setup stores the weapon and sets _nextFire; from then on Update compares game time with
 * _nextFire to announce a shot, fire it and time the next. Firing starts one coroutine per bullet,
 * which waits out its delay and then takes a bullet from the pool. Bullet count, interval and
 * archer are read through WeaponParent when needed, so a change in the weapon counts without a new
 * Setup.
 */
#include "battle/character_shooting.h"

#include "battle/bullet.h"
#include "battle/character.h"
#include "battle/kelvo_pool.h"
#include "battle/match_link.h"
#include "battle/weapon.h"
#include "engine/app/random.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fletchwold {

namespace {
void Show(const fw::Ref<fw::GameObject>& effect, bool shown) {
    if (effect) effect->SetActive(shown);
}
}  // namespace

void CharacterShooting::Setup(Weapon* weaponParent) {
    WeaponParent = weaponParent;
    Show(EffectBeforeShoot, false);
    ResetGun();
}

void CharacterShooting::ResetGun() { _nextFire = fw::Time::time() + DelayShooting; }

int CharacterShooting::GetBulletAmount() const { return WeaponParent ? WeaponParent->GetBulletAmount() : 0; }

float CharacterShooting::GetFireRate() const { return WeaponParent ? WeaponParent->GetFireRate() : 0.0f; }

void CharacterShooting::Update() {
    const Weapon* weapon = WeaponParent.Get();
    const Character* archer = weapon ? weapon->Character.Get() : nullptr;
    if (!archer || !archer->IsShoot) return;
    const double now = fw::Time::time();
    if (now >= _nextFire - kPrepareTime) {
        Show(EffectBeforeShoot, true);
        // isPrepare lets the announcement through once per shot, though this branch runs on every
        // frame of the window; OnStartShoot clears it.
        if (!isPrepare) OnPrepare();
    }
    if (now >= _nextFire) {
        OnStartShoot();
        for (size_t g = 0; g < Guns.size(); ++g) MakeAShot(Guns[g].Get(), static_cast<int>(g));
        // GetFireRate is the number of seconds between shots: a shot at 10.0 with a value of 2
        // puts the next at 12.0 and its announcement at 11.5. Counting from now means a late frame
        // delays the cycle instead of firing extra shots.
        _nextFire = now + GetFireRate();
    }
}

void CharacterShooting::OnPrepare() {
    isPrepare = true;
    if (WeaponParent && WeaponParent->Character) WeaponParent->Character->OnPrepareShoot();
}

void CharacterShooting::OnStartShoot() {
    isPrepare = false;
    if (WeaponParent && WeaponParent->Character) WeaponParent->Character->OnStartShoot();
    if (ShootCallBack) ShootCallBack();
    Show(EffectBeforeShoot, false);
}

void CharacterShooting::OnShootDone() {
    if (WeaponParent && WeaponParent->Character) WeaponParent->Character->OnShootDone();
}

void CharacterShooting::MakeAShot(fw::Transform* gun, int indexGun) {
    const int bullets = GetBulletAmount();
    for (int i = 0; i < bullets; ++i) {
        // With DelayGun 0.1, gun 2 fires after 0.2 seconds, or 0.2 to 0.45 with the random part,
        // which is drawn anew for each bullet.
        float delay = DelayGun * static_cast<float>(indexGun);
        if (IsRandomDelay) delay += fw::Random::Range(0.0f, kMaxRandomDelay);
        StartRoutine(_MakeAShot(gun, delay, indexGun == 0));
    }
}

fw::Routine CharacterShooting::_MakeAShot(fw::Ref<fw::Transform> gun, float timeDelay, bool /*isSound*/) {
    co_await fw::WaitForSeconds{timeDelay};
    // Position and angles are read after the wait, so the bullet leaves from where the gun is by
    // then; a gun gone meanwhile fires nothing.
    if (gun) CreateBullet(BulletPrefab, gun->position(), gun->eulerAngles());
}

Bullet* CharacterShooting::CreateBullet(const std::string& bulletPrefab, const glm::vec3& pos,
                                        const glm::vec3& rot) {
    if (!WeaponParent) return nullptr;
    fw::GameObject* obj = KelvoPool::Spawn(bulletPrefab, MatchLink::ControllerTransform(*this));
    Bullet* bullet = obj ? obj->GetComponent<Bullet>() : nullptr;
    if (!bullet) return nullptr;
    bullet->transform()->SetPosition(pos);
    bullet->transform()->SetEulerAngles(rot);
    if (bullet->Sprite && BulletSprite) bullet->Sprite->SetSprite(BulletSprite);
    bullet->SetInfo(WeaponParent.Get());
    return bullet;
}

Character* CharacterShooting::FindWeakEnemy(bool isRandom) const {
    return MatchLink::FindWeakEnemy(*this, isRandom);
}

}  // namespace fletchwold
