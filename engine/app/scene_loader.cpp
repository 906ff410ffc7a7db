/*
 * Keeps one table of scene builders for the whole program and switches scenes by running one of
 * them. LoadAsync only notes the name and hands out an operation; Apply later runs LoadNow and
 * then marks that operation done.
 */
#include "engine/app/scene_loader.h"

#include "engine/object/world.h"

namespace fw {

std::map<std::string, SceneLoader::Builder>& SceneLoader::Builders() {
    static std::map<std::string, Builder> builders;
    return builders;
}

void SceneLoader::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}

bool SceneLoader::Exists(const std::string& name) { return Builders().count(name) > 0; }

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(const std::string& name) {
    if (!Exists(name)) return nullptr;
    // A later request made before Apply overwrites this one, so just the last name is loaded.
    pendingName_ = name;
    pendingOperation_ = std::make_shared<AsyncOperation>();
    return pendingOperation_;
}

bool SceneLoader::LoadNow(const std::string& name) {
    auto it = Builders().find(name);
    // Checked before anything is unloaded, so an unknown name leaves the loaded scenes standing.
    if (it == Builders().end()) return false;
    World& world = World::Current();
    while (world.scenes().size() > 1) world.UnloadScene(world.scenes().back().get());
    Scene* scene = world.CreateScene(name);
    {
        BuildScope build;
        it->second(*scene);
    }
    current_ = name;
    return true;
}

void SceneLoader::Apply() {
    if (!pendingOperation_) return;
    auto operation = std::move(pendingOperation_);
    pendingOperation_.reset();
    LoadNow(pendingName_);
    operation->progress = 1.0f;
    operation->isDone = true;
}

}  // namespace fw
