#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fletchwold {

/// The game's one JSON value: the driver's answers, the stand-ins' logs and the files they read back.
/// Null, bool, integer, real, string, array or object. Objects keep their keys in insertion order
/// (answers read in a stable order); Set replaces a key.
class JsonValue {
  public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : kind_(Kind::Bool), bool_(value) {}
    JsonValue(int value) : kind_(Kind::Integer), integer_(value) {}
    JsonValue(long long value) : kind_(Kind::Integer), integer_(value) {}
    /// A real number, always written with a decimal point ("2.0").
    JsonValue(double value) : kind_(Kind::Real), real_(value) {}
    JsonValue(const char* value) : kind_(Kind::String), string_(value) {}
    JsonValue(std::string value) : kind_(Kind::String), string_(std::move(value)) {}

    static JsonValue Array() { return JsonValue(Kind::Array); }
    static JsonValue Object() { return JsonValue(Kind::Object); }
    /// A number written as an integer when it is whole ("1"), else as a real ("0.5").
    static JsonValue Number(double value);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    /// Appends to an array (a null value becomes an empty array first).
    JsonValue& Push(JsonValue value);
    /// Sets a key of an object (a null value becomes an empty object first).
    JsonValue& Set(const std::string& key, JsonValue value);
    /// The value under `key` of an object, or null when absent.
    const JsonValue* Find(const std::string& key) const;
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
    const std::vector<JsonValue>& elements() const { return elements_; }

    /// The value in `text` (surrounding white space allowed); none unless `text` is exactly one JSON
    /// value. A repeated key, nesting deeper than kMaxDepth or a broken escape refuses the whole text, so
    /// a damaged file never half-applies. Whole numbers that fit 64 bits read as integers.
    static std::optional<JsonValue> Parse(std::string_view text);
    static constexpr int kMaxDepth = 64;

    /// The value read as each kind; none (or null) when it is of another kind. AsInteger also takes a
    /// real that is whole and fits 64 bits; AsReal takes an integer.
    std::optional<bool> AsBool() const;
    std::optional<long long> AsInteger() const;
    std::optional<double> AsReal() const;
    const std::string* AsString() const;

    /// Compact JSON text on one line. Non-finite reals are written as null (JSON has no infinity).
    std::string Dump() const;
    void DumpTo(std::string& out) const;

    /// `text` as a JSON string literal: quotes, backslashes and control characters escaped; other bytes
    /// (UTF-8) pass through unchanged.
    static void AppendQuoted(std::string& out, const std::string& text);

  private:
    explicit JsonValue(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::Null;
    bool bool_ = false;
    long long integer_ = 0;
    double real_ = 0.0;
    std::string string_;
    std::vector<JsonValue> elements_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};

}  // namespace fletchwold
