/*
 * Checks how GridLayoutGroup turns a cell size, gaps, padding and a constraint into columns, rows
 * and child positions. Layout places the active children and, with fitContent, resizes the list
 * itself, while GridSize answers for a given count without needing children. The lists sit under
 * the fixture's canvas, where one unit is one pixel, so expected values can be worked out by hand.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace fw {
namespace {

TEST_F(UiFixture, GridPlacesActiveChildrenRowByRowAndFitsItsContent) {
    GameObject* list = UI::CreateObject("List", canvasObject->transform());
    RectTransform* listRect = UI::RectOf(list);
    listRect->SetAnchors({0, 1}, {0, 1});
    listRect->SetPivot({0, 1});
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = {5, 5, 8, 8};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->fitContent = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 8; ++i) cells.push_back(UI::RectOf(UI::CreateObject("Cell", list->transform())));
    // An inactive child takes no slot, so cell 2 moves into the second column and the seven others
    // fill three rows.
    cells[1]->gameObject()->SetActive(false);
    grid->Layout();

    struct Expect {
        int cell;
        float x, y;  // screen pixels of the cell's top-left corner
    };
    // Columns step by 100 + 10 and rows by 50 + 20 from the padding (5, 8). Cell 7 is the seventh
    // active child, so it comes first in the third row, at y = 8 + 2 * 70 = 148.
    for (const Expect e : {Expect{0, 5, 8}, Expect{2, 115, 8}, Expect{3, 225, 8}, Expect{4, 5, 78},
                           Expect{6, 225, 78}, Expect{7, 5, 148}}) {
        const glm::vec4 r = cells[e.cell]->screenRect();
        EXPECT_NEAR(r.x, e.x, 0.01f) << "cell " << e.cell;
        EXPECT_NEAR(r.y, e.y, 0.01f) << "cell " << e.cell;
        EXPECT_NEAR(r.z, 100, 0.01f);
    }
    EXPECT_EQ(listRect->sizeDelta(), glm::vec2(5 + 3 * 100 + 2 * 10 + 5, 8 + 3 * 50 + 2 * 20 + 8));
}

TEST_F(UiFixture, GridColumnsByRowCountAndByWidth) {
    GameObject* list = UI::CreateObject("List", canvasObject->transform());
    UI::RectOf(list)->SetSizeDelta({350, 100});
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {20, 0};
    EXPECT_EQ(grid->GridSize(7), glm::ivec2(3, 3)) << "three cells and two gaps fit 350";
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    // Seven cells in two rows need 7 / 2 rounded up, which is four columns, although only three
    // fit the width.
    EXPECT_EQ(grid->GridSize(7), glm::ivec2(4, 2));
    EXPECT_EQ(grid->GridSize(0), glm::ivec2(0, 0));
}

TEST_F(UiFixture, AFlexibleGridThatFitsItsContentKeepsItsWidthThroughAShortList) {
    GameObject* list = UI::CreateObject("List", canvasObject->transform());
    RectTransform* listRect = UI::RectOf(list);
    listRect->SetAnchors({0, 1}, {1, 1});  // as wide as its scroll view
    listRect->SetPivot({0.5f, 1});
    listRect->SetSizeDelta({0, 0});
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->fitContent = true;
    // Stretched anchors with a zero size delta take the width from the parent. It is measured
    // before Layout because fitting must not change it.
    const float width = listRect->rect().width;
    ASSERT_GE(width, 400.0f);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(UI::CreateObject("Cell", list->transform()));
    // If fitting narrowed the list to its single cell, the next Layout would find room for one
    // column only and the grid could not widen again.
    for (int i = 1; i < 6; ++i) cells[i]->SetActive(false);
    grid->Layout();  // one cell left: one row, and the width it had
    EXPECT_EQ(listRect->rect().width, width);
    EXPECT_EQ(listRect->rect().height, 100);
    for (GameObject* cell : cells) cell->SetActive(true);
    grid->Layout();
    EXPECT_EQ(listRect->rect().width, width);
    // Seven columns would fit the 720-unit canvas, so here the six cells set the limit.
    EXPECT_EQ(grid->GridSize(6).x, std::min(6, static_cast<int>(width / 100)));
    EXPECT_GT(grid->GridSize(6).x, 1) << "the cells share rows again";
}

}  // namespace
}  // namespace fw
