#pragma once
#include <functional>
#include <vector>

namespace fw {

/// A list of listeners a widget calls (a button's click, a slider's new value). Listeners may add or
/// remove listeners while being called; the change applies from the next call.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace fw
