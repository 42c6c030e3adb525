"""The clips of the Visit, Observe, Activities and cultural-notes branches in the stand-in content."""

# Classes of these branches whose behaviour the app implements.
IMPLEMENTED = set()
