// SortingLayers: the named sorting layers and their draw order. "Default" (order 0) always exists; content
// adds its own ("Background", "Planet", "UI", ...). A renderer draws after every renderer of a layer with a
// lower order; within a layer by sortingOrder, then by creation. Main thread; process-wide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SortingLayers {
  public:
    // Adds a layer or moves an existing one to `order`.
    static void Add(const std::string& name, int order);
    static bool Exists(std::string_view name);
    // The order of a layer; an unknown name draws as "Default" and is logged once.
    static int Order(std::string_view name);
    // Layer names from first drawn to last.
    static std::vector<std::string> Names();
    // Back to "Default" alone (tests).
    static void Reset();
};
