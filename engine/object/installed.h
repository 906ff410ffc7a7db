#pragma once
#include <vector>

namespace fw {

namespace detail {
inline std::vector<void (*)()>& InstalledClearers() {
    static std::vector<void (*)()> clearers;
    return clearers;
}
}  // namespace detail

/// The one way a lower layer calls up into a higher one. The lower layer declares an interface of what
/// it needs (show a toast, open the result dialog) and calls `Installed<Interface>::Get()`; the layer
/// that knows the answer installs an implementation at start-up. Nothing installed reads as null, and
/// every caller treats that as "nothing to show", which is what a test that builds one layer alone wants.
/// The outside services' stand-ins are chosen the same way (InstalledService).
///
/// An installed implementation must outlive its installation: the game installs objects that live as
/// long as the process and reach short-lived objects through Refs; a test installs its recorder with a
/// Scope, or clears everything with ClearInstalled. Main thread only.
template <class Interface>
class Installed {
  public:
    static Interface* Get() { return slot_; }
    /// Installs `implementation` in place of any other; null removes it.
    static void Install(Interface* implementation) {
        static const bool listed = (detail::InstalledClearers().push_back([] { slot_ = nullptr; }), true);
        (void)listed;
        slot_ = implementation;
    }

    /// Installs an implementation for its own lifetime, then puts back the one it replaced.
    class Scope {
      public:
        explicit Scope(Interface* implementation) : previous_(Get()) { Install(implementation); }
        ~Scope() { Install(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        Interface* previous_;
    };

  private:
    static inline Interface* slot_ = nullptr;
};

/// Empties every slot that was ever installed, as at the start of the process.
inline void ClearInstalled() {
    for (void (*clear)() : detail::InstalledClearers()) clear();
}

}  // namespace fw
