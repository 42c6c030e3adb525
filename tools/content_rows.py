"""The species pages' rows and the cultural panels' rows, as the app's page tables give them: the one place the
generator reads them from."""

import rows_birds
import rows_fish_herps
import rows_mammals

_MODULES = (rows_mammals, rows_birds, rows_fish_herps)

# species screen label -> PageRow
PAGE_ROWS = {row.screen: row for m in _MODULES for row in m.ROWS}
PANEL_ROWS = [panel for m in _MODULES for panel in m.PANELS]
