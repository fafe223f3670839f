"""What the theatre, museum and inn chapters share: how they join make_manifests.py's tables, and
the edits their levels allow, so every difference is big and clear enough to be fair while the
levels still climb in difficulty (smaller objects, busier places, subtler kinds of change)."""

from later_chapters import retune

# Each level's t (0 = easiest, 1 = hardest in the whole story), filled in by register().
_T = {}


def register(m, cm, rank):
    """Adds a chapter's stamps (real sizes and credits) and its levels' ranks; each level's t follows from its
    target score on the story's curve (curve.json) and its draw comes from draws.json (pick_draws.py picks it)."""
    m["CM"].update(cm)
    for path in cm:
        m["SOURCES"][m["S"] + path] = ("tuxpaint-stamps-default", "Bill Kendrick and Tux Paint contributors", "GPL-2")
    m["RANK"].update(rank)
    for level in rank:
        _T[level] = min(1.0, max(0.0, (m["target"](level) - m["EASIEST"]) / (m["HARDEST"] - m["EASIEST"])))


def edits(t):
    """The edits of a level at t: every changed object at least 58 px (a segment well over 0.3 % of the
    picture and 32 px on its short side) and small enough for its patch, at most one recolour in six picks,
    in busy places first; harder levels touch smaller objects and turn recolours less far round the wheel."""
    if t < 0.6:
        kinds = ["remove", "swap", "move", "mirror", "add", "recolour"]
    else:
        kinds = ["swap", "move", "move", "mirror", "mirror", "recolour", "remove"]
    largest = round(112 - 24 * min(1.0, max(0.0, (t - 0.4) / 0.45)))
    turn = round(100 - 40 * min(1.0, max(0.0, (t - 0.4) / 0.45)))
    return {"size": [58, largest], "kinds": kinds, "hue": [turn, turn + 50], "prefer": "busy"}


# How many more objects than a chapter's lists name a scene gets: crowded places hide their changes.
CROWD = 2.0


def tune(manifests, crowd=None, knobs=None):
    """Sets each level's edits and crowds its scene (`crowd` names levels that take another factor); `knobs`
    {id: {knob: value}} then sets some levels' edit knobs over their tier's, as later_chapters.retune does."""
    for m in manifests:
        factor = (crowd or {}).get(m["id"], CROWD)
        m["edits"] = edits(_T[m["id"]])
        # What is too big for a patch stays out of the pool: an addition or a swap would bring it in a
        # smaller make, out of the scene's scale.
        layout = m["layout"]
        for o in m["objects"]:
            o["count"] = max(o["count"], round(o["count"] * factor))
            if layout["scale"] * o["cm"] ** layout["exponent"] > 125:
                o["pool"] = False
    return retune(manifests, knobs or {})
