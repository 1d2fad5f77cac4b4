"""The maker's logo: a friendly mole with glasses peeping out of its hill above the word MOLVEX."""

import sys

from style import (BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, Svg, circle, dark, ellipse,
                   gloss, light, line_attrs, outlined_stroke, path, star)

W, H = 360, 204
STROKE, EDGE = 14, 3.6


def letter(kind, x0, y0, w, h):
    """Centre line of a capital drawn with one round pen."""
    i = STROKE / 2
    l, r, t, b = x0 + i, x0 + w - i, y0 + i, y0 + h - i
    m, c = (l + r) / 2, (t + b) / 2
    return {
        "M": "M%g %g V%g L%g %g L%g %g V%g" % (l, b, t, m, t + (b - t) * 0.62, r, t, b),
        "O": "M%g %g A%g %g 0 1 1 %g %g A%g %g 0 1 1 %g %g Z" % (m, t, (r - l) / 2, (b - t) / 2, m, b,
                                                             (r - l) / 2, (b - t) / 2, m, t),
        "L": "M%g %g V%g H%g" % (l, t, b, r),
        "V": "M%g %g L%g %g L%g %g" % (l, t, m, b, r, t),
        "E": "M%g %g H%g V%g H%g M%g %g H%g" % (r, t, l, b, r, l, c, r - 5),
        "X": "M%g %g L%g %g M%g %g L%g %g" % (l, t, r, b, r, t, l, b),
    }[kind]


def word(svg):
    letters = (("M", 56, RED, -5), ("O", 52, ORANGE, 3), ("L", 35, YELLOW, -3), ("V", 50, GREEN, 4),
               ("E", 40, BLUE, -4), ("X", 48, PURPLE, 3))
    gap = 8
    total = sum(w for _, w, _, _ in letters) + gap * (len(letters) - 1)
    x = (W - total) / 2
    y0, h = 134, 60
    for kind, w, colour, tilt in letters:
        d = letter(kind, x, y0, w, h)
        svg.add('<g transform="rotate(%g %g %g)">' % (tilt, x + w / 2, y0 + h / 2))
        outlined_stroke(svg, d, colour, STROKE, EDGE)
        svg.add('<path d="%s" %s opacity="0.35" transform="translate(-2 -2.5)" clip-path="none"/>' % (
            d, line_attrs(WHITE, 3.2)))
        svg.add('</g>')
        x += w + gap


def mole(svg):
    fur = "#7B5E57"
    # hill with the hole
    hill = svg.vgradient(None, None, [(0, light(GREEN, 0.15)), (1, dark(GREEN, 0.1))])
    path(svg, "M92 126 C104 88 256 88 268 126 Z", hill, EDGE)
    ellipse(svg, 180, 110, 52, 11, "#5A3B2E", EDGE)
    # body and head rising from the hole
    body = svg.rgradient([(0, light(fur, 0.25), 1), (1, fur, 1)], cx=0.4, cy=0.3, r=0.8)
    path(svg, "M140 110 C136 54 150 26 180 26 C210 26 224 54 220 110 C206 118 154 118 140 110 Z", body, EDGE)
    gloss(svg, 163, 40, 12, 6, 0.35, -25)
    # muzzle, nose, whiskers
    ellipse(svg, 180, 80, 22, 15, "#E9C9B6", EDGE)
    for d in ("M160 80 l-16 -4", "M160 85 l-16 3", "M200 80 l16 -4", "M200 85 l16 3"):
        svg.add('<path d="%s" %s/>' % (d, line_attrs(INK, 2)))
    ellipse(svg, 180, 72, 8.5, 6.5, PINK, EDGE * 0.8)
    gloss(svg, 177.5, 70, 3, 1.6, 0.8)
    svg.add('<path d="M172 88 q8 7 16 0" %s/>' % line_attrs(INK, 2.6))
    # glasses with friendly eyes
    for cx in (166, 194):
        circle(svg, cx, 55, 11.5, "#FFFFFF", EDGE * 0.9, 'fill-opacity="0.85"')
        circle(svg, cx + 1, 56, 4, INK, 0)
        circle(svg, cx + 2.4, 54.4, 1.4, WHITE, 0)
    svg.add('<path d="M177.5 54 q2.5 -3 5 0" %s/>' % line_attrs(INK, EDGE * 0.9))
    # cheeks
    for cx in (152, 208):
        svg.add('<ellipse cx="%g" cy="72" rx="6" ry="3.6" fill="%s" opacity="0.55"/>' % (cx, PINK))
    # paws on the rim of the hole
    for cx, flip in ((142, 1), (218, -1)):
        path(svg, "M%g 112 c%g -14 %g -14 %g 0 c%g 4 %g 4 %g 0" % (
            cx - 13 * flip, 4 * flip, 22 * flip, 26 * flip, -6 * flip, -20 * flip, -26 * flip),
            "#F4B3B9", EDGE * 0.9)
        for k in (-6, 0, 6):
            svg.add('<path d="M%g 106 v5" %s/>' % (cx + k * flip, line_attrs(INK, 1.6)))
    # two sparkles: learning is fun
    for cx, cy, r, c in ((110, 50, 12, YELLOW), (252, 44, 10, ORANGE)):
        path(svg, star(cx, cy, r, r * 0.45), c, EDGE * 0.8)


def render(out):
    s = Svg(W, H)
    mole(s)
    word(s)
    s.render(out)


if __name__ == "__main__":
    render(sys.argv[1])
