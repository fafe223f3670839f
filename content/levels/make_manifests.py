#!/usr/bin/env python3
"""Writes the level manifests (level_NNN.json) that build.sh feeds to levelgen, and sources.md.

Every picture comes from a Debian package; sources.md lists them with their licences.
Objects are given in real centimetres; each scene has one scale (pixels per cm) so a key
stays smaller than a mug and a mug smaller than a kettle."""
import importlib, json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

S = "/usr/share/tuxpaint/stamps/"
DRAWN = "procedural:"
# A table top or plank: always drawn by the tool (cloth, boards or one board, by the level's tier below).
WOOD = DRAWN + "wood"
MUD = "/usr/share/tuxpaint/templates/mudstone.jpg"
BARK = "/usr/share/tuxpaint/templates/burnt_bark.jpg"
MOSSY = "/usr/share/tuxpaint/templates/mossy_bark.jpg"
ROCKS = "/usr/share/tuxpaint/templates/rocks.jpg"
WATER = "/usr/share/wallpapers/BytheWater/contents/images/2560x1600.jpg"
LEAVES = "/usr/share/wallpapers/FallenLeaf/contents/images/2560x1600.jpg"
SHEEP = "/usr/share/tuxpaint/templates/sheep.jpg"
HILLS = "/usr/share/backgrounds/aitzgorri_by_Aitzol_Berasategi.jpg"
PEAKS = "/usr/share/backgrounds/picosdeeuropa_by_Aitzol_Berasategi.jpg"
GPL2 = "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"
CCBY4 = "https://creativecommons.org/licenses/by/4.0/"
TUX = "Tux Paint stamps (Bill Kendrick and contributors)"

# Real-world longest side in centimetres of every stamp the scenes use (photographed stamps only,
# apart from the hats and the glove the story needs).
CM = {
    "household/key.png": 7, "household/dishes/mug.png": 11, "hobbies/camera_35mm.png": 14, "hobbies/binoculars.png": 17,
    "household/arttools/pen_dryerase.png": 13, "household/arttools/highlighter.png": 12, "household/arttools/scissors_small_closed.png": 14,
    "household/arttools/scissors_small_open.png": 16, "household/Lightbulb.png": 11, "medical/mercurythermometer.png": 13,
    "medical/stethoscope.png": 30, "medical/syringe.png": 12, "medical/bandage_adhesive.png": 7, "household/tools/measuring_tape.png": 22,
    "symbols/money/euro/coins/001.png": 1.6, "symbols/money/euro/coins/005.png": 2.1, "symbols/money/euro/coins/010.png": 2.0,
    "symbols/money/euro/coins/020.png": 2.2, "symbols/money/euro/coins/050.png": 2.4, "symbols/money/euro/coins/100.png": 2.3,
    "symbols/money/euro/coins/200.png": 2.6, "symbols/money/us/coins/025quarter.png": 2.4, "symbols/money/us/coins/001penny.png": 1.9,
    "symbols/money/canadian/coins/100loonie.png": 2.7, "symbols/money/canadian/coins/200toonie.png": 2.8,
    "food/nuts/walnut.png": 3.5, "food/nuts/pecan.png": 3.5, "food/nuts/almond.png": 2.5, "food/nuts/walnut_shelled.png": 3.5,
    "clothes/button.png": 2.2, "clothes/clothespin_old.png": 8, "clothes/clothespin_new.png": 7, "seasonal/candle.png": 16, "household/dishes/teapot.png": 22, "household/dishes/glass.png": 12,
    "household/dishes/pitcher_small.png": 16, "household/kettle.png": 24, "household/dishes/utensils/pepper_grinder.png": 20,
    "household/dishes/utensils/nutcracker.png": 18, "sports/trophy_cup.png": 30, "sports/tennis_ball.png": 6.7, "sports/cricketball.png": 7.2,
    "seasonal/christmas/German_Christmas_toy.png": 28, "seasonal/christmas/Christmas_pudding.png": 15, "seasonal/christmas/Mince_Pie.png": 8,
    "seasonal/christmas/Candy_cane_photo_1.png": 15, "household/rubberduck.png": 9, "animals/mammals/bears/toys/edward_bear.png": 30,
    "people/toys/grannysmith.png": 25, "food/fruit/apple_red.png": 8, "food/fruit/apple_green.png": 8, "food/fruit/apple_fuji.png": 8,
    "food/fruit/apple_granny_smith.png": 8, "food/fruit/pear.png": 10, "food/fruit/lemon.png": 8, "food/fruit/orange.png": 8,
    "food/fruit/grapes.png": 15, "food/fruit/strawberry.png": 4, "food/fruit/Cherry_Stella.png": 5, "food/fruit/banana.png": 20,
    "food/fruit/apricot.png": 5, "food/fruit/kiwi.png": 6, "food/fruit/sliced_lime.png": 6, "food/fruit/sliced_orange.png": 7,
    "food/fruit/pomegranate.png": 9, "food/fruit/mango.png": 12, "food/fruit/mandarine.png": 6, "food/fruit/pineapple.png": 30,
    "food/fruit/avocado.png": 10, "food/fruit/raspberry.png": 2.5, "food/fruit/orange_seville.png": 8, "food/fruit/cherimoya.png": 12,
    "food/vegetables/pumpkin_small.png": 25, "food/vegetables/corn.png": 20, "food/vegetables/carrot.png": 18, "food/vegetables/potato.png": 9,
    "food/vegetables/onion.png": 8, "food/vegetables/tomato.png": 7, "food/vegetables/broccoli.png": 15, "food/vegetables/eggplant.png": 20,
    "food/vegetables/lettuce.png": 22, "food/vegetables/redlettuce.png": 22, "food/vegetables/pepper.png": 10, "food/vegetables/yellowpepper.png": 10,
    "food/vegetables/garlic.png": 6, "food/vegetables/garlics.png": 15, "food/vegetables/mushroom.png": 5, "food/vegetables/chilepepper.png": 12,
    "food/vegetables/yam.png": 18, "food/vegetables/pattypan_squash.png": 12, "food/spices/ginger.png": 10,
    "plants/trees/pinecone.png": 10, "plants/mushrooms/cep.png": 12, "plants/mushrooms/cep-1.png": 12, "plants/mushrooms/cep-2.png": 12,
    "plants/trees/holly_leaves.png": 12, "plants/flowers/rose.png": 8, "plants/flowers/marigold.png": 7, "plants/flowers/daffodil.png": 8,
    "plants/flowers/anemone_red.png": 8, "plants/flowers/red-gazania.png": 7, "plants/flowers/iris.png": 10, "plants/flowers/whitestar-petunia.png": 7,
    "plants/flowers/adeenia.png": 7, "plants/flowers/yellow-flower.png": 6, "plants/lavender.png": 30, "plants/thyme.png": 20,
    "clothes/hats/blue_fedora.png": 30, "clothes/hats/green_fedora.png": 30, "clothes/hats/feathered_hat.png": 32, "clothes/hats/tophat.png": 30,
    "clothes/hats/sombrero.png": 45, "clothes/t_baseballcap.png": 25, "clothes/t_glove.png": 22,
    "household/tools/hammer.png": 33, "household/tools/mallet_metal.png": 30, "household/tools/saw.png": 55, "household/tools/wrench.png": 25,
    "household/tools/wrench_adjustable.png": 25, "household/tools/wrench_plumbers.png": 35, "sports/tennis_racket.png": 68, "sports/football.png": 28, "sports/soccer.png": 22, "clothes/clothespin_new.png": 7, "household/tools/plyers.png": 20,
    "household/tools/paintbrush_large.png": 25, "household/tools/spade.png": 32, "household/tools/toolbox.png": 45,
    "household/cylinder.png": 60, "household/garbagecan.png": 70, "household/wheelie_bin.png": 100, "household/home_compost_bin.png": 90,
    "hobbies/music/string/violin.png": 60, "hobbies/music/string/cello.png": 120, "hobbies/music/string/guitar_classical.png": 100,
    "hobbies/music/string/guitar2.png": 100, "hobbies/music/string/guitar_electric.png": 100, "hobbies/music/string/guitar_electric_bass.png": 115,
    "hobbies/music/brass/trumpet.png": 50, "hobbies/music/wind/bassoon.png": 130, "hobbies/music/percussion/drum_tomtom_floor.png": 45,
    "hobbies/music/percussion/cymbal_crash.png": 40,
    "animals/fish/coraltrout.png": 45, "animals/fish/stripedfish.png": 30, "animals/fish/dolphinfish.png": 70, "animals/fish/butterflyfish.png": 15,
    "animals/fish/bluegroper.png": 55, "animals/fish/clownfish.png": 10, "animals/fish/moonwrasse.png": 25, "animals/fish/seahorse.png": 15,
    "animals/fish/shrimp.png": 12, "animals/fish/lobster.png": 40, "animals/shellfish/abalone.png": 12, "animals/shellfish/murray-mussel.png": 8,
    "animals/birds/seagull.png": 45, "animals/birds/silver-gull.png": 40, "animals/birds/pelican.png": 150, "animals/birds/pigeon.png": 32,
    "animals/birds/crow.png": 45, "animals/birds/magpie.png": 45, "animals/birds/duck.png": 50, "animals/birds/drake.png": 55,
    "animals/birds/hen.png": 40, "animals/birds/rooster.png": 55, "animals/birds/gander.png": 75, "animals/birds/turkey.png": 90,
    "animals/birds/chicken_profile.png": 40, "animals/birds/guineafowl.png": 50, "animals/mammals/bovines/sheep.png": 120,
    "animals/mammals/bovines/sheep_lamb.png": 75, "animals/mammals/bovines/goat.png": 100, "animals/mammals/pig.png": 120,
    "animals/mammals/pig_golden.png": 110, "animals/mammals/rodents/rabbit.png": 40, "animals/mammals/rabbit_little.png": 30,
    "animals/mammals/dogs/dog.png": 80, "animals/mammals/aquatic/sea_lion.png": 180, "animals/mammals/aquatic/otter.png": 100,
    "animals/birds/magellanic_penguin.png": 65, "animals/mammals/equines/donkey.png": 150,
    "vehicles/ship/walnutBoat.png": 30, "vehicles/ship/chineseJunk.png": 40, "military/ammunition/old_naval_shell.png": 45,
    "town/roadsigns/traffic_cone.png": 70, "town/uk_post_box.png": 160, "vehicles/cycle/pink_tricycle.png": 80, "vehicles/7spoke256.png": 65,
    "vehicles/wheel_tractor.png": 120, "animals/birds/heron_greatblue.png": 100,
}


def o(path, count=1, pool=True):
    if path not in CM:
        raise SystemExit("no real size for " + path)
    d = {"image": S + path, "cm": CM[path], "count": count}
    if not pool:
        d["pool"] = False
    return d


def p(path):
    return {"image": S + path, "cm": CM[path]}


def with_placement(edits, t):
    # Easy levels put their changes in calm places first, hard ones in busy places; crowding grows with t.
    if t < 0.35:
        edits["prefer"] = "calm"
    elif t > 0.6:
        edits["prefer"] = "busy"
    return edits, round(0.85 + 0.3 * t, 1)


# How hard a level's differences are, from t = 0 (the easiest level of the story) to 1 (the hardest): which
# objects edits may touch (pixels), which kinds "any" may be, how far recolours turn the colour wheel, whether
# calm or busy places come first, and how crowded the scene is. Edits never touch objects under 48 px, so every
# change stays large enough to see on a phone.
def tier(t):
    lerp = lambda a, b: round(a + (b - a) * t, 1)
    # What "any" may be. pick_draws.py keeps only draws that mix three kinds or more and at most two recolours.
    if t < 0.3:
        kinds = ["remove", "swap", "add", "move"]
    elif t < 0.6:
        kinds = ["remove", "recolour", "swap", "move", "add", "mirror"]
    elif t < 0.8:
        kinds = ["recolour", "remove", "move", "mirror", "swap"]
    else:
        kinds = ["recolour", "move", "mirror", "remove", "swap"]
    edits = {"size": [lerp(80, 48), lerp(140, 96)], "kinds": kinds, "hue": [lerp(150, 40), lerp(210, 70)]}
    return with_placement(edits, t)


# The difficulty curve over the whole story (curve.json): each chapter's range of level scores. A level aims at
# its place in its chapter's climb (RANK, 1 = easiest; levels not listed climb in id order), and its tier follows
# that target, so the knobs above rise with the story and chapters only overlap at their ends.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "curve.json")) as f:
    CURVE = json.load(f)
RANK = {10: 1, 3: 2, 2: 3, 1: 4, 4: 5, 5: 6, 6: 7, 7: 8, 8: 9, 9: 10,
        12: 1, 16: 2, 11: 3, 18: 4, 14: 5, 15: 6, 13: 7, 20: 8, 19: 9, 17: 10,
        30: 1, 23: 2, 26: 3, 21: 4, 27: 5, 22: 6, 25: 7, 29: 8, 24: 9, 28: 10,
        34: 1, 36: 2, 40: 3, 37: 4, 35: 5, 32: 6, 33: 7, 39: 8, 38: 9, 31: 10}
EASIEST, HARDEST = 10.0, 94.0  # the story's whole span of scores: t = 0 and t = 1


def target(id):
    for c in CURVE["chapters"] + CURVE["keyword_chapters"]:
        first, last = c["levels"]
        if first <= id <= last:
            lo, hi = c["score"]
            rank = RANK.get(id, id - first + 1)
            return round(lo + (hi - lo) * (rank - 1) / max(1, last - first), 1)
    raise SystemExit("level %d is in no chapter of curve.json" % id)


# The seed each level is drawn with, as 1000s added to its base seed: pick_draws.py tries several draws and keeps
# the one whose measured score lands nearest the level's target (draws.json).
DRAW_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "draws.json")
DRAW = {}
if os.path.exists(DRAW_FILE):
    with open(DRAW_FILE) as f:
        DRAW = {int(k): v for k, v in json.load(f).items()}

# Table tops and cupboard backs drawn by levelgen (procedural:KIND in the stain given), so no grey photo needs tinting.
TABLE = ["#8E6440", "#5E4030", "#A8804E", "#6E3A28", "#7A5A3A", "#94704A"]
CLOTH = ["#CFC6B2", "#B8A880", "#C4B8A0", "#A9B2A4"]

SOURCES = {}  # path -> (package, author, licence)
for path in CM:
    SOURCES[S + path] = ("tuxpaint-stamps-default", "Bill Kendrick and Tux Paint contributors", "GPL-2")
PLASMA_AUTHOR = "%s, copyright 2014 KDE Visual Design Group"
TUX_TEMPLATE = ("tuxpaint-data", "Bill Kendrick and Tux Paint contributors", "GPL-2+")
BACKGROUND_CREDITS = {
    MUD: TUX_TEMPLATE,
    BARK: TUX_TEMPLATE,
    MOSSY: TUX_TEMPLATE,
    ROCKS: TUX_TEMPLATE,
    SHEEP: TUX_TEMPLATE,
    # Debian's copyright file for the Plasma wallpapers: "Files: * Copyright: 2014 KDE Visual Design Group,
    # License: GPL-2+"; each wallpaper's metadata.json names its photographer.
    WATER: ("plasma-workspace-wallpapers", PLASMA_AUTHOR % "Maciej Wiklo", "GPL-2+"),
    LEAVES: ("plasma-workspace-wallpapers", PLASMA_AUTHOR % "Martin Klapetek", "GPL-2+"),
    HILLS: ("lomiri-wallpapers-16.04", "Aitzol Berasategi", "CC-BY-4.0"),
    PEAKS: ("lomiri-wallpapers-16.04", "Aitzol Berasategi", "CC-BY-4.0"),
}
SOURCES.update(BACKGROUND_CREDITS)


# What a credit calls a background: the wallpaper's own name where the file is only a size.
TITLES = {WATER: "the wallpaper By the Water", LEAVES: "the wallpaper Fallen Leaf"}


def short(path):
    return TITLES.get(path, os.path.basename(path))


def compose(id, seed, title, background, layout, objects, clue=None, pool=(), count=5, edit_floor=None):
    diffs = [{"kind": "any"} for _ in range(count)]
    if clue:
        key, image = clue
        diffs[0] = {"kind": "add", "image": S + image, "clue": key}
    chapter = (id - 1) // 10
    aim = target(id)
    t = min(1.0, max(0.0, (aim - EASIEST) / (HARDEST - EASIEST)))
    edits, density = tier(t)
    if edit_floor:
        # A scene of small things (buttons, coins) edits smaller objects, still at least 48 px.
        edits["size"][0] = max(48, edit_floor)
    # Layouts name the pixels a 10 cm object gets; sizes grow as cm ^ 0.75 from there.
    layout = dict(layout, scale=layout["scale"] / 10 ** 0.75, exponent=0.75)
    # Busy scenes: more of everything than a first draft would think, and more the harder the level
    # (shelves fill every plank whatever the count).
    grow = {"scatter": 1.5, "shelf": 1.8, "ground": 1.3}[layout["type"]] * (min(density, 1.0) if layout["type"] == "ground" else density)
    objects = [dict(x, count=max(1, int(x["count"] * grow + 0.5))) for x in objects]
    if layout["type"] == "scatter":
        layout = dict(layout, scale=layout["scale"] * 1.25)
        if background.get("image") == WOOD:
            # Easy tables wear a plain cloth that lets things stand out; harder ones show the grain of the boards.
            if t < 0.3:
                background = {"image": DRAWN + "cloth", "tint": CLOTH[id % len(CLOTH)]}
            else:
                background = {"image": DRAWN + "wood", "tint": TABLE[id % len(TABLE)], "brightness": background.get("brightness", 1.0) ** 0.5}
    if layout["type"] == "shelf":
        # The back of a cupboard: painted plaster on the easy ones, stained panelling on the rest.
        stain = ["#5A3C26", "#76583A", "#5E3024", "#545A52"][chapter % 4]
        if t < 0.3:
            background = {"image": DRAWN + "plaster", "tint": ["#A89878", "#9A8A6A", "#8C9886", "#868E96"][chapter % 4]}
        else:
            background = {"image": DRAWN + "wood", "tint": stain, "brightness": 0.95}
        layout.pop("plankImage", None)
    layout["scale"] = round(layout["scale"], 3)
    backgrounds = [b for b in [background.get("image"), layout.get("plankImage"), layout.get("floor", {}).get("image")] if b and not b.startswith(DRAWN)]
    parts = [TUX] + ["%s by %s (%s)" % (short(b), BACKGROUND_CREDITS[b][1], BACKGROUND_CREDITS[b][2]) for b in dict.fromkeys(backgrounds)]
    if any(b and b.startswith(DRAWN) for b in [background.get("image"), layout.get("floor", {}).get("image"), "procedural:grain" if layout["type"] == "shelf" else None]):
        parts.append("surfaces drawn by the Casebook team")
    licences = {BACKGROUND_CREDITS[b][2] for b in backgrounds}
    url = CCBY4 if "CC-BY-4.0" in licences else GPL2
    # Levels on the curve record their draw and target (pick_draws.py reads them).
    placed = {"draw": DRAW.get(id, 0), "target": aim} if aim is not None else {}
    return {"id": id, "seed": seed + 1000 * DRAW.get(id, 0), **placed, "title": title, "background": background, "layout": layout, "edits": edits,
            "objects": objects, "pool": [p(x) for x in pool], "differences": diffs,
            "credit": {"author": "; ".join(parts), "url": url, "licence": " and ".join(sorted(licences | {"GPL-2+"}))}}


def changes(m, *kinds):
    """Names the kinds of a level's differences after its clue (instead of "any"), for scenes where a free draw
    too often mixes fewer than three kinds or lands on the hardest ones (a small thing added among many)."""
    first = 1 if m["differences"][0].get("clue") else 0
    m["differences"][first:] = [{"kind": k} for k in kinds[:len(m["differences"]) - first]]
    return m


def own_colours(m, hue=(25, 40)):
    """Lets a scene's recolours turn only a little way round the colour wheel, so that a fruit, a vegetable or a
    mushroom keeps a colour such a thing can have (a yellow lemon, not a blue one)."""
    m["edits"]["hue"] = list(hue)
    return m


def plain_kinds(m, kinds=("remove", "swap", "move"), size=None):
    """Lets "any" be only the plain kinds: in a crowded scene an added thing is the hardest change to find.
    `size` (pixels) narrows the objects edits may touch to the larger ones."""
    m["edits"]["kinds"] = list(kinds)
    if size:
        m["edits"]["size"] = list(size)
    return m


def thin(m, share):
    """Fewer of everything (`share` of each count): a calmer place where a change has room around it."""
    m["objects"] = [dict(x, count=max(1, round(x["count"] * share))) for x in m["objects"]]
    return m


def eased(m, size=None, prefer=None, crowd=1.0):
    # A scene whose own things make it harder than its place on the curve (many small objects, a crowd) has its
    # changes made on other objects, in its calmer places where asked, and fewer things around them.
    if size:
        m["edits"]["size"] = size
    if prefer:
        m["edits"]["prefer"] = prefer
    return thin(m, crowd)


def bg(path, **kw):
    d = {"image": path}
    d.update(kw)
    return d


def scatter(scale):
    return {"type": "scatter", "scale": scale}


def shelf(scale, tops, plank="#7A5230", rows=2, wall=0.75):
    return {"type": "shelf", "scale": scale, "shelves": tops, "plank": plank, "plankImage": WOOD, "rows": rows, "wall": wall}


def floor(scale, image, y, tint=None, brightness=1.0):
    f = {"image": image, "y": y, "brightness": brightness}
    if tint:
        f["tint"] = tint
    return {"type": "ground", "scale": scale, "horizon": y, "floor": f}


# Chapters kept in modules of their own (chapter_*.py here), one line each: each adds its stamps' real sizes,
# its credits and its levels' ranks in the climb (register), then its scenes (levels, below).
CHAPTERS = [importlib.import_module(name) for name in [
    "chapter_theatre",
    "chapter_museum",
    "chapter_inn",
    "chapter_liner",
    "chapter_zoo",
    "chapter_garden",
]]
for chapter_module in CHAPTERS:
    chapter_module.register(globals())

COINS = ["symbols/money/euro/coins/%s.png" % c for c in ["001", "005", "010", "020", "050", "100", "200"]]

# Chapter 1: Hartwell House.
STUDY = [o("hobbies/camera_35mm.png"), o("hobbies/binoculars.png"), o("household/dishes/mug.png", 2), o("household/key.png", 2),
         o("household/arttools/pen_dryerase.png", 3), o("household/arttools/highlighter.png", 2), o("household/arttools/scissors_small_closed.png"),
         o("medical/mercurythermometer.png"), o("household/tools/measuring_tape.png"), o("household/arttools/scissors_small_open.png"),
         o("food/fruit/apple_red.png", 2), o("food/nuts/walnut.png", 4), o("clothes/button.png", 3), o("food/fruit/lemon.png"),
         o("medical/stethoscope.png"), o("sports/cricketball.png"), o("household/rubberduck.png")] + [o(c, 2) for c in COINS[2:6]]
PANTRY = [o("household/dishes/teapot.png", 2), o("household/kettle.png", 2), o("household/dishes/mug.png", 5), o("household/dishes/glass.png", 5),
          o("household/dishes/pitcher_small.png", 3), o("household/dishes/utensils/pepper_grinder.png", 3), o("food/fruit/lemon.png", 4),
          o("food/fruit/orange.png", 4), o("food/vegetables/garlic.png", 3), o("food/vegetables/onion.png", 4), o("food/fruit/pear.png", 3),
          o("food/fruit/apple_green.png", 3), o("food/vegetables/pumpkin_small.png", 2), o("food/vegetables/garlics.png", 2),
          o("seasonal/christmas/Christmas_pudding.png", 2), o("food/fruit/pineapple.png"), o("food/vegetables/potato.png", 4)]
DINNER = [o("household/dishes/glass.png", 4), o("seasonal/candle.png", 3), o("household/dishes/teapot.png"), o("household/dishes/pitcher_small.png"),
          o("household/dishes/utensils/pepper_grinder.png", 2), o("household/dishes/utensils/nutcracker.png"), o("food/fruit/grapes.png", 2),
          o("food/fruit/apple_red.png", 3), o("food/fruit/apple_green.png", 2), o("food/fruit/pear.png", 3), o("food/fruit/orange.png", 3),
          o("food/fruit/sliced_orange.png", 2), o("food/fruit/strawberry.png", 6), o("food/fruit/Cherry_Stella.png", 4), o("food/nuts/walnut.png", 5),
          o("food/nuts/almond.png", 5), o("seasonal/christmas/Mince_Pie.png", 3), o("seasonal/christmas/Christmas_pudding.png"), o("food/fruit/pomegranate.png", 2)]
HALL = [o("clothes/hats/blue_fedora.png", 2), o("clothes/hats/green_fedora.png", 2), o("clothes/hats/feathered_hat.png"), o("clothes/t_baseballcap.png", 2),
        o("sports/tennis_racket.png"), o("sports/football.png"), o("sports/soccer.png", 2), o("hobbies/binoculars.png", 2), o("hobbies/camera_35mm.png"),
        o("household/tools/measuring_tape.png"), o("sports/tennis_ball.png", 4), o("sports/cricketball.png", 3), o("sports/trophy_cup.png", 2),
        o("household/rubberduck.png", 2), o("animals/mammals/bears/toys/edward_bear.png"), o("people/toys/grannysmith.png"),
        o("seasonal/christmas/German_Christmas_toy.png", 2), o("medical/mercurythermometer.png")]
# A close look into the dressing table's tray: the buttons, coins and pins stay large enough to find.
DRESSING = [o("clothes/button.png", 7), o("food/nuts/pecan.png", 3), o("household/key.png", 2), o("medical/bandage_adhesive.png", 2),
            o("clothes/clothespin_old.png", 2), o("plants/flowers/rose.png", 2), o("plants/flowers/anemone_red.png", 2),
            o("food/nuts/almond.png", 3), o("sports/tennis_ball.png")] + [o(c, 2) for c in COINS[3:7]]
FRUIT_SIDEBOARD = [o("food/fruit/grapes.png", 3), o("food/fruit/pineapple.png", 2), o("food/fruit/banana.png", 3), o("food/fruit/apple_red.png", 4),
                   o("food/fruit/apple_green.png", 4), o("food/fruit/pear.png", 4), o("food/fruit/orange.png", 4), o("food/fruit/lemon.png", 4),
                   o("food/fruit/mango.png", 3), o("food/fruit/pomegranate.png", 3), o("food/fruit/avocado.png", 2), o("household/dishes/glass.png", 4),
                   o("household/dishes/teapot.png"), o("food/fruit/apple_fuji.png", 3), o("food/fruit/cherimoya.png", 2)]
DRESSER = [o("household/dishes/teapot.png", 3), o("household/dishes/pitcher_small.png", 3), o("household/dishes/mug.png", 6), o("household/dishes/glass.png", 5),
           o("household/kettle.png", 2), o("household/dishes/utensils/pepper_grinder.png", 3), o("sports/trophy_cup.png"), o("seasonal/candle.png", 4),
           o("seasonal/christmas/German_Christmas_toy.png"), o("animals/mammals/bears/toys/edward_bear.png"), o("people/toys/grannysmith.png"),
           o("household/Lightbulb.png", 2), o("household/rubberduck.png", 2), o("food/fruit/lemon.png", 3)]
KITCHEN = [o("food/vegetables/carrot.png", 4), o("food/vegetables/tomato.png", 5), o("food/vegetables/broccoli.png", 3), o("food/vegetables/eggplant.png", 2),
           o("food/vegetables/potato.png", 5), o("food/vegetables/onion.png", 4), o("food/vegetables/pepper.png", 3), o("food/vegetables/yellowpepper.png", 3),
           o("food/vegetables/garlic.png", 4), o("food/vegetables/mushroom.png", 6), o("food/vegetables/chilepepper.png", 4), o("food/spices/ginger.png", 2),
           o("household/dishes/utensils/pepper_grinder.png"), o("household/dishes/mug.png"), o("food/fruit/lemon.png", 3), o("food/vegetables/lettuce.png")]

# Chapter 2: the harvest fair.
STALL = [o("food/vegetables/pumpkin_small.png", 5), o("food/vegetables/lettuce.png", 3), o("food/vegetables/redlettuce.png", 3), o("food/fruit/pineapple.png", 2),
         o("food/vegetables/corn.png", 4), o("food/fruit/apple_red.png", 6), o("food/vegetables/eggplant.png", 3), o("food/fruit/mango.png", 3),
         o("food/vegetables/yam.png", 3), o("food/vegetables/pattypan_squash.png", 4), o("food/fruit/orange.png", 5), o("food/vegetables/broccoli.png", 3),
         o("food/vegetables/carrot.png", 4)]
FARMHOUSE = [o("food/vegetables/carrot.png", 3), o("food/vegetables/tomato.png", 4), o("food/vegetables/potato.png", 5), o("food/vegetables/onion.png", 4),
             o("food/vegetables/garlics.png", 2), o("food/vegetables/mushroom.png", 5), o("food/fruit/apple_red.png", 4), o("food/fruit/pear.png", 3),
             o("food/nuts/walnut.png", 6), o("food/nuts/pecan.png", 5), o("household/dishes/mug.png", 2), o("household/dishes/pitcher_small.png"),
             o("food/vegetables/pattypan_squash.png", 2), o("food/vegetables/pepper.png", 2), o("plants/trees/pinecone.png", 2), o("food/fruit/strawberry.png", 5)]
FARMYARD = [o("animals/mammals/bovines/sheep.png", 4), o("animals/mammals/bovines/sheep_lamb.png", 3), o("animals/birds/hen.png", 5), o("animals/birds/rooster.png", 2),
            o("animals/mammals/bovines/goat.png", 2), o("animals/mammals/rodents/rabbit.png", 3), o("animals/birds/duck.png", 4), o("animals/birds/gander.png", 2),
            o("animals/mammals/pig.png", 2), o("animals/birds/turkey.png"), o("animals/birds/guineafowl.png", 3), o("animals/mammals/dogs/dog.png"),
            o("food/vegetables/pumpkin_small.png", 4), o("household/home_compost_bin.png"), o("animals/mammals/rabbit_little.png", 2)]
SHED = [o("household/tools/hammer.png", 2), o("household/tools/saw.png"), o("household/tools/wrench.png", 2), o("household/tools/wrench_adjustable.png", 2),
        o("household/tools/plyers.png", 2), o("household/tools/toolbox.png", 2), o("household/tools/paintbrush_large.png", 2), o("household/tools/mallet_metal.png", 2),
        o("plants/trees/pinecone.png", 4), o("food/vegetables/pumpkin_small.png", 3), o("household/tools/measuring_tape.png", 2), o("household/cylinder.png"),
        o("household/garbagecan.png"), o("food/vegetables/potato.png", 4), o("food/vegetables/onion.png", 4), o("household/Lightbulb.png", 2),
        o("household/tools/wrench_plumbers.png"), o("food/vegetables/garlics.png", 2)]
PIES = [o("seasonal/christmas/Mince_Pie.png", 6), o("seasonal/christmas/Christmas_pudding.png", 3), o("food/fruit/apple_red.png", 4), o("food/fruit/pear.png", 3),
        o("food/fruit/strawberry.png", 8), o("food/fruit/raspberry.png", 8), o("food/fruit/Cherry_Stella.png", 5), o("food/fruit/apricot.png", 5),
        o("food/fruit/lemon.png", 3), o("household/dishes/pitcher_small.png", 2), o("household/dishes/glass.png", 3), o("household/dishes/mug.png", 2),
        o("food/nuts/walnut.png", 5), o("food/nuts/almond.png", 6), o("sports/trophy_cup.png")]
BENCHVEG = [o("food/vegetables/pumpkin_small.png", 4), o("food/vegetables/corn.png", 3), o("food/vegetables/carrot.png", 5), o("food/vegetables/eggplant.png", 4),
            o("food/vegetables/broccoli.png", 3), o("food/vegetables/lettuce.png", 2), o("food/vegetables/redlettuce.png", 2), o("food/vegetables/pepper.png", 4),
            o("food/vegetables/yellowpepper.png", 4), o("food/vegetables/yam.png", 3), o("food/vegetables/pattypan_squash.png", 4), o("sports/trophy_cup.png", 3),
            o("food/vegetables/garlics.png", 3), o("food/vegetables/onion.png", 5)]
FLOWERS = [o("plants/flowers/%s.png" % f, n) for f, n in [("rose", 5), ("marigold", 5), ("daffodil", 4), ("anemone_red", 4), ("red-gazania", 4), ("iris", 3),
                                                         ("whitestar-petunia", 4), ("adeenia", 4), ("yellow-flower", 5)]] + \
          [o("plants/lavender.png", 2), o("plants/thyme.png", 2), o("household/arttools/scissors_small_open.png"), o("sports/trophy_cup.png"),
           o("household/dishes/glass.png", 2), o("household/dishes/pitcher_small.png")]
HENHOUSE = [o("animals/birds/hen.png", 7), o("animals/birds/rooster.png", 2), o("animals/birds/chicken_profile.png", 4), o("animals/birds/guineafowl.png", 3),
            o("animals/birds/duck.png", 4), o("animals/birds/drake.png", 3), o("animals/mammals/rodents/rabbit.png", 3), o("food/vegetables/corn.png", 4),
            o("food/vegetables/pumpkin_small.png", 3), o("household/garbagecan.png"), o("animals/birds/pigeon.png", 3), o("food/vegetables/lettuce.png", 3)]
BROOK = [o("animals/birds/duck.png", 3), o("animals/birds/drake.png", 2), o("animals/birds/crow.png", 2), o("animals/birds/heron_greatblue.png"),
         o("animals/mammals/rodents/rabbit.png", 2), o("animals/mammals/rabbit_little.png", 2), o("plants/trees/pinecone.png", 4),
         o("plants/mushrooms/cep.png", 3), o("plants/mushrooms/cep-1.png", 2), o("plants/trees/holly_leaves.png", 2),
         o("animals/birds/magpie.png")]
# The high pasture above the fair: the flock and the herd grazing under the peaks, and what the farm left there.
M = "animals/mammals/"
PASTURE = [o(M + "bovines/sheep.png", 8), o(M + "bovines/sheep_lamb.png", 5), o(M + "bovines/ram.png", 2), o(M + "bovines/goat.png", 3),
           o(M + "bovines/cow.png", 3), o(M + "equines/horse.png", 2), o(M + "dogs/dog.png"),
           o(M + "rodents/rabbit.png", 2), o("vehicles/wheel_tractor.png"), o("household/tools/spade.png"), o("plants/thyme.png", 3),
           o("plants/mushrooms/cep.png", 2)]
LEAFPATH = [o("plants/trees/pinecone.png", 6), o("plants/mushrooms/cep.png", 3), o("plants/mushrooms/cep-1.png", 3), o("plants/mushrooms/cep-2.png", 3),
            o("food/nuts/walnut.png", 7), o("food/nuts/pecan.png", 5), o("food/nuts/almond.png", 4), o("plants/trees/holly_leaves.png", 4),
            o("food/fruit/apple_red.png", 3), o("food/vegetables/potato.png", 3), o("food/vegetables/mushroom.png", 4), o("food/vegetables/corn.png", 2)]

# Chapter 3: the music shop.
INSTRUMENTS = [o("hobbies/music/string/violin.png", 4), o("hobbies/music/brass/trumpet.png", 3), o("hobbies/music/string/guitar_classical.png", 2),
               o("hobbies/music/string/guitar_electric.png", 2), o("hobbies/music/string/guitar2.png"), o("hobbies/music/percussion/drum_tomtom_floor.png", 3),
               o("hobbies/music/percussion/cymbal_crash.png", 4), o("hobbies/music/string/guitar_electric_bass.png"), o("hobbies/music/string/cello.png"),
               o("sports/trophy_cup.png", 2), o("hobbies/camera_35mm.png")]
REPAIR = [o("household/tools/wrench.png", 2), o("household/tools/wrench_adjustable.png"), o("household/tools/hammer.png"), o("household/tools/mallet_metal.png"),
          o("household/tools/measuring_tape.png", 2), o("household/Lightbulb.png", 3), o("clothes/button.png", 6), o("household/arttools/scissors_small_closed.png"),
          o("household/arttools/pen_dryerase.png", 3), o("medical/mercurythermometer.png"), o("hobbies/music/brass/trumpet.png"), o("food/nuts/walnut_shelled.png", 4),
          o("household/tools/paintbrush_large.png", 2), o("medical/syringe.png", 2), o("household/dishes/mug.png"), o("seasonal/candle.png", 2),
          o("household/key.png", 2)] + [o(c, 2) for c in COINS[0:4]]
COUNTER = [o("hobbies/binoculars.png"), o("household/key.png", 3), o("household/dishes/mug.png", 2), o("household/arttools/pen_dryerase.png", 3),
           o("household/arttools/highlighter.png", 2), o("household/Lightbulb.png", 2), o("seasonal/candle.png", 2), o("food/fruit/apple_green.png", 2),
           o("food/fruit/lemon.png", 2), o("household/arttools/scissors_small_closed.png"), o("household/tools/measuring_tape.png"), o("household/dishes/glass.png", 2),
           o("clothes/button.png", 4), o("sports/tennis_ball.png")] + [o(c, 3) for c in COINS[1:7]]
PARK = [o("town/roadsigns/traffic_cone.png", 4), o("household/wheelie_bin.png", 2), o("household/garbagecan.png", 2), o("vehicles/cycle/pink_tricycle.png"),
        o("animals/birds/pigeon.png", 8), o("animals/birds/crow.png", 4), o("animals/mammals/dogs/dog.png", 2), o("household/home_compost_bin.png"),
        o("animals/birds/magpie.png", 3), o("animals/mammals/rodents/rabbit.png", 2), o("sports/tennis_ball.png", 3),
        o("animals/birds/duck.png", 3)]
ATTIC = [o("household/Lightbulb.png", 7), o("seasonal/candle.png", 6), o("household/cylinder.png", 2), o("household/dishes/glass.png", 4), o("household/key.png", 3),
         o("hobbies/binoculars.png"), o("household/dishes/pitcher_small.png", 3), o("household/rubberduck.png", 2), o("household/kettle.png", 2),
         o("animals/mammals/bears/toys/edward_bear.png"), o("people/toys/grannysmith.png"), o("seasonal/christmas/German_Christmas_toy.png"),
         o("sports/trophy_cup.png", 2), o("household/dishes/teapot.png", 2)]
WINDOW = [o("hobbies/music/string/violin.png", 3), o("hobbies/music/brass/trumpet.png", 3), o("hobbies/music/percussion/cymbal_crash.png", 2),
          o("hobbies/music/percussion/drum_tomtom_floor.png", 2), o("sports/trophy_cup.png", 3), o("seasonal/candle.png", 4), o("household/Lightbulb.png", 2),
          o("hobbies/camera_35mm.png", 2), o("seasonal/christmas/German_Christmas_toy.png", 2), o("household/dishes/glass.png", 3), o("plants/flowers/rose.png", 3)]
PRACTICE = [o("hobbies/music/string/cello.png", 2), o("hobbies/music/string/guitar_classical.png", 2), o("hobbies/music/string/guitar_electric_bass.png"),
            o("hobbies/music/string/guitar_electric.png", 2), o("hobbies/music/wind/bassoon.png"), o("hobbies/music/percussion/drum_tomtom_floor.png", 4),
            o("hobbies/music/percussion/cymbal_crash.png", 2), o("hobbies/music/string/violin.png", 3), o("hobbies/music/brass/trumpet.png", 3),
            o("household/garbagecan.png"), o("household/dishes/mug.png", 3), o("household/tools/toolbox.png"), o("household/Lightbulb.png", 2)]
TOOLBOX = [o("household/tools/plyers.png", 2), o("household/tools/wrench.png", 2), o("household/tools/wrench_adjustable.png", 2), o("household/tools/hammer.png"),
           o("household/tools/measuring_tape.png", 2), o("household/arttools/scissors_small_open.png"), o("household/arttools/scissors_small_closed.png"),
           o("clothes/button.png", 6), o("clothes/clothespin_new.png", 3), o("household/Lightbulb.png", 2), o("medical/syringe.png"), o("household/tools/paintbrush_large.png"),
           o("food/nuts/walnut_shelled.png", 4), o("household/arttools/pen_dryerase.png", 2), o("seasonal/candle.png"), o("medical/mercurythermometer.png")]
DORNE = [o("hobbies/binoculars.png"), o("hobbies/camera_35mm.png"), o("household/dishes/mug.png", 2), o("household/key.png", 3), o("household/arttools/pen_dryerase.png", 2),
         o("household/Lightbulb.png", 2), o("household/tools/plyers.png"), o("household/tools/measuring_tape.png"), o("seasonal/candle.png", 2),
         o("food/fruit/apple_red.png", 2), o("food/fruit/pear.png"), o("food/nuts/walnut.png", 4), o("clothes/button.png", 4), o("medical/stethoscope.png"),
         o("household/dishes/glass.png"), o("sports/tennis_ball.png"), o("household/arttools/scissors_small_closed.png")] + [o(c, 2) for c in COINS[2:7]]

# Keyword chapter: the harbor.
FISH = [o("animals/fish/coraltrout.png", 3), o("animals/fish/stripedfish.png", 4), o("animals/fish/dolphinfish.png", 2), o("animals/fish/butterflyfish.png", 4),
        o("animals/fish/bluegroper.png", 2), o("animals/fish/moonwrasse.png", 3), o("animals/fish/shrimp.png", 8), o("animals/fish/lobster.png", 2),
        o("animals/shellfish/murray-mussel.png", 10), o("animals/shellfish/abalone.png", 5), o("food/fruit/lemon.png", 5), o("food/fruit/sliced_lime.png", 4),
        o("animals/fish/clownfish.png", 3)]
POTS = [o("animals/fish/lobster.png", 3), o("animals/birds/silver-gull.png", 5), o("animals/birds/crow.png", 2), o("household/garbagecan.png", 3),
        o("household/cylinder.png", 2), o("household/tools/toolbox.png", 2), o("military/ammunition/old_naval_shell.png", 2), o("vehicles/7spoke256.png", 2),
        o("animals/fish/coraltrout.png", 3), o("animals/shellfish/abalone.png", 4), o("household/wheelie_bin.png"), o("town/roadsigns/traffic_cone.png", 2),
        o("animals/birds/pigeon.png", 3)]
QUAY = [o("animals/birds/silver-gull.png", 7), o("animals/birds/crow.png", 2), o("animals/birds/duck.png", 3),
        o("animals/birds/drake.png", 3), o("animals/mammals/aquatic/otter.png", 2), o("animals/birds/magellanic_penguin.png", 2), o("animals/birds/pigeon.png", 4),
        o("household/garbagecan.png", 2), o("household/cylinder.png", 2), o("town/roadsigns/traffic_cone.png", 3), o("household/tools/toolbox.png"),
        o("animals/fish/lobster.png", 2)]
CHANDLER = [o("vehicles/ship/walnutBoat.png", 3), o("household/dishes/teapot.png", 2), o("hobbies/binoculars.png", 3), o("military/ammunition/old_naval_shell.png", 2),
            o("animals/shellfish/abalone.png", 4), o("household/tools/wrench_plumbers.png", 2), o("household/tools/mallet_metal.png", 2), o("hobbies/camera_35mm.png", 2),
            o("animals/fish/seahorse.png", 3), o("household/rubberduck.png", 2), o("medical/mercurythermometer.png", 3), o("household/kettle.png", 2),
            o("household/tools/paintbrush_large.png", 2), o("household/tools/wrench_adjustable.png", 2)]
CHART = [o("vehicles/ship/walnutBoat.png", 2), o("household/key.png", 3), o("household/arttools/highlighter.png", 3), o("household/arttools/pen_dryerase.png", 3),
         o("household/dishes/mug.png", 2), o("clothes/button.png", 5), o("food/fruit/lemon.png", 2), o("animals/shellfish/murray-mussel.png", 5),
         o("household/arttools/scissors_small_open.png"), o("animals/fish/seahorse.png", 2), o("animals/shellfish/abalone.png", 2),
         o("medical/mercurythermometer.png")] + [o(c, 2) for c in COINS[2:7]]
BEACH = [o("animals/shellfish/abalone.png", 7), o("animals/shellfish/murray-mussel.png", 9), o("animals/birds/silver-gull.png", 6),
         o("animals/fish/lobster.png", 2), o("household/rubberduck.png", 2), o("animals/birds/duck.png", 2),
         o("animals/fish/shrimp.png", 3), o("vehicles/ship/walnutBoat.png", 2), o("animals/birds/magellanic_penguin.png", 2), o("sports/tennis_ball.png", 2),
         o("household/tools/spade.png", 2), o("sports/soccer.png")]
NETS = [o("animals/fish/stripedfish.png", 3), o("animals/fish/butterflyfish.png", 4), o("animals/fish/shrimp.png", 8), o("animals/shellfish/murray-mussel.png", 10),
        o("animals/shellfish/abalone.png", 5), o("clothes/clothespin_old.png", 4),
        o("household/arttools/scissors_small_open.png"), o("clothes/clothespin_new.png", 2), o("food/fruit/lemon.png", 3), o("clothes/button.png", 6),
        o("animals/fish/clownfish.png", 3), o("animals/fish/seahorse.png", 2), o("household/key.png", 2)]
WAREHOUSE = [o("household/cylinder.png", 4), o("household/garbagecan.png", 3), o("household/wheelie_bin.png", 2), o("household/tools/toolbox.png", 3),
             o("military/ammunition/old_naval_shell.png", 4), o("vehicles/7spoke256.png", 3), o("town/roadsigns/traffic_cone.png", 4),
             o("household/home_compost_bin.png"), o("animals/birds/pigeon.png", 4), o("household/tools/saw.png"), o("household/tools/spade.png", 2),
             o("animals/fish/lobster.png", 2), o("household/kettle.png", 2)]

levels = [
    # Chapter 1: the Hartwell key (a town house). chapters.json plays each chapter easy to hard (RANK above).
    compose(1, 11, "the study desk", bg(WOOD), scatter(80), STUDY, ("brass_key", "household/key.png"),
            pool=["household/rubberduck.png", "food/fruit/lemon.png", "sports/tennis_ball.png"]),
    compose(2, 12, "the pantry shelves", bg(MUD), shelf(85, [205, 450, 695], "#8A5A30"), PANTRY),
    changes(compose(3, 13, "the dinner table", bg(WOOD), scatter(58), DINNER, ("burnt_candle", "seasonal/candle.png"), edit_floor=50),
            "move", "remove", "move", "swap"),
    plain_kinds(compose(4, 14, "the hall cupboard", bg(MUD), shelf(55, [215, 460, 700], "#6B4A2B"), HALL, ("silk_top_hat", "clothes/hats/tophat.png"))),
    changes(compose(5, 15, "the dressing table", bg(WOOD, brightness=0.8), scatter(150), DRESSING, ("brass_button", "clothes/button.png"), edit_floor=50),
            "move", "remove", "swap", "move"),
    changes(compose(6, 16, "the drawing-room mantelpiece", bg(MUD), shelf(66, [210, 455, 700], "#4A2E1C"),
            [o("seasonal/candle.png", 4), o("sports/trophy_cup.png", 3), o("seasonal/christmas/German_Christmas_toy.png", 2), o("household/dishes/utensils/nutcracker.png", 2),
             o("plants/flowers/rose.png", 4), o("plants/flowers/iris.png", 3), o("household/dishes/teapot.png"), o("animals/mammals/bears/toys/edward_bear.png"),
             o("people/toys/grannysmith.png"), o("hobbies/binoculars.png"), o("household/dishes/pitcher_small.png", 2), o("hobbies/camera_35mm.png"),
             o("sports/tennis_ball.png", 2)],
            ("lone_glove", "clothes/t_glove.png")), "remove", "swap", "remove", "swap"),
    compose(7, 17, "the fruit sideboard", bg(MUD), shelf(85, [230, 470, 705], "#5E3A22"), FRUIT_SIDEBOARD),
    plain_kinds(compose(8, 18, "the silver cabinet", bg(MUD), shelf(70, [220, 462, 702], "#4A2E1C"),
            [o("sports/trophy_cup.png", 4), o("seasonal/candle.png", 5), o("household/dishes/glass.png", 6), o("household/dishes/teapot.png", 2),
             o("household/dishes/pitcher_small.png", 3), o("seasonal/christmas/German_Christmas_toy.png"), o("household/dishes/utensils/nutcracker.png", 3),
             o("household/dishes/utensils/pepper_grinder.png", 3), o("household/kettle.png")])),
    changes(compose(9, 19, "the dresser drawer", bg(WOOD, brightness=0.8), scatter(70), DORNE), "remove", "swap", "remove", "swap", "add"),
    compose(10, 20, "the kitchen table", bg(WOOD), scatter(80), KITCHEN),
    # Chapter 2: the harvest fair.
    compose(11, 21, "the market stall", {"image": DRAWN + "stripes", "tint": "#3A6E46"}, floor(55, DRAWN + "wood", 250, "#8A6A48"), STALL,
            ("prize_pumpkin", "food/vegetables/pumpkin_small.png")),
    compose(12, 22, "the farmhouse table", bg(WOOD), scatter(80), FARMHOUSE, ("corn_cob", "food/vegetables/corn.png")),
    eased(compose(13, 23, "the farmyard", bg(SHEEP, blur=1.5), {"type": "ground", "scale": 30, "horizon": 330}, FARMYARD,
                  ("straw_hat", "clothes/hats/sombrero.png")), [73, 130], "calm", crowd=0.6),
    # The shed's thin tools hide a move or a swap: plain recolours of its pumpkins and tins come in too.
    plain_kinds(compose(14, 24, "the garden shed", bg(MUD), shelf(55, [215, 460, 700], "#5E4127"), SHED, ("muddy_spade", "household/tools/spade.png")),
                kinds=("remove", "recolour", "swap", "add", "move")),
    compose(15, 25, "the pie and jam table", bg(WOOD), scatter(85), PIES),
    compose(16, 26, "the prize vegetable bench", bg(MUD), shelf(70, [225, 465, 705], "#6B4A2B"), BENCHVEG),
    # Grazing animals are not painted another colour: the pasture's changes are plain ones.
    plain_kinds(compose(17, 27, "the mountain pasture", bg(PEAKS, blur=2), floor(17, DRAWN + "sand", 330, "#6F8044"), PASTURE),
                kinds=("remove", "swap", "add", "move", "mirror")),
    compose(18, 228, "the hen run", bg(SHEEP, blur=1.5), {"type": "ground", "scale": 38, "horizon": 330}, HENHOUSE),
    compose(20, 30, "the brook below the farm", bg(LEAVES, blur=2, brightness=0.9), floor(36, DRAWN + "sand", 340, "#857A60"), BROOK),
    compose(19, 29, "the path to Giles's farm", bg(LEAVES, brightness=0.95), scatter(80), LEAFPATH,
            ("measuring_tape", "household/tools/measuring_tape.png")),
    # Chapter 3: the violin shop (27 is a photograph).
    compose(21, 31, "the instrument shelves", bg(MUD), shelf(27, [225, 465, 705], "#7A4E2A"), INSTRUMENTS, ("stradella_violin", "hobbies/music/string/violin.png")),
    compose(22, 32, "the repair bench", bg(WOOD), scatter(70), REPAIR, ("pliers", "household/tools/plyers.png")),
    own_colours(compose(23, 33, "the shop counter", bg(WOOD), scatter(85), COUNTER, ("pocket_camera", "hobbies/camera_35mm.png"))),
    eased(compose(24, 34, "the park across the street", bg(HILLS), floor(30, DRAWN + "sand", 380, "#A39A88"), PARK,
                  ("opera_glasses", "hobbies/binoculars.png")), [90, 170], "calm"),
    compose(25, 35, "the attic lamps", bg(MUD), shelf(72, [215, 460, 700], "#4F3824"), ATTIC, ("loose_bulb", "household/Lightbulb.png")),
    compose(26, 36, "the shop window", bg(MUD), shelf(48, [230, 470, 705], "#3E2A1A"), WINDOW),
    # The tuner's tools laid out on the dark felt of his tool roll.
    eased(compose(28, 38, "the tuner's toolbox", {"image": DRAWN + "cloth", "tint": "#5A4A3A"}, scatter(72), TOOLBOX), prefer="calm", crowd=0.8),
    compose(29, 39, "Dorne's writing desk", bg(WOOD, brightness=0.8), scatter(80), DORNE),
    compose(30, 40, "the sheet-music cabinet", bg(MUD), shelf(42, [225, 465, 705], "#5A3A22"), INSTRUMENTS + [o("hobbies/music/wind/bassoon.png")]),
    # Keyword chapter: the harbor lantern (31 and 33 are photographs).
    plain_kinds(compose(32, 42, "the lobster pots", bg(WATER, blur=2), floor(38, DRAWN + "wood", 350, "#7A6A58"), POTS, ("lobster_pot", "animals/fish/lobster.png")),
                size=(80, 125)),
    compose(34, 44, "the fish market", bg(WOOD), scatter(50), FISH),
    thin(compose(35, 45, "the quay", bg(WATER, blur=2), floor(32, DRAWN + "stone", 380, "#8C8478"), QUAY, ("spyglass", "hobbies/binoculars.png")), 0.6),
    compose(36, 46, "the chandler's shelves", bg(MUD), shelf(70, [220, 460, 700], "#6E4B2E"), CHANDLER, ("model_junk", "vehicles/ship/chineseJunk.png")),
    compose(37, 47, "the chart table", bg(WOOD, brightness=0.8), scatter(80), CHART, ("lighthouse_bulb", "household/Lightbulb.png")),
    plain_kinds(compose(38, 48, "the beach", bg(WATER, blur=1), floor(40, DRAWN + "sand", 300, "#D2B98E"), BEACH, ("customs_cap", "clothes/t_baseballcap.png"))),
    thin(compose(39, 49, "the net mender's basket", bg(ROCKS, blur=1, brightness=0.9), scatter(65), NETS), 0.6),
    compose(40, 50, "the harbour warehouse", {"image": DRAWN + "brick", "tint": "#8A5444"}, floor(34, DRAWN + "stone", 330, "#8A8276"), WAREHOUSE),
]

levels += [m for chapter_module in CHAPTERS for m in chapter_module.levels(globals())]

here = os.path.dirname(os.path.abspath(__file__))
photos = {}
for name in os.listdir(here):
    if name.startswith("photo_") and name.endswith(".json"):
        m = json.load(open(os.path.join(here, name)))
        photos[m["id"]] = m
for name in os.listdir(here):
    if name.startswith("level_") and name.endswith(".json"):
        os.remove(os.path.join(here, name))
for m in levels:
    if m["id"] in photos:
        raise SystemExit("level %d is both composed and a photo" % m["id"])
    with open(os.path.join(here, "level_%03d.json" % m["id"]), "w") as f:
        json.dump(m, f, indent=2)
        f.write("\n")
print(len(levels), "composed manifests,", len(photos), "photo manifests")
