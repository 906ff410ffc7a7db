#pragma once
#include <cstdint>

namespace fletchwold {

/// The side of something that can be hurt, so that a damage dealer can pick its targets.
/// DUMMY_TARGET is only a value a target side can match; no rule treats it specially.
enum class InGameType : int32_t { PLAYER = 0, ENEMY = 1, TOWER = 2, DUMMY_TARGET = 3 };

}  // namespace fletchwold
