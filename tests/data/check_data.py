#!/usr/bin/env python3
"""Checks the data delivered beside the program.

Each group (pictures, sounds, tunes, texts) checks that its files are there,
are of the right kind and are whole, and, for sounds and tunes, that they
really sound: the WAV samples and the tunes rendered through the General MIDI
SoundFont must be audible and must not clip, and the tunes must be about
equally loud. The delivered SoundFont, cut to the tunes' instruments, must
render every tune exactly as the whole General MIDI SoundFont does. Every problem is reported, not just the first; the exit status
is 1 when there was any.
"""

import argparse
import array
import math
import operator
import os
import struct
import subprocess
import sys
import tempfile
import wave

# The same MIDI reader that cuts the SoundFont to what the tunes play.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "assets", "geluid"))
from midi_lezen import midi_division, midi_events  # noqa: E402

PICTURES_GIF = ["trommelaar.gif", "kogels.gif"]
PHOTOS = ["bergmeer.jpg", "bos.jpg", "eiland.jpg", "herfst.jpg",
          "kasteel.jpg", "weg.jpg", "winter.jpg", "woestijn.jpg"]
SOUNDS = ["goed.wav", "fout.wav"]
TUNE_FONT = "instrumenten.sf2"
TUNES = ["cooleys.mid", "wilucome.mid", "ballet.mid", "highreel.mid",
         "furelise2.mid", "duits.mid", "singingrain.mid", "pipeswed.mid"]

MAX_SOUND_SECONDS = 1.5
TUNE_SECONDS = (40.0, 120.0)
# SDL_mixer scales FluidSynth's gain with the music volume, far above
# FluidSynth's own default of 0.2; rendering at 1.2 leaves a margin over
# full volume, so a tune that clips here could clip in the program.
PLAYBACK_GAIN = "1.2"
RENDER_RATE = "22050"
SILENCE_RMS = 0.003      # a stretch quieter than this is taken as silence
AUDIBLE_RMS = 0.01       # a whole sound must average at least this
CLIP_LEVEL = 32600       # 16-bit samples at or above this count as clipped
# A child switching tunes should not have to reach for the volume: the RMS
# levels of all tunes lie within this many decibels of one another.
TUNE_LEVEL_SPREAD_DB = 3.0
WINDOW_SECONDS = 10.0


class Report:
    def __init__(self):
        self.problems = []

    def fail(self, name, text):
        self.problems.append(f"{name}: {text}")

    def finish(self, group, checked):
        for p in self.problems:
            print(f"FAIL {p}")
        print(f"{group}: checked {checked} files, {len(self.problems)} problems")
        return 1 if self.problems else 0


def read(path, report, name):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError as e:
        report.fail(name, f"cannot be read ({e.strerror})")
        return None


def readable(folder, names, report):
    """Each file of `names` in `folder` that can be read, as (name, path, bytes);
    one that cannot is reported and passed over."""
    for name in names:
        path = os.path.join(folder, name)
        data = read(path, report, name)
        if data is not None:
            yield name, path, data


# ---------------------------------------------------------------- pictures

def check_pictures(root, report):
    beeld = os.path.join(root, "Beeld")
    for name, _, data in readable(beeld, PICTURES_GIF, report):
        # A still picture may be either version; the animation needs GIF89a.
        versies = (b"GIF89a",) if name == "kogels.gif" else (b"GIF87a", b"GIF89a")
        if not data.startswith(versies):
            report.fail(name, "is not a GIF file of the right version")
            continue
        width, height = struct.unpack("<HH", data[6:10])
        if width == 0 or height == 0:
            report.fail(name, f"has an empty logical screen {width}x{height}")
        # A GIF ends with the trailer byte; without it the file was cut short.
        if not data.rstrip(b"\0").endswith(b";"):
            report.fail(name, "has no GIF trailer: the file is truncated")
    for name, _, data in readable(beeld, PHOTOS, report):
        if not data.startswith(b"\xff\xd8\xff"):
            report.fail(name, "is not a JPEG file")
            continue
        if len(data) < 2048:
            report.fail(name, f"is only {len(data)} bytes: too small for a photo")
        if not data.rstrip(b"\0").endswith(b"\xff\xd9"):
            report.fail(name, "has no end-of-image marker: the file is truncated")
    return len(PICTURES_GIF) + len(PHOTOS)


# ---------------------------------------------------------------- audio

def to_samples(frames, sampwidth):
    """Little-endian 16-bit PCM bytes as an array of samples."""
    if sampwidth != 2:
        raise ValueError("not 16-bit")
    samples = array.array("h")
    samples.frombytes(frames[: len(frames) - len(frames) % 2])
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def energy(samples):
    return sum(map(operator.mul, samples, samples))


def check_audible(name, samples, rate, channels, seconds, report):
    """The audio must be heard and must not clip, and no whole window of it
    before `seconds` may be silent (a tune whose melody drops out).
    Returns the RMS over the whole sound (0 to 1), or None without samples."""
    if not samples:
        report.fail(name, "has no samples")
        return None
    peak = max(max(samples), -min(samples))
    step = int(WINDOW_SECONDS * rate) * channels
    energies = [energy(samples[i:i + step]) for i in range(0, len(samples), step)]
    overall = math.sqrt(sum(energies) / len(samples)) / 32768.0
    if overall < AUDIBLE_RMS:
        report.fail(name, f"is too quiet: RMS {overall:.4f} < {AUDIBLE_RMS}")
    if peak >= CLIP_LEVEL:
        clipped = sum(1 for s in samples if s >= CLIP_LEVEL or s <= -CLIP_LEVEL)
        report.fail(name, f"clips: {clipped} samples at full scale")
    end = min(len(samples), int(seconds * rate) * channels)
    for window, window_energy in enumerate(energies):
        if (window + 1) * step > end:
            break
        if math.sqrt(window_energy / step) / 32768.0 < SILENCE_RMS:
            at = window * WINDOW_SECONDS
            report.fail(name, f"is silent from {at:.0f} s to {at + WINDOW_SECONDS:.0f} s")
    print(f"{name}: {len(samples) / channels / rate:.2f} s, RMS {overall:.4f}, peak {peak}")
    return overall


def check_levels(levels, report):
    """`levels` maps each tune to its RMS; the loudest and the quietest may
    differ by at most TUNE_LEVEL_SPREAD_DB."""
    decibels = {name: 20 * math.log10(rms) for name, rms in levels.items() if rms > 0}
    if len(decibels) < 2:
        return
    loudest = max(decibels, key=decibels.get)
    quietest = min(decibels, key=decibels.get)
    spread = decibels[loudest] - decibels[quietest]
    print(f"tune levels: {decibels[quietest]:.1f} to {decibels[loudest]:.1f} dBFS, "
          f"spread {spread:.1f} dB")
    if spread > TUNE_LEVEL_SPREAD_DB:
        report.fail(quietest, f"at {decibels[quietest]:.1f} dBFS is {spread:.1f} dB quieter "
                    f"than {loudest} at {decibels[loudest]:.1f} dBFS; all tunes must lie "
                    f"within {TUNE_LEVEL_SPREAD_DB:.0f} dB of one another")


def wav_chunks(data):
    """Chunks of a RIFF/WAVE image as {id: body}; raises ValueError if malformed."""
    if len(data) < 12 or data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("is not a RIFF/WAVE file")
    declared = struct.unpack("<I", data[4:8])[0] + 8
    if declared != len(data):
        raise ValueError(f"RIFF header says {declared} bytes, the file has {len(data)}")
    chunks, pos = {}, 12
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        if pos + 8 + size > len(data):
            raise ValueError(f"chunk {cid!r} runs past the end of the file")
        chunks.setdefault(cid, data[pos + 8:pos + 8 + size])
        pos += 8 + size + (size & 1)
    return chunks


def check_sounds(root, report):
    for name, _, data in readable(os.path.join(root, "Geluid"), SOUNDS, report):
        try:
            chunks = wav_chunks(data)
        except ValueError as e:
            report.fail(name, str(e))
            continue
        fmt = chunks.get(b"fmt ")
        if fmt is None or b"data" not in chunks:
            report.fail(name, "lacks its fmt or data chunk")
            continue
        tag, channels, rate, _, _, bits = struct.unpack("<HHIIHH", fmt[:16])
        if tag != 1 or bits != 16:
            report.fail(name, f"is not 16-bit PCM (format {tag}, {bits} bits)")
            continue
        if channels not in (1, 2) or rate not in (22050, 44100):
            report.fail(name, f"has {channels} channels at {rate} Hz")
            continue
        seconds = len(chunks[b"data"]) / (channels * 2 * rate)
        if seconds >= MAX_SOUND_SECONDS:
            report.fail(name, f"lasts {seconds:.2f} s, not under {MAX_SOUND_SECONDS} s")
        # The program trims space bytes from both ends of a sound image; a
        # file ending in 0x20 would lose the end of its samples.
        if data[-1:] == b" ":
            report.fail(name, "ends in byte 0x20, which the program trims off")
        samples = to_samples(chunks[b"data"], 2)
        check_audible(name, samples, rate, channels, 0.0, report)
    return len(SOUNDS)


# ---------------------------------------------------------------- tunes

def midi_summary(data):
    """Number of notes and playing time in seconds of a Standard MIDI file."""
    division = midi_division(data)
    notes, last_tick, tempos = 0, 0, []
    for tick, status, body in midi_events(data):
        last_tick = max(last_tick, tick)
        if status == 0xFF and body[0] == 0x51:
            tempos.append((tick, int.from_bytes(body[1:4], "big")))
        elif status != 0xFF and status & 0xF0 == 0x90 and body[1] > 0:
            notes += 1
    seconds, at, tempo = 0.0, 0, 500000
    for tick, new_tempo in sorted(tempos) + [(last_tick, None)]:
        tick = min(tick, last_tick)
        seconds += (tick - at) * tempo / division / 1e6
        at = tick
        tempo = new_tempo if new_tempo is not None else tempo
    return notes, seconds


def render(midi_path, soundfont, wav_path):
    subprocess.run(
        ["fluidsynth", "-n", "-i", "-q", "-F", wav_path, "-r", RENDER_RATE,
         "-g", PLAYBACK_GAIN, soundfont, midi_path],
        check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE, timeout=300)


def rendered(midi_path, soundfont, wav_path):
    """The frames, sample width, rate and channels of a tune rendered with a font."""
    render(midi_path, soundfont, wav_path)
    with wave.open(wav_path, "rb") as w:
        return w.readframes(w.getnframes()), w.getsampwidth(), w.getframerate(), w.getnchannels()


def check_tunes(root, soundfont, report):
    if not os.path.isfile(soundfont):
        report.fail("SoundFont", f"{soundfont} is missing (package timgm6mb-soundfont)")
        return 0
    delivered = os.path.join(root, "Geluid", TUNE_FONT)
    if not os.path.isfile(delivered):
        report.fail(TUNE_FONT, "is missing")
        return 0
    levels = {}
    with tempfile.TemporaryDirectory() as tmp:
        for name, path, data in readable(os.path.join(root, "Geluid"), TUNES, report):
            try:
                notes, seconds = midi_summary(data)
            except (ValueError, IndexError, struct.error) as e:
                report.fail(name, str(e) if isinstance(e, ValueError) else "is damaged")
                continue
            if notes < 100:
                report.fail(name, f"has only {notes} notes")
            low, high = TUNE_SECONDS
            if not low <= seconds <= high:
                report.fail(name, f"plays {seconds:.1f} s, want {low:.0f} to {high:.0f} s")
            wav_path = os.path.join(tmp, name + ".wav")
            try:
                frames, width, rate, channels = rendered(path, delivered, wav_path)
                whole = rendered(path, soundfont, wav_path)[0]
            except FileNotFoundError:
                report.fail(name, "cannot be rendered: fluidsynth is not installed")
                continue
            except (subprocess.SubprocessError, OSError, EOFError, wave.Error, ValueError) as e:
                report.fail(name, f"cannot be rendered ({e})")
                continue
            if frames != whole:
                report.fail(name, f"sounds different with {TUNE_FONT} than with {soundfont}")
            print(f"{name}: {notes} notes, {seconds:.1f} s of music")
            rms = check_audible(name, to_samples(frames, width), rate, channels, seconds, report)
            if rms is not None:
                levels[name] = rms
    check_levels(levels, report)
    return len(TUNES) + 1


# ---------------------------------------------------------------- texts

def text_lines(name, data, report):
    """The lines of a text whose every line must end in CR LF."""
    if not data:
        report.fail(name, "is empty")
        return []
    end = b"\r\n"
    if end not in data:
        report.fail(name, "has no CR LF line ends")
        end = b"\n"
    elif not data.endswith(end):
        report.fail(name, "does not end with CR LF")
    lines = data.split(end)
    if data.endswith(end):
        lines.pop()
    for number, line in enumerate(lines, 1):
        if b"\r" in line or b"\n" in line:
            report.fail(name, f"line {number} has a bare CR or LF")
    return lines


def check_texts(root, resources, report):
    name = "Help.txt"
    data = read(os.path.join(root, "Data", name), report, name)
    if data is not None:
        if data.startswith(b"\xef\xbb\xbf"):
            report.fail(name, "starts with a byte-order mark")
        lines = text_lines(name, data, report)
        if not 40 <= len(lines) <= 80:
            report.fail(name, f"has {len(lines)} lines, want 40 to 80")
        for number, line in enumerate(lines, 1):
            if any(b < 0x20 or b > 0x7E for b in line):
                report.fail(name, f"line {number} is not plain printable ASCII")
            if len(line) > 48:
                report.fail(name, f"line {number} has {len(line)} characters, at most 48 fit")

    name = "scores1.dat"
    data = read(os.path.join(root, "Data", name), report, name)
    if data is not None and data != b'"",0,0\r\n' * 10:
        report.fail(name, 'is not ten empty records ("",0,0 and CR LF)')

    name = "overeenkomst.txt"
    data = read(os.path.join(resources, name), report, name)
    if data is not None:
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as e:
            report.fail(name, f"is not UTF-8 ({e.reason} at byte {e.start})")
            text = data.decode("utf-8", errors="replace")
        lines = text_lines(name, data, report)
        if len(lines) != 50:
            report.fail(name, f"has {len(lines)} lines, want 50")
        if not 4500 <= len(text) <= 6000:
            report.fail(name, f"has {len(text)} characters, want about 5200")
        for needed in ("MOLVEX", "info@molvex.example", "https://www.molvex.example"):
            if needed not in text:
                report.fail(name, f"does not name {needed}")
    return 3


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("group", choices=["pictures", "sounds", "tunes", "texts"])
    parser.add_argument("--install", required=True, help="folder holding Data, Geluid, Beeld")
    parser.add_argument("--resources", help="folder holding overeenkomst.txt (texts)")
    parser.add_argument("--soundfont", default="/usr/share/sounds/sf2/TimGM6mb.sf2")
    args = parser.parse_args()
    report = Report()
    if args.group == "pictures":
        checked = check_pictures(args.install, report)
    elif args.group == "sounds":
        checked = check_sounds(args.install, report)
    elif args.group == "tunes":
        checked = check_tunes(args.install, args.soundfont, report)
    else:
        if not args.resources:
            parser.error("texts needs --resources")
        checked = check_texts(args.install, args.resources, report)
    return report.finish(args.group, checked)


if __name__ == "__main__":
    sys.exit(main())
