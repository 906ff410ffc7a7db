#pragma once
#include <string>

#include "platform/json/json_value.h"

namespace fletchwold {

/// The outcome of one driver command: the answer's fields, or a one-sentence error.
struct DriverReply {
    bool ok = true;
    std::string error;
    JsonValue fields = JsonValue::Object();

    static DriverReply Ok(JsonValue fields = JsonValue::Object()) {
        DriverReply reply;
        reply.fields = std::move(fields);
        return reply;
    }
    static DriverReply Fail(std::string error) {
        DriverReply reply;
        reply.ok = false;
        reply.error = std::move(error);
        return reply;
    }

    /// The answer line: {"ok":true, fields...} or {"ok":false,"error":"..."}.
    std::string ToLine() const {
        JsonValue answer = JsonValue::Object();
        answer.Set("ok", ok);
        if (!ok) {
            answer.Set("error", error);
        } else {
            for (const auto& [key, value] : fields.members()) answer.Set(key, value);
        }
        return answer.Dump();
    }
};

}  // namespace fletchwold
