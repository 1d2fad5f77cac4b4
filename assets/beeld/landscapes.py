"""The eight landscape pictures shown when a series of exercises is finished.

Each scene is painted by code with the kit in paint.py: a soft sky, layered
land that pales with distance, a few friendly objects, and a painted finish.
"""

import math
import os
import sys

import numpy as np

from paint import H, W, Canvas, mixc, rgb, smoothstep


# ---- friendly objects ------------------------------------------------------------------------------------------

def pine(lay, x, base, h, dark, light, snow=None, trunk="#5B3A24"):
    w = h * 0.34
    lay.rect(x - h * 0.03, base - h * 0.14, x + h * 0.03, base, trunk)
    tiers = 4
    for i in range(tiers):
        t0 = i / tiers
        y_bot = base - h * 0.1 - t0 * h * 0.72
        y_top = y_bot - h * 0.42
        half = w * (1 - t0 * 0.72)
        lay.polygon([(x, y_top), (x + half, y_bot), (x + half * 0.35, y_bot - h * 0.03), (x, y_bot + h * 0.02),
                     (x - half * 0.35, y_bot - h * 0.03), (x - half, y_bot)], dark)
        lay.polygon([(x, y_top), (x - half, y_bot), (x - half * 0.35, y_bot - h * 0.03), (x - half * 0.05, y_bot)],
                    light)
        if snow:
            lay.polygon([(x, y_top), (x + half * 0.45, y_top + h * 0.2), (x + half * 0.15, y_top + h * 0.17),
                         (x, y_top + h * 0.21), (x - half * 0.2, y_top + h * 0.16), (x - half * 0.5, y_top + h * 0.2)],
                        snow)


def round_tree(lay, rng, x, base, h, shades, trunk="#6B4A2E"):
    """A leafy tree: a trunk and a heaped crown, lit from the upper left."""
    lay.polygon([(x - h * 0.05, base), (x - h * 0.025, base - h * 0.55), (x + h * 0.025, base - h * 0.55),
                 (x + h * 0.05, base)], trunk)
    cy = base - h * 0.62
    r = h * 0.3
    blobs = [(x + dx * r, cy + dy * r, s * r) for dx, dy, s in
             ((-0.6, 0.25, 0.6), (0.6, 0.25, 0.62), (0, 0.35, 0.65), (-0.35, -0.35, 0.65), (0.4, -0.3, 0.62),
              (0, -0.7, 0.55))]
    jitter = [(rng.uniform(-2, 2), rng.uniform(-2, 2)) for _ in blobs]
    for (bx, by, br), (jx, jy) in zip(blobs, jitter):
        lay.ellipse(bx + jx, by + jy, br * 1.05, br, shades[0])
    for (bx, by, br), (jx, jy) in zip(blobs, jitter):
        lay.ellipse(bx + jx - r * 0.1, by + jy - r * 0.12, br * 0.92, br * 0.86, shades[1])
    if len(shades) > 2:
        glint = mixc(shades[1], shades[2], 0.6)
        for bx, by, br in blobs[3:] + blobs[:1]:
            lay.ellipse(bx - r * 0.22, by - r * 0.28, br * 0.42, br * 0.36, glint)


def palm(lay, x, base, h, lean, trunk="#8A6A45", leaf="#2E8B3E", leaf_light="#57B04F"):
    pts = []
    for i in range(13):
        t = i / 12
        pts.append((x + lean * h * t * t, base - h * t))
    for i in range(12):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        w = h * (0.05 - 0.02 * i / 12)
        lay.line([(x0, y0), (x1, y1)], trunk if i % 2 else mixc(trunk, "#FFFFFF", 0.15), w)
    tx, ty = pts[-1]
    for ang, ln in ((-175, 0.55), (-145, 0.5), (-110, 0.38), (-70, 0.4), (-35, 0.5), (-5, 0.55), (160, 0.35),
                    (25, 0.35)):
        frond(lay, tx, ty, math.radians(ang), ln * h, leaf, leaf_light)
    lay.ellipse(tx + 4, ty + 6, h * 0.035, h * 0.035, "#6B4A2E")
    lay.ellipse(tx - 6, ty + 8, h * 0.03, h * 0.03, "#5B3A24")


def meadow(lay, rng, top, bottom, count, colours=("#FFFFFF", "#FFE066", "#FF8FB1", "#B58CFF")):
    """Grass blades and little flowers, larger towards the front."""
    for _ in range(count):
        y = rng.uniform(top, bottom)
        x = rng.uniform(0, W)
        k = 0.4 + (y - top) / (bottom - top)
        g = mixc("#3F7A2E", "#8CC25A", rng.uniform(0, 1))
        for _ in range(3):
            lay.line([(x, y), (x + rng.uniform(-6, 6) * k, y - rng.uniform(8, 18) * k)], g, 1.6 * k)
        if rng.uniform() < 0.35:
            c = colours[rng.integers(len(colours))]
            lay.ellipse(x, y - 14 * k, 4.5 * k, 4 * k, c)
            lay.ellipse(x, y - 14 * k, 1.6 * k, 1.6 * k, "#F2A81D")


def frond(lay, x, y, angle, length, dark, light):
    """A drooping palm leaf: a curved blade, lighter on its upper half."""
    ts = np.linspace(0, 1, 16)
    px = x + math.cos(angle) * length * ts
    py = y + math.sin(angle) * length * 0.6 * ts + length * 0.55 * ts * ts
    dx, dy = np.gradient(px), np.gradient(py)
    n = np.hypot(dx, dy)
    nx, ny = -dy / n, dx / n
    w = length * 0.13 * np.sin(np.pi * np.clip(ts, 0.02, 1)) ** 0.7
    upper = list(zip(px + nx * w, py + ny * w))
    lower = list(zip(px - nx * w, py - ny * w))
    lay.polygon(upper + lower[::-1], dark)
    side = upper if np.mean(ny) < 0 else lower
    lay.polygon(side + list(zip(px, py))[::-1], light)


def house(lay, x, base, w, wall, roof, window="#FFD66B"):
    h = w * 0.7
    lay.rect(x, base - h, x + w, base, wall)
    lay.rect(x + w * 0.62, base - h, x + w, base, mixc(wall, "#000000", 0.18))
    eave = base - h + w * 0.06
    lay.polygon([(x - w * 0.12, eave), (x + w * 0.5, base - h * 1.75), (x + w * 1.12, eave)],
                mixc(roof, "#2E2A4F", 0.3))
    lay.polygon([(x - w * 0.1, base - h), (x + w * 0.5, base - h * 1.75), (x + w * 1.1, base - h)], roof)
    lay.rect(x + w * 0.16, base - h * 0.68, x + w * 0.4, base - h * 0.36, window)
    lay.rect(x + w * 0.7, base - h * 0.7, x + w * 0.86, base, "#6B4226")
    lay.rect(x + w * 0.68, base - h * 1.7, x + w * 0.8, base - h * 1.25, mixc(wall, "#000000", 0.3))


# ---- the scenes ------------------------------------------------------------------------------------------------

def peaks(specs):
    """A shape for ridge(): upward bumps (x, height, width) added to the noisy line."""
    def shape(x):
        out = np.zeros_like(x)
        for px, ph, pw in specs:
            out -= ph * np.clip(1 - np.abs(x - px) / pw, 0, 1) ** 1.5
        return out
    return shape


def bergmeer(out):
    c = Canvas(11)
    water = 700
    c.sky([(0, "#5D9BE0"), (380, "#A9CFF2"), (water, "#F3E9D2")])
    c.glow(1180, 300, 420, "#FFF4D6", 0.45)
    c.clouds([(360, 170, 420, 120), (1250, 120, 360, 90), (860, 260, 260, 60)])
    c.mountains(470, 40, 300, peaks([(330, 250, 330), (760, 190, 260), (1160, 300, 360), (1480, 170, 240)]),
                "#A9B7D8", "#7D8CB6", "#A3B3D2", 260, snow_ref=430)
    c.haze(380, 560, "#DCE6F2", 0.35)
    c.ridge(585, 50, 360, "#5D7E96", "#5E8A6A", 140, octaves=7, persistence=0.55,
                   shape=peaks([(140, 150, 300), (1450, 120, 280)]), texture=0.05)
    c.haze(560, 660, "#D8E4EA", 0.25)
    lay = c.layer()
    rng = c.rng
    x = -20.0
    while x < W + 20:
        h = rng.uniform(40, 75)
        pine(lay, x, water + 4, h, "#2F5A44", "#3F7455")
        x += rng.uniform(12, 24)
    c.put(lay)
    c.reflect(water, "#4F87B8", 0.35, ripple=4, fade_to="#2E5E8C")
    c.sparkles(water + 10, H, "#FFFFFF", 140)
    # the near shore at the bottom with a few big pines
    shore = c.ridge(1020, 30, 500, "#6D8F4A", "#4E6B36", 120, shape=lambda x: 120 * ((x - 800) / 800) ** 2 - 60)
    lay = c.layer()
    for x, h in ((70, 420), (190, 330), (1470, 380), (1560, 300), (1370, 250)):
        pine(lay, x, shore[int(np.clip(x, 0, W - 1))] + 30, h, "#234B36", "#37694C")
    meadow(lay, rng, 1000, H + 10, 700)
    c.put(lay)
    c.brush()
    c.finish(out)


def bos(out):
    c = Canvas(22)
    rng = c.rng
    c.sky([(0, "#9FD3EE"), (300, "#D7EDE6"), (640, "#F6F0C8")])
    c.glow(1150, 160, 380, "#FFF6D0", 0.6)
    c.clouds([(420, 150, 380, 90), (1350, 90, 260, 60)])
    c.ridge(560, 30, 280, "#9FC2B6", "#B6D3C3", 200, octaves=5)
    lay = c.layer()
    x = -30.0
    while x < W + 30:
        if rng.uniform() < 0.5:
            pine(lay, x, 600, rng.uniform(110, 170), "#86AE9C", "#9CC0AE")
        else:
            round_tree(lay, rng, x, 600, rng.uniform(110, 160), ("#86AE98", "#98BEA6"))
        x += rng.uniform(22, 40)
    c.put(lay, blur=1.2)
    c.haze(520, 640, "#E8F0DC", 0.35)
    lay = c.layer()
    x = -30.0
    while x < W + 30:
        if rng.uniform() < 0.45:
            pine(lay, x, 700, rng.uniform(190, 280), "#3D7A4E", "#4F9462")
        else:
            round_tree(lay, rng, x, 700, rng.uniform(180, 250), ("#3F7E4A", "#529A55", "#6DB063"))
        x += rng.uniform(28, 50)
    c.put(lay, blur=0.5)
    c.ridge(690, 12, 400, "#9CCB63", "#5E9A3F", 420, octaves=4, texture=0.04)
    # a sunny path winding into the wood
    y = np.arange(690, H + 1, dtype=float)
    t = (y - 690) / (H - 690)
    centre = 800 + 140 * np.sin(t * 3.2) * t
    half = 10 + 300 * t ** 1.6
    pts = list(zip(centre - half, y)) + list(zip((centre + half)[::-1], y[::-1]))
    lay = c.layer()
    meadow(lay, rng, 700, H + 10, 900)
    lay.polygon(pts, "#E4C98F")
    lay.polygon(list(zip(centre - half * 0.55, y)) + list(zip((centre + half * 0.2)[::-1], y[::-1])), "#EFD9A6")
    for x, yb, k in ((560, 960, 1.0), (610, 985, 0.7), (1130, 1030, 1.2)):
        mushroom(lay, x, yb, 40 * k)
    c.put(lay)
    c.rays(1150, 120, "#FFF8D8", 0.28, count=8, spread=(1.7, 2.6))
    # big trees framing the view
    lay = c.layer()
    round_tree(lay, rng, 90, 1150, 900, ("#2F6B3A", "#3F8646", "#57A052"))
    pine(lay, 280, 1130, 700, "#24583A", "#357150")
    round_tree(lay, rng, 1530, 1160, 950, ("#2F6B3A", "#3F8646", "#57A052"))
    pine(lay, 1330, 1120, 600, "#24583A", "#357150")
    c.put(lay)
    c.brush()
    c.finish(out)


def mushroom(lay, x, base, h):
    lay.polygon([(x - h * 0.16, base), (x - h * 0.12, base - h * 0.55), (x + h * 0.12, base - h * 0.55),
                 (x + h * 0.16, base)], "#FFF4E0")
    lay.polygon([(x - h * 0.5, base - h * 0.5)] +
                [(x + h * 0.5 * math.cos(a), base - h * 0.5 - h * 0.5 * math.sin(a))
                 for a in np.linspace(0, math.pi, 20)][::-1] + [(x + h * 0.5, base - h * 0.5)], "#E5433B")
    for dx, dy, r in ((-0.22, 0.72, 0.07), (0.12, 0.85, 0.08), (0.3, 0.62, 0.06), (-0.02, 0.62, 0.05)):
        lay.ellipse(x + dx * h, base - dy * h, r * h, r * h * 0.8, "#FFFFFF")


def sailboat(lay, x, y, s):
    lay.polygon([(x - s, y), (x + s, y), (x + s * 0.7, y + s * 0.3), (x - s * 0.7, y + s * 0.3)], "#E5433B")
    lay.rect(x - s * 0.03, y - s * 1.5, x + s * 0.03, y, "#6B4226")
    lay.polygon([(x + s * 0.06, y - s * 1.45), (x + s * 0.06, y - s * 0.1), (x + s * 0.85, y - s * 0.1)], "#FFFFFF")
    lay.polygon([(x - s * 0.06, y - s * 1.2), (x - s * 0.06, y - s * 0.1), (x - s * 0.7, y - s * 0.1)], "#FFE7A0")
    lay.polygon([(x + s * 0.03, y - s * 1.5), (x + s * 0.35, y - s * 1.4), (x + s * 0.03, y - s * 1.3)], "#FFD93D")


def eiland(out):
    c = Canvas(33)
    rng = c.rng
    horizon = 560
    c.sky([(0, "#3D8CDB"), (350, "#8CC8F0"), (horizon, "#E6F5FA")])
    c.glow(1260, 170, 300, "#FFF8DC", 0.6)
    c.disc(1260, 170, 62, "#FFF3B0", soft=6)
    c.clouds([(330, 160, 440, 110), (820, 260, 300, 70), (1450, 330, 260, 60)])
    sea = c.vertical([(horizon, "#2A78BD"), (760, "#2AA6C6"), (H, "#63D6CF")])
    c.paint(smoothstep(horizon - 1, horizon + 1, c.Y), sea)
    c.ridge(horizon + 2, 8, 200, "#8FB7CF", "#A7C8DB", 30,
            shape=lambda x: -50 * np.clip(1 - np.abs(x - 210) / 190, 0, 1) ** 1.2 + 900 * (np.abs(x - 210) > 190),
            floor=horizon + 1)
    c.sparkles(horizon + 6, H, "#FFFFFF", 220, length=(15, 70))
    # the island: a ring of shallow water, a sandy beach and a green hill
    cx, cy = 960, 740
    d = np.hypot((c.X - cx) / 470, (c.Y - cy) / 95)
    c.paint((1 - smoothstep(0.95, 1.25, d)) * 0.8, rgb("#7FE3D8"))
    c.paint(1 - smoothstep(0.9, 0.93, d), c.vertical([(640, "#F6E2A8"), (840, "#E9C983")]))
    hill = np.hypot((c.X - 930) / 330, (c.Y - 735) / 230)
    c.paint((1 - smoothstep(0.98, 1.0, hill)) * (c.Y < 728), c.vertical([(500, "#6CC15A"), (730, "#3D8E43")]))
    c.paint((1 - smoothstep(0.5, 1.0, hill)) * (c.Y < 728) * 0.25, rgb("#B7E48A"))
    lay = c.layer()
    for x, base, h in ((820, 640, 90), (960, 600, 110), (1080, 650, 80), (900, 700, 70), (1120, 705, 60)):
        round_tree(lay, rng, x, base, h, ("#2F7F3A", "#48A24C", "#6CC15A"))
    for x, base, h, lean in ((720, 720, 300, 0.3), (800, 705, 250, -0.15), (1180, 716, 330, -0.35),
                             (1270, 730, 230, 0.2)):
        palm(lay, x, base, h, lean)
    sailboat(lay, 330, 700, 70)
    # a sunny beach corner at the front with a starfish and shells
    lay.polygon([(0, 930), (260, 960), (520, 1040), (700, H), (0, H)], "#F1D594")
    lay.polygon([(0, 930), (260, 960), (520, 1040), (540, 1052), (250, 975), (0, 948)], "#FFFFFF", 200)
    lay.polygon([(x + 24 * math.cos(a) * (1 if i % 2 == 0 else 0.45),
                  1050 + 24 * math.sin(a) * (1 if i % 2 == 0 else 0.45))
                 for i, a in enumerate(np.linspace(-math.pi / 2, 1.5 * math.pi, 11)[:-1]) for x in [210]],
                "#FF8A5B")
    lay.ellipse(360, 1080, 18, 12, "#FFC9D6")
    lay.ellipse(90, 1010, 14, 9, "#FFFFFF")
    c.put(lay)
    c.brush()
    c.finish(out)


def leaf(lay, x, y, s, angle, colour):
    ca, sa = math.cos(angle), math.sin(angle)
    pts = [(0, -1), (0.45, -0.3), (0.35, 0.4), (0, 1), (-0.35, 0.4), (-0.45, -0.3)]
    lay.polygon([(x + (px * ca - py * sa) * s, y + (px * sa + py * ca) * s) for px, py in pts], colour)


def pumpkin(lay, x, base, r):
    for dx, k, col in ((-0.45, 0.7, "#E0761F"), (0.45, 0.7, "#E0761F"), (0, 0.85, "#F08A24")):
        lay.ellipse(x + dx * r, base - r * 0.75, r * k, r * 0.75, col)
    lay.ellipse(x - r * 0.15, base - r * 1.0, r * 0.18, r * 0.3, "#FBB35A")
    lay.polygon([(x - r * 0.08, base - r * 1.4), (x + r * 0.12, base - r * 1.55), (x + r * 0.1, base - r * 1.4),
                 (x + r * 0.06, base - r * 1.3)], "#4E7A2E")


AUTUMN = ("#D9481F", "#EE7A1E", "#F2A52B", "#F4C542", "#B8352A")


def autumn_shades(colour):
    return (mixc(colour, "#7A2E1A", 0.35), colour, mixc(colour, "#FFF2C0", 0.35))


def herfst(out):
    c = Canvas(44)
    rng = c.rng
    c.sky([(0, "#79AEDD"), (330, "#C5D9E6"), (620, "#FBD9A4")])
    c.glow(780, 420, 420, "#FFE3A8", 0.7)
    c.disc(780, 420, 55, "#FFF0C8", soft=10)
    c.clouds([(1000, 150, 460, 100), (300, 110, 280, 60)], light_col="#FFF7EC", shade_col="#E9C9B4")
    c.ridge(560, 40, 360, "#C8A993", "#CFB49B", 200, octaves=5)
    lay = c.layer()
    for x in np.arange(-20, W + 20, 26):
        round_tree(lay, rng, x + rng.uniform(-8, 8), 610 + rng.uniform(-6, 6), rng.uniform(60, 95),
                   (mixc(AUTUMN[rng.integers(5)], "#D8C3B0", 0.55), mixc(AUTUMN[rng.integers(5)], "#E8D8C8", 0.5)))
    c.put(lay, blur=1.0)
    c.haze(540, 640, "#F7E2C4", 0.3)
    c.ridge(660, 40, 420, "#D99A45", "#B8752F", 220, octaves=5, texture=0.05,
            shape=lambda x: -70 * np.exp(-((x - 1200) / 300) ** 2))
    lay = c.layer()
    for x in np.arange(-20, W + 20, 55):
        y = 700 - 70 * math.exp(-((x - 1200) / 300) ** 2) + rng.uniform(-8, 8)
        round_tree(lay, rng, x + rng.uniform(-15, 15), y, rng.uniform(130, 190),
                   autumn_shades(AUTUMN[rng.integers(5)]))
    c.put(lay, blur=0.4)
    c.ridge(840, 30, 500, "#B6A14A", "#7F6A2C", 280, octaves=4, texture=0.05)
    lay = c.layer()
    for _ in range(500):  # leaves on the ground
        y = rng.uniform(850, H + 10)
        leaf(lay, rng.uniform(0, W), y, 5 + 12 * (y - 850) / 270, rng.uniform(0, 6.3), AUTUMN[rng.integers(5)])
    for x, r in ((660, 48), (760, 34), (1010, 40)):
        pumpkin(lay, x, 1020 + r * 0.5, r)
    round_tree(lay, rng, 150, 1100, 820, autumn_shades("#D9481F"))
    round_tree(lay, rng, 1480, 1110, 760, autumn_shades("#F2A52B"))
    for _ in range(60):  # leaves in the air
        leaf(lay, rng.uniform(0, W), rng.uniform(120, 900), rng.uniform(8, 15), rng.uniform(0, 6.3),
             AUTUMN[rng.integers(5)])
    c.put(lay)
    c.brush()
    c.finish(out)


def castle(lay, x, base, s):
    """A fairy-tale castle standing on base, its centre at x."""
    stone, shade, dark = "#E3D5BD", "#C2AE90", "#5A4A5E"
    roofs = ("#D9483B", "#3F6FCF")

    def tower(tx, w, h, roof, flag=None):
        lay.rect(tx - w / 2, base - h, tx + w / 2, base, stone)
        lay.rect(tx + w * 0.15, base - h, tx + w / 2, base, shade)
        lay.polygon([(tx - w * 0.62, base - h), (tx, base - h - w * 1.3), (tx + w * 0.62, base - h)], roof)
        lay.polygon([(tx, base - h - w * 1.3), (tx + w * 0.62, base - h), (tx + w * 0.1, base - h)],
                    mixc(roof, "#000000", 0.2))
        for wy in (0.3, 0.55):
            lay.rect(tx - w * 0.1, base - h * (1 - wy) - w * 0.22, tx + w * 0.1, base - h * (1 - wy), dark)
            lay.ellipse(tx, base - h * (1 - wy) - w * 0.22, w * 0.1, w * 0.1, dark)
        if flag:
            top = base - h - w * 1.3
            lay.line([(tx, top), (tx, top - s * 0.22)], "#5A4A5E", 3)
            lay.polygon([(tx, top - s * 0.22), (tx + s * 0.16, top - s * 0.18), (tx, top - s * 0.14)], flag)

    # curtain wall with battlements and a gate
    lay.rect(x - s * 0.9, base - s * 0.55, x + s * 0.9, base, stone)
    for bx in np.arange(x - s * 0.9, x + s * 0.9, s * 0.12):
        lay.rect(bx, base - s * 0.62, bx + s * 0.07, base - s * 0.55, stone)
    lay.rect(x - s * 0.14, base - s * 0.3, x + s * 0.14, base, dark)
    lay.ellipse(x, base - s * 0.3, s * 0.14, s * 0.14, dark)
    # keep
    lay.rect(x - s * 0.35, base - s * 1.15, x + s * 0.35, base - s * 0.55, stone)
    lay.rect(x + s * 0.1, base - s * 1.15, x + s * 0.35, base - s * 0.55, shade)
    for bx in np.arange(x - s * 0.35, x + s * 0.35, s * 0.1):
        lay.rect(bx, base - s * 1.22, bx + s * 0.06, base - s * 1.15, stone)
    for wx in (-0.18, 0.0, 0.18):
        lay.rect(x + wx * s - s * 0.03, base - s * 0.95, x + wx * s + s * 0.03, base - s * 0.8, dark)
    tower(x - s * 0.95, s * 0.3, s * 1.0, roofs[0], "#FFD93D")
    tower(x + s * 0.95, s * 0.3, s * 1.0, roofs[0], "#FFD93D")
    tower(x - s * 0.2, s * 0.22, s * 1.5, roofs[1], "#EF4B4B")
    tower(x + s * 0.25, s * 0.26, s * 1.75, roofs[1], "#4CC35A")


def kasteel(out):
    c = Canvas(55)
    rng = c.rng
    c.sky([(0, "#4A90E2"), (350, "#9FCDF2"), (640, "#EAF4F8")])
    c.glow(300, 150, 300, "#FFF8DC", 0.5)
    c.clouds([(350, 170, 420, 100), (1200, 120, 380, 90), (1500, 300, 200, 50)])
    c.ridge(600, 40, 380, "#9DB9C9", "#B3CBD3", 150, octaves=5)
    c.haze(520, 660, "#EAF2F4", 0.3)
    crest = lambda x: -200 * np.exp(-((x - 820) / 330) ** 4)
    lay = c.layer()
    castle(lay, 820, 700 - 200 + 40, 190)
    c.put(lay)
    hill = c.ridge(700, 12, 400, "#7CBF5A", "#4E9440", 300, octaves=4, texture=0.04, shape=crest)
    lay = c.layer()
    for x in list(range(-20, 520, 45)) + list(range(1140, W + 30, 45)):
        h = rng.uniform(70, 110)
        round_tree(lay, rng, x + rng.uniform(-10, 10), hill[int(np.clip(x, 0, W - 1))] + 30, h,
                   ("#3F7E4A", "#529A55", "#6DB063"))
    c.put(lay)
    # the path up to the gate
    y = np.arange(hill[820] + 4, H + 1, dtype=float)
    t = (y - y[0]) / (H - y[0])
    centre = 820 - 260 * np.sin(t * 2.6) * t
    half = 12 + 150 * t ** 1.4
    c.ridge(960, 25, 500, "#86C75A", "#5C9E3E", 200, octaves=4, texture=0.04)
    lay = c.layer()
    meadow(lay, rng, 960, H + 10, 900)
    lay.polygon(list(zip(centre - half, y)) + list(zip((centre + half)[::-1], y[::-1])), "#E6CF9C")
    lay.polygon(list(zip(centre - half * 0.6, y)) + list(zip((centre + half * 0.1)[::-1], y[::-1])), "#EFDDB2")
    round_tree(lay, rng, 1480, 1130, 640, ("#2F6B3A", "#3F8646", "#57A052"))
    pine(lay, 110, 1120, 560, "#24583A", "#357150")
    c.put(lay)
    c.brush()
    c.finish(out)


def weg(out):
    c = Canvas(66)
    rng = c.rng
    horizon = 560
    c.sky([(0, "#5A9FE6"), (330, "#A8D2F3"), (horizon, "#EEF6F6")])
    c.clouds([(300, 140, 380, 90), (900, 220, 460, 100), (1420, 120, 300, 70)])
    c.ridge(horizon, 35, 300, "#A4BFCB", "#B4CCCF", 120, octaves=5)
    lay = c.layer()
    house(lay, 1030, horizon + 42, 60, "#F4E9D8", "#D9483B")
    c.ridge(horizon + 40, 18, 300, "#A7CF72", "#8EBF5E", 90, octaves=4)
    c.put(lay)
    # patchwork fields: bands that widen towards the front
    tops = [600, 640, 700, 790, 920]
    colours = [("#C9D975", "#B7CB62"), ("#E9C95D", "#DDB447"), ("#86C35E", "#6DAE4B"), ("#D8B659", "#C79D3F"),
               ("#7FBF57", "#5E9E3F")]
    for k, (top, (a, b)) in enumerate(zip(tops, colours)):
        tilt = (0.05 + 0.02 * k) * (1 if k % 2 else -1)
        line = c.ridge(top, 10, 500, a, b, 200, octaves=3, texture=0.03, shape=lambda x, t=tilt: t * (x - 800))
        # furrows running towards the horizon
        below = c.Y - line[None, :]
        rows = np.sin((c.X - 800) / np.maximum(c.Y - 520, 20) * 40) > 0.6
        c.paint(rows * smoothstep(-1, 1, below) * 0.18, rgb(b) * 0.85)
    # the road, winding from the front to the horizon
    y = np.arange(horizon + 38, H + 1, dtype=float)
    t = (y - y[0]) / (H - y[0])
    centre = 800 + 220 * np.sin(t * 3.0 + 0.4) * t ** 1.2 - 60 * t
    half = 4 + 330 * t ** 1.7
    road = list(zip(centre - half, y)) + list(zip((centre + half)[::-1], y[::-1]))
    lay = c.layer()
    lay.polygon(list(zip(centre - half * 1.08, y)) + list(zip((centre + half * 1.08)[::-1], y[::-1])), "#D9CFA8")
    lay.polygon(road, "#8A8E99")
    lay.polygon(list(zip(centre - half, y)) + list(zip((centre - half * 0.3)[::-1], y[::-1])), "#959AA5")
    for i in range(0, len(y) - 1, 1):
        if (t[i] ** 0.5 * 30) % 2 < 1:
            lay.line([(centre[i], y[i]), (centre[i + 1], y[i + 1])], "#FFFFFF", 1 + 12 * t[i] ** 1.5)
    # trees along both sides, smaller in the distance
    for k in range(9):
        tt = (k + 0.5) / 9
        i = int((tt ** 1.6) * (len(y) - 1))
        h = 30 + 420 * t[i] ** 1.4
        for side in (-1, 1):
            x = centre[i] + side * (half[i] * 1.5 + 60 * t[i] + 12)
            round_tree(lay, rng, x, y[i], h, ("#3F7E4A", "#529A55", "#6DB063"))
    for bx, by, bs in ((520, 300, 16), (570, 330, 12), (610, 290, 14), (1180, 360, 10)):
        lay.line([(bx - bs, by - bs * 0.5), (bx, by), (bx + bs, by - bs * 0.5)], "#4A4E6A", 3)
    c.put(lay)
    c.brush()
    c.finish(out)


def snowman(lay, x, base, s):
    for cy, r in ((base - s * 0.32, s * 0.34), (base - s * 0.82, s * 0.25), (base - s * 1.18, s * 0.18)):
        lay.ellipse(x, cy, r, r, "#DCE6F4")
        lay.ellipse(x - r * 0.12, cy - r * 0.1, r * 0.88, r * 0.88, "#FAFCFF")
    for dx in (-0.06, 0.06):
        lay.ellipse(x + dx * s, base - s * 1.22, s * 0.02, s * 0.02, "#2E2A4F")
    lay.polygon([(x, base - s * 1.17), (x + s * 0.2, base - s * 1.14), (x, base - s * 1.12)], "#FF8C1A")
    lay.polygon([(x - s * 0.2, base - s * 1.02), (x + s * 0.2, base - s * 1.02), (x + s * 0.19, base - s * 0.95),
                 (x - s * 0.19, base - s * 0.95)], "#E5433B")
    lay.polygon([(x + s * 0.08, base - s * 0.98), (x + s * 0.16, base - s * 0.98), (x + s * 0.2, base - s * 0.75),
                 (x + s * 0.12, base - s * 0.75)], "#E5433B")
    for dy in (0.75, 0.88):
        lay.ellipse(x, base - s * dy, s * 0.022, s * 0.022, "#2E2A4F")
    for side in (-1, 1):
        lay.line([(x + side * s * 0.22, base - s * 0.85), (x + side * s * 0.5, base - s * 1.05)], "#6B4226", 4)
        lay.line([(x + side * s * 0.42, base - s * 1.0), (x + side * s * 0.5, base - s * 0.95)], "#6B4226", 3)
    lay.rect(x - s * 0.14, base - s * 1.52, x + s * 0.14, base - s * 1.32, "#2E2A4F")
    lay.rect(x - s * 0.22, base - s * 1.34, x + s * 0.22, base - s * 1.3, "#2E2A4F")


def winter(out):
    c = Canvas(77)
    rng = c.rng
    c.sky([(0, "#8FB9E3"), (360, "#CADDF0"), (640, "#F3F1EE")])
    c.glow(1150, 380, 320, "#FFF1DA", 0.55)
    c.disc(1150, 380, 42, "#FFF6E4", soft=8)
    c.clouds([(420, 150, 480, 110), (1350, 140, 320, 70)], light_col="#FFFFFF", shade_col="#D5DEEB")
    c.mountains(560, 25, 300, peaks([(300, 140, 360), (900, 90, 300), (1450, 160, 330)]),
                "#EDF2F9", "#C4D1E6", "#DCE5F1", 200, snow_ref=None)
    c.haze(500, 640, "#EEF2F6", 0.3)
    hill = c.ridge(680, 30, 400, "#F7F9FC", "#DCE5F0", 200, octaves=4,
                   shape=lambda x: -80 * np.exp(-((x - 1150) / 260) ** 2))
    lay = c.layer()
    for x in np.arange(-20, W + 20, 30):
        if 1000 < x < 1300:
            continue
        h = rng.uniform(80, 140)
        pine(lay, x + rng.uniform(-8, 8), hill[int(np.clip(x, 0, W - 1))] + 25, h, "#3C6B5C", "#4E8270",
             snow="#F4F8FC")
    house(lay, 1100, hill[1150] + 18, 110, "#C8453B", "#F4F8FC", window="#FFD66B")
    c.put(lay)
    c.clouds([(1176, 470, 90, 50)], light_col="#F2F2F2", shade_col="#D2D8E0", alpha=0.6)  # chimney smoke
    c.ridge(900, 30, 500, "#FAFCFF", "#D5E0EE", 240, octaves=4,
            shape=lambda x: 60 * np.sin(x / 260))
    lay = c.layer()
    lay.ellipse(480, 1040, 130, 20, "#B9C8DE", 160)
    snowman(lay, 470, 1040, 300)
    pine(lay, 120, 1120, 620, "#2F5E50", "#437A67", snow="#F4F8FC")
    pine(lay, 1480, 1130, 560, "#2F5E50", "#437A67", snow="#F4F8FC")
    c.put(lay)
    c.brush()
    lay = c.layer()
    for _ in range(700):  # falling snow
        r = rng.uniform(1.5, 5.5)
        lay.ellipse(rng.uniform(0, W), rng.uniform(0, H), r, r, "#FFFFFF", int(rng.uniform(140, 230)))
    c.put(lay, blur=0.6)
    c.finish(out)


def cactus(lay, x, base, h):
    g, gl = "#3E8E4A", "#62B262"
    w = h * 0.1
    arms = [(-1, 0.45, 0.28), (1, 0.6, 0.22)]
    for colour, width, dx in ((g, 2.0, 0.0), (gl, 0.5, -0.45)):
        lay.line([(x + dx * w, base), (x + dx * w, base - h + w)], colour, w * width)
        for side, ya, hh in arms:
            ax = x + side * w * 2.6
            lay.line([(x, base - h * ya), (ax + dx * w, base - h * ya), (ax + dx * w, base - h * (ya + hh))],
                     colour, w * width * 0.75)
    lay.ellipse(x, base - h + w, w, w, g)
    for side, ya, hh in arms:
        lay.ellipse(x + side * w * 2.6, base - h * (ya + hh), w * 0.75, w * 0.75, g)
    lay.ellipse(x - w * 0.25, base - h + w * 0.9, w * 0.25, w * 0.3, "#FF7EB6")


def woestijn(out):
    c = Canvas(88)
    c.sky([(0, "#3E8EDB"), (320, "#93C6EC"), (600, "#FCE7BF")])
    c.glow(1220, 170, 360, "#FFF6D6", 0.7)
    c.disc(1220, 170, 58, "#FFF8DC", soft=6)
    c.clouds([(380, 190, 300, 60)], light_col="#FFFFFF", shade_col="#F2DCC0", alpha=0.7)
    c.mountains(590, 20, 500, peaks([(250, 80, 400), (1000, 60, 420)]), "#F0CFA0", "#DDAE7E", "#EBC796", 120,
                octaves=3)
    lay = c.layer()
    lay.ellipse(1180, 640, 120, 14, "#4FB3D9")
    for x, h, lean in ((1110, 130, 0.2), (1150, 160, -0.1), (1240, 120, 0.25), (1275, 145, -0.2)):
        palm(lay, x, 642, h, lean)
    c.put(lay)
    c.mountains(700, 25, 520, peaks([(560, 150, 520), (1400, 110, 420)]), "#F7CB84", "#D7924C", "#EDB56A", 220,
                octaves=3)
    c.mountains(880, 30, 600, peaks([(1100, 170, 600), (150, 80, 400)]), "#FBD08A", "#CF8441", "#F0B565", 260,
                octaves=3)
    # ripples in the sand
    ripple = (np.sin(c.Y * 0.16 + 7 * c.noise2d(160, 90, 2) + c.X * 0.01) > 0.9) & (c.Y > 760)
    c.paint(ripple * 0.1, rgb("#B8733A"))
    lay = c.layer()
    cactus(lay, 240, 1090, 380)
    cactus(lay, 420, 1060, 200)
    lay.ellipse(240, 1095, 110, 14, "#B8733A", 90)
    lay.ellipse(420, 1063, 60, 8, "#B8733A", 90)
    c.put(lay)
    c.brush()
    c.finish(out)


SCENES = {"bergmeer": bergmeer, "bos": bos, "eiland": eiland, "herfst": herfst, "kasteel": kasteel, "weg": weg,
          "winter": winter, "woestijn": woestijn}


if __name__ == "__main__":
    out_dir = sys.argv[1]
    for name in (sys.argv[2:] or SCENES):
        SCENES[name](os.path.join(out_dir, name + ".jpg"))
