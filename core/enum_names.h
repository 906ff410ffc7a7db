#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace fletchwold {

/// The names of an enumeration whose members are 0 to N-1, in value order: how the saved game
/// writes and reads enumerations.
template <typename E, std::size_t N>
class EnumNames {
  public:
    constexpr explicit EnumNames(std::array<std::string_view, N> names) : names_(names) {}

    /// Empty for a value outside the enumeration.
    constexpr std::string_view Name(E value) const {
        const auto index = static_cast<std::size_t>(value);
        return index < N ? names_[index] : std::string_view{};
    }
    /// The member named exactly `name`, if any.
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (std::size_t i = 0; i < N; ++i) {
            if (names_[i] == name) {
                return static_cast<E>(i);
            }
        }
        return std::nullopt;
    }

  private:
    std::array<std::string_view, N> names_;
};

}  // namespace fletchwold
