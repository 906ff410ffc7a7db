#pragma once
#include <string>

namespace fw {

/// The name the engine files the program's things under: its data folder ($XDG_DATA_HOME/<name>), the
/// prefix of its log lines and, once installed, its assets (<prefix>/share/<name>/assets). The app sets
/// it first thing (a build setting); a program that never names itself, such as an engine test, is
/// "game". Main thread only.
class Product {
  public:
    static const std::string& name();
    /// An empty name is ignored.
    static void SetName(std::string name);
};

}  // namespace fw
