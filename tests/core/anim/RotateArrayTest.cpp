/*
 * Checks a grid kept as one flat list, row after row, together with its two sizes. A right turn
 * rewrites the list and swaps the sizes, so the three fields have to agree before and after each
 * call. Reading the grid as rows also writes them to the log.
 */
#include "core/anim/RotateArray.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/HeadlessFixture.h"

namespace {
class RotateArrayTest : public HeadlessFixture {};

TEST_F(RotateArrayTest, ARightTurnReadsEachColumnFromTheBottomUpAndSwapsTheSides) {
    struct Case {
        std::vector<int> list;
        int rowSize, colSize;
        std::vector<int> turned;
        int turnedRowSize, turnedColSize;
    };
    // rowSize is the length of a row and colSize the number of rows, so the cell at row r and
    // column c is list[r * rowSize + c].
    const Case cases[] = {
        // 2 rows of 3: 1 2 3 / 4 5 6 becomes 3 rows of 2: 4 1 / 5 2 / 6 3.
        {{1, 2, 3, 4, 5, 6}, 3, 2, {4, 1, 5, 2, 6, 3}, 2, 3},
        {{1, 2, 3, 4}, 2, 2, {3, 1, 4, 2}, 2, 2},
        // One row becomes one column, top to bottom.
        {{7, 8, 9}, 3, 1, {7, 8, 9}, 1, 3},
        {{}, 0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        auto* grid = MakeWith<RotateArray>();
        grid->list = c.list;
        grid->rowSize = c.rowSize;
        grid->colSize = c.colSize;
        grid->RotateRight();
        EXPECT_EQ(grid->list, c.turned);
        EXPECT_EQ(grid->rowSize, c.turnedRowSize);
        EXPECT_EQ(grid->colSize, c.turnedColSize);
    }
}

TEST_F(RotateArrayTest, FourRightTurnsComeBackToTheStart) {
    auto* grid = MakeWith<RotateArray>();
    grid->list = {1, 2, 3, 4, 5, 6};
    grid->rowSize = 3;
    grid->colSize = 2;
    // The grid is not square, so the sizes alternate between 3 by 2 and 2 by 3 and return to the
    // start only after an even number of turns.
    for (int i = 0; i < 4; ++i) grid->RotateRight();
    EXPECT_EQ(grid->list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(grid->rowSize, 3);
}

TEST_F(RotateArrayTest, GetArrayGivesRowsAndLogsThemCommaSeparated) {
    auto* grid = MakeWith<RotateArray>();
    grid->list = {1, 2, 3, 4, 5, 6};
    grid->rowSize = 3;
    grid->colSize = 2;
    EXPECT_EQ(grid->GetArray(), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_TRUE(Logged("1,2,3\n4,5,6\n"));
}

// A list that does not fill its grid would read past its end.
TEST_F(RotateArrayTest, AListThatDoesNotFillItsGridIsLeftAsItIs) {
    auto* grid = MakeWith<RotateArray>();
    // Five entries for 3 * 2 = 6 cells. Both calls must notice this before they index the list.
    grid->list = {1, 2, 3, 4, 5};
    grid->rowSize = 3;
    grid->colSize = 2;
    grid->RotateRight();
    EXPECT_EQ(grid->list, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(grid->rowSize, 3);
    EXPECT_TRUE(grid->GetArray().empty());
    EXPECT_TRUE(Logged("do not make 2 rows of 3"));
}
}  // namespace
