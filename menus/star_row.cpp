/*
 * Switches each star's game object on while its index is below `count`, and off otherwise,
 * skipping empty references.
 */
#include "menus/star_row.h"

#include "engine/object/game_object.h"
#include "engine/ui/image.h"

namespace fletchwold {

void StarRow::ShowFirst(const std::vector<fw::Ref<fw::Image>>& stars, int count) {
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) stars[i]->gameObject()->SetActive(static_cast<int>(i) < count);
    }
}

}  // namespace fletchwold
