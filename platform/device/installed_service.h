#pragma once
#include "engine/object/installed.h"

namespace fletchwold {

/// Which implementation of an outside service's interface the game talks to: the desktop stand-in
/// unless another one (a phone SDK's adapter, a test's fake) was installed (fw::Installed). Each
/// interface's Current and SetCurrent go through this. Main thread only.
template <class Sdk>
class InstalledService {
  public:
    /// The installed implementation, else `standIn`.
    static Sdk& Current(Sdk& standIn) {
        Sdk* installed = fw::Installed<Sdk>::Get();
        return installed ? *installed : standIn;
    }
    /// Installs `sdk` (not owned; must outlive its use); null goes back to the stand-in.
    static void Install(Sdk* sdk) { fw::Installed<Sdk>::Install(sdk); }
};

}  // namespace fletchwold
