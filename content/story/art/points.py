"""Points on a portrait (400 x 440 frame, y down) where clues land at the verdict."""

HAT = (200, 96)
EYES = (220, 206)
FACE = (292, 236)
CHEST = (200, 410)
LEFT = (96, 404)
RIGHT = (304, 404)
COLLAR = (250, 352)
