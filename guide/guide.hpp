#pragma once

#include "guide/pages/page_tables.hpp"

namespace fg {

// The tables of each class of animal; the fish, amphibians and reptiles share theirs.
extern const PageTables kMammalPageTables;
extern const PageTables kBirdPageTables;
extern const PageTables kFishHerpPageTables;

// Every class's tables, in the order the app registers them.
inline constexpr const PageTables* kEveryClassPageTables[] = {
    &kMammalPageTables, &kBirdPageTables, &kFishHerpPageTables};

} // namespace fg
