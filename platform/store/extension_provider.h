#pragma once

namespace fletchwold {

class AppleExtensions;

/// The platform-specific parts of the started store.
class ExtensionProvider {
  public:
    virtual ~ExtensionProvider() = default;
    virtual AppleExtensions* GetAppleExtensions() = 0;
};

}  // namespace fletchwold
