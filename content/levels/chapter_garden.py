"""The Midnight Iris (levels 91-100): the Ashby Garden Show, from the show tent to the back lane.

register() adds the real sizes of the flowers, insects and garden animals first used here, the
backdrops' credits and each level's place in its climb of the story's difficulty curve;
levels() composes the ten scenes with make_manifests.py's helpers (passed in as its namespace)."""

import later_chapters
from later_chapters import MIXED, TEMPLATE, crowd, mix_kinds

TEMPLATES = "/usr/share/tuxpaint/templates/"
DUSK = TEMPLATES + "trees_at_dusk.jpg"
MOSS_LOG = TEMPLATES + "mossy_log.jpg"
LEAVES_SUN = TEMPLATES + "sun_behind_leaves.jpg"

# Real-world longest side in centimetres (a flower's head, an insect's body with its legs).
CM = {
    "plants/flowers/flower1.png": 8, "plants/flowers/flower2.png": 7, "plants/flowers/flower3.png": 7, "plants/flowers/flower4.png": 10,
    "plants/flowers/flower5.png": 8, "plants/flowers/flower6.png": 8, "plants/flowers/flower7.png": 10, "plants/flowers/flower8.png": 7,
    "plants/flowers/flower9.png": 7, "plants/flowers/flower10.png": 12, "plants/flowers/anthoorium.png": 12,
    "plants/flowers/bolsom.png": 6, "plants/flowers/chemparathi.png": 8, "plants/flowers/pigface.png": 6,
    "animals/insects/hoverfly.png": 1.4, "animals/insects/hornet.png": 3.5, "animals/insects/grasshopper.png": 5,
    "animals/insects/mantis.png": 8, "animals/insects/xanthia.png": 3.5, "animals/insects/Woodlouse.png": 1.6,
    "animals/insects/Brown_slug.png": 7, "animals/amphibians/frog.png": 8, "animals/amphibians/frog-1.png": 7,
    "animals/mammals/rodents/mouse.png": 16, "animals/mammals/rodents/rat.png": 38, "animals/mammals/rodents/squirrel.png": 40,
    "animals/mammals/rodents/rabbit-2.png": 40, "animals/mammals/badger.png": 80,
    "plants/eggplant.png": 60, "plants/lettuce_bolted.png": 80,
}

RANK = {92: 1, 99: 2, 100: 3, 96: 4, 97: 5, 91: 6, 95: 7, 98: 8, 93: 9, 94: 10}


# The garden show closes the story, past what the curve's knobs reach: its changes touch smaller things (still
# never one under 48 px, so each stays visible on a phone), turn colours less far and take every kind of change.
# EDIT_TOP is the largest object (pixels) a level's edits may touch where it differs from 84; the levels in
# SUBTLE draw a recolour twice as often (still at most two a level).
EDIT_TOP = {92: 72, 99: 72, 100: 76, 96: 76, 97: 76, 95: 68, 98: 68, 93: 72}
SUBTLE = {99, 100, 97, 92, 93, 98}


def sharpen(scenes):
    for scene in scenes:
        kinds = MIXED + ["recolour"] if scene["id"] in SUBTLE else MIXED
        scene["edits"].update(size=[48, EDIT_TOP.get(scene["id"], 84)], hue=[36, 60], kinds=list(kinds))
    return scenes


def register(m):
    later_chapters.register(m, CM, RANK, backdrops={DUSK: TEMPLATE, MOSS_LOG: TEMPLATE, LEAVES_SUN: TEMPLATE})


def levels(m):
    o, compose, bg, scatter, shelf, floor = m["o"], m["compose"], m["bg"], m["scatter"], m["shelf"], m["floor"]
    WOOD, MUD, DRAWN = m["WOOD"], m["MUD"], m["DRAWN"]
    heads = ["plants/flowers/flower%d.png" % i for i in range(1, 11)]
    table = [o(h, 2) for h in heads] + [o("plants/flowers/anthoorium.png", 2), o("plants/flowers/bolsom.png", 3),
                                        o("plants/flowers/chemparathi.png", 2), o("plants/flowers/pigface.png", 3),
                                        o("clothes/clothespin_new.png", 2)]
    stall = [o(h, 4) for h in heads] + [o("plants/flowers/rose.png", 4), o("plants/flowers/marigold.png", 4),
                                            o("plants/flowers/anemone_red.png", 3), o("plants/flowers/red-gazania.png", 3),
                                            o("plants/flowers/whitestar-petunia.png", 3), o("plants/flowers/adeenia.png", 3),
                                            o("plants/flowers/yellow-flower.png", 4), o("plants/flowers/daffodil.png", 3),
                                            o("plants/lavender.png", 2)]
    shed = [o("household/tools/spade.png", 2), o("household/tools/hammer.png"), o("household/tools/saw.png"),
            o("household/arttools/scissors_small_closed.png", 2), o("clothes/clothespin_old.png", 3), o("plants/thyme.png", 3),
            o("plants/lavender.png", 3), o("food/vegetables/garlics.png", 2), o("food/vegetables/onion.png", 3),
            o("plants/trees/pinecone.png", 3), o("household/tools/mallet_metal.png")]
    beds = [o("plants/lettuce_bolted.png", 3), o("plants/eggplant.png", 4), o("plants/lavender.png", 6), o("plants/thyme.png", 6),
            o("animals/amphibians/frog.png", 4), o("animals/insects/Brown_slug.png", 4), o("animals/mammals/rodents/rabbit-2.png", 2),
            o("animals/birds/blackbird.png", 4), o("animals/mammals/rodents/mouse.png", 4), o("food/vegetables/redlettuce.png", 3)]
    lane = [o("household/wheelie_bin.png", 3), o("household/home_compost_bin.png", 2), o("vehicles/wheel_tractor.png"),
            o("animals/birds/pigeon.png", 4), o("animals/birds/magpie.png", 3), o("animals/mammals/rodents/rat.png", 3),
            o("plants/lettuce_bolted.png", 2), o("town/roadsigns/traffic_cone.png", 2)]
    bugs = [o("animals/insects/hoverfly.png", 4), o("animals/insects/hornet.png", 4), o("animals/insects/grasshopper.png", 4),
            o("animals/insects/mantis.png", 2), o("animals/insects/xanthia.png", 4), o("animals/insects/Woodlouse.png", 6),
            o("animals/insects/Brown_slug.png", 2), o("food/nuts/almond.png", 3), o("food/nuts/pecan.png", 3)]
    pond = [o("animals/birds/duck.png", 5), o("animals/birds/drake.png", 5), o("animals/amphibians/frog.png", 5),
            o("animals/amphibians/frog-1.png", 5), o("animals/birds/gander.png", 2), o("animals/birds/magpie.png", 3),
            o("plants/lettuce_bolted.png", 2), o("plants/lavender.png", 3)]
    produce = [o("food/fruit/apple_fuji.png", 4), o("food/fruit/apple_granny_smith.png", 3), o("food/fruit/apple_sierra_beauty.png", 3),
               o("food/fruit/cherimoya.png", 3), o("food/fruit/orange_seville.png", 3), o("food/fruit/Strawberry2.png", 6),
               o("food/fruit/Apricot_whole.png", 4), o("food/vegetables/pattypan_squash.png", 3), o("food/vegetables/eggplant.png", 3),
               o("food/vegetables/redlettuce.png", 2), o("food/vegetables/chilepepper.png", 4), o("food/vegetables/tomato.png", 5)]
    judges = [o("household/arttools/highlighter.png", 2), o("seasonal/christmas/Mince_Pie.png", 4),
              o("plants/flowers/rose.png", 3), o("plants/flowers/flower8.png", 3), o("plants/flowers/flower3.png", 3),
              o("food/fruit/raspberry.png", 5), o("food/fruit/Cherry_Stella.png", 4), o("food/nuts/walnut_shelled.png", 4),
              o("clothes/clothespin_new.png", 3)]
    night = [o("animals/mammals/dogs/fox.png", 2), o("animals/mammals/badger.png", 2), o("animals/mammals/rodents/squirrel.png", 4),
             o("animals/mammals/rodents/rabbit-2.png", 4), o("animals/mammals/rodents/mouse.png", 6), o("animals/mammals/rodents/rat.png", 3),
             o("animals/amphibians/frog-1.png", 4), o("animals/birds/owl.png"), o("household/home_compost_bin.png"),
             o("plants/lettuce_bolted.png", 2), o("plants/thyme.png", 4), o("animals/insects/Brown_slug.png", 4)]
    grass = DRAWN + "sand"
    return sharpen(crowd(mix_kinds([
        compose(91, 91, "the show tent's flower table", bg(WOOD), scatter(70), table,
                ("florist_scissors", "household/arttools/scissors_small_open.png")),
        compose(92, 92, "the potting shed", bg(MUD), shelf(55, [220, 462, 702], "#6E5A3A"), shed,
                ("blue_paintbrush", "household/tools/paintbrush_large.png")),
        compose(93, 93, "the iris beds", bg(LEAVES_SUN, blur=2), floor(46, grass, 300, "#6E7A3E"), beds, ("clay_spade", "household/tools/spade.png")),
        compose(94, 94, "the back lane", {"image": DRAWN + "brick", "tint": "#7A4A3A"}, floor(32, DRAWN + "stone", 340, "#7E7870"), lane,
                ("delivery_tricycle", "vehicles/cycle/pink_tricycle.png")),
        compose(95, 95, "the florist's stall", {"image": DRAWN + "cloth", "tint": "#8A7A9A"}, scatter(50), stall,
                ("midnight_iris", "plants/flowers/iris.png")),
        compose(96, 96, "the bug hotel", bg(MOSS_LOG, blur=1, brightness=0.9), scatter(190), bugs),
        compose(97, 97, "the duck pond", bg(LEAVES_SUN, blur=2.5, brightness=0.9), floor(40, grass, 300, "#5E7A4E"), pond),
        compose(98, 98, "the fruit and vegetable marquee", {"image": DRAWN + "cloth", "tint": "#C8C0A8"}, scatter(64), produce),
        compose(99, 99, "the judges' table", bg(WOOD), scatter(72), judges),
        compose(100, 100, "the show garden at night", bg(DUSK, blur=1.5, brightness=0.8), floor(38, grass, 320, "#4E5A3E"), night),
    ]), {92: (1.3, 0.9), 97: (1.5, 0.85), 98: (1.6, 0.8), 99: (1.5, 0.85), 100: (1.5, 0.85)}))
