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


def retune(scenes, edits):
    """`edits` {id: {knob: value}} sets some levels' edit knobs over their tier's: a scene of small things edits
    smaller objects (never under 48 px), an easy one of big things larger ones."""
    for scene in scenes:
        scene["edits"].update(edits.get(scene["id"], {}))
    return scenes


def register(m, cm, rank, backdrops=None):
    """Adds a chapter's stamps (real sizes and credits), backdrops (credits) and its levels' ranks in the climb
    to make_manifests.py's namespace `m`; each level aims at its target on the story's curve (curve.json) and
    takes its draw from draws.json."""
    m["CM"].update(cm)
    for path in cm:
        m["SOURCES"][m["S"] + path] = STAMPS
    m["BACKGROUND_CREDITS"].update(backdrops or {})
    m["SOURCES"].update(backdrops or {})
    m["RANK"].update(rank)


# The later chapters are the hardest of the story: their places are crowded (more of every object, each a
# little smaller) so a change hides among more things like it. Tables and shelves take it fully, open ground
# (big animals standing about) less.
CROWD = {"scatter": (2.0, 0.8), "shelf": (2.0, 0.8), "ground": (1.5, 0.9)}


def crowd(scenes, extra=None):
    """`extra` crowds some levels further: {id: (more, smaller)} on top of their layout's."""
    for scene in scenes:
        more, smaller = CROWD[scene["layout"]["type"]]
        more2, smaller2 = (extra or {}).get(scene["id"], (1.0, 1.0))
        more, smaller = more * more2, smaller * smaller2
        scene["objects"] = [dict(x, count=max(1, int(x["count"] * more + 0.5))) for x in scene["objects"]]
        scene["layout"]["scale"] = round(scene["layout"]["scale"] * smaller, 3)
    return scenes
