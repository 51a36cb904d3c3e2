/*
 * Turns and lists a grid stored as one flat row-major list. Both operations first check the list's
 * length against the two dimensions, because their index arithmetic relies on it.
 */
#include "core/anim/RotateArray.h"

#include <utility>

#include "engine/core/Log.h"

bool RotateArray::Consistent() const {
    // Signs are tested first, since a negative size would convert to a huge unsigned value in the
    // product.
    if (rowSize >= 0 && colSize >= 0 && list.size() == static_cast<size_t>(rowSize) * colSize) return true;
    Log::Warning("RotateArray: " + std::to_string(list.size()) + " numbers do not make " +
                 std::to_string(colSize) + " rows of " + std::to_string(rowSize));
    return false;
}

void RotateArray::RotateRight() {
    if (!Consistent()) return;
    // With rowSize 3, the list 1 2 3 4 5 6 becomes 4 1 5 2 6 3, and after the swap rowSize is 2
    // and colSize 3.
    std::vector<int> turned;
    turned.reserve(list.size());
    // Each old column, from the left, read from the bottom row up, becomes a new row.
    for (int column = 0; column < rowSize; ++column)
        for (int row = colSize - 1; row >= 0; --row) turned.push_back(list[row * rowSize + column]);
    list = std::move(turned);
    std::swap(rowSize, colSize);
}

std::vector<std::vector<int>> RotateArray::GetArray() const {
    std::vector<std::vector<int>> rows;
    if (!Consistent()) return rows;
    for (int i = 0; i < colSize; ++i)
        rows.emplace_back(list.begin() + i * rowSize, list.begin() + (i + 1) * rowSize);
    Log::Info(Format(rows));
    return rows;
}

std::string RotateArray::Format(const std::vector<std::vector<int>>& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (size_t j = 0; j < row.size(); ++j) out += (j ? "," : "") + std::to_string(row[j]);
        out += "\n";
    }
    return out;
}
