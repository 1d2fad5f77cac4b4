"""Toolbar icons, the right and wrong badges, the hand pointer and the program icon.

Every toolbar icon is a rounded tile in one bright colour with a white mark,
so the row reads as one set on the pale yellow strip.
"""

import math
import os
import sys

from style import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, Svg, circle, dark,
                   ellipse, gloss, light, line_attrs, note, outlined_stroke, path, rect)

T = 42  # toolbar icon size
O = 1.4  # outline width of white marks on a tile


def tile(svg, colour):
    fill = svg.vgradient(None, None, [(0, light(colour, 0.3)), (0.55, colour), (1, dark(colour, 0.12))])
    rect(svg, 1.6, 1.6, 38.8, 38.8, 10, fill, 1.8)
    gloss(svg, 15, 7.5, 10, 3.2, 0.35)


def mark_dot(svg, cx, cy, r, colour=WHITE):
    circle(svg, cx, cy, r, colour, O * 2)
    circle(svg, cx, cy, r - O * 0.5, colour, 0)


def info(svg):
    tile(svg, BLUE)
    mark_dot(svg, 21, 11.5, 3.6)
    outlined_stroke(svg, "M21 18.5 V31", WHITE, 6.2, O)


def help_(svg):
    tile(svg, GREEN)
    outlined_stroke(svg, "M14.5 15.5 C14.5 8.2 27.5 8.2 27.5 15 C27.5 20.5 21 20 21 25.5", WHITE, 5.6, O)
    mark_dot(svg, 21, 32, 3.4)


def speaker(svg, x, y):
    """A white loudspeaker whose box starts at x, centred on y."""
    d = "M%g %g H%g L%g %g V%g L%g %g H%g Z" % (x, y - 3.6, x + 5, x + 11.5, y - 9, y + 9, x + 5, y + 3.6, x)
    path(svg, d, WHITE, O * 1.4)


def muziek(svg):
    tile(svg, PURPLE)
    speaker(svg, 6, 19)
    # sound waves
    for d in ("M21 15.5 q2.6 3.5 0 7", "M24.5 12.5 q4.6 6.5 0 13"):
        outlined_stroke(svg, d, WHITE, 2, 0.9)
    note(svg, 29.5, 32, 14, YELLOW, O)


def muziek2(svg):
    tile(svg, PINK)
    rect(svg, 6.5, 7, 19, 27, 3.5, WHITE, O * 1.4)
    for i, c in enumerate((RED, BLUE, GREEN)):
        y = 13.5 + i * 7
        circle(svg, 11, y, 2.2, c, 1)
        svg.add('<path d="M15.5 %g H22" %s/>' % (y, line_attrs(INK, 1.8)))
    note(svg, 28.5, 31, 17, YELLOW, O)


def cog_path(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        r = r_out if i % 4 in (0, 1) else r_in
        # tip spans two steps, valley two steps: rounded by the stroke's joins
        a += math.pi / (teeth * 4)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%.2f %.2f" % p for p in pts) + " Z"


def instellen(svg):
    tile(svg, TEAL)
    path(svg, cog_path(21, 21, 15, 11.2, 8), WHITE, O * 1.4)
    circle(svg, 21, 21, 5, TEAL, O * 1.4)


def sluiten(svg):
    tile(svg, RED)
    outlined_stroke(svg, "M13 13 L29 29 M29 13 L13 29", WHITE, 6.5, O)


def sluiten_menu(svg):
    tile(svg, ORANGE)
    # a door standing open, with an arrow leaving through it
    rect(svg, 8, 7, 15, 28, 2, INK, O * 1.2)
    path(svg, "M8 7 L17.5 10 L17.5 38 L8 35 Z", YELLOW, O * 1.2)
    circle(svg, 15.2, 23, 1.4, INK, 0)
    outlined_stroke(svg, "M20 22 H33 M28 16.5 L33.5 22 L28 27.5", WHITE, 4.4, O)


def badge(svg, colour, draw_mark):
    fill = svg.vgradient(None, None, [(0, light(colour, 0.3)), (0.6, colour), (1, dark(colour, 0.12))])
    circle(svg, 16, 16, 14.4, fill, 1.6)
    gloss(svg, 11.5, 8.5, 6.5, 2.8, 0.4, -25)
    draw_mark(svg)


def goed(svg):
    badge(svg, GREEN, lambda s: outlined_stroke(s, "M8.8 16.6 L13.8 21.6 L23.4 10.8", WHITE, 4.6, 1.2))


def fout(svg):
    badge(svg, RED, lambda s: outlined_stroke(s, "M11 11 L21 21 M21 11 L11 21", WHITE, 4.6, 1.2))


def hand(svg):
    """Pointer: index finger up, its tip on pixel (13, 5)."""
    d = ("M10.5 17 V8 C10.5 4.2 16.5 4.2 16.5 8 V15.5"  # index finger
         " C16.5 13.2 21 13.2 21 15.8"  # middle finger knuckle
         " C21 13.8 25.2 13.8 25.2 16.6"  # ring finger knuckle
         " C25.2 15.0 29 15.2 29 17.8"  # little finger knuckle
         " V23 C29 27.5 26 30.5 21.5 30.5 H16.5 C13.5 30.5 12 29 10.5 27"  # heel of the hand
         " L5.5 20.5 C4 18.5 6.6 16 8.6 17.6 Z")  # thumb resting on the side
    path(svg, d, "#FFE2C6", 1.5)
    svg.add('<path d="M16.5 15.5 V19.5 M21 15.8 V19.5 M25.2 16.6 V20" %s/>' % line_attrs(INK, 1.1))
    gloss(svg, 12.6, 8.4, 1.0, 2.4, 0.8)


def program_icon(svg):
    """A drum with two sticks and three beat dots: 'klop-sel' tapped out."""
    fill = svg.vgradient(None, None, [(0, "#BDE7FF"), (1, "#7CC6FF")])
    rect(svg, 8, 8, 240, 240, 52, fill, 8)
    gloss(svg, 92, 40, 70, 16, 0.45)
    # the three beats
    for i, c in enumerate((RED, YELLOW, GREEN)):
        circle(svg, 78 + i * 50, 62, 15, c, 6)
        gloss(svg, 73 + i * 50, 56, 6, 3.5, 0.7, -30)
    # drum body
    body = svg.vgradient(None, None, [(0, RED), (1, dark(RED, 0.2))])
    path(svg, "M46 134 V196 C46 226 210 226 210 196 V134 Z", body, 7)
    # zig-zag cord
    zig = "M50 146 " + " ".join("L%g %g" % (50 + i * 20, 146 if i % 2 == 0 else 202 + (6 if 2 < i < 6 else 0))
                                 for i in range(1, 9))
    svg.add('<path d="%s" %s/>' % (zig, line_attrs(YELLOW, 7)))
    # rims
    outlined_stroke(svg, "M48 200 C60 226 196 226 208 200", BLUE, 9, 3)
    ellipse(svg, 128, 134, 82, 24, CREAM, 7)
    outlined_stroke(svg, "M46 134 C46 166 210 166 210 134", BLUE, 9, 3)
    ellipse(svg, 128, 134, 82, 24, "none", 7)
    gloss(svg, 104, 128, 34, 7, 0.8)
    # sticks
    for x1, y1, x2, y2 in ((44, 86, 112, 128), (212, 86, 146, 124)):
        outlined_stroke(svg, "M%g %g L%g %g" % (x1, y1, x2, y2), "#F2C48D", 10, 3.5)
        circle(svg, x2, y2, 9, "#F2C48D", 6)
    # tap marks
    for d in ("M96 108 l-8 -10", "M128 102 v-12", "M160 108 l8 -10"):
        svg.add('<path d="%s" %s/>' % (d, line_attrs(WHITE, 5)))


def render_all(res_dir):
    toolbar = {"info": info, "muziek": muziek, "muziek2": muziek2, "help": help_, "instellen": instellen,
               "sluiten": sluiten, "sluiten_menu": sluiten_menu}
    for name, draw in toolbar.items():
        s = Svg(T, T)
        draw(s)
        s.render(os.path.join(res_dir, name + ".png"))
    for name, draw, size in (("goed", goed, 32), ("fout", fout, 32), ("hand", hand, 32),
                             ("klopsel", program_icon, 256)):
        s = Svg(size, size)
        draw(s)
        s.render(os.path.join(res_dir, name + ".png"))


if __name__ == "__main__":
    render_all(sys.argv[1])
