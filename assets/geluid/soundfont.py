#!/usr/bin/env python3
"""Cuts a General MIDI SoundFont down to the presets some MIDI files play.

    soundfont.py BRON.sf2 UIT.sf2 TUNE.mid...

The synthesiser holds a whole SoundFont in memory while a tune plays; the
tunes use a dozen of its 200-odd presets. The cut font keeps those presets
(and the default ones a synthesiser gives a channel), every instrument they
use and every sample those use, each record unchanged apart from its indexes,
and each sample's data with the points that follow it in the source, so a
tune renders from it exactly as from the whole font. The INFO list is copied.
Only the Python standard library is used; the output is the same byte for
byte on every run.
"""

import struct
import sys

from midi_lezen import midi_events

DRUM_CHANNEL = 9
DRUM_BANK = 128
# Points after a sample's end that interpolation may read; the SoundFont
# format asks for at least 46 between samples.
NA_SAMPLE = 46
GEN_INSTRUMENT = 41
GEN_SAMPLE_ID = 53

# Record layouts of the pdta sub-chunks.
PHDR = struct.Struct("<20sHHHIII")
BAG = struct.Struct("<HH")
MOD = struct.Struct("<HHhHH")
GEN = struct.Struct("<HH")
INST = struct.Struct("<20sH")
SHDR = struct.Struct("<20sIIIIIBbHH")


def gebruikte_presets(midi):
    """The (bank, preset) pairs a Standard MIDI file can sound with."""
    programmas = {k: set() for k in range(16)}
    klinkt = set()
    banken = {k: (DRUM_BANK if k == DRUM_CHANNEL else 0) for k in range(16)}
    for _, status, body in midi_events(midi):
        if status == 0xFF:
            continue
        soort, kanaal = status & 0xF0, status & 0x0F
        if soort == 0xC0:
            programmas[kanaal].add(body[0])
        elif soort == 0xB0 and body[0] == 0 and kanaal != DRUM_CHANNEL:
            banken[kanaal] = body[1]
        elif soort == 0x90 and body[1] > 0:
            klinkt.add(kanaal)
    # A channel sounds with its default program until its first change.
    return {(banken[k], p) for k in klinkt for p in programmas[k] | {0}}


# Every channel gets a preset when the synthesiser starts, the drum channel
# the standard kit; without them it warns at every tune.
STANDAARD_PRESETS = {(0, 0), (DRUM_BANK, 0)}


def chunks(data, pos, eind):
    """The sub-chunks between pos and eind, by id: (start of data, size)."""
    uit = {}
    while pos + 8 <= eind:
        cid, grootte = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        uit[cid] = (pos + 8, grootte)
        pos += 8 + grootte + (grootte & 1)
    return uit


def records(data, plek, layout):
    start, grootte = plek
    return [layout.unpack_from(data, start + i) for i in range(0, grootte, layout.size)]


def chunk(cid, inhoud):
    return cid + struct.pack("<I", len(inhoud)) + inhoud + (b"\0" if len(inhoud) & 1 else b"")


def lijst(soort, inhoud):
    return chunk(b"LIST", soort + inhoud)


class Snijder:
    """Copies the records of presets or instruments, with their bags,
    modulators and generators, and the indexes of what they point to."""

    def __init__(self, koppen, bag_veld, bags, mods, gens, verwijzing):
        self.koppen, self.bags, self.mods, self.gens = koppen, bags, mods, gens
        self.bag_veld, self.verwijzing = bag_veld, verwijzing
        self.uit_koppen, self.uit_bags, self.uit_mods, self.uit_gens = [], [], [], []

    def verwezen(self, index):
        """What the generators of record `index` point to (instrument, sample)."""
        eerste_bag, na_bag = self.bag(index), self.bag(index + 1)
        eerste_gen, na_gen = self.bags[eerste_bag][0], self.bags[na_bag][0]
        return {a for op, a in self.gens[eerste_gen:na_gen] if op == self.verwijzing}

    def neem(self, index, nieuw_nummer):
        eerste_bag, na_bag = self.bag(index), self.bag(index + 1)
        self.uit_koppen.append(self.met_bag(self.koppen[index]))
        for b in range(eerste_bag, na_bag):
            gen, mod = self.bags[b]
            self.uit_bags.append((len(self.uit_gens), len(self.uit_mods)))
            self.uit_mods.extend(self.mods[mod:self.bags[b + 1][1]])
            for op, a in self.gens[gen:self.bags[b + 1][0]]:
                self.uit_gens.append((op, nieuw_nummer[a] if op == self.verwijzing else a))

    def bag(self, index):
        return self.koppen[index][self.bag_veld]

    def met_bag(self, kop):
        """The record with its first bag where the copy's next bag goes."""
        return kop[:self.bag_veld] + (len(self.uit_bags),) + kop[self.bag_veld + 1:]

    def sluit(self):
        self.uit_koppen.append(self.met_bag(self.koppen[-1]))
        self.uit_bags.append((len(self.uit_gens), len(self.uit_mods)))
        self.uit_mods.append((0, 0, 0, 0, 0))
        self.uit_gens.append((0, 0))


def pack(layout, rijen):
    return b"".join(layout.pack(*r) for r in rijen)


def snij(bron, presets):
    if bron[:4] != b"RIFF" or bron[8:12] != b"sfbk":
        raise ValueError("not a SoundFont")
    lijsten = {}
    pos = 12
    while pos + 8 <= len(bron):
        grootte = struct.unpack("<I", bron[pos + 4:pos + 8])[0]
        if bron[pos:pos + 4] == b"LIST":
            lijsten[bron[pos + 8:pos + 12]] = (pos + 12, pos + 8 + grootte)
        pos += 8 + grootte + (grootte & 1)
    info_start, info_eind = lijsten[b"INFO"]
    sdta = chunks(bron, *lijsten[b"sdta"])
    if b"sm24" in sdta:
        raise ValueError("24-bit samples (sm24) are not handled")
    pdta = chunks(bron, *lijsten[b"pdta"])
    smpl_start = sdta[b"smpl"][0]

    p = Snijder(records(bron, pdta[b"phdr"], PHDR), 3, records(bron, pdta[b"pbag"], BAG),
                records(bron, pdta[b"pmod"], MOD), records(bron, pdta[b"pgen"], GEN), GEN_INSTRUMENT)
    i = Snijder(records(bron, pdta[b"inst"], INST), 1, records(bron, pdta[b"ibag"], BAG),
                records(bron, pdta[b"imod"], MOD), records(bron, pdta[b"igen"], GEN), GEN_SAMPLE_ID)
    samples = records(bron, pdta[b"shdr"], SHDR)

    # Records keep their order in the source; the last of each list is its end.
    preset_idx = [n for n, k in enumerate(p.koppen[:-1]) if (k[2], k[1]) in presets]
    ontbreekt = presets - {(p.koppen[n][2], p.koppen[n][1]) for n in preset_idx}
    if ontbreekt:
        raise ValueError(f"the SoundFont has no preset for (bank, program) {sorted(ontbreekt)}")
    inst_idx = sorted(set().union(*(p.verwezen(n) for n in preset_idx)))
    sample_idx = set().union(*(i.verwezen(n) for n in inst_idx))
    # A stereo sample sounds with its partner.
    sample_idx = sorted(sample_idx | {samples[s][8] for s in sample_idx if samples[s][9] & 6})

    inst_nr = {oud: nieuw for nieuw, oud in enumerate(inst_idx)}
    sample_nr = {oud: nieuw for nieuw, oud in enumerate(sample_idx)}
    for n in preset_idx:
        p.neem(n, inst_nr)
    p.sluit()
    for n in inst_idx:
        i.neem(n, sample_nr)
    i.sluit()

    punten, uit_samples = bytearray(), []
    for s in sample_idx:
        naam, begin, eind, lus_begin, lus_eind, rate, toon, correctie, partner, soort = samples[s]
        nieuw_begin = len(punten) // 2
        punten += bron[smpl_start + 2 * begin:smpl_start + 2 * (eind + NA_SAMPLE)]
        verschuiving = nieuw_begin - begin
        uit_samples.append((naam, nieuw_begin, eind + verschuiving, lus_begin + verschuiving,
                            lus_eind + verschuiving, rate, toon, correctie,
                            sample_nr.get(partner, 0) if soort & 6 else partner, soort))
    uit_samples.append(samples[-1])

    pdta_uit = (chunk(b"phdr", pack(PHDR, p.uit_koppen)) + chunk(b"pbag", pack(BAG, p.uit_bags)) +
                chunk(b"pmod", pack(MOD, p.uit_mods)) + chunk(b"pgen", pack(GEN, p.uit_gens)) +
                chunk(b"inst", pack(INST, i.uit_koppen)) + chunk(b"ibag", pack(BAG, i.uit_bags)) +
                chunk(b"imod", pack(MOD, i.uit_mods)) + chunk(b"igen", pack(GEN, i.uit_gens)) +
                chunk(b"shdr", pack(SHDR, uit_samples)))
    inhoud = (b"sfbk" + lijst(b"INFO", bron[info_start:info_eind]) +
              lijst(b"sdta", chunk(b"smpl", bytes(punten))) + lijst(b"pdta", pdta_uit))
    return chunk(b"RIFF", inhoud)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.splitlines()[2].strip())
    bron, uit, tunes = sys.argv[1], sys.argv[2], sys.argv[3:]
    presets = set(STANDAARD_PRESETS)
    for tune in tunes:
        with open(tune, "rb") as f:
            presets |= gebruikte_presets(f.read())
    with open(bron, "rb") as f:
        gesneden = snij(f.read(), presets)
    with open(uit, "wb") as f:
        f.write(gesneden)
    print(f"soundfont: {len(presets)} presets, {len(gesneden) / 1e6:.2f} MB in {uit}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
