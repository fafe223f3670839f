"""The Snowbound Inn (levels 61-70): the Fox and Lantern on the high pass, snowed in for a night.

register() adds the real sizes of the stamps first used here and each level's place in its climb of the
story's difficulty curve; levels() composes the ten scenes with make_manifests.py's
helpers (passed in as its namespace). Outdoor scenes stand on drawn snow."""

import chapter_tuning

X, B, M, V = "seasonal/christmas/", "animals/birds/", "animals/mammals/", "food/vegetables/"

# Real-world longest side in centimetres of the stamps this chapter brings into the pool.
CM = {
    X + "xmaswreath.png": 24, X + "Christmas_Tree_photo.png": 150, M + "equines/horse.png": 220, M + "bovines/cow.png": 220,
    M + "bovines/cow_white.png": 210, M + "bovines/bull.png": 250, "animals/mammals/pig_golden2.png": 110,
}

# Where each level sits in the chapter's climb (1 = easiest); its target score follows from curve.json and its
# draw from draws.json (pick_draws.py picks the one nearest the target).
RANK = {69: 1, 62: 2, 61: 3, 66: 4, 64: 5, 65: 6, 63: 7, 67: 8, 70: 9, 68: 10}
# The inn's scenes reach their places in different ways: the cupboards and the kitchen table crowd more and
# change only their smaller things (the largest object an edit may touch, px), the stable and the snowy garden
# crowd less and may change their larger animals. Other levels take the chapter's crowding (2.5).
CROWD = {64: 1.5, 65: 3.5, 66: 3.0, 70: 1.6}
EDIT_MAX = {61: 80, 64: 115, 65: 85, 66: 76, 70: 118}
# The larder's shelves stand against its stone wall and the mantel's against the chimney breast's bricks,
# in place of the panelled back of a cupboard.
WALLS = {61: {"image": "procedural:stone", "tint": "#6E665C", "brightness": 0.9},
         62: {"image": "procedural:brick", "tint": "#7A4A3A", "brightness": 0.9}}
# Where a recolour would turn a thing no such thing could be (a violet donkey, a green mushroom), the scene's
# changes are of other kinds or turn only a little way round the colour wheel.
EDITS = {64: {"kinds": ["remove", "swap", "move", "mirror", "add"]}, 65: {"hue": [25, 40]}}


def register(m):
    chapter_tuning.register(m, CM, RANK)


def levels(m):
    o, compose, bg, scatter, shelf, floor = m["o"], m["compose"], m["bg"], m["scatter"], m["shelf"], m["floor"]
    MUD, DRAWN = m["MUD"], m["DRAWN"]
    snow = DRAWN + "sand"
    wall = {"image": DRAWN + "stone", "tint": "#8A8E96", "brightness": 0.9}
    larder = [o(V + "potato.png", 4), o(V + "onion.png", 3), o(V + "carrot.png", 3), o(V + "garlics.png", 2), o(V + "pumpkin_small.png", 2),
              o(V + "redlettuce.png", 2), o("plants/mushrooms/cep-1.png", 3), o("plants/mushrooms/cep-2.png", 2), o(X + "Mince_Pie.png", 3),
              o(V + "yam.png", 2), o(V + "pattypan_squash.png", 2)]
    mantel = [o("animals/mammals/bears/toys/edward_bear.png", 2), o("people/toys/grannysmith.png", 2), o("household/dishes/utensils/nutcracker.png", 2),
              o("plants/trees/holly_leaves.png", 3), o("plants/trees/pinecone.png", 4), o(X + "Christmas_pudding.png", 3),
              o("household/dishes/pitcher_small.png", 2), o("food/fruit/orange_seville.png", 3), o("food/fruit/pomegranate.png", 3),
              o(X + "Candy_cane_photo_2.png", 2)]
    yard = [o(M + "deer/caribou.png", 1, pool=False), o(M + "deer/deer.png", 1, pool=False), o(M + "deer/doe.png", 2), o(M + "dogs/fox.png", 2),
            o(M + "bovines/mountaingoat.png", 2), o(M + "bovines/ram.png", 2), o(B + "magpie.png", 2), o("vehicles/auto/beetle.png", 1, pool=False),
            o("vehicles/auto/truck.png", 1, pool=False), o(M + "dogs/dog.png"), o(X + "Christmas_Tree_photo.png", 2, pool=False)]
    stable = [o(M + "equines/horse.png", 2), o(M + "bovines/cow.png", 2), o(M + "bovines/cow_white.png"), o(M + "bovines/bull.png"),
              o(M + "equines/donkey.png", 2), o(M + "bovines/goat.png", 3), o(B + "hen.png", 4), o(M + "dogs/dog.png", 2),
              o("animals/mammals/pig_golden2.png", 3), o(B + "guineafowl.png", 3), o(M + "equines/donkey_eating.png")]
    kitchen = [o(V + "eggplant.png", 2), o(V + "broccoli.png", 2), o(V + "chilepepper.png", 3), o(V + "tomato.png", 4), o(V + "pepper.png", 2),
               o(V + "yellowpepper.png", 2), o(V + "mushroom.png", 4), o("food/spices/ginger.png", 2), o(V + "garlic.png", 3),
               o("plants/mushrooms/cep.png", 2), o(V + "lettuce.png")]
    games = [o("sports/basketball.png", 2), o("sports/soccer.png", 2), o("sports/football.png", 2), o("sports/australian_rules_football.png"),
             o("sports/cricketball.png", 3), o("animals/mammals/bears/toys/edward_bear.png"), o("people/toys/grannysmith.png"),
             o("vehicles/ship/walnutBoat.png", 2), o("vehicles/ship/chineseJunk.png")]
    porch = [o("household/wheelie_bin.png", 2), o("town/uk_post_box.png", 1, pool=False), o("town/usps_mailbox.png"), o(B + "magpie.png", 2),
             o(M + "dogs/fox.png"), o(M + "rodents/squirrel.png", 2), o("town/roadsigns/traffic_cone.png", 2), o("household/cylinder.png", 2),
             o("vehicles/cycle/pink_tricycle.png"), o(M + "dogs/dog.png")]
    kindling = [o("plants/trees/holly_leaves.png", 3), o("clothes/clothespin_old.png", 3), o("household/tools/plyers.png"),
                o("household/tools/measuring_tape_mirror.png"), o("plants/mushrooms/cep.png", 2), o("plants/mushrooms/cep-2.png", 2),
                o("food/nuts/walnut.png", 3), o("food/nuts/pecan.png", 3), o("food/nuts/walnut_shelled.png", 3), o("plants/mushrooms/cep-1.png", 2)]
    breakfast = [o("food/fruit/kiwi.png", 3), o("food/fruit/mandarine.png", 3), o("food/fruit/sliced_orange.png", 2), o("food/fruit/raspberry.png", 5),
                 o("food/fruit/apple_fuji.png", 2), o("food/fruit/apple_granny_smith.png", 2), o("food/fruit/banana.png"), o("food/fruit/avocado.png", 2),
                 o("food/fruit/orange_seville.png", 2), o("food/nuts/walnut_shelled.png", 3), o(X + "Mince_Pie.png", 2)]
    garden = [o("plants/trees/birch.png", 2, pool=False), o("plants/trees/holm_oak.png", 1, pool=False), o(X + "Christmas_Tree_photo.png", 2, pool=False),
              o(M + "dogs/fox.png", 3), o(B + "owl.png", 3), o(B + "magpie.png", 3), o(M + "rodents/rabbit-2.png", 2), o(M + "deer/doe.png", 2),
              o(M + "rodents/squirrel.png", 2), o(M + "bovines/ram.png", 2)]
    out = [
        compose(61, 161, "the larder", bg(MUD), shelf(54, [170, 345, 520, 700], "#6A5A48"), larder),
        compose(62, 162, "the fireplace mantel", bg(MUD), shelf(56, [170, 345, 520, 700], "#4A2E1C"), mantel,
                ("key_wreath", X + "xmaswreath.png"), pool=[X + "xmaswreath.png"]),
        compose(63, 163, "the snowed-in yard", wall, floor(15, snow, 330, "#E6EAEE"), yard),
        compose(64, 164, "the stable", {"image": DRAWN + "wood", "tint": "#5A4030", "brightness": 0.85}, floor(14, DRAWN + "grain", 330, "#C0A060"),
                stable, ("harnessed_reindeer", M + "deer/caribou.png"), pool=[M + "deer/caribou.png"]),
        compose(65, 165, "the kitchen table", {"image": DRAWN + "grain", "tint": "#8A6A4A"}, scatter(44), kitchen),
        compose(66, 166, "the games cupboard", bg(MUD), shelf(34, [170, 345, 520, 700], "#3A4A3A"), games),
        compose(67, 167, "the porch", {"image": DRAWN + "wood", "tint": "#6A4A3A"}, floor(20, snow, 340, "#E8ECF0"), porch,
                ("racket_snowshoe", "sports/tennis_racket.png"), pool=["sports/tennis_racket.png"]),
        compose(68, 168, "the kindling basket in the woodshed", {"image": DRAWN + "wood", "tint": "#7A5A3E"}, scatter(52), kindling,
                ("pass_pinecone", "plants/trees/pinecone.png"), pool=["plants/trees/pinecone.png"]),
        compose(69, 169, "the breakfast table", {"image": DRAWN + "cloth", "tint": "#C8B8A0"}, scatter(58), breakfast,
                ("hollow_candy_cane", X + "Candy_cane_photo_1.png"), pool=[X + "Candy_cane_photo_1.png"]),
        compose(70, 170, "the garden under snow", {"image": DRAWN + "plaster", "tint": "#9AA6B4"}, floor(16, snow, 360, "#ECEFF2"), garden),
    ]
    # The last of the three chapters, and the most crowded.
    out = chapter_tuning.tune(out, crowd={i: CROWD.get(i, 2.5) for i in range(61, 71)}, knobs=EDITS)
    for m in out:
        m["background"] = WALLS.get(m["id"], m["background"])
        if m["id"] in EDIT_MAX:
            m["edits"]["size"][1] = EDIT_MAX[m["id"]]
    return out
