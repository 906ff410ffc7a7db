#pragma once
#include <memory>
#include <string>
#include <vector>

namespace fw {

class GameObject;

/// A set of root game objects loaded together ("Load", "Main", "Play"), or the persistent scene whose
/// objects survive every scene load. Owned by the World.
class Scene {
  public:
    explicit Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace fw
