/*
 * Finds objects by walking the scene hierarchies depth first, each parent before its children.
 * Both lookups take their roots in SearchOrder: FindAll collects every match directly, while
 * Resolve passes the roots to Match, which works through the path one segment at a time and
 * backtracks when a candidate leads nowhere.
 */
#include "app/driver/object_finder.h"

#include "engine/object/world.h"

namespace fletchwold {
namespace {

// An object that is not alive hides its whole subtree. A match does not end the descent, so an
// object of the same name nested below it is found as well.
void CollectNamed(fw::GameObject& object, const std::string& name, std::vector<fw::GameObject*>& found) {
    if (!object.IsAlive()) return;
    if (object.name() == name) found.push_back(&object);
    for (const auto& child : object.children()) CollectNamed(*child, name, found);
}

// The objects named `name` among `tops` and their descendants (with `withTops`) or among their
// descendants only, in hierarchy order.
std::vector<fw::GameObject*> Candidates(const std::vector<fw::GameObject*>& tops, bool withTops,
                                        const std::string& name) {
    std::vector<fw::GameObject*> found;
    for (fw::GameObject* top : tops) {
        if (withTops) {
            CollectNamed(*top, name, found);
        } else if (top->IsAlive()) {
            for (const auto& child : top->children()) CollectNamed(*child, name, found);
        }
    }
    return found;
}

// The first match of segments[index...] within `tops`: each candidate for this name in turn, until the
// rest of the path matches below one; a segment with "@N" offers only its N-th candidate.
fw::GameObject* Match(const std::vector<fw::GameObject*>& tops, bool withTops,
                      const std::vector<ObjectPath::Segment>& segments, size_t index) {
    const ObjectPath::Segment& segment = segments[index];
    std::vector<fw::GameObject*> candidates = Candidates(tops, withTops, segment.name);
    if (segment.nth) {
        // N counts from 0, so with two candidates "@1" is the second and "@2" matches nothing.
        if (*segment.nth >= candidates.size()) return nullptr;
        candidates = {candidates[*segment.nth]};
    }
    for (fw::GameObject* candidate : candidates) {
        if (index + 1 == segments.size()) return candidate;
        // The tops are left out from the second segment on, so an object cannot match two names in
        // a row: "A/A" needs one A below another. A null result moves on to the next candidate.
        if (fw::GameObject* found = Match({candidate}, false, segments, index + 1)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<fw::Scene*> ObjectFinder::SearchOrder(const fw::World& world) {
    std::vector<fw::Scene*> order;
    const auto& scenes = world.scenes();
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        // The persistent scene is skipped here and appended after the loop, so it is searched once
        // and last.
        if (!(*it)->persistent()) order.push_back(it->get());
    }
    order.push_back(world.persistentScene());
    return order;
}

fw::GameObject* ObjectFinder::Resolve(const fw::World& world, const ObjectPath& path) {
    // The roots of all scenes go into one list before matching; matching scene by scene would
    // restart the "@N" count in each.
    std::vector<fw::GameObject*> roots;
    for (fw::Scene* scene : SearchOrder(world)) {
        for (const auto& root : scene->roots()) roots.push_back(root.get());
    }
    // Match reads segments[0] at once, so an empty path must be stopped here.
    return path.segments().empty() ? nullptr : Match(roots, true, path.segments(), 0);
}

std::vector<fw::GameObject*> ObjectFinder::FindAll(const fw::World& world, const std::string& name) {
    std::vector<fw::GameObject*> found;
    for (fw::Scene* scene : SearchOrder(world)) {
        for (const auto& root : scene->roots()) CollectNamed(*root, name, found);
    }
    return found;
}

// Builds the path from the object upwards, putting each parent's name in front. No "@N" is added,
// so siblings that share a name get the same path.
std::string ObjectFinder::FullPath(const fw::GameObject& object) {
    std::string path = object.name();
    for (const fw::GameObject* parent = object.parentObject(); parent; parent = parent->parentObject()) {
        path = parent->name() + "/" + path;
    }
    return path;
}

}  // namespace fletchwold
