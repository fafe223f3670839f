"""What the chapters kept in modules of their own (chapter_*.py) share."""

# The kinds "any" differences are drawn from past the easy tiers: every kind of change, and only
# one draw in six a recolour, so a level keeps a mix (a recolour is the hardest kind to see and the
# easiest to overdo: a green tiger).
MIXED = ["recolour", "move", "mirror", "swap", "remove", "add"]


def mix_kinds(scenes):
    for scene in scenes:
        if scene["edits"]["kinds"].count("recolour") > 1:
            scene["edits"]["kinds"] = list(MIXED)
    return scenes
