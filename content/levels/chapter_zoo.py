"""The Quetzal of Larkfield Zoo (levels 81-90): the enclosures, houses and back rooms the case visits.

register() adds the real sizes of the animals and objects first used here, the backdrops' credits
and each level's place in its climb (its target on the difficulty curve); levels() composes
the ten scenes with make_manifests.py's helpers (passed in as its namespace)."""

import later_chapters
from later_chapters import TEMPLATE, crowd, mix_kinds, retune

TEMPLATES = "/usr/share/tuxpaint/templates/"
LEAVES_SUN = TEMPLATES + "sun_behind_leaves.jpg"
CLIFF = TEMPLATES + "cliff.jpg"
PEAKS = "/usr/share/backgrounds/picosdeeuropa_by_Aitzol_Berasategi.jpg"

# Real-world longest side in centimetres (a standing animal's length or height, whichever is longer).
CM = {
    "animals/birds/pink_flamingo.png": 130, "animals/birds/crowned_crane.png": 100, "animals/birds/peacock.png": 200,
    "animals/birds/albino_peahen.png": 95, "animals/birds/penguin.png": 100, "animals/birds/little-penguin.png": 35,
    "animals/birds/owl.png": 60, "animals/birds/quetzal.png": 90, "animals/birds/rainbow-lorikeet.png": 30,
    "animals/birds/adelaide-rosella.png": 35, "animals/birds/cuckoo.png": 33, "animals/birds/blackbird.png": 25,
    "animals/birds/lark.png": 18, "animals/birds/nandou.png": 150, "animals/birds/ostrich.png": 250,
    "animals/birds/helmeted_guineafowl.png": 55, "animals/birds/vulture.png": 100,
    "animals/mammals/giraffe.png": 500, "animals/mammals/equines/zebra.png": 250, "animals/mammals/bovines/gnu-stand.png": 230,
    "animals/mammals/bovines/gnu-baby-stand.png": 120, "animals/mammals/bovines/indian_blackbuck.png": 130,
    "animals/mammals/rhino_black.png": 350, "animals/mammals/elephant.png": 400, "animals/mammals/hippopotamus.png": 400,
    "animals/mammals/cats/lion.png": 250, "animals/mammals/cats/lion-2.png": 250, "animals/mammals/cats/tiger.png": 280,
    "animals/mammals/cats/tiger_sumatran.png": 240, "animals/marsupials/kangaroo.png": 150, "animals/marsupials/koala.png": 75,
    "animals/marsupials/wombat.png": 100, "animals/mammals/echidna.png": 40, "animals/mammals/dogs/dingo.png": 120,
    "animals/mammals/bears/bear.png": 200, "animals/mammals/bears/european-bear.png": 200, "animals/mammals/bovines/mountaingoat.png": 140,
    "animals/mammals/bovines/ram.png": 130, "animals/mammals/bovines/yak.png": 250, "animals/mammals/bovines/bison.png": 300,
    "animals/mammals/wildboar.png": 150, "animals/mammals/rodents/marmot.png": 50, "animals/mammals/deer/caribou.png": 220,
    "animals/mammals/deer/wapiti.png": 250, "animals/mammals/deer/doe.png": 150, "animals/mammals/rodents/capybara.png": 120,
    "animals/mammals/dogs/fox.png": 100,
    "vehicles/wheel_tractor.png": 120,
}

# Edit knobs some scenes need over their tier's to land in the chapter's range of the curve; where a recolour
# would turn a thing no such thing could be (a purple kiwi, a green tiger), the scene's changes are of other kinds
# or turn only a little way round the colour wheel.
EDITS = {81: {"size": [50, 118], "kinds": ["remove", "recolour", "swap", "move", "add", "mirror"]}, 83: {"size": [50, 100]}, 86: {"size": [48, 96], "hue": [25, 40]},
         90: {"size": [48, 100]}, 85: {"kinds": ["remove", "move", "mirror", "swap", "add"]}, 89: {"hue": [30, 45]},
         84: {"kinds": ["remove", "swap", "move", "mirror", "add"]}}

# Where each level sits in the chapter's climb (1 = easiest): its target on the story's curve follows from it.
RANK = {81: 1, 82: 2, 86: 3, 84: 4, 87: 5, 88: 6, 85: 7, 89: 8, 83: 9, 90: 10}


def register(m):
    peaks = ("lomiri-wallpapers-16.04", "Aitzol Berasategi", "CC-BY-4.0")
    later_chapters.register(m, CM, RANK, backdrops={LEAVES_SUN: TEMPLATE, CLIFF: TEMPLATE, PEAKS: peaks})


def levels(m):
    o, compose, bg, scatter, shelf, floor = m["o"], m["compose"], m["bg"], m["scatter"], m["shelf"], m["floor"]
    WOOD, MUD, HILLS, DRAWN = m["WOOD"], m["MUD"], m["HILLS"], m["DRAWN"]
    birdhouse = [o("animals/birds/pink_flamingo.png", 6), o("animals/birds/crowned_crane.png", 4), o("animals/birds/peacock.png", 2),
                 o("animals/birds/albino_peahen.png", 3), o("animals/birds/penguin.png", 4), o("animals/birds/helmeted_guineafowl.png", 4),
                 o("animals/birds/little-penguin.png", 5)]
    kitchen = [o("food/fruit/banana.png", 3), o("food/fruit/apple_granny_smith.png", 3), o("food/fruit/kiwi.png", 3),
               o("food/fruit/mandarine.png", 3), o("food/fruit/pear.png", 2), o("food/fruit/grapes.png", 2), o("food/vegetables/carrot.png", 4),
               o("food/vegetables/lettuce.png", 2), o("food/vegetables/broccoli.png", 2), o("animals/fish/stripedfish.png", 2),
               o("animals/fish/shrimp.png", 5), o("food/nuts/walnut_shelled.png", 3), o("food/vegetables/yam.png", 2)]
    workshop = [o("household/tools/saw.png", 2), o("household/tools/hammer.png", 3), o("household/tools/wrench_adjustable.png", 2),
                o("household/tools/paintbrush_large.png", 3), o("household/tools/spade.png", 2), o("household/tools/mallet_metal.png", 2),
                o("household/tools/toolbox.png", 2), o("clothes/clothespin_new.png", 4), o("household/tools/wrench_plumbers.png", 2)]
    savannah = [o("animals/mammals/giraffe.png", 2), o("animals/mammals/equines/zebra.png", 5), o("animals/mammals/bovines/gnu-stand.png", 4),
                o("animals/mammals/bovines/gnu-baby-stand.png", 3), o("animals/mammals/bovines/indian_blackbuck.png", 5),
                o("animals/birds/ostrich.png", 3), o("animals/mammals/rhino_black.png", 2), o("animals/mammals/elephant.png")]
    cats = [o("animals/mammals/cats/lion.png", 3), o("animals/mammals/cats/lion-2.png", 3), o("animals/mammals/cats/tiger.png", 3),
            o("animals/mammals/cats/tiger_sumatran.png", 3), o("animals/birds/vulture.png", 4)]
    cafe = [o("seasonal/christmas/Mince_Pie.png", 4), o("food/fruit/Strawberry2.png", 6), o("food/fruit/Apricot_whole.png", 3),
            o("food/fruit/sliced_orange.png", 3), o("household/dishes/pitcher_small.png", 2), o("food/fruit/apple_sierra_beauty.png", 2),
            o("household/kettle.png"), o("seasonal/christmas/Christmas_pudding.png", 2),
            o("food/fruit/raspberry.png", 5), o("food/nuts/almond.png", 4), o("seasonal/christmas/Candy_cane_photo_1.png", 2),
            o("food/fruit/Cherry_Stella.png", 4)]
    australia = [o("animals/marsupials/kangaroo.png", 4), o("animals/marsupials/koala.png", 3), o("animals/marsupials/wombat.png", 3),
                 o("animals/mammals/echidna.png", 4), o("animals/mammals/dogs/dingo.png", 2), o("animals/birds/adelaide-rosella.png", 3),
                 o("animals/birds/little-penguin.png", 4)]
    yard = [o("household/wheelie_bin.png", 3), o("household/garbagecan.png", 3), o("household/home_compost_bin.png", 2),
            o("household/cylinder.png", 3), o("town/roadsigns/traffic_cone.png", 4), o("vehicles/wheel_tractor.png", 2),
            o("animals/birds/crow.png", 4), o("animals/birds/blackbird.png", 4), o("animals/mammals/dogs/fox.png", 2)]
    hill = [o("animals/mammals/bears/bear.png", 2), o("animals/mammals/bears/european-bear.png", 2), o("animals/mammals/bovines/mountaingoat.png", 4),
            o("animals/mammals/bovines/ram.png", 3), o("animals/mammals/bovines/yak.png", 2), o("animals/mammals/bovines/bison.png", 2),
            o("animals/mammals/wildboar.png", 3), o("animals/mammals/rodents/marmot.png", 6), o("animals/mammals/deer/caribou.png", 2),
            o("animals/mammals/deer/wapiti.png", 2), o("animals/mammals/deer/doe.png", 3)]
    aviary = [o("animals/birds/rainbow-lorikeet.png", 7), o("animals/birds/adelaide-rosella.png", 6), o("animals/birds/cuckoo.png", 4),
              o("animals/birds/blackbird.png", 4), o("animals/birds/lark.png", 5), o("animals/birds/owl.png"),
              o("food/fruit/mandarine.png", 4), o("food/fruit/kiwi.png", 3), o("food/fruit/apple_granny_smith.png", 3)]
    grass, sand = DRAWN + "sand", DRAWN + "sand"
    scenes = [
        compose(81, 81, "the bird house", bg(LEAVES_SUN, blur=2), floor(34, grass, 300, "#8A9A5A"), birdhouse,
                ("bird_avocado", "food/fruit/avocado.png")),
        compose(82, 82, "the keepers' kitchen", bg(WOOD), scatter(66), kitchen),
        compose(83, 83, "the keepers' workshop", bg(MUD), shelf(40, [220, 462, 702], "#5E6B4A"), workshop,
                ("mesh_pliers", "household/tools/plyers.png")),
        compose(84, 84, "the savannah", bg(HILLS, blur=1.5), floor(14, sand, 330, "#C8A86A"), savannah),
        compose(85, 85, "the big cats' rocks", bg(CLIFF, blur=1), floor(10, DRAWN + "stone", 360, "#9A8E7A"), cats),
        compose(86, 86, "the zoo tea room", bg(WOOD), scatter(80), cafe, ("cafe_teapot", "household/dishes/teapot.png")),
        compose(87, 87, "the Australian walk", {"image": DRAWN + "brick", "tint": "#A8643A"}, floor(28, sand, 330, "#B8744A"), australia),
        compose(88, 88, "the service yard", {"image": DRAWN + "brick", "tint": "#6E5A4E"}, floor(30, DRAWN + "stone", 330, "#8A8276"), yard,
                ("air_hole_box", "household/tools/toolbox.png")),
        compose(89, 89, "the mountain enclosure", bg(PEAKS, blur=1.5), floor(15, grass, 380, "#7A8A4A"), hill),
        compose(90, 90, "the parrot aviary", bg(MUD), shelf(26, [215, 460, 700], "#6B4A2B"), aviary,
                ("jade_quetzal", "animals/birds/quetzal.png")),
    ]
    for scene in scenes:
        # Big animals standing in the open: edits may touch them up to the size of a whole patch.
        if scene["layout"]["type"] == "ground":
            scene["edits"]["size"][1] = max(scene["edits"]["size"][1], 118)
    return retune(crowd(mix_kinds(scenes), {81: (1.0, 0.85), 82: (1.5, 0.85), 89: (1.5, 0.85)}), EDITS)
