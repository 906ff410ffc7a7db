#pragma once

#include <map>
#include <optional>
#include <string>

namespace fw::tools {

// The one set of named colours every sprite is painted from (assets/palette.txt: "name #rrggbb" lines).
class Palette {
  public:
    // Empty when the file cannot be read or has a malformed line; `error` then says why.
    static std::optional<Palette> load(const std::string& path, std::string& error);

    // "#rrggbb" of a named colour. Asking for a colour the palette lacks is a programming error of the
    // generator, so it aborts with the name rather than painting a wrong colour.
    const std::string& operator[](const std::string& name) const;

  private:
    std::map<std::string, std::string> colours_;
};

}  // namespace fw::tools
