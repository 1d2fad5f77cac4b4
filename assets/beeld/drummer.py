"""The drummer: a cheerful child of a marching band beating a big drum.

Drawn as vector shapes, then flattened onto its plain light background and
stored as a 256-colour GIF."""

import math
import os
import sys
import tempfile

from PIL import Image

from style import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKIN, WHITE, YELLOW, Svg, circle, dark,
                   ellipse, gloss, light, line_attrs, note, outlined_stroke, path, star)

W, H = 400, 420
E = 4  # outline width
PAPER = "#FFF9EC"
JACKET = BLUE
TROUSERS = "#34407A"
HAIR = "#8A4B2A"


def limb(svg, d, colour, width):
    outlined_stroke(svg, d, colour, width, E)


def backdrop(svg):
    svg.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, PAPER))
    svg.add('<circle cx="200" cy="205" r="178" fill="%s"/>' % "#FFF1C9")
    ellipse(svg, 200, 404, 118, 11, INK, 0, 'opacity="0.12"')
    note(svg, 338, 112, 46, PURPLE, E * 0.8)
    note(svg, 352, 210, 32, GREEN, E * 0.8)
    note(svg, 44, 252, 36, ORANGE, E * 0.8)
    for cx, cy, r, c in ((58, 62, 13, YELLOW), (338, 312, 10, PINK), (30, 150, 8, BLUE)):
        path(svg, star(cx, cy, r, r * 0.45), c, E * 0.7)


def legs(svg):
    for x in (176, 224):
        limb(svg, "M%g 330 V384" % x, TROUSERS, 26)
    for x, turn in ((170, -1), (230, 1)):
        path(svg, "M%g 398 c0 -14 %g -16 %g -10 c%g 2 %g 18 %g 18 h%g c-6 0 -6 -8 %g -8 z" % (
            x - 14 * turn, 12 * turn, 24 * turn, 10 * turn, 14 * turn, 6 * turn, -30 * turn, 0),
            "#3B2F2F", E)
        gloss(svg, x + 6 * turn, 389, 7, 2.5, 0.35)


def torso(svg):
    body = svg.vgradient(None, None, [(0, light(JACKET, 0.15)), (1, dark(JACKET, 0.1))])
    path(svg, "M146 186 C170 174 230 174 254 186 C268 222 272 262 270 300 H130 C128 262 132 222 146 186 Z",
         body, E)
    # white strap of the drum and the gold buttons
    svg.add('<path d="M158 184 L246 268" %s/>' % line_attrs(INK, 22))
    svg.add('<path d="M158 184 L246 268" %s/>' % line_attrs(WHITE, 14))
    for y in (206, 232, 258):
        circle(svg, 200 - (y - 206) * 0.0 + 22, y + 2, 4.5, YELLOW, E * 0.6)
    # collar
    path(svg, "M172 178 L200 196 L228 178 C220 170 180 170 172 178 Z", YELLOW, E)


def raised_arm(svg):
    # the left arm swings a stick high above the head
    limb(svg, "M154 196 C120 196 100 176 92 146", JACKET, 30)
    path(svg, "M80 140 c-4 -10 4 -20 14 -19 c10 1 16 10 12 20 c-3 8 -22 8 -26 -1 z", YELLOW, E)  # cuff
    outlined_stroke(svg, "M86 140 L134 58", "#F2C48D", 9, E * 0.8)
    circle(svg, 135, 56, 9, "#F2C48D", E * 0.8)
    circle(svg, 92, 128, 16, SKIN, E)
    svg.add('<path d="M86 120 q8 -4 14 4" %s/>' % line_attrs(INK, 2.4))
    # swoosh lines: the stick is moving
    for d in ("M112 44 q-16 10 -16 30", "M100 32 q-24 14 -24 44"):
        svg.add('<path d="%s" %s/>' % (d, line_attrs(INK, 3.2)))


def head(svg):
    for x in (142, 258):
        circle(svg, x, 132, 14, SKIN, E)
        circle(svg, x, 132, 6, dark(SKIN, 0.15), 0)
    face = svg.rgradient([(0, light(SKIN, 0.25), 1), (1, SKIN, 1)], cx=0.4, cy=0.35, r=0.7)
    circle(svg, 200, 128, 60, face, E)
    # hair peeking out under the hat
    path(svg, "M140 118 C138 90 164 76 200 76 C236 76 262 90 260 118 C254 106 246 110 240 100 C230 108 220 98 "
              "212 102 C204 94 196 94 188 102 C180 98 170 108 160 100 C154 110 146 106 140 118 Z", HAIR, E)
    # band hat with plume
    hat = svg.vgradient(None, None, [(0, RED), (1, dark(RED, 0.18))])
    path(svg, "M158 84 L164 38 C180 30 220 30 236 38 L242 84 Z", hat, E)
    svg.add('<path d="M161 62 H239" %s/>' % line_attrs(INK, 12))
    svg.add('<path d="M161 62 H239" %s/>' % line_attrs(YELLOW, 6))
    path(svg, "M156 88 C176 79 224 79 244 88 C238 95 162 95 156 88 Z", "#2F2B45", E)
    path(svg, star(200, 49, 9, 4), YELLOW, E * 0.6)
    path(svg, "M200 34 C188 24 190 10 204 12 C217 15 213 28 200 34 Z", WHITE, E)
    # face
    for x in (178, 222):
        ellipse(svg, x, 124, 7.5, 9.5, INK, 0)
        circle(svg, x + 2.4, 120.5, 3, WHITE, 0)
        svg.add('<path d="M%g 104 q10 -6 20 0" %s/>' % (x - 10, line_attrs(INK, 3.4)))
    for x in (161, 239):
        ellipse(svg, x, 146, 11, 6.5, PINK, 0, 'opacity="0.6"')
    svg.add('<path d="M196 140 q4 4 8 0" %s/>' % line_attrs(INK, 3))
    path(svg, "M174 152 C184 150 216 150 226 152 C222 176 178 176 174 152 Z", "#A8323E", E * 0.9)
    path(svg, "M188 167 C194 160 206 160 212 167 C206 172 194 172 188 167 Z", "#FF8FA3", 0)
    path(svg, "M178 153 C190 151 210 151 222 153 L220 158 C206 156 194 156 180 158 Z", WHITE, 0)


def drum(svg):
    cx, top, bottom, rx, ry = 200, 272, 352, 104, 26
    front = lambda x, y0: y0 + ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))
    body = svg.vgradient(None, None, [(0, RED), (1, dark(RED, 0.22))])
    path(svg, "M%g %g V%g A%g %g 0 0 0 %g %g V%g Z" % (cx - rx, top, bottom, rx, ry, cx + rx, bottom, top),
         body, E)
    xs = [cx - rx + 8 + i * (2 * rx - 16) / 8 for i in range(9)]
    zig = "M" + " L".join("%.1f %.1f" % (x, front(x, top + 12) if i % 2 == 0 else front(x, bottom - 10))
                          for i, x in enumerate(xs))
    svg.add('<path d="%s" %s/>' % (zig, line_attrs(dark(YELLOW, 0.3), 9)))
    svg.add('<path d="%s" %s/>' % (zig, line_attrs(YELLOW, 6)))
    for y in (top, bottom):
        outlined_stroke(svg, "M%g %g A%g %g 0 0 0 %g %g" % (cx - rx, y, rx, ry, cx + rx, y), BLUE, 12, E * 0.8)
    ellipse(svg, cx, top, rx, ry, CREAM, E)
    gloss(svg, cx - 30, top - 6, 40, 8, 0.8)
    gloss(svg, cx - 60, (top + bottom) / 2 + 18, 8, 26, 0.25)


def beating_arm(svg):
    limb(svg, "M248 198 C288 206 304 230 290 254", JACKET, 30)
    path(svg, "M276 262 c-6 -8 0 -20 12 -20 c10 0 16 10 12 18 c-4 8 -20 10 -24 2 z", YELLOW, E)
    outlined_stroke(svg, "M300 258 L242 268", "#F2C48D", 9, E * 0.8)
    circle(svg, 240, 268, 9, "#F2C48D", E * 0.8)
    circle(svg, 290, 262, 16, SKIN, E)
    svg.add('<path d="M282 272 q8 4 16 -2" %s/>' % line_attrs(INK, 2.4))
    # the tap: a small burst where the stick hits the drum
    for a in (-150, -115, -80, -45):
        r = math.radians(a)
        x1, y1 = 236 + 18 * math.cos(r), 262 + 18 * math.sin(r)
        x2, y2 = 236 + 34 * math.cos(r), 262 + 34 * math.sin(r)
        outlined_stroke(svg, "M%.1f %.1f L%.1f %.1f" % (x1, y1, x2, y2), YELLOW, 5, 2)


def draw():
    s = Svg(W, H)
    backdrop(s)
    legs(s)
    torso(s)
    raised_arm(s)
    head(s)
    drum(s)
    beating_arm(s)
    return s


def render(out):
    with tempfile.TemporaryDirectory() as d:
        png = os.path.join(d, "drummer.png")
        draw().render(png)
        im = Image.open(png).convert("RGB")
    im.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(out)


if __name__ == "__main__":
    render(sys.argv[1])
