/*
 * Recycles template copies through one stack of inactive objects per template path. Spawn finds or
 * makes the pool, reuses the object returned last or instantiates a new one tagged with a
 * PoolMember, and Despawn follows that tag back. The tag is a raw pointer, so a pool must outlive
 * its objects.
 */
#include "battle/kelvo_pool.h"

#include <utility>

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/tween/tweens.h"

namespace fletchwold {

std::unique_ptr<std::map<std::string, std::unique_ptr<KelvoPool::Pool>>> KelvoPool::pools;

namespace {
/// "Prefabs/Bullet" -> "Bullet".
std::string TemplateName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

KelvoPool::Pool::Pool(std::string templatePath, int initialQty) : prefab(std::move(templatePath)) {
    // A negative quantity cast to size_t would ask for an enormous reservation, so it counts as 0.
    inactive.reserve(initialQty > 0 ? static_cast<size_t>(initialQty) : 0);
}

fw::GameObject* KelvoPool::Pool::Spawn(fw::Transform* parent) {
    fw::GameObject* obj = nullptr;
    while (!obj && !inactive.empty()) {
        // Objects destroyed with their scene read empty and are dropped here.
        obj = inactive.back().Get();
        inactive.pop_back();
    }
    if (!obj) {
        obj = fw::Instantiate(prefab, parent);
        if (!obj) return nullptr;
        obj->SetName(TemplateName(prefab) + " (" + std::to_string(nextId) + ")");
        ++nextId;
        obj->AddComponent<PoolMember>()->myPool = this;
    }
    obj->SetActive(true);
    obj->transform()->SetParent(parent, false);
    return obj;
}

void KelvoPool::Pool::Despawn(fw::GameObject* obj) {
    // Storing the same object twice would later hand it to two callers at once.
    if (!obj->activeSelf()) return;  // already waiting here
    obj->SetActive(false);
    fw::Tweens::Kill(obj);
    inactive.emplace_back(obj);
}

void KelvoPool::Init(const std::string& prefab, int qty) {
    if (!pools) pools = std::make_unique<std::map<std::string, std::unique_ptr<Pool>>>();
    if (prefab.empty() || pools->count(prefab)) return;
    pools->emplace(prefab, std::make_unique<Pool>(prefab, qty));
}

void KelvoPool::Preload(const std::string& prefab, fw::Transform* parent, int qty) {
    Init(prefab, qty);
    // All the copies are held before the first goes back; returning each at once would make Spawn
    // reuse a single object.
    std::vector<fw::GameObject*> taken;
    for (int i = 0; i < qty; ++i) {
        if (fw::GameObject* obj = Spawn(prefab, parent)) taken.push_back(obj);
    }
    for (fw::GameObject* obj : taken) Despawn(obj);
}

fw::GameObject* KelvoPool::Spawn(const std::string& prefab, fw::Transform* parent) {
    Init(prefab, DEFAULT_POOL_SIZE);
    auto found = pools->find(prefab);
    // Init makes no pool for an empty path, so the lookup can still miss.
    return found == pools->end() ? nullptr : found->second->Spawn(parent);
}

void KelvoPool::Despawn(fw::GameObject* obj) {
    if (!obj) return;
    const PoolMember* member = obj->GetComponent<PoolMember>();
    if (member && member->myPool) {
        member->myPool->Despawn(obj);
    } else {
        fw::Destroy(obj);
    }
}

}  // namespace fletchwold
