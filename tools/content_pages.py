"""Species pages and cultural panels of the stand-in content: one page template, filled from a row a page."""

from collections import namedtuple

# The values that set one species page apart from the template, as the app's page rows give them.
# desc: (upper, lower); status: (content, suffix, upper, lower) or None; song: button name or None.
PageRow = namedtuple("PageRow", "page_class screen frames return_button return_label desc status song track_label",
                     defaults=(None, "CoyoteTrack"))

# A cultural panel: its class, the species screen it stands with, and the lower bound of its list.
PanelRow = namedtuple("PanelRow", "panel_class screen lower")


def species_page(b, group, label, common, row):
    """The page of one species screen, or None while the template is not built."""
    return None
