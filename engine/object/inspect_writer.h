#pragma once
#include <string>

namespace fw {

/// Receives the fields a component publishes for inspection (the driver's `inspect`, debugging overlays).
class InspectWriter {
  public:
    virtual ~InspectWriter() = default;
    virtual void Field(const std::string& name, bool value) = 0;
    virtual void Field(const std::string& name, long long value) = 0;
    virtual void Field(const std::string& name, double value) = 0;
    virtual void Field(const std::string& name, const std::string& value) = 0;
    void Field(const std::string& name, int value) { Field(name, static_cast<long long>(value)); }
    void Field(const std::string& name, float value) { Field(name, static_cast<double>(value)); }
    void Field(const std::string& name, const char* value) { Field(name, std::string(value)); }
};

}  // namespace fw
