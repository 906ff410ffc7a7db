#pragma once
#include <glm/glm.hpp>

#include "engine/object/behaviour.h"

namespace fw {

/// Lays the active children out in cells, row by row from the top-left corner: cellSize, spacing between
/// cells, padding inside the edges. The column count comes from the constraint (a fixed number of
/// columns, a fixed number of rows, or as many columns as fit the width). With fitContent the object's
/// own rectangle grows or shrinks to hold every cell (only in height when the width sets the columns),
/// so a scroll view over it scrolls exactly the list.
/// Children get anchors and pivot at their top-left. Laid out every frame after the updates, or at once
/// with Layout().
class GridLayoutGroup : public Behaviour {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Padding padding;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    bool fitContent = false;

    /// Places the children now.
    void Layout();
    /// The columns and rows that `childCount` cells take.
    glm::ivec2 GridSize(int childCount) const;

    std::string TypeName() const override { return "GridLayoutGroup"; }

  protected:
    void LateUpdate() override { Layout(); }
};

}  // namespace fw
