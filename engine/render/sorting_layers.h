#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// The named layers world drawables are sorted by, drawn first to last: "Background", "Default",
/// "Foreground", "Effect", "UI" unless replaced. Main thread only.
class SortingLayers {
  public:
    static const std::vector<std::string>& names();
    /// Replaces the list (a project setting: call it before the scenes are built).
    static void SetNames(std::vector<std::string> names);
    /// The drawing position of the layer; an unknown name sorts as "Default" (or first if there is none).
    static int IndexOf(std::string_view name);
    /// Increases whenever the list changes, so holders of an index know to look it up again.
    static int version();
};

}  // namespace fw
