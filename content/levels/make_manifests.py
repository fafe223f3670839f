#!/usr/bin/env python3
"""Writes the level manifests (level_NNN.json) that build.sh feeds to levelgen.

Every picture comes from a Debian package; sources.md lists them with their licences."""
import json, os

S = "/usr/share/tuxpaint/stamps/"
WOOD = "/usr/share/backgrounds/mate/nature/Wood.jpg"
GPL2 = "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"
CCBY4 = "https://creativecommons.org/licenses/by/4.0/"
CCBYSA3 = "https://creativecommons.org/licenses/by-sa/3.0/"
CCBYSA4 = "https://creativecommons.org/licenses/by-sa/4.0/"
CC0 = "https://creativecommons.org/publicdomain/zero/1.0/"
TUX = "Tux Paint stamps (Bill Kendrick and contributors)"

def o(path, size, count=1):
    return {"image": S + path, "size": size, "count": count}

def credit(author, url, licence):
    return {"author": author, "url": url, "licence": licence}

def compose(id, seed, title, background, layout, objects, clue=None, clue_image=None, bg_credit="", pool=()):
    diffs = [{"kind": "any"} for _ in range(5)]
    if clue:
        diffs[0] = {"kind": "add", "image": S + clue_image, "clue": clue}
    author = TUX + ("; background " + bg_credit if bg_credit else "")
    return {"id": id, "seed": seed, "title": title, "background": background, "layout": layout,
            "objects": objects, "pool": [S + p for p in pool], "differences": diffs,
            "credit": credit(author, GPL2, "GPL-2+")}

def photo(id, seed, title, path, author, url, licence, extras, clue=None, clue_image=None, edits=None):
    m = {"id": id, "seed": seed, "title": title, "photo": path, "count": 5,
         "edits": edits or ["recolour", "remove", "mirror", "add"],
         "objects": [{"object": S + p, "size": sz} for p, sz in extras],
         "credit": credit(author + ("; added objects " + TUX if extras or clue else ""), url, licence)}
    if clue:
        m["clues"] = [{"key": clue, "object": S + clue_image, "size": [60, 85]}]
    return m

DESK = [o("household/key.png", [50, 70], 2), o("household/dishes/mug.png", [90, 110]), o("hobbies/camera_35mm.png", [140, 170]),
        o("household/arttools/highlighter.png", [80, 100], 2), o("household/arttools/pen_dryerase.png", [80, 100], 2),
        o("household/arttools/scissors_small_closed.png", [80, 100]), o("household/Lightbulb.png", [55, 70], 2),
        o("hobbies/binoculars.png", [130, 160]), o("household/tools/measuring_tape.png", [60, 80], 2),
        o("food/nuts/walnut.png", [35, 50], 4), o("clothes/button.png", [30, 40], 5), o("medical/mercurythermometer.png", [90, 110]),
        o("food/fruit/apple_red.png", [60, 75], 2), o("clothes/clothespin_old.png", [60, 80], 2), o("seasonal/candle.png", [70, 90])]
KITCHEN_SHELF = [o("household/dishes/teapot.png", [95, 115], 2), o("household/kettle.png", [100, 115]), o("household/dishes/mug.png", [70, 90], 4),
                 o("household/dishes/glass.png", [70, 90], 3), o("household/dishes/pitcher_small.png", [80, 100], 2),
                 o("household/dishes/utensils/pepper_grinder.png", [90, 110], 2), o("food/fruit/lemon.png", [45, 60], 3),
                 o("food/fruit/orange.png", [50, 65], 3), o("food/vegetables/garlic.png", [45, 60], 2), o("food/vegetables/onion.png", [50, 65], 3),
                 o("food/fruit/pear.png", [60, 75], 2), o("household/dishes/utensils/nutcracker.png", [90, 110])]
TABLE = [o("food/fruit/grapes.png", [110, 140]), o("food/fruit/apple_green.png", [55, 70], 3), o("food/fruit/apple_red.png", [55, 70], 3),
         o("food/fruit/pear.png", [60, 80], 2), o("household/dishes/glass.png", [90, 110], 2), o("food/nuts/walnut.png", [35, 50], 6),
         o("food/nuts/almond.png", [30, 40], 6), o("household/dishes/utensils/nutcracker.png", [100, 120]), o("food/fruit/sliced_orange.png", [55, 70], 2),
         o("food/fruit/strawberry.png", [40, 55], 4), o("food/fruit/pomegranate.png", [70, 90]), o("food/fruit/banana.png", [110, 130])]
HATS = [o("clothes/hats/blue_fedora.png", [110, 125]), o("clothes/hats/green_fedora.png", [110, 125]), o("clothes/hats/feathered_hat.png", [110, 125]),
        o("clothes/t_glove.png", [70, 90], 2), o("clothes/t_scarf.png", [90, 110]), o("clothes/t_sock.png", [70, 90], 2),
        o("clothes/t_baseballcap.png", [80, 100]), o("household/key.png", [50, 65], 2), o("household/Lightbulb.png", [60, 75]),
        o("clothes/clothespin_new.png", [60, 75], 2), o("hobbies/binoculars.png", [100, 115]), o("seasonal/candle.png", [70, 90])]
SEWING = [o("clothes/button.png", [30, 45], 10), o("clothes/clothespin_old.png", [70, 90], 3), o("clothes/clothespin_new.png", [70, 90], 3),
          o("household/arttools/scissors_small_open.png", [110, 130]), o("clothes/t_sock.png", [90, 110], 2), o("clothes/t_scarf.png", [150, 170]),
          o("medical/bandage_adhesive.png", [70, 90], 2), o("household/tools/measuring_tape.png", [70, 90]), o("food/nuts/pecan.png", [30, 40], 4),
          o("household/arttools/highlighter.png", [90, 110], 2)]
VEG = [o("food/vegetables/carrot.png", [90, 120], 3), o("food/vegetables/tomato.png", [55, 70], 4), o("food/vegetables/broccoli.png", [90, 110], 2),
       o("food/vegetables/eggplant.png", [90, 110], 2), o("food/vegetables/potato.png", [55, 70], 4), o("food/vegetables/onion.png", [55, 70], 3),
       o("food/vegetables/pepper.png", [60, 75], 2), o("food/vegetables/yellowpepper.png", [60, 75], 2), o("food/vegetables/garlic.png", [45, 60], 3),
       o("food/vegetables/mushroom.png", [45, 60], 4), o("food/vegetables/chilepepper.png", [70, 90], 3), o("food/spices/ginger.png", [70, 90])]
MARKET = [o("food/vegetables/pumpkin_small.png", [90, 110], 2), o("food/vegetables/lettuce.png", [90, 110], 2), o("food/vegetables/redlettuce.png", [90, 110]),
          o("food/fruit/pineapple.png", [110, 125]), o("food/vegetables/corn.png", [90, 110], 2), o("food/fruit/apple_red.png", [55, 70], 3),
          o("food/vegetables/eggplant.png", [80, 100], 2), o("food/fruit/mango.png", [60, 75], 2), o("food/vegetables/yam.png", [70, 90], 2),
          o("food/vegetables/pattypan_squash.png", [70, 90], 2), o("household/garbagecan.png", [100, 120]), o("food/fruit/orange.png", [55, 70], 3)]
FARM = [o("animals/mammals/bovines/sheep.png", [110, 125], 3), o("animals/mammals/bovines/sheep_lamb.png", [80, 100], 2), o("animals/birds/hen.png", [80, 100], 2),
        o("animals/birds/rooster.png", [90, 110]), o("animals/mammals/bovines/goat.png", [100, 120]), o("animals/mammals/rodents/rabbit.png", [70, 90], 2),
        o("animals/birds/duck.png", [70, 90], 2), o("animals/birds/gander.png", [90, 110]), o("animals/mammals/pig.png", [100, 120])]
SHED = [o("household/tools/hammer.png", [90, 110]), o("household/tools/saw.png", [110, 125]), o("household/tools/wrench.png", [90, 110]),
        o("household/tools/wrench_adjustable.png", [90, 110]), o("household/tools/plyers.png", [80, 100]), o("household/tools/toolbox.png", [110, 125]),
        o("household/tools/paintbrush_large.png", [90, 110]), o("household/tools/mallet_metal.png", [90, 110]), o("household/home_compost_bin.png", [100, 120]),
        o("plants/trees/pinecone.png", [55, 70], 3), o("food/vegetables/pumpkin_small.png", [80, 100]), o("household/tools/measuring_tape.png", [60, 75], 2)]
MUSIC = [o("hobbies/music/string/violin.png", [110, 125], 2), o("hobbies/music/brass/trumpet.png", [110, 125], 2), o("hobbies/music/string/guitar_classical.png", [118, 118]),
         o("hobbies/music/string/guitar_electric.png", [118, 118]), o("hobbies/music/percussion/drum_tomtom_floor.png", [90, 110], 2),
         o("hobbies/music/percussion/cymbal_crash.png", [90, 110]), o("hobbies/music/wind/bassoon.png", [118, 118]), o("seasonal/candle.png", [70, 90], 2),
         o("household/Lightbulb.png", [60, 75], 2), o("hobbies/camera_35mm.png", [90, 110]), o("household/dishes/glass.png", [70, 85], 2)]
BENCH = [o("household/tools/wrench.png", [100, 120], 2), o("household/tools/wrench_plumbers.png", [110, 125]), o("household/tools/hammer.png", [110, 125]),
         o("household/tools/mallet_metal.png", [100, 120]), o("household/tools/measuring_tape.png", [70, 90], 2), o("household/Lightbulb.png", [60, 75], 3),
         o("clothes/button.png", [30, 40], 8), o("household/arttools/scissors_small_closed.png", [90, 110]), o("household/arttools/pen_dryerase.png", [80, 100], 2),
         o("medical/mercurythermometer.png", [90, 110]), o("hobbies/music/brass/trumpet.png", [150, 170]), o("food/nuts/walnut_shelled.png", [35, 45], 4)]
STREET = [o("town/roadsigns/traffic_cone.png", [65, 85], 5), o("household/wheelie_bin.png", [90, 105], 2), o("household/garbagecan.png", [80, 100], 2),
          o("vehicles/cycle/pink_tricycle.png", [100, 120]), o("animals/birds/pigeon.png", [55, 70], 6), o("animals/birds/crow.png", [60, 75], 3),
          o("animals/mammals/dogs/dog.png", [90, 110]), o("town/roadsigns/stop.png", [90, 110]), o("household/home_compost_bin.png", [90, 110]),
          o("animals/birds/magpie.png", [60, 75], 2)]
LAMPS = [o("household/Lightbulb.png", [60, 80], 5), o("seasonal/candle.png", [70, 95], 4), o("seasonal/christmas/lamp.png", [90, 110], 2),
         o("household/cylinder.png", [80, 100], 2), o("household/dishes/glass.png", [70, 90], 3), o("household/key.png", [50, 65], 2),
         o("hobbies/binoculars.png", [90, 110]), o("household/dishes/pitcher_small.png", [80, 100], 2), o("household/rubberduck.png", [60, 75])]
FISH = [o("animals/fish/lobster.png", [118, 118]), o("animals/fish/shrimp.png", [70, 90], 4), o("animals/fish/coraltrout.png", [110, 125], 2),
        o("animals/fish/stripedfish.png", [100, 118], 2), o("animals/fish/dolphinfish.png", [118, 118]), o("animals/shellfish/murray-mussel.png", [45, 60], 6),
        o("animals/shellfish/abalone.png", [55, 70], 3), o("food/fruit/lemon.png", [45, 60], 4), o("food/fruit/sliced_lime.png", [45, 60], 3),
        o("animals/fish/butterflyfish.png", [80, 100], 2)]
DOCK = [o("animals/birds/seagull.png", [80, 100], 4), o("animals/birds/silver-gull.png", [75, 95], 4), o("animals/birds/pelican.png", [110, 125]),
        o("animals/birds/duck.png", [65, 80], 3), o("animals/birds/drake.png", [65, 80], 3), o("animals/mammals/aquatic/sea_lion.png", [110, 125]),
        o("animals/mammals/aquatic/otter.png", [80, 100]), o("animals/birds/magellanic_penguin.png", [75, 95], 2), o("animals/birds/pigeon.png", [55, 70], 3)]
SHIPSHOP = [o("vehicles/ship/walnutBoat.png", [100, 118], 2), o("household/dishes/teapot.png", [90, 110]), o("hobbies/binoculars.png", [100, 115]),
            o("household/dishes/glass.png", [70, 90], 3), o("animals/shellfish/abalone.png", [55, 70], 3), o("seasonal/candle.png", [70, 90], 2),
            o("household/key.png", [50, 65], 2), o("hobbies/camera_35mm.png", [90, 110]), o("animals/fish/seahorse.png", [80, 100], 2),
            o("household/rubberduck.png", [60, 75], 2)]
CHART = [o("hobbies/binoculars.png", [140, 160]), o("household/key.png", [50, 70], 3), o("hobbies/camera_35mm.png", [130, 150]), o("seasonal/candle.png", [80, 100], 2),
         o("household/arttools/pen_dryerase.png", [80, 100], 3), o("household/dishes/mug.png", [90, 110]), o("clothes/button.png", [30, 40], 6),
         o("food/fruit/lemon.png", [50, 60], 2), o("animals/shellfish/murray-mussel.png", [45, 55], 4), o("household/tools/measuring_tape.png", [60, 80], 2),
         o("vehicles/ship/walnutBoat.png", [110, 125])]
BEACH = [o("animals/shellfish/abalone.png", [60, 80], 4), o("animals/shellfish/murray-mussel.png", [50, 65], 4), o("animals/birds/seagull.png", [90, 110], 3),
         o("animals/birds/silver-gull.png", [80, 100], 2), o("animals/fish/lobster.png", [110, 118]), o("household/rubberduck.png", [60, 75], 2),
         o("animals/birds/pelican.png", [110, 125]), o("household/dishes/glass.png", [60, 80], 2), o("animals/fish/shrimp.png", [70, 85], 2)]

def bg(path, **kw):
    d = {"image": path}
    d.update(kw)
    return d

levels = [
    # Chapter 1: the Hartwell key (a town house).
    compose(1, 11, "the study desk", bg(WOOD, brightness=0.75), {"type": "scatter"}, DESK, "brass_key", "household/key.png",
            "Wood.jpg by Jean-Francois Fortin Tam (GPL-2+)", pool=["household/rubberduck.png", "food/fruit/lemon.png"]),
    compose(2, 12, "the pantry shelves", bg("/usr/share/tuxpaint/templates/mudstone.jpg", blur=3, brightness=1.1), {"type": "shelf", "shelves": [215, 455, 700], "plank": "#8A5A30"},
            KITCHEN_SHELF, bg_credit="Tux Paint template mudstone.jpg (GPL-2+)"),
    compose(3, 13, "the dinner table", bg(WOOD, brightness=0.95), {"type": "scatter"}, TABLE, "burnt_candle", "seasonal/candle.png",
            "Wood.jpg by Jean-Francois Fortin Tam (GPL-2+)"),
    compose(4, 14, "the hall cupboard", bg("/usr/share/tuxpaint/templates/burnt_bark.jpg", blur=4, brightness=1.3), {"type": "shelf", "shelves": [220, 460, 700], "plank": "#6B4A2B"},
            HATS, "silk_top_hat", "clothes/hats/tophat.png", "Tux Paint template burnt_bark.jpg (GPL-2+)"),
    compose(5, 15, "the sewing basket", bg(WOOD, brightness=0.6), {"type": "scatter"}, SEWING, "brass_button", "clothes/button.png",
            "Wood.jpg by Jean-Francois Fortin Tam (GPL-2+)"),
    photo(6, 16, "the drawing room", "/usr/share/backgrounds/Wine_by_Jakkub_Mede.jpg", "Jakub Mede (lomiri-wallpapers-16.04)", CCBY4, "CC-BY-4.0",
          [("household/dishes/glass.png", [45, 65]), ("household/key.png", [40, 55])], "lone_glove", "clothes/t_glove.png"),
    photo(7, 17, "the fig bowl", "/usr/share/backgrounds/Picture_0B_by_freespace.jpg", "Trevor \"Freespace\" (lomiri-wallpapers-16.04)", CCBY4, "CC-BY-4.0",
          [("food/nuts/almond.png", [40, 55]), ("food/fruit/strawberry.png", [45, 60])]),
    photo(8, 18, "the paint brushes", "/usr/share/backgrounds/Picture_1A_by_freespace.jpg", "Trevor \"Freespace\" (lomiri-wallpapers-16.04)", CCBY4, "CC-BY-4.0",
          [("household/arttools/highlighter.png", [60, 80]), ("clothes/button.png", [30, 40])]),
    photo(9, 19, "the dogs at the window", "/usr/share/backgrounds/friends_by_Aitzol_Berasategi.jpg", "Aitzol Berasategi (lomiri-wallpapers-16.04)", CCBY4, "CC-BY-4.0",
          [("animals/birds/pigeon.png", [45, 60]), ("plants/flowers/rose.png", [45, 60])]),
    compose(10, 20, "the kitchen table", bg(WOOD, brightness=0.85), {"type": "scatter"}, VEG, bg_credit="Wood.jpg by Jean-Francois Fortin Tam (GPL-2+)"),
    # Chapter 2: the harvest fair.
    compose(11, 21, "the market stalls", bg("/usr/share/backgrounds/mate/nature/GreenMeadow.jpg", blur=5), {"type": "ground", "horizon": 250}, MARKET,
            "prize_pumpkin", "food/vegetables/pumpkin_small.png", "GreenMeadow.jpg by Timothy Schellhase (GPL-2+)"),
    compose(12, 22, "the farmhouse table", bg(WOOD, brightness=0.7), {"type": "scatter"}, VEG, "corn_cob", "food/vegetables/corn.png",
            "Wood.jpg by Jean-Francois Fortin Tam (GPL-2+)"),
    compose(13, 23, "the farmyard", bg("/usr/share/tuxpaint/templates/sheep.jpg", blur=2), {"type": "ground", "horizon": 330}, FARM,
            "straw_hat", "clothes/hats/sombrero.png", "Tux Paint template sheep.jpg (GPL-2+)"),
    compose(14, 24, "the garden shed", bg("/usr/share/tuxpaint/templates/mossy_bark.jpg", blur=3, brightness=1.2), {"type": "shelf", "shelves": [220, 460, 700], "plank": "#5E4127"},
            SHED, "muddy_spade", "household/tools/spade.png", "Tux Paint template mossy_bark.jpg (GPL-2+)"),
    photo(15, 25, "the autumn meadow", "/usr/share/backgrounds/aitzgorri_by_Aitzol_Berasategi.jpg", "Aitzol Berasategi (lomiri-wallpapers-16.04)", CCBY4, "CC-BY-4.0",
          [("animals/mammals/bovines/sheep.png", [45, 60]), ("animals/mammals/bovines/cow.png", [50, 65]), ("animals/birds/crow.png", [40, 55])]),
    photo(16, 26, "the mountain path", "/usr/share/backgrounds/picosdeeuropa_by_Aitzol_Berasategi.jpg", "Aitzol Berasategi (lomiri-wallpapers-16.04)", CCBY4, "CC-BY-4.0",
          [("animals/mammals/bovines/goat.png", [45, 60]), ("animals/mammals/rodents/marmot.png", [40, 55]), ("animals/birds/crow.png", [35, 50])]),
    photo(17, 27, "the marigold", "/usr/share/backgrounds/mate/nature/Garden.jpg", "Charles Barbin (mate-backgrounds)", GPL2, "GPL-2+",
          [("animals/insects/bee.png", [40, 55]), ("animals/insects/hoverfly.png", [40, 55])]),
    photo(18, 28, "the ladybird", "/usr/share/backgrounds/mate/nature/LadyBird.jpg", "Charles Barbin (mate-backgrounds)", GPL2, "GPL-2+",
          [("animals/insects/bee.png", [40, 55]), ("animals/insects/grasshopper.png", [50, 65])]),
    photo(19, 29, "the fallen leaves", "/usr/share/wallpapers/FallenLeaf/contents/images/2560x1600.jpg", "Martin Klapetek (plasma-workspace-wallpapers)", GPL2, "GPL-2+",
          [("plants/mushrooms/cep.png", [45, 60]), ("plants/trees/pinecone.png", [40, 55]), ("food/nuts/walnut.png", [35, 45])],
          "measuring_tape", "household/tools/measuring_tape.png"),
    photo(20, 30, "the forest creek", "/usr/share/backgrounds/life_by_Aitzol_Berasategi.jpg", "Aitzol Berasategi (lomiri-wallpapers-16.04)", CCBY4, "CC-BY-4.0",
          [("animals/amphibians/frog.png", [40, 55]), ("plants/mushrooms/cep-1.png", [40, 55]), ("animals/birds/duck.png", [45, 60])]),
    # Chapter 3: the violin shop.
    compose(21, 31, "the instrument shelves", bg("/usr/share/tuxpaint/templates/burnt_bark.jpg", blur=5, brightness=1.0), {"type": "shelf", "shelves": [225, 465, 705], "plank": "#7A4E2A"},
            MUSIC, "stradella_violin", "hobbies/music/string/violin.png", "Tux Paint template burnt_bark.jpg (GPL-2+)"),
    compose(22, 32, "the repair bench", bg(WOOD, brightness=0.65), {"type": "scatter"}, BENCH, "pliers", "household/tools/plyers.png",
            "Wood.jpg by Jean-Francois Fortin Tam (GPL-2+)"),
    compose(23, 33, "the shop counter", bg(WOOD, brightness=0.9), {"type": "scatter"}, DESK, "pocket_camera", "hobbies/camera_35mm.png",
            "Wood.jpg by Jean-Francois Fortin Tam (GPL-2+)"),
    compose(24, 34, "the park across the street", bg("/usr/share/backgrounds/mate/nature/GreenMeadow.jpg", blur=5), {"type": "ground", "horizon": 260}, STREET,
            "opera_glasses", "hobbies/binoculars.png", "GreenMeadow.jpg by Timothy Schellhase (GPL-2+)"),
    compose(25, 35, "the attic lamps", bg("/usr/share/tuxpaint/templates/mudstone.jpg", blur=4, brightness=0.8), {"type": "shelf", "shelves": [220, 460, 700], "plank": "#4F3824"},
            LAMPS, "loose_bulb", "household/Lightbulb.png", "Tux Paint template mudstone.jpg (GPL-2+)"),
    photo(26, 36, "the bridge", "/usr/share/backgrounds/Bridge_by_Sander_Klootwijk.jpg", "Sander Klootwijk (lomiri-wallpapers-16.04)", CCBYSA4, "CC-BY-SA-4.0",
          [("animals/birds/pigeon.png", [40, 55]), ("animals/birds/crow.png", [40, 55])]),
    photo(27, 37, "the nuthatch", "/usr/share/backgrounds/Kleiber_by_Lukas_Baubkus.jpg", "Lukas Baubkus (lomiri-wallpapers-20.04)", CCBYSA3, "CC-BY-SA-3.0",
          [("animals/insects/Woodlouse.png", [35, 50]), ("plants/trees/holly_leaves.png", [45, 60])]),
    photo(28, 38, "the vine leaves", "/usr/share/backgrounds/Dragonfly_by_Bolly.jpg", "\"Bolly\" (lomiri-wallpapers-16.04)", CCBYSA4, "CC-BY-SA-4.0",
          [("animals/insects/cartoon/ladybug.png", [35, 50]), ("animals/insects/bee.png", [40, 55])]),
    photo(29, 39, "the dandelions", "/usr/share/backgrounds/seeding_by_Clements_Engelhardt.jpg", "Clemens Engelhardt (lomiri-wallpapers-16.04)", CC0, "CC0-1.0",
          [("animals/insects/bee.png", [40, 55]), ("animals/insects/xanthia.png", [40, 55])]),
    photo(30, 40, "the forest path", "/usr/share/wallpapers/Path/contents/images/2560x1600.jpg", "Risto S (plasma-workspace-wallpapers)", GPL2, "GPL-2+",
          [("animals/mammals/rodents/squirrel.png", [40, 55]), ("animals/mammals/hedgehog.png", [40, 55]), ("plants/mushrooms/cep-2.png", [35, 50])]),
    # Keyword chapter: the harbor lantern.
    photo(31, 41, "the rowing boats", "/usr/share/wallpapers/EveningGlow/contents/images/2560x1600.jpg", "Ian Hex (plasma-workspace-wallpapers)", GPL2, "GPL-2+",
          [("animals/birds/seagull.png", [45, 60]), ("animals/birds/silver-gull.png", [45, 60])]),
    photo(32, 42, "the jetty", "/usr/share/wallpapers/BytheWater/contents/images/2560x1600.jpg", "Maciej Wiklo (plasma-workspace-wallpapers)", GPL2, "GPL-2+",
          [("animals/birds/seagull.png", [45, 60]), ("animals/shellfish/abalone.png", [35, 50])], "lobster_pot", "animals/fish/lobster.png"),
    photo(33, 43, "the grey pier", "/usr/share/wallpapers/ColdRipple/contents/images/2560x1600.jpg", "Risto S (plasma-workspace-wallpapers)", GPL2, "GPL-2+",
          [("animals/birds/silver-gull.png", [40, 55]), ("animals/birds/crow.png", [35, 50])]),
    compose(34, 44, "the fish market", bg(WOOD, brightness=0.7), {"type": "scatter"}, FISH, bg_credit="Wood.jpg by Jean-Francois Fortin Tam (GPL-2+)"),
    compose(35, 45, "the quay", bg("/usr/share/wallpapers/BytheWater/contents/images/2560x1600.jpg", blur=5), {"type": "ground", "horizon": 380}, DOCK,
            "spyglass", "hobbies/binoculars.png", "By the Water by Maciej Wiklo (plasma-workspace-wallpapers, GPL-2+)"),
    compose(36, 46, "the chandler's shelves", bg("/usr/share/tuxpaint/templates/mossy_log.jpg", blur=5, brightness=1.0), {"type": "shelf", "shelves": [220, 460, 700], "plank": "#6E4B2E"},
            SHIPSHOP, "model_junk", "vehicles/ship/chineseJunk.png", "Tux Paint template mossy_log.jpg (GPL-2+)"),
    compose(37, 47, "the chart table", bg(WOOD, brightness=0.55), {"type": "scatter"}, CHART, "lighthouse_bulb", "household/Lightbulb.png",
            "Wood.jpg by Jean-Francois Fortin Tam (GPL-2+)"),
    compose(38, 48, "the beach", bg("/usr/share/backgrounds/mate/nature/Dune.jpg", blur=3), {"type": "ground", "horizon": 300}, BEACH,
            "customs_cap", "clothes/t_baseballcap.png", "Dune.jpg by Marco Cogoni (mate-backgrounds, GPL-2+)"),
    compose(39, 49, "the net mender's basket", bg("/usr/share/tuxpaint/templates/rocks.jpg", blur=2, brightness=0.9), {"type": "scatter"}, FISH + [o("clothes/clothespin_old.png", [60, 80], 3)],
            bg_credit="Tux Paint template rocks.jpg (GPL-2+)"),
    compose(40, 50, "the lighthouse pier", bg("/usr/share/wallpapers/ColdRipple/contents/images/2560x1600.jpg", blur=4), {"type": "ground", "horizon": 420}, DOCK,
            bg_credit="Cold Ripple by Risto S (plasma-workspace-wallpapers, GPL-2+)"),
]

here = os.path.dirname(os.path.abspath(__file__))
for m in levels:
    with open(os.path.join(here, "level_%03d.json" % m["id"]), "w") as f:
        json.dump(m, f, indent=2)
        f.write("\n")
print(len(levels), "manifests")
