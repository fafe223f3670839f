"""Composes mock screens from the rendered kit, to check that the pieces fit together.

Usage: mock.py REPO_ROOT OUT_DIR   (writes one SVG per screen; render-ui.sh renders them)
Nine-slice pieces are drawn the way the engine draws them: corners kept, edges and
centre stretched.
"""

import base64
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kit as K  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else "."
SW, SH = 1080, 1920


def png_info(path):
    full = os.path.join(ROOT, "assets", path + ".png")
    if not os.path.exists(full):
        # An opaque full-screen picture ships as a JPEG (scripts/render-ui.sh).
        return jpeg_info(path)
    with open(full, "rb") as fh:
        data = fh.read()
    w = int.from_bytes(data[16:20], "big")
    h = int.from_bytes(data[20:24], "big")
    side = os.path.join(ROOT, "assets", path + ".sprite.json")
    border = None
    if os.path.exists(side):
        with open(side) as fh:
            border = json.load(fh).get("border")
    return "data:image/png;base64," + base64.b64encode(data).decode(), w, h, border


def jpeg_info(path):
    with open(os.path.join(ROOT, "assets", path + ".jpg"), "rb") as fh:
        data = fh.read()
    # The size is in the first start-of-frame segment (markers C0 to CF, but not C4, C8, CC).
    i = 2
    while i + 9 < len(data):
        marker, length = data[i + 1], int.from_bytes(data[i + 2:i + 4], "big")
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            h = int.from_bytes(data[i + 5:i + 7], "big")
            w = int.from_bytes(data[i + 7:i + 9], "big")
            return "data:image/jpeg;base64," + base64.b64encode(data).decode(), w, h, None
        i += 2 + length
    raise SystemExit(f"mock: no picture size in {path}.jpg")


class Screen:
    def __init__(self):
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    def img(self, path, cx, cy, scale=1.0, opacity=1.0, rot=0, w=None, h=None):
        """A simple image centred on (cx, cy) at its native size times scale, or at w × h."""
        uri, iw, ih, _ = png_info(path)
        w = (w or iw) * scale
        h = (h or ih) * scale
        t = f' transform="rotate({rot} {cx} {cy})"' if rot else ""
        self.add(f'<image href="{uri}" x="{K.f(cx - w / 2)}" y="{K.f(cy - h / 2)}" width="{K.f(w)}" height="{K.f(h)}" '
                 f'opacity="{opacity}" preserveAspectRatio="none"{t}/>')

    def sliced(self, path, cx, cy, w, h, opacity=1.0):
        """A nine-slice image centred on (cx, cy) stretched to w × h."""
        uri, iw, ih, b = png_info(path)
        l, bo, r, t = b
        x0, y0 = cx - w / 2, cy - h / 2
        xs_src = [0, l, iw - r, iw]
        ys_src = [0, t, ih - bo, ih]
        xs_dst = [x0, x0 + l, x0 + w - r, x0 + w]
        ys_dst = [y0, y0 + t, y0 + h - bo, y0 + h]
        out = f'<g opacity="{opacity}">'
        for i in range(3):
            for j in range(3):
                sw, sh = xs_src[i + 1] - xs_src[i], ys_src[j + 1] - ys_src[j]
                dw, dh = xs_dst[i + 1] - xs_dst[i], ys_dst[j + 1] - ys_dst[j]
                if sw <= 0 or sh <= 0 or dw <= 0 or dh <= 0:
                    continue
                out += (f'<svg x="{K.f(xs_dst[i])}" y="{K.f(ys_dst[j])}" width="{K.f(dw)}" height="{K.f(dh)}" '
                        f'viewBox="{xs_src[i]} {ys_src[j]} {sw} {sh}" preserveAspectRatio="none">'
                        f'<image href="{uri}" width="{iw}" height="{ih}"/></svg>')
        self.add(out + "</g>")

    def filled(self, path, cx, cy, amount):
        """A horizontally filled image, cut at `amount` of its width."""
        uri, iw, ih, _ = png_info(path)
        x0, y0 = cx - iw / 2, cy - ih / 2
        self.add(f'<svg x="{K.f(x0)}" y="{K.f(y0)}" width="{K.f(iw * amount)}" height="{ih}" viewBox="0 0 {K.f(iw * amount)} {ih}">'
                 f'<image href="{uri}" width="{iw}" height="{ih}"/></svg>')

    def text(self, x, y, s, size, fill, font=K.BODY_FONT, anchor="middle", outline=None, ow=8):
        if outline:
            self.add(K.text(x, y, s, size, outline, font=font, anchor=anchor, stroke=outline, stroke_width=ow, stroke_linejoin="round"))
        self.add(K.text(x, y, s, size, fill, font=font, anchor=anchor))

    def rect(self, x, y, w, h, fill, opacity=1.0):
        self.add(K.rect(x, y, w, h, 0, fill=fill, opacity=opacity))

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SW}" height="{SH}" viewBox="0 0 {SW} {SH}">'
                + "".join(self.parts) + "</svg>")


def button(s, kind, cx, cy, w, label, h=140, size=48, icon=None):
    s.sliced(f"UI/button_{kind}", cx, cy, w, h + 16)
    dark = {"green": "#173F20", "navy": "#0D1322", "red": "#560D07", "gold": "#5E3F0A", "grey": "#353A47"}[kind]
    tx = cx + (30 if icon else 0)
    if icon:
        s.img(icon, cx - w / 2 + 70, cy - 6, scale=0.8)
    s.text(tx, cy + size * 0.3, label, size, K.WHITE, outline=dark, ow=6)


def top_bar(s, y=80, hearts="5", status="Full"):
    s.sliced("UI/pill_counter", 300, y, 260, 88)
    s.img("UI/Icons/heart", 175, y - 2)
    s.text(175, y + 12, hearts, 40, K.WHITE, outline=K.RED_DARK, ow=6)
    s.text(318, y + 13, status, 36, K.WHITE)
    s.sliced("UI/pill_counter", 700, y, 280, 88)
    s.img("UI/Icons/coin", 565, y - 2)
    s.text(700, y + 14, "1,250", 40, K.WHITE)
    s.img("UI/badge_plus", 825, y - 2)


def home():
    s = Screen()
    s.img("UI/Home/background", 540, 960)
    top_bar(s)
    s.img("UI/button_round", 990, 86, scale=0.8)
    s.img("UI/Icons/settings", 990, 82, scale=0.7)
    s.img("UI/Home/logo", 540, 420)
    s.img("UI/Home/play_glow", 540, 1390)
    s.img("UI/Home/play_button", 540, 1390)
    s.text(540, 1400, "PLAY", 84, K.WHITE, font=K.TITLE_FONT, outline="#173F20", ow=10)
    s.text(540, 1450, "Chapter 2 · Level 4", 34, K.PAPER_LIGHT)
    s.img("UI/Hint/guide_hand", 760, 1500, rot=-20)
    return s


def photo(s, cy, dx=0):
    uri, iw, ih, _ = png_info("UI/Home/background")
    s.add(f'<svg x="20" y="{cy - 390}" width="1040" height="780" viewBox="{40 + dx} 760 1000 750" preserveAspectRatio="xMidYMid slice">'
          f'<image href="{uri}" width="{iw}" height="{ih}"/></svg>')
    s.add(K.rect(20, cy - 390, 1040, 780, 12, fill="none", stroke=K.NAVY_DEEP, stroke_width=6))


def level(warning=False):
    s = Screen()
    s.rect(0, 0, SW, SH, "#111827")
    s.sliced("UI/Play/top_panel", 540, 80, 1080, 160)
    s.img("UI/button_round", 80, 76, scale=0.85)
    s.img("UI/Icons/pause", 80, 72, scale=0.7)
    s.sliced("UI/pill_counter", 330, 72, 250, 88)
    s.img("UI/Icons/coin", 215, 70)
    s.text(340, 86, "1,250", 40, K.WHITE)
    s.img("UI/button_round", 860, 76, scale=0.85)
    s.img("UI/Icons/video", 860, 70, scale=0.72)
    s.img("UI/Effects/glow", 990, 76, opacity=0.5)
    s.img("UI/button_round", 990, 76, scale=0.85)
    s.img("UI/Icons/hint", 990, 72, scale=0.8)
    s.img("UI/badge_count", 1035, 36)
    s.text(1035, 47, "2", 32, K.WHITE)
    photo(s, 570)
    photo(s, 1370)
    for cy in (570, 1370):
        s.img("UI/Play/mark_found", 330, cy + 90, scale=0.8)
    s.img("UI/Play/mark_wrong", 760, 1240, scale=0.8)
    s.img("UI/Hint/magnifier", 610, 560)
    s.sliced("UI/Play/bottom_panel", 540, 1840, 1080, 200)
    if warning:
        s.sliced("UI/Timer/warning_glow", 540, 1790, 830, 120, opacity=0.8)
    s.sliced("UI/Timer/bar_bg", 540, 1790, 780, 72)
    s.filled(f"UI/Timer/fill_{'warning' if warning else 'normal'}", 540, 1790, 0.4 if warning else 0.7)
    s.img("UI/Timer/time_plate", 960, 1790)
    s.text(960, 1806, "00:54" if warning else "01:24", 44, K.RED if warning else K.INK)
    look = "warning" if warning else "normal"
    s.img(f"UI/Timer/clock_{look}", 110, 1784)
    s.img(f"UI/Timer/pointer_{look}", 110, 1784, rot=252)
    for i in range(7):
        x = 110 + i * 110
        state = "filled" if i < 3 else "empty"
        s.img(f"UI/Play/slot_{state}", x, 1880 - 0, scale=0.8)
        if i < 2:
            s.img("UI/Play/slot_star", x, 1878, scale=0.5)
        if i == 2:
            s.img("UI/Icons/key", x, 1878, scale=0.7)
    s.text(960, 1896, "(3/7)", 40, K.WHITE)
    return s


def dim(s):
    s.rect(0, 0, SW, SH, "#000000", 0.72)


def win():
    s = level()
    dim(s)
    s.img("UI/Effects/rays", 540, 560, scale=1.3, opacity=0.7)
    s.sliced("UI/panel_frame", 540, 1000, 920, 1080)
    s.sliced("UI/ribbon_title", 540, 470, 760, 150)
    s.text(540, 482, "LEVEL COMPLETE", 54, K.WHITE, font=K.TITLE_FONT, outline="#560D07", ow=6)
    for i, x in enumerate((380, 540, 700)):
        s.img("UI/Icons/star", x, 600 - (20 if i == 1 else 0), scale=1.3 if i == 1 else 1.1)
    s.sliced("UI/panel_paper", 540, 850, 780, 300)
    s.text(540, 750, "Clues of this case", 36, K.INK)
    for i in range(5):
        x = 300 + i * 120
        if i < 3:
            s.sliced("UI/Case/clue_frame", x, 850, 100, 100)
            s.img(["UI/Icons/key", "UI/Icons/hint", "UI/Icons/clock"][i], x, 848, scale=0.75)
        else:
            s.sliced("UI/Case/clue_slot", x, 850, 100, 100)
            s.add('<filter id="sil"><feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 0.6 0"/></filter><g filter="url(#sil)">')
            s.img("UI/Icons/heart", x, 848, scale=0.75)
            s.add("</g>")
    s.sliced("UI/panel_inset", 540, 1090, 600, 120)
    s.img("UI/Icons/coin", 440, 1090)
    s.text(560, 1108, "+24", 56, K.GOLD_LIGHT, font=K.TITLE_FONT)
    button(s, "green", 540, 1280, 560, "NEXT LEVEL")
    button(s, "navy", 540, 1440, 560, "LEVEL LIST", size=44)
    s.img("UI/button_close", 960, 500)
    return s


def case_file():
    s = level()
    dim(s)
    s.rect(0, 0, SW, SH, "#000000", 0.3)
    s.sliced("UI/Case/folder_closed", 540, 1000, 980, 1380)
    s.sliced("UI/ribbon_title", 540, 300, 700, 150)
    s.text(540, 312, "CASE FILE", 56, K.WHITE, font=K.TITLE_FONT, outline="#560D07", ow=6)
    s.text(540, 450, "THE MISSING LOCKET", 52, K.INK, font=K.TITLE_FONT)
    clues = ["UI/Icons/key", "UI/Icons/hint", "UI/Icons/clock", "UI/Icons/coin", "UI/Icons/heart", "UI/Icons/star"]
    for i, icon in enumerate(clues):
        x = 230 + (i % 3) * 310
        y = 680 + (i // 3) * 350
        s.sliced("UI/Case/clue_frame", x, y, 280, 300)
        s.img(icon, x, y - 6, scale=2.0)
    s.text(540, 1430, "Every clue found. The culprit is known.", 38, K.INK)
    s.img("UI/Case/stamp_closed", 640, 1250, scale=0.9)
    button(s, "green", 540, 1600, 520, "CONTINUE")
    return s


def level_list():
    s = Screen()
    s.img("UI/Home/background", 540, 960)
    s.rect(0, 0, SW, SH, "#0B1020", 0.55)
    top_bar(s)
    s.img("UI/button_round", 80, 86, scale=0.8)
    s.img("UI/Icons/back", 80, 82, scale=0.7)
    s.sliced("UI/LevelList/title_plate", 540, 250, 720, 120)
    s.text(540, 266, "Chapter 2: The Locket", 46, K.WHITE, font=K.TITLE_FONT)
    s.sliced("UI/LevelList/page_frame", 540, 1000, 960, 1180)
    rows = [(0, 3), (3, 4), (7, 3)]
    for r, (start, n) in enumerate(rows):
        for c in range(n):
            i = start + c
            x = 540 + (c - (n - 1) / 2) * 210
            y = 640 + r * 300
            state = "passed" if i < 3 else ("current" if i == 3 else "locked")
            s.img(f"UI/LevelList/level_{state}", x, y)
            if state == "passed":
                s.text(x, y + 16, f"{i + 1:02d}", 72, K.INK, font=K.TITLE_FONT)
            elif state == "current":
                s.text(x, y + 16, f"{i + 1:02d}", 72, K.WHITE, font=K.TITLE_FONT, outline="#5E3F0A", ow=8)
    s.img("UI/button_round", 70, 1000, scale=0.8)
    s.img("UI/Icons/arrow_left", 70, 996, scale=0.6)
    s.img("UI/button_round", 1010, 1000, scale=0.8)
    s.img("UI/Icons/arrow_right", 1010, 996, scale=0.6)
    for i in range(5):
        s.img("UI/LevelList/dot_on" if i == 1 else "UI/LevelList/dot_off", 460 + i * 40, 1640)
    return s


def time_up():
    s = level()
    dim(s)
    s.sliced("UI/panel_frame", 540, 960, 900, 900)
    s.sliced("UI/ribbon_title", 540, 540, 700, 150)
    s.text(540, 552, "TIME'S UP!", 58, K.WHITE, font=K.TITLE_FONT, outline="#560D07", ow=6)
    s.img("UI/Timer/clock_warning", 540, 760, scale=1.4)
    s.img("UI/Timer/pointer_warning", 540, 760, scale=1.4)
    s.text(540, 930, "Need a little more time?", 40, K.PAPER_LIGHT)
    button(s, "gold", 540, 1070, 600, "+60s  200", icon="UI/Icons/clock")
    s.img("UI/Icons/coin", 800, 1064, scale=0.6)
    button(s, "green", 540, 1230, 600, "+60s  FREE", icon="UI/Icons/video")
    s.img("UI/button_close", 940, 560)
    s.sliced("UI/toast", 540, 1560, 820, 100)
    s.text(540, 1573, "Ads is not available, try again later.", 34, K.WHITE)
    return s


SCREENS = {"home": home, "level": level, "level-warning": lambda: level(True), "win": win, "casefile": case_file, "levellist": level_list, "timeup": time_up}


def main():
    out = sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name, make in SCREENS.items():
        with open(os.path.join(out, f"mock-{name}.svg"), "w") as fh:
            fh.write(make().svg())


if __name__ == "__main__":
    main()
