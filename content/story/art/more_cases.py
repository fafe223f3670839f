"""Cases kept in modules of their own, one module a case: its suspects (SUSPECTS), its entry in the
case list (CASE), the pictures of its ending (pictures(), END_PICTURES) and the animation of the ending
(ending()). Each case is registered here by one line; cases.py, portraits.py, scenes.py and build.py
take them from MODULES."""

import importlib

NAMES = [
    "case_theatre",
    "case_museum",
    "case_inn",
    "case_liner",
    "case_zoo",
    "case_garden",
]

MODULES = [importlib.import_module(name) for name in NAMES]
# The case module that draws each ending scene, by its scene name.
BY_SCENE = {m.CASE["scene"]: m for m in MODULES}
