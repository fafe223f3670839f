"""The Emerald at Sea (levels 71-80): the places of the liner Meridian the case visits.

register() adds the real sizes of the stamps first used here, and each level's place in its climb
(its target on the difficulty curve); levels() composes the ten scenes with make_manifests.py's
helpers (passed in as its namespace)."""

import later_chapters
from later_chapters import crowd, mix_kinds, retune

# Real-world longest side in centimetres of the stamps this chapter brings into the pool.
CM = {
    "seasonal/christmas/Roast_turkey.png": 35, "hobbies/music/percussion/drumkit.png": 150,
    "symbols/money/japanese/yen001.png": 2.0, "symbols/money/japanese/yen005.png": 2.2, "symbols/money/japanese/yen010.png": 2.35,
    "symbols/money/japanese/yen050.png": 2.1, "symbols/money/japanese/yen100.png": 2.26, "symbols/money/japanese/yen500.png": 2.65,
    "symbols/money/us/coins/005nickel.png": 2.1, "symbols/money/us/coins/010dime.png": 1.8,
    "symbols/money/us/coins/050kennedy-halfdollar.png": 3.1, "symbols/money/us/coins/100sacagawea.png": 2.65,
    "symbols/money/canadian/coins/005nickel.png": 2.1, "symbols/money/canadian/coins/010dime.png": 1.8,
    "symbols/money/canadian/coins/025quarter.png": 2.4, "food/fruit/Apricot_whole.png": 5, "food/fruit/Strawberry2.png": 4,
    "food/fruit/apple_sierra_beauty.png": 8, "clothes/clothespin_new.png": 7, "animals/fish/lionfish.png": 30,
    "sports/basketball.png": 24, "sports/soccer.png": 22, "sports/football.png": 28, "sports/australian_rules_football.png": 28,
    "sports/tennis_racket.png": 68,
}

# Edit knobs some scenes need over their tier's to land in the chapter's range of the curve; where a recolour
# would turn a thing no such thing could be (a purple kiwi, a green tiger), the scene's changes are of other kinds
# or turn only a little way round the colour wheel.
EDITS = {71: {"kinds": ["remove", "swap", "move", "add", "mirror"]}, 79: {"hue": [30, 45]}, 77: {"size": [48, 96], "hue": [40, 64]}, 78: {"size": [50, 100]},
         80: {"size": [48, 96], "hue": [45, 70]}}

# Where each level sits in the chapter's climb (1 = easiest): its target on the story's curve follows from it.
RANK = {71: 1, 73: 2, 75: 3, 76: 4, 77: 5, 74: 6, 80: 7, 72: 8, 79: 9, 78: 10}


def register(m):
    later_chapters.register(m, CM, RANK)


def levels(m):
    o, compose, bg, scatter, shelf, floor = m["o"], m["compose"], m["bg"], m["scatter"], m["shelf"], m["floor"]
    WOOD, MUD, WATER, DRAWN = m["WOOD"], m["MUD"], m["WATER"], m["DRAWN"]
    yen = ["symbols/money/japanese/yen%s.png" % c for c in ["001", "005", "010", "050", "100", "500"]]
    cents = ["symbols/money/us/coins/%s.png" % c for c in ["005nickel", "010dime", "050kennedy-halfdollar", "100sacagawea"]] + \
            ["symbols/money/canadian/coins/%s.png" % c for c in ["005nickel", "010dime", "025quarter"]]
    purser = [o("clothes/clothespin_new.png", 3), o("household/arttools/highlighter.png", 2), o("household/arttools/scissors_small_open.png"),
              o("food/fruit/mandarine.png", 2), o("food/nuts/pecan.png", 4), o("food/nuts/walnut_shelled.png", 3),
              o("seasonal/christmas/Candy_cane_photo_1.png", 2), o("medical/bandage_adhesive.png", 2), o("food/fruit/kiwi.png", 2)] + \
             [o(c, 2) for c in yen + cents]
    galley = [o("household/kettle.png", 2), o("household/dishes/utensils/pepper_grinder.png", 3),
              o("food/fruit/orange_seville.png", 3), o("food/fruit/apple_granny_smith.png", 3), o("food/fruit/cherimoya.png", 2),
              o("food/fruit/kiwi.png", 3), o("food/vegetables/eggplant.png", 2), o("food/vegetables/yellowpepper.png", 3),
              o("food/spices/ginger.png", 2), o("food/vegetables/chilepepper.png", 3), o("food/vegetables/yam.png", 2),
              o("food/vegetables/pattypan_squash.png", 2), o("food/vegetables/redlettuce.png", 2), o("food/vegetables/garlic.png", 3)]
    buffet = [o("food/fruit/grapes.png", 2), o("food/fruit/pineapple.png"), o("food/fruit/banana.png", 2), o("food/fruit/mango.png", 2),
              o("food/fruit/pomegranate.png", 2), o("food/fruit/Apricot_whole.png", 3), o("food/fruit/apple_sierra_beauty.png", 3),
              o("food/fruit/Strawberry2.png", 6), o("food/fruit/sliced_orange.png", 3), o("food/fruit/sliced_lime.png", 3),
              o("food/fruit/Cherry_Stella.png", 4), o("food/fruit/raspberry.png", 5), o("seasonal/christmas/Mince_Pie.png", 3),
              o("food/fruit/apple_fuji.png", 2)]
    band = [o("hobbies/music/percussion/drumkit.png"), o("hobbies/music/string/cello.png", 2), o("hobbies/music/string/guitar_electric_bass.png", 2),
            o("hobbies/music/wind/bassoon.png", 2), o("hobbies/music/string/guitar_classical.png", 3), o("hobbies/music/string/guitar2.png", 2),
            o("hobbies/music/percussion/cymbal_crash.png", 5), o("hobbies/music/percussion/drum_tomtom_floor.png", 5),
            o("hobbies/music/string/violin.png", 6)]
    sports = [o("sports/basketball.png", 2), o("sports/soccer.png", 2), o("sports/football.png", 2), o("sports/australian_rules_football.png", 2),
              o("sports/tennis_racket.png", 2), o("sports/cricketball.png", 3), o("animals/birds/silver-gull.png", 3)]
    cabin = [o("vehicles/ship/walnutBoat.png", 2), o("vehicles/ship/chineseJunk.png"), o("animals/fish/seahorse.png", 2),
             o("animals/shellfish/murray-mussel.png", 4), o("food/nuts/almond.png", 4), o("clothes/clothespin_old.png", 2),
             o("household/arttools/highlighter.png"), o("food/fruit/orange_seville.png", 2)] + [o(c, 2) for c in yen[2:]]
    shop = [o("animals/mammals/bears/toys/edward_bear.png", 2), o("people/toys/grannysmith.png", 2),
            o("seasonal/christmas/German_Christmas_toy.png", 2), o("household/rubberduck.png", 3), o("vehicles/ship/walnutBoat.png", 3),
            o("seasonal/christmas/Candy_cane_photo_1.png", 4), o("sports/soccer.png", 2), o("sports/basketball.png", 2),
            o("food/fruit/pineapple.png"), o("animals/fish/seahorse.png", 2)]
    engine = [o("household/tools/wrench.png", 2), o("household/tools/wrench_adjustable.png", 2), o("household/tools/hammer.png"),
              o("household/tools/mallet_metal.png"), o("household/tools/saw.png"), o("household/tools/plyers.png", 2),
              o("household/tools/paintbrush_large.png", 2), o("clothes/clothespin_old.png", 3), o("food/vegetables/garlic.png", 2),
              o("food/spices/ginger.png", 2), o("medical/bandage_adhesive.png", 2)] + [o(c, 2) for c in cents[:4]]
    cold = [o("animals/fish/coraltrout.png", 2), o("animals/fish/dolphinfish.png", 2), o("animals/fish/bluegroper.png", 2),
            o("animals/fish/moonwrasse.png", 2), o("animals/fish/lobster.png", 2), o("animals/fish/lionfish.png", 2),
            o("animals/fish/stripedfish.png", 3), o("animals/fish/shrimp.png", 6), o("animals/shellfish/murray-mussel.png", 6),
            o("food/fruit/sliced_lime.png", 4)]
    boats = [o("animals/birds/silver-gull.png", 5), o("household/cylinder.png", 3), o("household/tools/toolbox.png", 3),
             o("military/ammunition/old_naval_shell.png", 3), o("household/garbagecan.png"), o("sports/tennis_racket.png")]
    deck = DRAWN + "wood"
    return retune(crowd(mix_kinds([
        compose(71, 71, "the purser's desk", bg(WOOD), scatter(80), purser, ("safe_stethoscope", "medical/stethoscope.png")),
        compose(72, 72, "the galley worktop", {"image": DRAWN + "stone", "tint": "#B8BCC4"}, scatter(60), galley,
                ("hollow_pudding", "seasonal/christmas/Christmas_pudding.png")),
        compose(73, 73, "the gala buffet", bg(WOOD), scatter(62), buffet, ("gala_turkey", "seasonal/christmas/Roast_turkey.png")),
        compose(74, 74, "the bandstand", {"image": DRAWN + "plaster", "tint": "#6D1F3A"}, floor(30, deck, 380, "#8A5A34"), band,
                ("request_drum", "hobbies/music/percussion/drum_tomtom_floor.png")),
        compose(75, 75, "the sports deck", bg(WATER, blur=2), floor(44, deck, 340, "#B08A5E"), sports),
        compose(76, 76, "the captain's cabin", bg(WOOD, brightness=0.85), scatter(64), cabin),
        compose(77, 77, "the ship's shop", bg(MUD), shelf(52, [225, 465, 705], "#2C3E63"), shop),
        compose(78, 78, "the engine-room bench", {"image": DRAWN + "stone", "tint": "#6A6F78"}, scatter(60), engine,
                ("bent_wrench", "household/tools/wrench_plumbers.png")),
        compose(79, 79, "the cold store", {"image": DRAWN + "stone", "tint": "#C8D0D8"}, scatter(40), cold),
        compose(80, 80, "the lifeboat deck", bg(WATER, blur=1.5), floor(30, deck, 360, "#9C7A50"), boats),
    ]), {71: (0.8, 1.25), 73: (1.5, 0.85), 75: (1.5, 0.85), 80: (2.0, 0.8)}), EDITS)
