#pragma once
#include <string>
#include <utility>

namespace fletchwold {

/// One named number of an analytics event sent with several parameters.
class EventParam {
  public:
    EventParam(std::string paramName, float value) : ParamName(std::move(paramName)), Value(value) {}

    std::string ParamName;
    float Value = 0.0f;
};

}  // namespace fletchwold
