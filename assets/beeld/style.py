"""One palette and one drawing style for every picture of the program.

Shapes are soft and rounded, filled with cheerful flat colours, a light
highlight on top, and always a dark indigo outline with round joins.
Text-like marks (letters, the question mark, the "i") are drawn as thick
rounded strokes, never with a font.
"""

import os
import subprocess
import tempfile

INK = "#2E2A4F"  # every outline
WHITE = "#FFFFFF"
CREAM = "#FFF7E0"
RED = "#EF4B4B"
ORANGE = "#FF9F1C"
YELLOW = "#FFD93D"
GREEN = "#4CC35A"
TEAL = "#22B8B0"
BLUE = "#3A86FF"
PURPLE = "#8E6CEF"
PINK = "#FF7EB6"
SKIN = "#FFCFA3"


def mix(a, b, t):
    """Colour a moved a fraction t towards colour b, both '#RRGGBB'."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def light(c, t=0.45):
    return mix(c, WHITE, t)


def dark(c, t=0.25):
    return mix(c, INK, t)


class Svg:
    """A tiny SVG writer: shapes are appended in paint order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def add(self, text):
        self.body.append(text)

    def vgradient(self, top, bottom, stops=None):
        """Vertical linear gradient; returns 'url(#id)'."""
        gid = self.uid("g")
        stops = stops or [(0, top), (1, bottom)]
        s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, s))
        return "url(#%s)" % gid

    def rgradient(self, stops, cx=0.5, cy=0.5, r=0.5, units=None):
        """Radial gradient with (offset, colour, opacity) stops; returns 'url(#id)'."""
        gid = self.uid("r")
        s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % st for st in stops)
        u = ' gradientUnits="userSpaceOnUse"' if units else ""
        self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s>%s</radialGradient>'
                         % (gid, cx, cy, r, u, s))
        return "url(#%s)" % gid

    def blur(self, sd):
        fid = self.uid("f")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%g"/></filter>' % (fid, sd))
        return "url(#%s)" % fid

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %g %g">'
                '<defs>%s</defs>%s</svg>' % (self.w, self.h, self.w, self.h, "".join(self.defs), "".join(self.body)))

    def render(self, png_path, scale=1):
        """Renders with rsvg-convert into a PNG with transparency."""
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
            f.write(self.text())
            name = f.name
        try:
            subprocess.run(["rsvg-convert", "-w", str(int(self.w * scale)), "-h", str(int(self.h * scale)),
                            "-o", png_path, name], check=True)
        finally:
            os.unlink(name)


def shape(fill, lw, extra=""):
    """Attributes for a filled shape with the common outline (none when lw is 0)."""
    if lw == 0:
        return 'fill="%s" %s' % (fill, extra)
    return 'fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round" %s' % (
        fill, INK, lw, extra)


def line_attrs(colour, width, extra=""):
    return 'fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round" %s' % (
        colour, width, extra)


def outlined_stroke(svg, d, colour, width, outline):
    """A thick rounded stroke with the dark outline around it (letters, marks)."""
    svg.add('<path d="%s" %s/>' % (d, line_attrs(INK, width + 2 * outline)))
    svg.add('<path d="%s" %s/>' % (d, line_attrs(colour, width)))


def circle(svg, cx, cy, r, fill, lw, extra=""):
    svg.add('<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, shape(fill, lw, extra)))


def ellipse(svg, cx, cy, rx, ry, fill, lw, extra=""):
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (cx, cy, rx, ry, shape(fill, lw, extra)))


def path(svg, d, fill, lw, extra=""):
    svg.add('<path d="%s" %s/>' % (d, shape(fill, lw, extra)))


def rect(svg, x, y, w, h, r, fill, lw, extra=""):
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (x, y, w, h, r, shape(fill, lw, extra)))


def gloss(svg, cx, cy, rx, ry, opacity=0.45, rotate=0):
    """The soft white highlight every rounded shape carries on its upper left."""
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="%g" transform="rotate(%g %g %g)"/>' % (
        cx, cy, rx, ry, opacity, rotate, cx, cy))


def ball(svg, cx, cy, r, colour, lw, squash=1.0):
    """A shiny ball; squash < 1 flattens it (landing), > 1 stretches it (flying)."""
    rx, ry = r / squash ** 0.5, r * squash ** 0.5
    fill = svg.rgradient([(0, light(colour, 0.35), 1), (0.7, colour, 1), (1, dark(colour, 0.15), 1)],
                         cx=0.38, cy=0.32, r=0.75)
    ellipse(svg, cx, cy, rx, ry, fill, lw)
    gloss(svg, cx - rx * 0.35, cy - ry * 0.42, rx * 0.32, ry * 0.2, 0.7, -30)


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    """Path data of a star with soft tips."""
    import math
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%.2f %.2f" % p for p in pts) + " Z"


def note(svg, x, y, s, colour, edge):
    """A quaver with its head centred on (x, y) and a stem of height s."""
    sx = x + s * 0.2
    outlined_stroke(svg, "M%g %g V%g" % (sx, y, y - s), colour, s * 0.16, edge)
    outlined_stroke(svg, "M%g %g c%g %g %g %g %g %g" % (sx, y - s, s * 0.12, s * 0.22, s * 0.45, s * 0.22,
                                                        s * 0.32, s * 0.55), colour, s * 0.16, edge)
    ellipse(svg, x, y, s * 0.27, s * 0.2, colour, edge * 1.4, 'transform="rotate(-25 %g %g)"' % (x, y))
