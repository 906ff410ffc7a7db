/*
 * Puts a collider's shapes into Box2D and takes them out again. Attach gets a registry handle,
 * picks the body to build on, and CreateFixtures then has the derived class's AddShapes pass
 * points through ShapeFrame to AddPolygon or AddCircle, which both end in AddFixture. A non-null
 * system_ marks the collider as attached, and target_ is the body that receives the fixtures.
 * RebuildShapes replaces only the fixtures and keeps handle and body, while Detach undoes Attach
 * in reverse order.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace fw {
namespace {
// Box2D merges polygon points closer than half its linear slop; a polygon must keep three apart.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// Points can be far enough apart and still lie on one line, so the area is tested as well as the
// distances.
constexpr float kMinPolygonArea = b2_linearSlop * b2_linearSlop;
// The friction of the usual default physics material; nothing bounces.
constexpr float kFriction = 0.4f;

// Shoelace sum, positive for counter-clockwise points: the unit square from (0,0) adds 0 + 1 + 1 +
// 0 = 2, halved to 1.
float SignedArea(const std::vector<glm::vec2>& points) {
    float twice = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}
}  // namespace

// The lengths of the matrix's x and y columns are the axis scales whatever the rotation; scale
// (-2, 3) gives 3, as a length drops the mirror sign.
Collider2D::ShapeFrame::ShapeFrame(const PhysicsBody& body, const Transform& transform,
                                   const glm::vec2& offset)
    : body_(body), transform_(transform), offset_(offset) {
    const glm::mat4& m = transform.localToWorldMatrix();
    radiusScale_ =
        std::max(glm::length(glm::vec2(m[0][0], m[0][1])), glm::length(glm::vec2(m[1][0], m[1][1])));
}

glm::vec2 Collider2D::ShapeFrame::Point(const glm::vec2& local) const {
    return body_.ToBodyPoint(transform_, offset_ + local);
}

Collider2D::Collider2D() = default;
// Fixtures and registry refer to this object, so they must go before it does; after OnDisable this
// returns at once.
Collider2D::~Collider2D() { Detach(); }

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    for (b2Fixture* fixture : fixtures_) fixture->SetSensor(trigger);
}

void Collider2D::SetOffset(const glm::vec2& offset) {
    offset_ = offset;
    RebuildShapes();
}

Bounds2D Collider2D::bounds() const {
    if (fixtures_.empty()) {
        const glm::vec2 p(transform()->position());
        return {p, p};
    }
    b2AABB box;
    for (size_t i = 0; i < fixtures_.size(); ++i) {
        b2AABB one;
        fixtures_[i]->GetShape()->ComputeAABB(&one, fixtures_[i]->GetBody()->GetTransform(), 0);
        // A fresh b2AABB has no set bounds, so the first box is copied and only later ones are
        // combined.
        if (i == 0) {
            box = one;
        } else {
            box.Combine(one);
        }
    }
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

void Collider2D::Inspect(InspectWriter& out) const {
    out.Field("isTrigger", isTrigger_);
    out.Field("inWorld", !fixtures_.empty());
    out.Field("attachedRigidbody", attachedRigidbody() != nullptr);
    if (fixtures_.empty()) return;
    // Where the shape is in the world, so a driven test can aim at it.
    const glm::vec2 center = bounds().center();
    out.Field("centerX", center.x);
    out.Field("centerY", center.y);
}

void Collider2D::AddPolygon(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> kept;
    for (const glm::vec2& p : points) {
        const bool apart = std::all_of(kept.begin(), kept.end(), [&p](const glm::vec2& q) {
            return glm::dot(p - q, p - q) > kWeldDistance * kWeldDistance;
        });
        if (apart) kept.push_back(p);
    }
    // Checked before b2PolygonShape::Set, which asserts on bad counts. With a slop of 0.005,
    // points within 0.0025 merge, so a box 0.002 wide and 1 high keeps two corners and gets no
    // fixture.
    if (kept.size() < 3 || kept.size() > b2_maxPolygonVertices) return;
    // The absolute value lets mirrored shapes through, whose winding is clockwise; Set builds its
    // own hull, so the order of the points does not matter.
    if (std::abs(SignedArea(kept)) < kMinPolygonArea) return;
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < kept.size(); ++i) vertices[i].Set(kept[i].x, kept[i].y);
    b2PolygonShape shape;
    shape.Set(vertices, static_cast<int32>(kept.size()));
    AddFixture(shape);
}

void Collider2D::AddCircle(const glm::vec2& center, float radius) {
    // Written as a negated comparison so that a NaN radius is rejected too.
    if (!(radius > kWeldDistance)) return;
    b2CircleShape shape;
    shape.m_p.Set(center.x, center.y);
    shape.m_radius = radius;
    AddFixture(shape);
}

void Collider2D::AddFixture(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;  // the rigidbody spreads its mass over its shapes (Rigidbody2D::RefreshMass)
    def.friction = kFriction;
    def.isSensor = isTrigger_;
    def.filter = LayerCollisionMatrix::FilterFor(layer_);
    def.userData.pointer = handle_;
    fixtures_.push_back(target_->body()->CreateFixture(&def));
}

void Collider2D::FollowLayer() {
    const int layer = gameObject()->layer();
    // SetFilterData makes Box2D refilter the fixture's contacts, so it is called only on a real
    // change.
    if (layer == layer_) return;
    layer_ = layer;
    const b2Filter filter = LayerCollisionMatrix::FilterFor(layer);
    for (b2Fixture* fixture : fixtures_) fixture->SetFilterData(filter);
}

void Collider2D::RebuildShapes() {
    if (!attached()) return;
    DestroyFixtures();
    CreateFixtures();
}

Rigidbody2D* Collider2D::FindAttachableRigidbody() const {
    for (const GameObject* o = gameObject(); o; o = o->parentObject()) {
        // A rigidbody without a Box2D body is passed over and the search goes on upwards.
        Rigidbody2D* body = o->GetComponent<Rigidbody2D>();
        if (body && body->body()) return body;
    }
    return nullptr;
}

void Collider2D::Attach() {
    if (attached()) return;
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return;
    system_ = system;
    // Must precede CreateFixtures, since AddFixture writes the handle into each fixture's user
    // data.
    handle_ = system->colliders().Acquire(*this);
    if (Rigidbody2D* body = FindAttachableRigidbody()) {
        rigidbody_ = body;
        target_ = body->physicsBody();
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        ownBody_ = std::make_unique<PhysicsBody>(*system, *transform(), def, [this] { RebuildShapes(); });
        target_ = ownBody_.get();
    }
    CreateFixtures();
}

void Collider2D::Detach() {
    if (!attached()) return;
    // Destroying a touching fixture calls EndContact, which looks up the collider by its handle,
    // so the handle is released last. The fixtures also go before ownBody_, whose body they belong
    // to, and before rigidbody_ is reset, as DestroyFixtures refreshes its mass.
    DestroyFixtures();
    ownBody_.reset();
    target_ = nullptr;
    rigidbody_.Reset();
    system_->colliders().Release(handle_);
    handle_ = 0;
    system_ = nullptr;
}

void Collider2D::CreateFixtures() {
    if (!target_ || !target_->body()) return;
    // Read before AddShapes because AddFixture builds the filter from layer_.
    layer_ = gameObject()->layer();
    AddShapes(ShapeFrame(*target_, *transform(), offset_));
    if (Rigidbody2D* body = rigidbody_.Get()) body->RefreshMass();
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* fixture : fixtures_) fixture->GetBody()->DestroyFixture(fixture);
    fixtures_.clear();
    if (Rigidbody2D* body = rigidbody_.Get()) body->RefreshMass();
}

}  // namespace fw
