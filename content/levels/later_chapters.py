"""What the chapters kept in modules of their own (chapter_*.py) share."""

STAMPS = ("tuxpaint-stamps-default", "Bill Kendrick and Tux Paint contributors", "GPL-2")
TEMPLATE = ("tuxpaint-data", "Bill Kendrick and Tux Paint contributors", "GPL-2+")

# The kinds "any" differences are drawn from past the easy tiers: every kind of change, and only
# one draw in six a recolour, so a level keeps a mix (a recolour is the hardest kind to see and the
# easiest to overdo: a green tiger).
MIXED = ["recolour", "move", "mirror", "swap", "remove", "add"]


def mix_kinds(scenes):
    for scene in scenes:
        if scene["edits"]["kinds"].count("recolour") > 1:
            scene["edits"]["kinds"] = list(MIXED)
    return scenes


def register(m, chapter, cm, rank, span, draw, backdrops=None):
    """Adds a chapter's stamps (real sizes and credits), backdrops (credits), span of the curve (where
    make_manifests.py still has spans), its levels' ranks in the climb and their draws to make_manifests.py's
    namespace `m`."""
    m["CM"].update(cm)
    for path in cm:
        m["SOURCES"][m["S"] + path] = STAMPS
    m["BACKGROUND_CREDITS"].update(backdrops or {})
    m["SOURCES"].update(backdrops or {})
    m["RANK"].update(rank)
    if "SPAN" in m:
        m["SPAN"][chapter] = span
    m["DRAW"].update(draw)
