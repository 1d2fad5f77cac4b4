"""Checks every picture this folder makes: its size, and for kogels.gif the byte rule.

The program searches the bytes 00 21 F9 (a block terminator followed by a
Graphic Control Extension) and cuts the file there; each piece must start with
that extension and the image descriptor right behind it, and every frame file
(the head up to the first cut plus one piece) must decode on its own."""

import io
import os
import sys

from PIL import Image

MARK = b"\x00\x21\xF9"


def fail(msg):
    sys.exit("beeld: " + msg)


def marks(data):
    found, at = [], data.find(MARK)
    while at >= 0:
        found.append(at)
        at = data.find(MARK, at + 3)
    return found


def check_animation(path, frames, frame_size, canvas):
    data = open(path, "rb").read()
    if not data.startswith(b"GIF89a"):
        fail("kogels.gif is not a GIF89a file")
    m = marks(data)
    if len(m) != len(frames):
        fail("kogels.gif has %d markers for %d frames" % (len(m), len(frames)))
    loop = data.find(b"\x21\xFF\x0BNETSCAPE2.0")
    if loop < 0 or m[0] != loop + 18:
        fail("kogels.gif: the first Graphic Control Extension does not follow the looping block")
    if m[-1] + 4 >= len(data) or not data.endswith(b"\x00\x3B"):
        fail("kogels.gif: the last frame has no image after its Graphic Control Extension")
    head = data[:m[0] + 2]
    ends = m[1:] + [len(data) - 1]
    for k, (start, end, (delay, left, top)) in enumerate(zip(m, ends, frames)):
        piece = data[start + 2:end + 2] if k < len(m) - 1 else data[start + 2:len(data) - 2]
        word = lambda i: piece[i] | piece[i + 1] << 8
        if piece[1] != 4 or piece[6] != 0 or piece[7] != 0x2C:
            fail("kogels.gif frame %d: the image descriptor does not follow its 8-byte extension" % (k + 1))
        got = (word(3), word(8), word(10), word(12), word(14))
        want = (delay, left, top) + frame_size
        if got != want:
            fail("kogels.gif frame %d: delay, left, top, width, height %s, expected %s" % (k + 1, got, want))
        image = Image.open(io.BytesIO(head + piece))
        image.load()
        if image.size != canvas:
            fail("kogels.gif frame %d decodes to %s" % (k + 1, image.size))
        alpha = image.convert("RGBA").getchannel("A")
        if sum(1 for a in alpha.getdata() if a) < canvas[0] * canvas[1] * 0.8:
            fail("kogels.gif frame %d alone does not show the whole scene" % (k + 1))
    print("kogels.gif: %d frames, delays %s, %d bytes: cuts cleanly" % (
        len(frames), [d for d, _, _ in frames], len(data)))


SIZES = {
    "achtergrond.png": (850, 580), "molvex.png": (360, 204), "klopsel.png": (256, 256),
    "goed.png": (32, 32), "fout.png": (32, 32), "hand.png": (32, 32),
    "info.png": (42, 42), "muziek.png": (42, 42), "muziek2.png": (42, 42), "help.png": (42, 42),
    "instellen.png": (42, 42), "sluiten.png": (42, 42), "sluiten_menu.png": (42, 42),
}
PHOTOS = ("bergmeer", "bos", "eiland", "herfst", "kasteel", "weg", "winter", "woestijn")


def check_sizes(beeld, resources):
    for name, size in SIZES.items():
        with Image.open(os.path.join(resources, name)) as im:
            if im.format != "PNG" or im.size != size:
                fail("%s is %s %s, expected PNG %s" % (name, im.format, im.size, size))
    with Image.open(os.path.join(beeld, "trommelaar.gif")) as im:
        if im.format != "GIF" or im.size != (400, 420):
            fail("trommelaar.gif is %s %s" % (im.format, im.size))
    for name in PHOTOS:
        path = os.path.join(beeld, name + ".jpg")
        with Image.open(path) as im:
            if im.format != "JPEG" or im.size[0] < 1600 or im.size[1] < 1118:
                fail("%s.jpg is %s %s" % (name, im.format, im.size))
        if os.path.getsize(path) > 400 * 1024:
            fail("%s.jpg is larger than 400 KB" % name)
    print("beeld: %d pictures have their sizes" % (len(SIZES) + 1 + len(PHOTOS)))


if __name__ == "__main__":
    import balls
    beeld, resources = sys.argv[1], sys.argv[2]
    check_animation(os.path.join(beeld, "kogels.gif"), balls.FRAMES, (balls.FW, balls.FH), (balls.CW, balls.CH))
    check_sizes(beeld, resources)
