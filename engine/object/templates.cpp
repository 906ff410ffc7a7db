/*
 * Keeps one map from path to builder and runs those builders to make object trees. Each
 * Instantiate overload goes through Build and differs in the placement callback it passes, if any.
 */
#include "engine/object/templates.h"

#include <map>

#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace fw {
namespace {
std::map<std::string, Templates::Builder>& Builders() {
    // Constructed on first use, so registering during static initialisation works too.
    static std::map<std::string, Templates::Builder> builders;
    return builders;
}

GameObject* Build(const std::string& path, Transform* parent, const std::function<void(GameObject&)>& place) {
    auto it = Builders().find(path);
    if (it == Builders().end()) return nullptr;
    // Lives until return, so the template path and placement are set before the scope closes; an
    // unknown path never opens one.
    BuildScope build;
    GameObject* root = it->second(parent);
    if (root) {
        root->SetTemplatePath(path);
        if (place) place(*root);
    }
    return root;
}
}  // namespace

// Registering a path again replaces its earlier builder.
void Templates::Register(const std::string& path, Builder builder) { Builders()[path] = std::move(builder); }

bool Templates::Exists(const std::string& path) { return Builders().count(path) > 0; }

GameObject* Instantiate(const std::string& path, Transform* parent) { return Build(path, parent, nullptr); }

GameObject* Instantiate(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return Build(path, parent, [&](GameObject& root) {
        root.transform()->SetPosition(position);
        root.transform()->SetRotation(rotation);
    });
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original || original->templatePath().empty()) return nullptr;
    const Transform* from = original->transform();
    const glm::vec3 position = from->localPosition();
    const glm::quat rotation = from->localRotation();
    const glm::vec3 scale = from->localScale();
    const bool active = original->activeSelf();
    // Only the root's placement and active flag are carried over; components and children come
    // fresh from the builder, whatever has changed on the original.
    return Build(original->templatePath(), parent, [&](GameObject& root) {
        root.transform()->SetLocalPosition(position);
        root.transform()->SetLocalRotation(rotation);
        root.transform()->SetLocalScale(scale);
        root.SetActive(active);
    });
}

}  // namespace fw
