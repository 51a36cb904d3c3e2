// RotateArray: an authoring tool over a grid of numbers kept row by row in `list` (rowSize numbers to a
// row, colSize rows). RotateRight() turns it a quarter turn clockwise; GetArray() gives it as rows and
// writes it to the log, values separated by "," and each row ended by "\n". Run by hand while a scene is
// built, never by play. A list whose length is not rowSize × colSize is refused (logged, left as it is).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class RotateArray : public Component {
  public:
    std::vector<int> list;
    int rowSize = 0;  // numbers in a row (the number of columns)
    int colSize = 0;  // numbers in a column (the number of rows)

    void RotateRight();
    std::vector<std::vector<int>> GetArray() const;
    // The grid as GetArray logs it.
    static std::string Format(const std::vector<std::vector<int>>& rows);

  private:
    bool Consistent() const;
};
