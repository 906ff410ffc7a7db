/*
 * Turns the number of active children into a grid of columns and rows, then sizes and places each
 * child's rectangle by its index. Layout gathers the children, asks GridSize for the grid and,
 * with fitContent, resizes its own rectangle before the cells are placed.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"

namespace fw {

glm::ivec2 GridLayoutGroup::GridSize(int childCount) const {
    if (childCount <= 0) return {0, 0};
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(constraintCount, 1);
            break;
        case Constraint::FixedRowCount: {
            const int rows = std::max(constraintCount, 1);
            // Rounds up, so the count is a limit on rows rather than a promise: 4 children in 3
            // rows give (4 + 2) / 3 = 2 columns, which fill only 2 rows.
            columns = (childCount + rows - 1) / rows;
            break;
        }
        case Constraint::Flexible: {
            const auto* rt = dynamic_cast<const RectTransform*>(transform());
            const float width = rt ? rt->rect().width - padding.left - padding.right : 0.0f;
            const float step = cellSize.x + spacing.x;
            // n cells have n - 1 gaps, so one extra spacing makes the division exact: width 320,
            // cells of 100 and spacing 10 give 330 / 110 = 3 columns.
            columns = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1;
            break;
        }
    }
    // At least one column keeps the divisions by the column count valid, here and in Layout.
    // childCount is 1 or more by now, so the clamp's bounds are in order.
    columns = std::clamp(columns, 1, childCount);
    return {columns, (childCount + columns - 1) / columns};
}

void GridLayoutGroup::Layout() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (self == nullptr) return;
    std::vector<RectTransform*> cells;
    for (const auto& child : gameObject()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        if (child->IsAlive() && child->activeSelf() && rt != nullptr) cells.push_back(rt);
    }
    const glm::ivec2 grid = GridSize(static_cast<int>(cells.size()));
    if (fitContent) {
        const glm::vec2 cellsSize =
            glm::vec2(grid) * cellSize + glm::max(glm::vec2(grid) - 1.0f, 0.0f) * spacing;
        // A flexible grid takes its columns from its width: fitting the width too would narrow it to
        // the columns of its fewest cells for good.
        if (constraint != Constraint::Flexible)
            self->SetSizeWithCurrentAnchors(0, cellsSize.x + padding.left + padding.right);
        self->SetSizeWithCurrentAnchors(1, cellsSize.y + padding.top + padding.bottom);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        // With 3 columns, index 4 lands in column 1 of row 1.
        const int column = static_cast<int>(i) % grid.x;
        const int row = static_cast<int>(i) / grid.x;
        RectTransform* cell = cells[i];
        cell->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        cell->SetPivot({0.0f, 1.0f});
        cell->SetSizeDelta(cellSize);
        cell->SetAnchoredPosition({padding.left + column * (cellSize.x + spacing.x),
                                   -(padding.top + row * (cellSize.y + spacing.y))});
    }
}

}  // namespace fw
