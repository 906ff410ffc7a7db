#include "app/driver/object_finder.h"

#include "engine/object/world.h"

namespace fletchwold {
namespace {

fw::GameObject* MatchFrom(fw::GameObject& candidate, const std::vector<std::string>& names, size_t index);

// The first descendant of `parent` (at any depth, in hierarchy order) named names[index] under which the
// rest of the names match too.
fw::GameObject* MatchBelow(const fw::GameObject& parent, const std::vector<std::string>& names,
                           size_t index) {
    for (const auto& child : parent.children()) {
        if (fw::GameObject* found = MatchFrom(*child, names, index)) return found;
    }
    return nullptr;
}

// As MatchBelow, with `candidate` itself tried first.
fw::GameObject* MatchFrom(fw::GameObject& candidate, const std::vector<std::string>& names, size_t index) {
    if (!candidate.IsAlive()) return nullptr;
    if (candidate.name() == names[index]) {
        fw::GameObject* found =
            index + 1 == names.size() ? &candidate : MatchBelow(candidate, names, index + 1);
        if (found) return found;
    }
    return MatchBelow(candidate, names, index);
}

void CollectNamed(fw::GameObject& object, const std::string& name, std::vector<fw::GameObject*>& found) {
    if (!object.IsAlive()) return;
    if (object.name() == name) found.push_back(&object);
    for (const auto& child : object.children()) CollectNamed(*child, name, found);
}

}  // namespace

std::vector<fw::Scene*> ObjectFinder::SearchOrder(const fw::World& world) {
    std::vector<fw::Scene*> order;
    const auto& scenes = world.scenes();
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        if (!(*it)->persistent()) order.push_back(it->get());
    }
    order.push_back(world.persistentScene());
    return order;
}

fw::GameObject* ObjectFinder::Resolve(const fw::World& world, const ObjectPath& path) {
    for (fw::Scene* scene : SearchOrder(world)) {
        for (const auto& root : scene->roots()) {
            if (fw::GameObject* found = MatchFrom(*root, path.names(), 0)) return found;
        }
    }
    return nullptr;
}

std::vector<fw::GameObject*> ObjectFinder::FindAll(const fw::World& world, const std::string& name) {
    std::vector<fw::GameObject*> found;
    for (fw::Scene* scene : SearchOrder(world)) {
        for (const auto& root : scene->roots()) CollectNamed(*root, name, found);
    }
    return found;
}

std::string ObjectFinder::FullPath(const fw::GameObject& object) {
    std::string path = object.name();
    for (const fw::GameObject* parent = object.parentObject(); parent; parent = parent->parentObject()) {
        path = parent->name() + "/" + path;
    }
    return path;
}

}  // namespace fletchwold
