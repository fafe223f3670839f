"""The Moonstone at Midnight (levels 51-60): the Ashworth Museum of Natural History, its galleries,
dioramas, workshop and café.

register() adds the real sizes of the stamps first used here and each level's place in its climb of the
story's difficulty curve; levels() composes the ten scenes with make_manifests.py's
helpers (passed in as its namespace). Stuffed animals stand at their real sizes, one scale a scene."""

import chapter_tuning

B, M, I, SP = "animals/birds/", "animals/mammals/", "animals/insects/", "space/planets/"

# Real-world longest side in centimetres of the stamps this chapter brings into the pool.
CM = {
    B + "cuckoo.png": 33, B + "lark.png": 18, B + "adelaide-rosella.png": 35, B + "rainbow-lorikeet.png": 30, B + "tucan.png": 55,
    B + "quetzal.png": 90, B + "little-penguin.png": 35, B + "vulture.png": 100, B + "heron_greatblue.png": 110,
    B + "crowned_crane.png": 100, B + "pink_flamingo.png": 130, B + "penguin.png": 100, B + "peacock.png": 200,
    I + "grasshopper.png": 5, I + "mantis.png": 8, I + "hornet.png": 3.5, I + "xanthia.png": 3.5, I + "hoverfly.png": 1.4,
    I + "Woodlouse.png": 1.6, I + "Brown_slug.png": 7,
    M + "bears/bear.png": 200, M + "bears/european-bear.png": 200, M + "bovines/bison.png": 300, M + "deer/wapiti.png": 250,
    M + "deer/caribou.png": 220, M + "deer/deer.png": 200, M + "wildboar.png": 150, M + "rodents/beaver.png": 100,
    M + "rodents/marmot.png": 50, M + "bovines/mountaingoat.png": 140, M + "bovines/ram.png": 130,
    M + "cats/lion-2.png": 250, M + "cats/lion.png": 250, M + "equines/zebra.png": 250, M + "giraffe.png": 500,
    M + "elephant.png": 400, M + "rhino_black.png": 350, M + "hippopotamus.png": 400, M + "bovines/gnu-stand.png": 230,
    B + "ostrich.png": 250, M + "camel/dromedary.png": 300, M + "bovines/indian_blackbuck.png": 130,
    "vehicles/auto/sportscar2.png": 440, "vehicles/auto/truck.png": 520, "vehicles/race/indycar.png": 500,
    "vehicles/construction/dumper.png": 350, "vehicles/emergency/firetruck.png": 900,
    "vehicles/masstransit/green_korean_bus.png": 1100, "vehicles/garbagetruck.png": 800, "vehicles/flight/planes/747.png": 7000, "animals/marsupials/kangaroo.png": 150, "animals/marsupials/koala.png": 75,
    "animals/marsupials/wombat.png": 100, M + "dogs/dingo.png": 120, M + "apes/gorilla.png": 170, M + "apes/chimp.png": 120,
    "animals/lizards/iguana.png": 150, "animals/amphibians/frog.png": 8, "animals/amphibians/frog-1.png": 7,
    M + "cats/tiger_sumatran.png": 240, "plants/trees/liberia-palm.png": 600, M + "rodents/mouse.png": 16,
    SP + "1_mercury.png": 30, SP + "2_venus.png": 38, SP + "3_earth.png": 40, SP + "4_mars.png": 34, SP + "5_jupiter.png": 50,
    SP + "7_uranus.png": 44, SP + "8_neptune.png": 44, SP + "9_pluto.png": 26, "space/moon/moon_full.png": 36,
    "space/moon/moon_crescent.png": 36, "space/moon/moon_3qt.png": 36, SP + "6_saturn.png": 60,
    "space/apollo_lander.png": 60, "space/voyager2.png": 70, "food/fruit/apple_granny_smith.png": 8, "food/fruit/apple_fuji.png": 8,
    "food/fruit/Strawberry2.png": 4, "food/fruit/Apricot_whole.png": 5,
}

# Where each level sits in the chapter's climb (1 = easiest); its target score follows from curve.json and
# its draw from draws.json (pick_draws.py picks the draw nearest the target).
RANK = {57: 1, 51: 2, 60: 3, 54: 4, 59: 5, 55: 6, 52: 7, 58: 8, 56: 9, 53: 10}

# Edit knobs over the levels' tiers. Scenes of round, evenly lit things (fruit, planets) show a recolour at once:
# theirs turn less far round the wheel. Where a recolour would turn an animal no such animal could be (a green
# fox), the scene's changes are of other kinds.
EDITS = {57: {"hue": [50, 80]}, 60: {"hue": [50, 80]}, 53: {"kinds": ["remove", "swap", "move", "mirror", "add"]}}


def register(m):
    chapter_tuning.register(m, CM, RANK)


def levels(m):
    def model(path, cm, count=1):
        return dict(o(path, count), cm=cm)

    o, compose, bg, scatter, shelf, floor = m["o"], m["compose"], m["bg"], m["scatter"], m["shelf"], m["floor"]
    MUD, DRAWN = m["MUD"], m["DRAWN"]
    hall = {"image": DRAWN + "plaster", "tint": "#8C8472", "brightness": 0.9}
    birds = [o(B + "cuckoo.png", 2), o(B + "lark.png", 2), o(B + "adelaide-rosella.png", 2), o(B + "rainbow-lorikeet.png", 2),
             o(B + "tucan.png"), o(B + "little-penguin.png", 2), o(B + "magpie.png"), o(B + "crow.png"), o(B + "blackbird.png", 2),
             o(B + "pigeon.png")]
    insects = [o(I + "grasshopper.png", 3), o(I + "mantis.png", 2), o(I + "hornet.png", 4), o(I + "xanthia.png", 4),
               o(I + "hoverfly.png", 3), o(I + "Woodlouse.png", 3), o(I + "Brown_slug.png", 2)]
    north = [o(M + "bears/bear.png", 1, pool=False), o(M + "bears/european-bear.png", 1, pool=False), o(M + "bovines/bison.png", 1, pool=False),
             o(M + "deer/wapiti.png", 1, pool=False), o(M + "deer/caribou.png"), o(M + "wildboar.png"), o(M + "dogs/fox.png", 2),
             o(M + "rodents/beaver.png", 2), o(M + "rodents/marmot.png", 2), o(M + "bovines/mountaingoat.png"), o(M + "rodents/squirrel.png", 2)]
    savanna = [o(M + "cats/lion-2.png"), o(M + "cats/lion.png"), o(M + "equines/zebra.png", 2), o(M + "giraffe.png", 1, pool=False),
               o(M + "elephant.png", 1, pool=False), o(M + "rhino_black.png"), o(M + "hippopotamus.png"), o(M + "bovines/gnu-stand.png", 2),
               o(B + "ostrich.png"), o(M + "camel/dromedary.png"), o(M + "bovines/indian_blackbuck.png", 2), o(B + "vulture.png", 2)]
    # Models at their own size in a glass cabinet, not the real machines.
    models = [model("vehicles/auto/beetle.png", 24, 2), model("vehicles/auto/sedan.png", 28, 2), model("vehicles/auto/sportscar2.png", 26, 2),
              model("vehicles/auto/truck.png", 30), model("vehicles/race/indycar.png", 30, 2), model("vehicles/construction/dumper.png", 22),
              model("vehicles/emergency/firetruck.png", 40), model("vehicles/masstransit/green_korean_bus.png", 44),
              model("vehicles/garbagetruck.png", 36), model("vehicles/flight/planes/747.png", 45), o("vehicles/ship/walnutBoat.png")]
    bench = [o(M + "rodents/mouse.png", 3), o(M + "rodents/rat.png", 2), o("animals/amphibians/frog.png", 2), o("animals/amphibians/frog-1.png", 2),
             o(B + "blackbird.png"), o(B + "lark.png", 2), o(M + "rodents/squirrel.png"), o("household/arttools/scissors_small_open.png"),
             o("household/tools/measuring_tape_mirror.png"), o("medical/bandage_adhesive.png", 2), o("household/tools/plyers.png"),
             o(M + "rodents/mouse.png", 2), o("medical/syringe.png"), o(B + "cuckoo.png")]
    cafe = [o("food/fruit/cherimoya.png", 3), o("food/fruit/kiwi.png", 4), o("food/fruit/apple_granny_smith.png", 4), o("food/fruit/apple_fuji.png", 4),
            o("food/fruit/avocado.png", 3), o("food/fruit/mango.png", 3), o("food/fruit/banana.png", 2), o("food/fruit/pomegranate.png", 3),
            o("food/fruit/sliced_orange.png", 3), o("household/kettle.png"), o("household/dishes/utensils/pepper_grinder.png", 2),
            o("seasonal/christmas/Christmas_pudding.png", 2), o("food/fruit/Strawberry2.png", 4), o("food/fruit/Cherry_Stella.png", 3),
            o("food/fruit/sliced_lime.png", 2), o("food/fruit/Apricot_whole.png", 2)]
    outback = [o("animals/marsupials/kangaroo.png", 3), o("animals/marsupials/koala.png", 4), o("animals/marsupials/wombat.png", 4),
               o(M + "dogs/dingo.png", 2), o(B + "adelaide-rosella.png", 3), o(B + "pelican.png"), o(B + "vulture.png", 2),
               o(M + "rodents/rabbit.png", 3), o(B + "crow.png", 3), o(M + "dogs/fox.png", 2)]
    forest = [o(M + "apes/gorilla.png"), o(M + "apes/chimp.png", 3), o(B + "tucan.png", 3), o(B + "quetzal.png", 2), o(B + "peacock.png"),
              o("animals/lizards/iguana.png", 2), o(M + "cats/tiger_sumatran.png"), o("plants/trees/liberia-palm.png", 2, pool=False),
              o(B + "crowned_crane.png"), o(B + "pink_flamingo.png"), o(B + "heron_greatblue.png")]
    space = [o(SP + "1_mercury.png"), o(SP + "2_venus.png"), o(SP + "3_earth.png", 2), o(SP + "4_mars.png", 2), o(SP + "5_jupiter.png"),
             o(SP + "7_uranus.png"), o(SP + "8_neptune.png"), o(SP + "9_pluto.png", 2), o("space/apollo_lander.png", 2),
             o("space/voyager2.png", 2), o("space/moon/moon_crescent.png", 2), o("space/moon/moon_3qt.png", 2), o(SP + "6_saturn.png", 2)]
    out = [
        compose(51, 151, "the bird gallery", bg(MUD), shelf(33, [225, 465, 705], "#3E3A30"), birds,
                ("hollow_owl", B + "owl.png"), pool=[B + "owl.png"]),
        compose(52, 152, "the insect drawer", {"image": DRAWN + "cloth", "tint": "#D8CFB8"}, scatter(112), insects),
        compose(53, 153, "the hall of northern mammals", hall, floor(20, DRAWN + "plaster", 330, "#7E7A70"), north,
                ("stray_badger", M + "badger.png"), pool=[M + "badger.png"]),
        compose(54, 154, "the savanna diorama", {"image": DRAWN + "plaster", "tint": "#C9A870"}, floor(11, DRAWN + "sand", 320, "#C2A06A"), savanna),
        compose(55, 155, "the transport models", bg(MUD), shelf(38, [225, 465, 705], "#3A3A44"), models),
        compose(56, 156, "the taxidermist's bench", {"image": DRAWN + "grain", "tint": "#9A7A58"}, scatter(44), bench,
                ("case_measure", "household/tools/measuring_tape_mirror.png"), pool=["household/tools/measuring_tape_mirror.png"]),
        compose(57, 157, "the tea room counter", {"image": DRAWN + "grain", "tint": "#8A6A4A"}, scatter(52), cafe),
        compose(58, 158, "the Australian room", {"image": DRAWN + "plaster", "tint": "#B8805A"}, floor(18, DRAWN + "sand", 330, "#B88A5A"), outback),
        compose(59, 159, "the rainforest diorama", {"image": DRAWN + "plaster", "tint": "#4E6A48"}, floor(20, DRAWN + "grain", 360, "#4A5A3A"), forest,
                ("shipping_toucan", B + "tucan.png"), pool=[B + "tucan.png"]),
        compose(60, 160, "the space gallery's display table", {"image": DRAWN + "cloth", "tint": "#6A6458"}, scatter(20), space,
                ("moon_model", "space/moon/moon_full.png"), pool=["space/moon/moon_full.png"]),
    ]
    # The rainforest's palms and big animals leave no room for its changes when crowded further; the northern
    # hall and the taxidermist's bench hide theirs too well when crowded as much as the rest, and the space
    # table's round models stand out on its cloth unless it is full.
    return chapter_tuning.tune(out, crowd={53: 1.5, 56: 1.5, 59: 1.4, 60: 3.0}, knobs=EDITS)
