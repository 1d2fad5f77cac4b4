"""The screen background: a calm pale wash, a few very faint shapes at the right and
bottom, and edges that melt into the grey (#E0E0E0) of the window around it."""

import os
import sys
import tempfile

import numpy as np
from PIL import Image

from style import BLUE, GREEN, ORANGE, PINK, PURPLE, YELLOW, Svg, light, star

W, H = 850, 580
GREY = np.array([224, 224, 224], float)


def smoothstep(a, b, x):
    t = np.clip((x - a) / (b - a), 0, 1)
    return t * t * (3 - 2 * t)


def wash():
    y, x = np.mgrid[0:H, 0:W].astype(float)
    # pale butter yellow at the top left, pale sky blue towards the bottom right
    t = smoothstep(0, 1, (x / W) * 0.55 + (y / H) * 0.65)
    top = np.array([255, 251, 226], float)
    bottom = np.array([229, 240, 250], float)
    img = top * (1 - t[..., None]) + bottom * t[..., None]
    return img, x, y


def faint_shapes():
    """Shapes drawn with the program's palette, later laid on at a low strength."""
    s = Svg(W, H)
    soft = s.blur(1.2)
    s.add('<g filter="%s">' % soft)
    # rolling hills along the bottom
    s.add('<path d="M0 600 L0 540 C140 500 260 520 380 548 C500 576 620 500 760 470 C800 462 840 470 860 480 '
          'L860 600 Z" fill="%s"/>' % light(GREEN, 0.35))
    s.add('<path d="M300 600 C420 540 560 545 660 520 C740 500 800 505 860 515 L860 600 Z" fill="%s"/>'
          % GREEN)
    # a sun in the top right corner
    s.add('<circle cx="735" cy="66" r="46" fill="%s"/>' % YELLOW)
    s.add('<circle cx="735" cy="66" r="64" fill="none" stroke="%s" stroke-width="6" stroke-dasharray="14 16" '
          'stroke-linecap="round"/>' % ORANGE)
    # floating bubbles, stars and dots on the right
    for cx, cy, r, c in ((700, 200, 22, PINK), (770, 262, 14, BLUE), (705, 330, 10, PURPLE),
                         (740, 380, 18, ORANGE), (650, 250, 8, BLUE)):
        s.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, c))
    for cx, cy, r, c in ((640, 130, 14, ORANGE), (790, 160, 10, PINK), (790, 330, 11, YELLOW)):
        s.add('<path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (
            star(cx, cy, r, r * 0.45), c, c))
    s.add('</g>')
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "shapes.png")
        s.render(out)
        return np.asarray(Image.open(out).convert("RGBA"), float)


def render(out):
    img, x, y = wash()
    shapes = faint_shapes()
    alpha = shapes[..., 3:4] / 255 * 0.22
    img = img * (1 - alpha) + shapes[..., :3] * alpha
    # fade into the window's grey along the right and bottom edges
    fade = np.maximum(smoothstep(W - 210, W, x), smoothstep(H - 110, H, y))[..., None]
    img = img * (1 - fade) + GREY * fade
    Image.fromarray(np.round(img).astype(np.uint8), "RGB").save(out, optimize=True)


if __name__ == "__main__":
    render(sys.argv[1])
