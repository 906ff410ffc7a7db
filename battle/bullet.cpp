#include "battle/bullet.h"

#include <algorithm>
#include <cmath>

#include "battle/character.h"
#include "battle/kelvo_pool.h"
#include "battle/match_link.h"
#include "battle/physics_layers.h"
#include "battle/weapon.h"
#include "core/data_manager.h"
#include "core/text_data.h"
#include "engine/app/time.h"
#include "engine/object/templates.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

namespace fletchwold {

namespace {
/// How far ahead of the projectile its hit burst is shown, along its facing.
constexpr float kBurstAhead = 0.35f;
constexpr float kHeadShotTextHeight = 0.5f;
/// Tags of struck body parts that take the plain weapon damage, in the order they are checked.
constexpr const char* kPartTags[] = {"Hand", "Body", "Leg", "Tower"};

bool Contains(const std::string& tag, const char* part) { return tag.find(part) != std::string::npos; }

glm::quat AboutAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}
}  // namespace

void Bullet::SetInfo(Weapon* weaponParrent) {
    WeaponParrent = weaponParrent;
    if (weaponParrent) {
        SetDamage(weaponParrent->GetDamage());
        const fletchwold::WeaponInfo& info = weaponParrent->WeaponInfo;
        SetBulletSpeed(info.BulletSpeed, info.AccelBulletSpeed, info.MinBulletSpeed, info.MaxBulletSpeed);
        InGameTarget = weaponParrent->InGameTarget;
    }
    TimeLife = 0.0f;
    IsDestroy = false;
    if (_stopped && Body) {  // a pooled bullet back from a hit flies again
        Body->SetIsKinematic(false);
        Body->SetSimulated(true);
    }
    _stopped = false;
    // The side decides what the projectile meets (a stopped bullet's collider is off, too); the collider
    // reads its layer when it is enabled.
    if (auto* collider = GetComponent<fw::Collider2D>()) {
        collider->SetEnabled(false);
        if (weaponParrent) gameObject()->SetLayer(PhysicsLayers::ProjectileLayerFor(InGameTarget));
        collider->SetEnabled(true);
    }
}

void Bullet::SetBulletSpeed(float speed, float accel, float min, float max) {
    BulletSpeed = speed;
    _bulletAccel = accel;
    _bulletMinSpeed = min;
    _bulletMaxSpeed = max;
}

void Bullet::Destruction() {
    if (Trail) {
        fw::Destroy(gameObject());
    } else {
        KelvoPool::Despawn(gameObject());
    }
    IsDestroy = true;
}

void Bullet::OnDealDamage(InGameObject* inGameObject) {
    if (!inGameObject) return;
    IDamageable::OnDealDamage(inGameObject);
    const float s = transform()->localScale().x > 0.0f ? 1.0f : -1.0f;
    const glm::vec3 at = transform()->position() + glm::vec3(kBurstAhead * s, 0.0f, 0.0f);
    const glm::quat turn = AboutAxis(-90.0f * s, glm::vec3(0, 1, 0));
    fw::Transform* parent = transform()->parent();
    if (!BulletExplo.empty() && !IsDestroy) fw::Instantiate(BulletExplo, at, turn, parent);
    if (!inGameObject->HitEffect.empty() && !IsDestroy)
        fw::Instantiate(inGameObject->HitEffect, at, turn, parent);
}

void Bullet::OnTriggerEnter2D(fw::Collider2D* other) { OnContact(other); }

void Bullet::OnCollisionEnter2D(const fw::Collision2D& collision) { OnContact(collision.collider); }

bool Bullet::OwnColliderEnabled() const {
    const auto* collider = GetComponent<fw::Collider2D>();
    return collider && collider->enabled();
}

void Bullet::StopBody() {
    _stopped = true;
    if (Body) {
        Body->SetVelocity({0.0f, 0.0f});
        Body->SetAngularVelocity(0.0f);
        // A stuck projectile only follows what it stuck in; it takes no part in the simulation. Out of it
        // first, so that turning kinematic does not put it back into the world for a moment.
        Body->SetSimulated(false);
        Body->SetIsKinematic(true);
    }
    if (auto* collider = GetComponent<fw::Collider2D>()) collider->SetEnabled(false);
}

void Bullet::HideTrail() {
    if (Trail) Trail->SetEnabled(false);
}

namespace {
/// The actor that owns a struck object: on it or on one of its nearest ancestors.
InGameObject* FindActor(fw::GameObject* struck) {
    fw::GameObject* o = struck;
    for (int depth = 0; o && depth <= Bullet::kActorSearchDepth; ++depth, o = o->parentObject()) {
        if (auto* actor = o->GetComponent<InGameObject>()) return actor;
    }
    return nullptr;
}
}  // namespace

void Bullet::OnContact(fw::Collider2D* struck) {
    if (!struck || !OwnColliderEnabled()) return;
    fw::GameObject* part = struck->gameObject();
    InGameObject* actor = FindActor(part);
    if (!actor) return;
    // Read at impact: a weapon that changed level since the shot gives its new damage. A weapon gone
    // with its archer leaves the damage it gave at the shot.
    const float weaponDamage = WeaponParrent ? WeaponParrent->GetDamage() : GetDamage();
    const std::string& tag = part->tag();
    float damage = 0.0f;
    bool partHit = false;
    if (Contains(tag, "Head")) {
        damage = weaponDamage * kHeadShotFactor;
        if (!HeadShotEffect.empty()) {
            fw::Instantiate(HeadShotEffect, part->transform()->position(),
                            AboutAxis(-90.0f, glm::vec3(1, 0, 0)));
        }
        const float side = transform()->localScale().x < 0.0f ? 1.0f : -1.0f;
        MatchLink::ShowText(*actor, transform()->position() + glm::vec3(side, kHeadShotTextHeight, 0.0f),
                            TextData::HEAD_SHOT);
        // Only a battle still being fought counts: a head hit by an arrow still flying after the end would
        // change the statistics the result has already paid.
        if (actor->InGameType == fletchwold::InGameType::ENEMY && MatchLink::IsPlaying(*actor))
            ++DataManager::Instance().MatchData.HeadShots;
        partHit = true;
    }
    for (const char* partTag : kPartTags) {
        if (!Contains(tag, partTag)) continue;
        damage = weaponDamage;
        partHit = true;
    }
    SetDamage(damage);
    StopBody();
    if (!partHit) return;
    HideTrail();
    MatchLink::AddProjectile(*actor, gameObject());
    OnDealDamage(actor);
    OnDamage();
    const bool archer = dynamic_cast<Character*>(actor) != nullptr;
    transform()->SetParent(archer ? part->transform() : actor->transform(), true);
}

void Bullet::Update() {
    const float dt = fw::Time::deltaTime();
    BulletSpeed = std::min(std::max(BulletSpeed + _bulletAccel * dt, _bulletMinSpeed), _bulletMaxSpeed);
    TimeLife += dt;
    const bool flying = !_stopped;
    if (TimeLife > TimeAlive) {
        if (!BulletExplo.empty() && !IsDestroy) {
            fw::Instantiate(BulletExplo, transform()->position(), glm::quat(1, 0, 0, 0),
                            transform()->parent());
        }
        Destruction();
    }
    // A bullet stopped by a hit stays where it struck.
    if (flying) transform()->Translate(transform()->up() * (BulletSpeed * dt));
}

}  // namespace fletchwold
