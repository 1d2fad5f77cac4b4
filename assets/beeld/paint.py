"""A small painting kit for the landscape pictures.

The canvas is a float RGB array. Large forms (sky, hills, water) are painted
with numpy masks and gradients; objects (trees, a castle, a house) are drawn
with PIL at twice the size on a layer and laid on smoothly. A last pass of
short, soft brush dabs and a little grain gives the calm painted look.
"""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

W, H = 1600, 1118
SS = 2  # supersampling of object layers


def rgb(c):
    if isinstance(c, str):
        return np.array([int(c[i:i + 2], 16) for i in (1, 3, 5)], float)
    return np.asarray(c, float)


def mixc(a, b, t):
    return rgb(a) * (1 - t) + rgb(b) * t


def smoothstep(a, b, x):
    t = np.clip((x - a) / (b - a), 0.0, 1.0)
    return t * t * (3 - 2 * t)


class Canvas:
    def __init__(self, seed):
        self.rng = np.random.default_rng(seed)
        self.img = np.zeros((H, W, 3))
        self.Y, self.X = np.mgrid[0:H, 0:W].astype(float)

    # ---- noise -------------------------------------------------------------------------------------------------
    def noise1d(self, period, octaves=5, persistence=0.5):
        """Smooth fractal noise along x in about -1..1."""
        out = np.zeros(W)
        amp, total = 1.0, 0.0
        x = np.arange(W, dtype=float)
        for _ in range(octaves):
            n = int(W / period) + 3
            knots = self.rng.uniform(-1, 1, n)
            pos = x / period
            i = np.floor(pos).astype(int)
            f = pos - i
            f = f * f * (3 - 2 * f)
            out += amp * (knots[i] * (1 - f) + knots[i + 1] * f)
            total += amp
            amp *= persistence
            period /= 2.0
        return out / total

    def noise2d(self, cell_x, cell_y=None, octaves=3):
        """Smooth fractal value noise over the canvas in about -1..1."""
        cell_y = cell_y or cell_x
        out = np.zeros((H, W))
        amp, total = 1.0, 0.0
        for _ in range(octaves):
            gw, gh = max(2, int(W / cell_x) + 2), max(2, int(H / cell_y) + 2)
            grid = self.rng.uniform(-1, 1, (gh, gw)).astype(np.float32)
            img = Image.fromarray(grid, "F").resize((W, H), Image.BICUBIC)
            out += amp * np.asarray(img)
            total += amp
            amp *= 0.5
            cell_x, cell_y = cell_x / 2.0, cell_y / 2.0
        return out / total

    # ---- painting ----------------------------------------------------------------------------------------------
    def paint(self, mask, colour):
        m = mask[..., None]
        self.img = self.img * (1 - m) + colour * m

    def vertical(self, stops):
        """A colour field that changes with y: stops are (y, colour)."""
        ys = [s[0] for s in stops]
        cols = np.array([rgb(s[1]) for s in stops])
        y = np.arange(H, dtype=float)
        field = np.stack([np.interp(y, ys, cols[:, k]) for k in range(3)], axis=1)
        return np.broadcast_to(field[:, None, :], (H, W, 3))

    def sky(self, stops):
        self.img = self.vertical(stops).copy()

    def glow(self, cx, cy, radius, colour, strength):
        d = np.hypot(self.X - cx, self.Y - cy) / radius
        t = (np.exp(-d * d) * strength)[..., None]
        self.img = self.img * (1 - t) + rgb(colour) * t

    def disc(self, cx, cy, r, colour, soft=2.0):
        d = np.hypot(self.X - cx, self.Y - cy)
        self.paint(1 - smoothstep(r - soft, r + soft, d), rgb(colour))

    def clouds(self, specs, light_col="#FFFFFF", shade_col="#C9D6E8", alpha=0.95):
        """Soft heaped clouds: each cloud is (cx, cy, width, height)."""
        for cx, cy, w, h in specs:
            dens = np.zeros((H, W))
            n = int(6 + w / 50)
            for _ in range(n):
                u = self.rng.uniform(-1, 1)
                bx = cx + u * w * 0.42
                br = h * 0.5 * (1 - 0.55 * u * u) * self.rng.uniform(0.7, 1.0)
                by = cy + h * 0.2 - br * self.rng.uniform(0.55, 0.8)
                dens = np.maximum(dens, 1 - np.hypot((self.X - bx) / (br * 1.25), (self.Y - by) / br))
            dens = np.where(self.Y > cy + h * 0.18, dens * smoothstep(cy + h * 0.45, cy + h * 0.18, self.Y), dens)
            m = smoothstep(0.0, 0.55, dens) * alpha
            shade = smoothstep(cy - h * 0.3, cy + h * 0.3, self.Y)[..., None]
            col = rgb(light_col) * (1 - shade) + rgb(shade_col) * shade
            self.paint(m, col)

    def ridge(self, base, amp, period, top_col, bottom_col, depth, soft=1.2, octaves=6, persistence=0.5,
              shape=None, texture=0.0, floor=None):
        """A band of land whose top edge is a noisy ridge line; returns the ridge (y for each x)."""
        line = base + amp * self.noise1d(period, octaves, persistence)
        if shape is not None:
            line = line + shape(np.arange(W, dtype=float))
        below = self.Y - line[None, :]
        mask = smoothstep(-soft, soft, below)
        if floor is not None:
            mask = mask * (self.Y <= floor)
        t = np.clip(below / depth, 0, 1)[..., None]
        col = rgb(top_col) * (1 - t) + rgb(bottom_col) * t
        if texture:
            col = col * (1 + texture * self.noise2d(60, 18, 3))[..., None]
        self.paint(mask, col)
        return line

    def mountains(self, base, amp, period, shape, lit, shade, low, depth, snow_ref=None, snow_k=0.45, soft=1.0,
                  octaves=7):
        """A mountain range lit from the left: sunny and shadowed faces, snow on the high parts."""
        line = base + amp * self.noise1d(period, octaves, 0.55) + shape(np.arange(W, dtype=float))
        below = self.Y - line[None, :]
        mask = smoothstep(-soft, soft, below)
        smooth = np.convolve(np.pad(line, 30, mode="edge"), np.ones(61) / 61, mode="same")[30:-30]
        # the border between sunny and shadowed faces leans down the spurs and wavers a little
        lean = self.X - 0.3 * np.clip(below, 0, None) + 25 * self.noise2d(50, 40, 2)
        slope = np.gradient(smooth)[np.clip(lean, 0, W - 1).astype(int)]
        face = smoothstep(-0.25, 0.25, slope)[..., None]
        top = rgb(lit) * (1 - face) + rgb(shade) * face
        t = np.clip(below / depth, 0, 1)[..., None]
        col = top * (1 - t) + rgb(low) * t
        col = col * (1 + 0.025 * self.noise2d(30, 30, 2))[..., None]
        self.paint(mask, col)
        if snow_ref is not None:
            reach = np.clip((snow_ref - line) * snow_k, 0, None)[None, :]
            streaks = 16 * self.noise2d(16, 45, 2) + 12 * self.noise2d(60, 60, 1)
            m = mask * (1 - smoothstep(reach - 3, reach + 3, below - streaks))
            snow = rgb("#F7F9FD") * (1 - face) + rgb("#BCC9E2") * face
            self.paint(m, snow)
        return line

    def haze(self, y0, y1, colour, strength):
        """Mist lying in a horizontal band, thickest at y1."""
        t = (smoothstep(y0, y1, self.Y) * (1 - smoothstep(y1, y1 + (y1 - y0) * 0.6, self.Y)) * strength)
        self.paint(t, rgb(colour))

    def layer(self):
        return Layer()

    def put(self, layer, blur=0.0):
        im = layer.image.resize((W, H), Image.LANCZOS)
        if blur:
            im = im.filter(ImageFilter.GaussianBlur(blur))
        a = np.asarray(im, float)
        self.paint(a[..., 3] / 255.0, a[..., :3])

    def reflect(self, waterline, tint, strength, ripple=3.0, fade_to=None):
        """Mirror everything above the waterline into the water below it."""
        rows = np.arange(int(waterline), H)
        src = np.clip(2 * waterline - rows, 0, H - 1).astype(int)
        wobble = (ripple * np.sin(rows * 0.9) * (rows - waterline) / (H - waterline)).astype(int)
        mirrored = self.img[src]
        mirrored = np.stack([np.roll(mirrored[i], wobble[i], axis=0) for i in range(len(rows))])
        depth = ((rows - waterline) / (H - waterline))[:, None, None]
        tint_col = rgb(tint) if fade_to is None else rgb(tint) * (1 - depth) + rgb(fade_to) * depth
        self.img[int(waterline):] = mirrored * (1 - strength) + tint_col * strength

    def rays(self, cx, cy, colour, strength, count=9, spread=(0.3, 2.2)):
        """Soft beams of light fanning out from (cx, cy)."""
        ang = np.arctan2(self.Y - cy, self.X - cx)
        beams = np.zeros((H, W))
        for a in self.rng.uniform(*spread, count):
            width = self.rng.uniform(0.025, 0.06)
            beams = np.maximum(beams, 1 - smoothstep(0, width, np.abs(ang - a)))
        dist = np.hypot(self.X - cx, self.Y - cy)
        self.paint(beams * strength * (1 - smoothstep(200, 1300, dist)), rgb(colour))

    def sparkles(self, y0, y1, colour, count, length=(20, 90)):
        """Thin horizontal light streaks on water."""
        lay = Layer()
        c = tuple(int(v) for v in rgb(colour))
        for _ in range(count):
            y = self.rng.uniform(y0, y1)
            x = self.rng.uniform(0, W)
            ln = self.rng.uniform(*length) * (0.4 + (y - y0) / (y1 - y0))
            a = int(self.rng.uniform(60, 150))
            lay.line([(x, y), (x + ln, y)], c + (a,), self.rng.uniform(1.5, 3.0))
        self.put(lay, blur=0.6)

    # ---- finishing ---------------------------------------------------------------------------------------------
    def brush(self, count=60000, size=(5, 13), alpha=0.32, jitter=6.0):
        """Short soft dabs in the colours already there: the painted look."""
        base = np.clip(self.img, 0, 255)
        im = Image.fromarray(base.astype(np.uint8), "RGB")
        draw = ImageDraw.Draw(im, "RGBA")
        gy = np.gradient(base.mean(axis=2), axis=0)
        gx = np.gradient(base.mean(axis=2), axis=1)
        xs = self.rng.uniform(0, W - 1, count)
        ys = self.rng.uniform(0, H - 1, count)
        lens = self.rng.uniform(*size, count)
        tints = self.rng.normal(0, jitter, (count, 3))
        for x, y, ln, tint in zip(xs, ys, lens, tints):
            xi, yi = int(x), int(y)
            # dabs run along the edges in the picture, mostly level where it is calm
            ang = math.atan2(gy[yi, xi], gx[yi, xi]) + math.pi / 2 if abs(gx[yi, xi]) + abs(gy[yi, xi]) > 6 \
                else self.rng.normal(0, 0.25)
            c = base[yi, xi] + tint
            dx, dy = math.cos(ang) * ln / 2, math.sin(ang) * ln / 2
            draw.line([(x - dx, y - dy), (x + dx, y + dy)],
                      tuple(int(v) for v in np.clip(c, 0, 255)) + (int(255 * alpha),), width=max(2, int(ln / 3)))
        self.img = np.asarray(im, float)

    def finish(self, out, grain=2.2, quality=85):
        paper = self.noise2d(3, 3, 1) * 0.6 + self.rng.normal(0, 0.4, (H, W))
        img = self.img * (1 + 0.012 * self.noise2d(220, 220, 2))[..., None] + (paper * grain)[..., None]
        Image.fromarray(np.clip(img, 0, 255).round().astype(np.uint8), "RGB").save(
            out, quality=quality, optimize=True, subsampling="4:2:0")


class Layer:
    """Objects drawn with PIL at twice the size; coordinates are canvas pixels."""

    def __init__(self):
        self.image = Image.new("RGBA", (W * SS, H * SS), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def _c(colour, a=255):
        if isinstance(colour, tuple) and len(colour) == 4:
            return colour
        return tuple(int(v) for v in rgb(colour)) + (a,)

    def polygon(self, pts, colour, a=255):
        self.draw.polygon([(x * SS, y * SS) for x, y in pts], fill=self._c(colour, a))

    def ellipse(self, cx, cy, rx, ry, colour, a=255):
        self.draw.ellipse([(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS], fill=self._c(colour, a))

    def rect(self, x0, y0, x1, y1, colour, a=255):
        self.draw.rectangle([x0 * SS, y0 * SS, x1 * SS, y1 * SS], fill=self._c(colour, a))

    def line(self, pts, colour, width, a=255):
        self.draw.line([(x * SS, y * SS) for x, y in pts], fill=self._c(colour, a), width=max(1, int(width * SS)),
                       joint="curve")
