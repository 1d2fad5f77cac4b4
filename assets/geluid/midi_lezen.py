"""Reading Standard MIDI files: the header and the events of every track.

Used by soundfont.py, which keeps the presets the tunes play, and by the data
check, which counts their notes and playing time.
"""

import struct


def read_varlen(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos


def midi_division(data):
    """Ticks per quarter note; ValueError when `data` is no Standard MIDI file we read."""
    if data[:4] != b"MThd" or len(data) < 14:
        raise ValueError("is not a Standard MIDI file (no MThd)")
    _, fmt, ntracks, division = struct.unpack(">IHHH", data[4:14])
    if fmt not in (0, 1) or ntracks == 0 or division & 0x8000 or division == 0:
        raise ValueError(f"has format {fmt}, {ntracks} tracks, division {division:#x}")
    return division


def midi_events(data):
    """Every event of every track as (tick, status, body): a channel event with its
    status (running status resolved) and its one or two data bytes; a meta event
    with status 0xFF and its kind byte followed by its data. System exclusive
    events are passed over. ValueError for a damaged file."""
    midi_division(data)
    hlen, _, ntracks, _ = struct.unpack(">IHHH", data[4:14])
    pos = 8 + hlen
    for track in range(ntracks):
        if data[pos:pos + 4] != b"MTrk":
            raise ValueError(f"track {track + 1} is missing or damaged")
        end = pos + 8 + struct.unpack(">I", data[pos + 4:pos + 8])[0]
        if end > len(data):
            raise ValueError(f"track {track + 1} runs past the end of the file")
        pos, tick, status = pos + 8, 0, 0
        while pos < end:
            delta, pos = read_varlen(data, pos)
            tick += delta
            if data[pos] == 0xFF:
                kind = data[pos + 1]
                length, pos = read_varlen(data, pos + 2)
                yield tick, 0xFF, bytes([kind]) + data[pos:pos + length]
                pos += length
                continue
            if data[pos] in (0xF0, 0xF7):
                length, pos = read_varlen(data, pos + 1)
                pos += length
                continue
            if data[pos] & 0x80:
                status = data[pos]
                pos += 1
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            yield tick, status, data[pos:pos + size]
            pos += size
        pos = end
