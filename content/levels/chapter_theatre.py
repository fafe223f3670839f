"""The Vanishing Tiara (levels 41-50): the Gaiety Theatre, from the orchestra pit to the stage door.

register() adds the real sizes of the stamps first used here and each level's place in its climb of the
story's difficulty curve (its target score follows from curve.json); levels() composes the ten scenes with
make_manifests.py's helpers (passed in as its namespace)."""

import chapter_tuning

# Real-world longest side in centimetres of the stamps this chapter brings into the pool.
CM = {
    "clothes/armor/cartoon/knight_helmet.png": 34, "animals/mammals/rodents/rabbit-2.png": 40, "plants/trees/birch.png": 420,
    "plants/trees/holm_oak.png": 460, "plants/trees/tree336.png": 380, "animals/mammals/deer/doe.png": 150, "animals/mammals/rodents/squirrel.png": 40, "animals/mammals/badger.png": 80, "animals/mammals/equines/donkey_eating.png": 150,
    "animals/mammals/dogs/fox.png": 100, "animals/mammals/rodents/rat.png": 38, "vehicles/auto/beetle.png": 410,
    "vehicles/auto/sedan.png": 470, "town/usps_mailbox.png": 130, "animals/birds/blackbird.png": 25,
    "household/tools/measuring_tape_mirror.png": 22, "seasonal/halloween/grave-a.png": 95, "animals/birds/owl.png": 60, "animals/birds/albino_peahen.png": 95,
    "symbols/money/euro/coins/002.png": 1.9, "seasonal/christmas/Candy_cane_photo_2.png": 15,
}

# Where a recolour would turn a thing no such thing could be (a blue almond), the scene's recolours
# turn only a little way round the colour wheel.
OWN_COLOURS = {50: {"hue": [20, 35]}}
# Where each level sits in the chapter's climb (1 = easiest): the calm cupboards and tables open it, the
# crowded stage and pit close it.
RANK = {44: 1, 49: 2, 45: 3, 50: 4, 43: 5, 42: 6, 47: 7, 48: 8, 41: 9, 46: 10}
# The pit and the stage forest are full of strings, branches and small animals, the fly gallery of thin tools:
# packed as tightly as the other scenes and edited down to their smallest things they would be far harder than
# the rest of the chapter, so the pit and the forest hold fewer objects (CROWD, a factor on the lists' counts)
# and all three edit only their larger things (CALMER, the smallest edited size in px), calm places first.
CROWD = {41: 1.2, 46: 1.3}
CALMER = {41: 72, 46: 66, 47: 70}


def register(m):
    chapter_tuning.register(m, CM, RANK)


def levels(m):
    o, compose, bg, scatter, shelf, floor = m["o"], m["compose"], m["bg"], m["scatter"], m["shelf"], m["floor"]
    WOOD, MUD, DRAWN = m["WOOD"], m["MUD"], m["DRAWN"]
    curtain = {"image": DRAWN + "cloth", "tint": "#6E1620", "brightness": 0.8}
    pit = [o("hobbies/music/string/cello.png", 3), o("hobbies/music/wind/bassoon.png", 2), o("hobbies/music/string/guitar_classical.png", 2),
           o("hobbies/music/string/violin.png", 5), o("hobbies/music/brass/trumpet.png", 4), o("hobbies/music/percussion/drum_tomtom_floor.png", 3),
           o("hobbies/music/string/guitar2.png"), o("hobbies/music/percussion/cymbal_crash.png", 2, pool=False)]
    props = [o("clothes/armor/cartoon/knight_helmet.png"), o("clothes/hats/tophat.png", 2), o("clothes/t_glove.png", 2),
             o("food/fruit/grapes.png", 2), o("food/fruit/pomegranate.png", 2), o("food/fruit/pineapple.png"),
             o("seasonal/christmas/German_Christmas_toy.png"), o("household/dishes/utensils/nutcracker.png"), o("food/fruit/cherimoya.png", 2),
             o("food/fruit/mango.png", 2), o("seasonal/christmas/Christmas_pudding.png")]
    dressing = [o("plants/flowers/rose.png", 3), o("plants/flowers/anemone_red.png", 2), o("plants/flowers/iris.png", 2),
                o("food/fruit/mandarine.png", 3), o("food/fruit/kiwi.png", 2), o("household/arttools/scissors_small_open.png"),
                o("household/arttools/highlighter.png", 2), o("medical/bandage_adhesive.png", 2), o("seasonal/christmas/Candy_cane_photo_2.png", 2),
                o("plants/flowers/daffodil.png", 2), o("medical/mercurythermometer.png")]
    wardrobe = [o("clothes/hats/blue_fedora.png", 3), o("clothes/hats/green_fedora.png", 2), o("clothes/t_glove.png", 3),
                o("clothes/hats/tophat.png", 3), o("clothes/t_baseballcap.png", 2),
                o("animals/mammals/bears/toys/edward_bear.png"), o("people/toys/grannysmith.png")]
    magic = [o("animals/mammals/rodents/rabbit.png", 2), o("animals/mammals/rabbit_little.png", 2), o("animals/birds/owl.png"),
             o("household/kettle.png"), o("household/rubberduck.png", 2), o("seasonal/christmas/German_Christmas_toy.png"),
             o("household/dishes/utensils/pepper_grinder.png", 2), o("animals/birds/blackbird.png", 2)]
    forest = [o("plants/trees/birch.png", 2, pool=False), o("plants/trees/holm_oak.png", 1, pool=False), o("plants/trees/tree336.png", 2, pool=False),
              o("animals/mammals/equines/donkey_eating.png"), o("animals/mammals/dogs/fox.png", 2), o("animals/birds/owl.png", 2),
              o("animals/mammals/rodents/rabbit.png", 3), o("seasonal/halloween/grave-a.png", 2), o("animals/mammals/deer/doe.png"),
              o("animals/birds/crow.png", 2), o("animals/birds/magpie.png", 2),
              o("animals/mammals/rodents/squirrel.png", 2), o("animals/mammals/badger.png", 2)]
    flies = [o("household/tools/hammer.png"), o("household/tools/mallet_metal.png"), o("household/tools/wrench_adjustable.png", 2),
             o("household/tools/wrench.png", 2),
             o("household/tools/saw.png"), o("household/tools/paintbrush_large.png", 2), o("household/tools/measuring_tape_mirror.png"),
             o("clothes/clothespin_old.png", 3), o("household/tools/toolbox.png"), o("household/tools/plyers.png", 2), o("household/tools/spade.png")]
    street = [o("vehicles/auto/beetle.png", 1, pool=False), o("vehicles/auto/sedan.png", 1, pool=False), o("town/uk_post_box.png", 1, pool=False),
              o("household/wheelie_bin.png", 2), o("household/garbagecan.png"), o("animals/mammals/rodents/rat.png", 3),
              o("animals/mammals/dogs/fox.png"), o("animals/birds/magpie.png", 2), o("animals/birds/crow.png", 2),
              o("town/roadsigns/traffic_cone.png", 3), o("vehicles/cycle/pink_tricycle.png")]
    bar = [o("household/dishes/pitcher_small.png", 2), o("household/dishes/teapot.png"), o("food/fruit/orange_seville.png", 3),
           o("food/fruit/sliced_lime.png", 3), o("food/fruit/mandarine.png", 3), o("seasonal/christmas/Mince_Pie.png", 3),
           o("seasonal/christmas/Candy_cane_photo_2.png", 2), o("food/fruit/pineapple.png"), o("food/fruit/grapes.png", 2),
           o("household/dishes/utensils/nutcracker.png")]
    till = [o("symbols/money/canadian/coins/100loonie.png", 3), o("symbols/money/canadian/coins/200toonie.png", 3),
            o("symbols/money/us/coins/025quarter.png", 3), o("symbols/money/us/coins/001penny.png", 3), o("symbols/money/euro/coins/002.png", 3),
            o("symbols/money/euro/coins/001.png", 2), o("food/nuts/almond.png", 4), o("food/fruit/Cherry_Stella.png", 3)]
    out = [
        compose(41, 141, "the orchestra pit", curtain, floor(36, DRAWN + "wood", 420, "#4A3222", 0.8), pit,
                ("drum_roll", "hobbies/music/percussion/drum_tomtom_floor.png"), pool=["hobbies/music/percussion/drum_tomtom_floor.png"]),
        compose(42, 142, "the prop table", {"image": DRAWN + "cloth", "tint": "#3E5A46"}, scatter(46), props),
        compose(43, 143, "the star's dressing table", bg(WOOD), scatter(54), dressing),
        compose(44, 144, "the wardrobe room", bg(MUD), shelf(38, [230, 470, 705], "#5A3A5A"), wardrobe,
                ("travel_hat", "clothes/hats/green_fedora.png"), pool=["clothes/hats/green_fedora.png"]),
        compose(45, 145, "the magician's table", {"image": DRAWN + "cloth", "tint": "#3A2A48"}, scatter(34), magic,
                ("trick_helmet", "clothes/armor/cartoon/knight_helmet.png"), pool=["clothes/armor/cartoon/knight_helmet.png"]),
        compose(46, 146, "the forest scene on stage", {"image": DRAWN + "plaster", "tint": "#3A4E6A", "brightness": 0.85},
                floor(20, DRAWN + "wood", 380, "#6A4A2E"), forest),
        compose(47, 147, "the fly gallery", bg(WOOD, brightness=0.85), scatter(34), flies,
                ("white_rabbit", "animals/mammals/rodents/rabbit-2.png"), pool=["animals/mammals/rodents/rabbit-2.png"]),
        compose(48, 148, "the stage door", {"image": DRAWN + "brick", "tint": "#6E4A3E"}, floor(21, DRAWN + "stone", 360, "#7E786E"), street,
                ("white_peahen", "animals/birds/albino_peahen.png"), pool=["animals/birds/albino_peahen.png"]),
        compose(49, 149, "the theatre bar", bg(MUD), shelf(64, [225, 465, 705], "#3E2A1A"), bar),
        compose(50, 150, "the box office till", {"image": DRAWN + "grain", "tint": "#6E4A30"}, scatter(150), till),
    ]
    out = chapter_tuning.tune(out, crowd=CROWD, knobs=OWN_COLOURS)
    for level in out:
        if level["id"] in CALMER:
            level["edits"]["size"][0] = CALMER[level["id"]]
            level["edits"]["prefer"] = "calm"
    return out
