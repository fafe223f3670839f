"""The quiz levels, one per story chapter, in the story list's order (quiz level N follows story
chapter N; the keyword chapter's comes after them all): each is tied to its
chapter's case (content/story/<endChoice>.md) and names the scene, clue pictures and
suspects it shows. Adding a chapter's quiz level is one more entry here and a run of
content/quiz/render.sh.

Points are on the 960 x 682 picture, measured from its centre, y up."""

QUIZ_LEVELS = [
    {
        "id": 1,
        "endChoice": "hartwell_key",
        "type": "memory",
        "scene": "study",
        "story": "timeline",  # the story part animates itself
        "storyDuration": 10,
        "caption": "Lady Hartwell's study at dawn. Remember where everything lies.",
        # The objects seen in the story, each at one of the question's spots.
        "objects": [("burnt_candle", (-100, 40)), ("brass_key", (330, 40)), ("lone_glove", (40, -250)),
                    ("silk_top_hat", (-330, 260))],
        "question": "Where did the brass key lie?",
        "answerKey": "brass_key",
        "answerText": [
            "The key lay inside the open safe: whoever opened it put the key back to make it look like an inside job.",
            "Only Oliver Hartwell walked the house after midnight, by the light of the burnt candle.",
        ],
    },
    {
        "id": 2,
        "endChoice": "harvest_pumpkin",
        "type": "selection",
        "suspects": ["giles", "mabel", "quill", "sam"],
        "culprit": "giles",
        "options": [
            "Farmer Giles: second three years running, never without his straw hat.",
            "Mabel Crumb, the baker: she wants the biggest pie in the county.",
            "Professor Quill: a visiting botanist who asked to borrow a few seeds.",
            "Sam, the scarecrow boy: always in the fields at night, always blamed.",
        ],
        "question": "Who took the prize pumpkin? Tap the suspect.",
        "answerText": [
            "Farmer Giles measured the pumpkin to be sure it beat his own: his measuring tape was found by the straw bed.",
            "He dug it out with his muddy spade and hid it in his cornfield, under his straw hat's shade.",
        ],
    },
    {
        "id": 3,
        "endChoice": "violin_shop",
        "type": "find",
        "scene": "shop",
        "objects": [("stradella_violin", (-330, -150)), ("pliers", (190, -260)), ("loose_bulb", (-60, 250)),
                    ("opera_glasses", (360, 200)), ("pocket_camera", (80, -60))],
        "question": "Find the five things Felix Dorne left in Bellini's shop.",
        "answerText": [
            "The pliers, the loose bulb and the camera were a piano tuner's tools for a dark, quiet night.",
            "The violin was never taken far: Dorne hid it in plain sight, to collect it later.",
        ],
    },
    {
        "id": 5,
        "endChoice": "theatre_tiara",
        "type": "memory",
        "scene": "theatre",
        "story": "guide",  # a still picture: the magnifying guide sweeps it and ends the story
        "storyDuration": 10,
        "objects": [("drum_roll", (-330, -215)), ("trick_helmet", (-110, -235)), ("white_rabbit", (110, -215)),
                    ("travel_hat", (330, -235))],
        "question": "Where did the trick helmet stand?",
        "answerKey": "trick_helmet",
        "answerText": [
            "The trick helmet stood by the drum: its false lining still held the tiara's velvet pad.",
            "Only the Great Marvello's act uses that helmet, the rabbit's line and the long drum roll.",
        ],
    },
    {
        "id": 6,
        "endChoice": "museum_moonstone",
        "type": "selection",
        "suspects": ["marsh", "pike", "lind", "tilly"],
        "culprit": "tilly",
        "options": [
            "Dr. Edith Marsh, the curator: she holds every key and wanted the Moonstone sold.",
            "Hugo Pike, the night watchman: asleep at his desk when the case was emptied.",
            "Professor Lind, the collector: refused when he offered a fortune last spring.",
            "Tilly Brand, the taxidermist: working late under the stairs, her crates bound for Lisbon.",
        ],
        "question": "Who took the Moonstone? Tap the suspect.",
        "answerText": [
            "Tilly Brand set the moon model on the case's scale, the Moonstone's weight to the gram, so no alarm rang.",
            "She sewed the Moonstone into a snowy owl and listed it for the morning's crate to a collector in Lisbon.",
        ],
    },
    {
        "id": 7,
        "endChoice": "inn_sapphire",
        "type": "find",
        "scene": "inn",
        "objects": [("key_wreath", (-230, 190)), ("harnessed_reindeer", (-360, -200)), ("racket_snowshoe", (40, -40)),
                    ("pass_pinecone", (330, 170)), ("hollow_candy_cane", (120, -250))],
        "question": "Find the five things that gave Olaf Berg away.",
        "answerText": [
            "The pass was never closed: the racket snowshoe and the fir cone from above the tree line show he walked it that night.",
            "The key hung in the wreath only a tall man could reach, the ring was in the candy cane, and his reindeer stood ready.",
        ],
    },
    {
        "id": 8,
        "endChoice": "liner_emerald",
        "type": "find",
        "scene": "liner",
        "objects": [("safe_stethoscope", (-330, -170)), ("gala_turkey", (-130, -200)), ("hollow_pudding", (80, -250)),
                    ("request_drum", (300, -160)), ("bent_wrench", (360, 60))],
        "question": "Find the five things that sank Chef Baptiste.",
        "answerText": [
            "The stethoscope heard the safe's dial while the band played the loud march the chef had asked for.",
            "The emerald went back to the galley in the uncarved turkey, bound for shore in a hollow pudding.",
        ],
    },
    {
        "id": 9,
        "endChoice": "zoo_quetzal",
        "type": "memory",
        "scene": "aviary",
        "story": "timeline",
        "storyDuration": 10,
        "caption": "The aviary at closing time. Remember where everything lies.",
        "objects": [("bird_avocado", (330, -200)), ("cafe_teapot", (-320, -230)), ("air_hole_box", (80, -150)),
                    ("mesh_pliers", (-80, 150))],
        "question": "Where did the avocado lie?",
        "answerKey": "bird_avocado",
        "answerText": [
            "The avocado lay by the pool, where Jade came down to eat it: no keeper would ever have left it there.",
            "Only a collector knows a quetzal's favourite fruit. Baron Rausch brought it in his pocket.",
        ],
    },
    {
        "id": 10,
        "endChoice": "garden_iris",
        "type": "selection",
        "suspects": ["penrose", "hobbs", "vale", "pim"],
        "culprit": "vale",
        "options": [
            "Lady Penrose: her own iris has come second to the Midnight three years running.",
            "Mr. Hobbs, the head gardener: he bred the Midnight and knows its bed better than anyone.",
            "Miss Vale, the florist: she promised a bride a bouquet bluer than midnight.",
            "Pim, the beekeeper: always among the beds at dusk, when nobody else is about.",
        ],
        "question": "Who took the Midnight iris? Tap the suspect.",
        "answerText": [
            "Miss Vale cut the real iris short with her florist's scissors and took it away on her delivery tricycle.",
            "She left a white iris painted blue in its pot, and hid the Midnight among the flowers of her own stall.",
        ],
    },
    {
        "id": 4,
        "endChoice": "harbor_thief",
        "type": "memory",
        "scene": "harbor",
        "story": "guide",  # a still picture: the magnifying guide sweeps it and ends the story
        "storyDuration": 10,
        "objects": [("spyglass", (-310, -170)), ("customs_cap", (300, -230)), ("lighthouse_bulb", (-290, 190)),
                    ("lobster_pot", (120, -40))],
        "question": "Where was the spyglass that signalled the junk?",
        "answerKey": "spyglass",
        "answerText": [
            "The spyglass lay on the quay: from there the signal went out to the smuggler's junk.",
            "It carries the customs mark. Inspector Vane signalled with it while the lantern was dark.",
        ],
    },
]
