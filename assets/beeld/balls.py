"""The menu animation: four shiny balls bouncing on a little lawn.

Every frame is a complete picture of the scene, because the program shows each
frame on its own. Frames differ in their display time, and some are stored at a
small offset on a canvas a few pixels larger than the frames; each frame is cut
from the scene at its own offset, so played as a normal GIF the scene stays put.
The frames are joined by gifsicle, which writes the looping block first, so the
first Graphic Control Extension follows a block terminator (0x00)."""

import os
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

from style import BLUE, GREEN, INK, RED, WHITE, YELLOW, Svg, ball, ellipse, light, path, rect

CW, CH = 214, 144  # canvas
FW, FH = 210, 140  # every frame
FLOOR = 118
# (display time in hundredths, left, top) of each frame: slow at the top of the big bounce, quick near the floor
FRAMES = [(10, 0, 0), (8, 0, 0), (6, 2, 1), (8, 0, 0), (12, 3, 2), (16, 1, 0),
          (20, 0, 0), (16, 4, 3), (12, 0, 2), (8, 2, 0), (6, 0, 0), (8, 1, 4)]
BALLS = [  # colour, radius, centre x, bounce height, bounces per loop, phase
    (RED, 15, 44, 62, 1, 0.0),
    (YELLOW, 11, 86, 40, 2, 0.3),
    (BLUE, 17, 132, 54, 1, 0.55),
    (GREEN, 12, 176, 44, 2, 0.8),
]
BACKDROP = (228, 230, 234)  # what edge pixels are blended against before they become opaque or clear


def scene(t):
    """The whole scene at loop time t (0 <= t < 1)."""
    s = Svg(CW, CH)
    clip = s.uid("c")
    s.defs.append('<clipPath id="%s"><rect x="5" y="5" width="204" height="134" rx="16"/></clipPath>' % clip)
    sky = s.vgradient(None, None, [(0, "#BFE6FF"), (1, "#EAF7FF")])
    s.add('<g clip-path="url(#%s)">' % clip)
    s.add('<rect width="%d" height="%d" fill="%s"/>' % (CW, CH, sky))
    for x, y in ((62, 30), (152, 22)):
        path(s, "M%g %g c0 -8 10 -10 14 -5 c3 -7 15 -6 15 2 c6 0 7 8 1 9 h-26 c-6 0 -8 -6 -4 -6 z" % (x, y),
             WHITE, 1.6)
    lawn = s.vgradient(None, None, [(0, light(GREEN, 0.2)), (1, GREEN)])
    path(s, "M0 %d C60 %d 150 %d 214 %d V144 H0 Z" % (FLOOR - 4, FLOOR - 10, FLOOR - 2, FLOOR - 8), lawn, 2)
    for i, (colour, r, x, height, bounces, phase) in enumerate(BALLS):
        u = (t * bounces + phase) % 1.0
        lift = height * 4 * u * (1 - u)
        near = min(u, 1 - u)
        squash = 0.72 if near < 0.04 else (1.12 if near < 0.2 else 1.0)
        ry = r * squash ** 0.5
        cy = FLOOR + 6 - ry - lift
        shadow = max(0.35, 1 - lift / 70)
        ellipse(s, x, FLOOR + 8, r * shadow, 3 * shadow, INK, 0, 'opacity="%.2f"' % (0.35 * shadow))
        ball(s, x, cy, r, colour, 2, squash)
    s.add('</g>')
    rect(s, 5, 5, 204, 134, 16, "none", 2.4)
    return s


def frame_times():
    total = sum(d for d, _, _ in FRAMES)
    start, times = 0, []
    for d, _, _ in FRAMES:
        times.append(start / total)
        start += d
    return times


def render(out, work):
    canvases = []
    for k, t in enumerate(frame_times()):
        png = os.path.join(work, "scene%02d.png" % k)
        scene(t).render(png)
        canvases.append(np.asarray(Image.open(png).convert("RGBA"), float))
    # one shared palette of 255 colours; index 255 is the clear colour
    solid = [c[..., :3] * (c[..., 3:] / 255) + np.array(BACKDROP) * (1 - c[..., 3:] / 255) for c in canvases]
    strip = Image.fromarray(np.concatenate(solid, axis=0).round().astype(np.uint8), "RGB")
    palette = strip.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    args = ["gifsicle", "--no-warnings", "--loopcount=forever", "--logical-screen", "%dx%d" % (CW, CH),
            "--disposal", "background", "--background", "#%02X%02X%02X" % BACKDROP]
    for k, ((delay, dx, dy), rgb, c) in enumerate(zip(FRAMES, solid, canvases)):
        im = Image.fromarray(rgb.round().astype(np.uint8), "RGB")
        idx = np.array(im.quantize(palette=palette, dither=Image.Dither.NONE))
        idx[c[..., 3] < 128] = 255
        frame = Image.fromarray(idx[dy:dy + FH, dx:dx + FW].astype(np.uint8), "P")
        pal = palette.getpalette()[:255 * 3] + list(BACKDROP)
        frame.putpalette(pal)
        name = os.path.join(work, "frame%02d.gif" % k)
        frame.save(name, transparency=255, optimize=False, interlace=False)
        args += ["--delay", str(delay), "--position", "%d,%d" % (dx, dy), name]
    subprocess.run(args + ["-o", out], check=True)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as d:
        render(sys.argv[1], d)
