#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/app/async_operation.h"

namespace fw {

class Scene;

/// Scene builders by name ("Load", "Main", "Play") and the queued scene switch. A load replaces every
/// loaded scene except the persistent one; it happens at the end of the frame in which it was asked.
class SceneLoader {
  public:
    using Builder = std::function<void(Scene&)>;

    /// Registers (or replaces) the builder of a scene.
    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);

    /// Asks for a scene; an unknown name returns null and changes nothing.
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    /// Loads at once (start-up, tests); false for an unknown name.
    bool LoadNow(const std::string& name);
    /// End of frame: performs the requested load, if any.
    void Apply();
    bool pending() const { return static_cast<bool>(pendingOperation_); }
    /// Name of the last loaded scene, empty before the first load.
    const std::string& current() const { return current_; }

  private:
    static std::map<std::string, Builder>& Builders();
    std::string pendingName_;
    std::shared_ptr<AsyncOperation> pendingOperation_;
    std::string current_;
};

}  // namespace fw
