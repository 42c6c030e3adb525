#pragma once

#include "guide/pages/page_tables.hpp"

namespace fg {

// The tables of each class of animal; the fish, amphibians and reptiles share theirs.
PageTables mammalPageTables();
PageTables birdPageTables();
PageTables fishHerpPageTables();

// Every class's tables, in the order the app registers them.
inline constexpr PageTables (*kEveryClassPageTables[])() = {mammalPageTables, birdPageTables, fishHerpPageTables};

} // namespace fg
