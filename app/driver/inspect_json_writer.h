/*
 * Gathers the name and value pairs a component reports through the typed Field overloads into one
 * JSON object, which fields() then exposes.
 */
#pragma once
#include "engine/object/inspect_writer.h"
#include "platform/json/json_value.h"

namespace fletchwold {

/// Collects the fields a component publishes for inspection into a JSON object.
class InspectJsonWriter final : public fw::InspectWriter {
  public:
    void Field(const std::string& name, bool value) override { fields_.Set(name, value); }
    void Field(const std::string& name, long long value) override { fields_.Set(name, value); }
    void Field(const std::string& name, double value) override {
        fields_.Set(name, JsonValue::Number(value));
    }
    void Field(const std::string& name, const std::string& value) override { fields_.Set(name, value); }
    using fw::InspectWriter::Field;

    // The reference points into the writer, so copy the object if it must outlive it.
    const JsonValue& fields() const { return fields_; }

  private:
    // Starts as an empty object, so a component that publishes nothing yields {} and not null.
    JsonValue fields_ = JsonValue::Object();
};

}  // namespace fletchwold
