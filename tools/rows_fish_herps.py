"""Page rows and cultural panels of one class of the field guide (see content_pages.py)."""

from content_pages import PageRow, PanelRow  # noqa: F401

ROWS = []
PANELS = []
