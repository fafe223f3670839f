"""The four cases as the story art needs them: suspects, the culprit, the verdict
question, where each clue points on the culprit's photo, and the lines of the
synopsis and ending. Texts come from the case notes in content/story/*.md."""

import more_cases

from points import CHEST, COLLAR, EYES, FACE, HAT, LEFT, RIGHT

CASES = [
    {
        "endChoice": "hartwell_key",
        "suspects": ["pell", "briar", "oliver", "ada"],
        "culprit": "oliver",
        "question": "Who opened Lady Hartwell's safe?",
        "targets": {"brass_button": CHEST, "burnt_candle": LEFT, "lone_glove": RIGHT, "brass_key": COLLAR,
                    "silk_top_hat": HAT},
        "setup": "Hartwell House, the morning after the dinner party. Lady Hartwell's safe stands open: "
                 "her pearl locket is gone, and so is the key.",
        "ending": "Oliver confessed before the clock struck seven. The locket was in his hat.",
        "scene": "study",
    },
    {
        "endChoice": "harvest_pumpkin",
        "suspects": ["giles", "mabel", "quill", "sam"],
        "culprit": "giles",
        "question": "Who took the prize pumpkin?",
        "targets": {"straw_hat": HAT, "corn_cob": LEFT, "prize_pumpkin": CHEST, "muddy_spade": RIGHT,
                    "measuring_tape": FACE},
        "setup": "Little Barrow's harvest fair. The Moss pumpkin has won three years running; "
                 "this year it was gone from its straw bed at dawn.",
        "ending": "Widow Moss won her fourth ribbon. Giles judged the jam instead.",
        "scene": "fair",
    },
    {
        "endChoice": "violin_shop",
        "suspects": ["nico", "roux", "dorne", "bruno"],
        "culprit": "dorne",
        "question": "Who opened Bellini's back door?",
        "targets": {"pocket_camera": CHEST, "stradella_violin": LEFT, "loose_bulb": HAT, "opera_glasses": EYES,
                    "pliers": RIGHT},
        "setup": "Bellini's music shop on Bridge Street was locked all night. This morning the "
                 "Stradella's case lies empty, and no window is broken.",
        "ending": "The Stradella sang again on Saturday. Dorne tuned pianos in the prison chapel.",
        "scene": "shop",
    },
    {
        "endChoice": "harbor_thief",
        "suspects": ["rusk", "nell", "pip", "vane"],
        "culprit": "vane",
        "question": "Who put out the harbor light?",
        "targets": {"model_junk": LEFT, "lighthouse_bulb": FACE, "customs_cap": HAT, "spyglass": EYES,
                    "lobster_pot": CHEST},
        "setup": "Gull Point harbor on a moonless night. The lighthouse lantern went dark for one hour, "
                 "and a smuggler's boat slipped in.",
        "ending": "The lantern burns again on Gull Point. Vane's crates are checked by Old Nell now.",
        "scene": "harbor",
    },
]

# The cases kept in modules of their own.
CASES += [m.CASE for m in more_cases.MODULES]
