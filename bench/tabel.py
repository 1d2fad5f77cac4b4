#!/usr/bin/env python3
"""Prints the table of scripts/bench from the files its runs left in one folder:
bench.json (Google Benchmark), soak.json (klopsel_soak), opstart.json
(klopsel_opstart), sessie.json (sessie.py). A file that a failed step did not
leave gives a row that says so. Exits 1 when a target is missed."""

import json
import statistics
import sys
from pathlib import Path

# Resident memory may wander by allocator pages and caches after warm-up; a leak
# of even a few hundred bytes a page would pass this over 2,000 pages.
VLAK_KB = 512
# Idle shares of one core on the menu, and what a child's session may take
# beyond a program that only shows text.
CPU_MUZIEK_UIT = 0.7
CPU_MUZIEK_AAN = 1.6
SESSIE_BOVEN_FLOOR_MB = 30
# About one buffer of the device: a sound that late after a click is not
# heard as late.
HEROPEN_MS = 25


def lees(pad):
    """The figures of one step, or None when that step left none."""
    try:
        return json.loads(pad.read_text())
    except (OSError, ValueError):
        return None


def benchmarks(pad):
    """Median wall-clock and CPU time in ms of each benchmark, by its name."""
    eenheid = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    uit = {}
    gegevens = lees(pad)
    if gegevens is None:
        return uit, {}
    for b in gegevens["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            sys.exit(f"benchmark {b['name']} failed: {b.get('error_message')}")
        f = eenheid[b["time_unit"]]
        naam = b["run_name"].removesuffix("/real_time")
        uit[naam] = (b["cpu_time"] * f, b["real_time"] * f, b)
    return uit, gegevens.get("context", {})


def main():
    map_ = Path(sys.argv[1])
    bench, context = benchmarks(map_ / "bench.json")
    soak = lees(map_ / "soak.json")
    opstart = lees(map_ / "opstart.json")
    sessie = lees(map_ / "sessie.json")
    rijen = []

    def niet_gemeten(naam, doel):
        rijen.append((naam, "NOT MEASURED (its step failed)", doel, False))

    def tijd(naam, meting, grens):
        if meting not in bench:
            niet_gemeten(naam, f"< {grens:g} ms" if grens else "none")
            return
        cpu, wand, _ = bench[meting]
        doel = f"< {grens:g} ms" if grens else "none"
        rijen.append((naam, f"{cpu:.3f} ms (wall {wand:.3f})", doel, cpu < grens if grens else None))

    tijd("Page filled, exercise 1 (NieuweOefening)", "NieuweOefening/1", 1)
    tijd("Page filled, exercise 2 (NieuweOefening)", "NieuweOefening/2", 1)
    tijd("Ten LeesWoordRegel, random lines", "LeesWoordRegel10/laatste:0", 1)
    tijd("Ten LeesWoordRegel, all line 956", "LeesWoordRegel10/laatste:1", 1)
    tijd("Page marked, ranked, file rewritten, ex. 1", "cmdJuist_Click/1", 5)
    tijd("Page marked, ranked, file rewritten, ex. 2", "cmdJuist_Click/2", 5)
    tijd("Score file read-rank-write-read", "ScoreCyclus", 5)
    tijd("Score file written alone (with its disk sync)", "SchrijfScoreBestand", None)
    frames = bench["LaadAnimGif"][2].get("frames", 0) if "LaadAnimGif" in bench else 0
    tijd(f"kogels.gif split into {frames:.0f} frames (LaadAnimGif)", "LaadAnimGif", None)
    tijd("Help frame, surface full of text (tmrVeld_Timer)", "tmrVeld_Timer/vol", 2)
    tijd("Help frame, the same with its repaint", "tmrVeld_Timer/vol_getoond", 2)
    tijd("Help frame that restarts the text", "tmrVeld_Timer/herstart/iterations:20", 2)
    # A sound effect after silence waits for the device to open again; what
    # that adds to the delay of an open device must not be heard.
    naam = "Sound effect after silence: extra delay until it sounds"
    dicht_naam = "GeluidVertraging/na_stilte/iterations:20/manual_time"
    open_naam = "GeluidVertraging/apparaat_open/iterations:20/manual_time"
    if dicht_naam in bench and open_naam in bench:
        dicht, open_ = bench[dicht_naam][1], bench[open_naam][1]
        rijen.append((naam, f"{dicht - open_:+.1f} ms ({dicht:.1f} reopened, {open_:.1f} open; median)",
                      f"< {HEROPEN_MS} ms", dicht - open_ < HEROPEN_MS))
    else:
        niet_gemeten(naam, f"< {HEROPEN_MS} ms")

    if opstart is None:
        niet_gemeten("Start-up and its peak memory (klopsel_opstart)", "<= 1.5 x floor; <= text floor + 30 MB")
    else:
        mediaan = {Path(p["programma"]).name: p for p in opstart["programmas"]}
        for p in mediaan.values():
            for sleutel in ("tonen_ms", "piek_kb", "piek_later_kb"):
                p[sleutel] = statistics.median(p[sleutel])
        floor, tekst, klopsel = (mediaan[n] for n in ("klopsel_floor", "klopsel_floor_tekst", "klopsel"))
        f_ms, k_ms = floor["tonen_ms"], klopsel["tonen_ms"]
        rijen.append(("Start-up to intro shown (median)", f"{k_ms:.1f} ms = {k_ms / f_ms:.2f} x floor {f_ms:.1f} ms",
                      "<= 1.5 x floor", k_ms <= 1.5 * f_ms))
        t_ms = tekst["tonen_ms"]
        rijen.append(("Start-up of the floor with one line of text", f"{t_ms:.1f} ms = {t_ms / f_ms:.2f} x floor",
                      "none", None))
        # Memory is judged against the floor that shows text: a program that shows
        # any text pays for the fonts, an empty window does not.
        f_kb, k_kb = tekst["piek_kb"], klopsel["piek_kb"]
        rijen.append((f"Peak memory, {opstart['hold_ms'] / 1000:g} s after intro (VmHWM)",
                      f"{k_kb / 1024:.1f} MB = text floor {f_kb / 1024:.1f} MB + {(k_kb - f_kb) / 1024:.1f}",
                      "<= text floor + 30 MB", k_kb - f_kb <= 30 * 1024))
        if opstart.get("later_ms"):
            l_kb = klopsel["piek_later_kb"]
            rijen.append((f"Peak memory, {opstart['later_ms'] / 1000:g} s after intro: menu, music",
                          f"{l_kb / 1024:.1f} MB = text floor {f_kb / 1024:.1f} MB + {(l_kb - f_kb) / 1024:.1f}",
                          "none", None))

    # A child's session under Xvfb at each screen size (bench/sessie.py).
    for maat, m in (sessie or {"maten": {"800x600": {}, "1920x1080": {}}})["maten"].items():
        if "piek_sessie_kb" not in m:
            niet_gemeten(f"A child's session ({maat}): {m.get('fout', 'no figures')}",
                         "idle, audio thread, peak")
            continue
        for sleutel, muziek, grens in (("cpu_muziek_uit", "off", CPU_MUZIEK_UIT),
                                       ("cpu_muziek_aan", "on", CPU_MUZIEK_AAN)):
            c = m[sleutel]
            rijen.append((f"Idle on the menu, animating, music {muziek} ({maat})",
                          f"{c['totaal']:.2f} % of a core (UI {c['ui']:.2f}, audio {c['audio']:.2f})",
                          f"<= {grens:g} %", c["totaal"] <= grens))
        stil = m["cpu_muziek_uit"]["audio"]
        rijen.append((f"SDL's audio thread while nothing plays ({maat})", f"{stil:.2f} % of a core",
                      "0 (device closed)", stil == 0))
        f_kb, s_kb = m["floor_tekst_kb"], m["piek_sessie_kb"]
        rijen.append((f"Peak memory, whole session: menu, music, {m['paginas']} pages, photos ({maat})",
                      f"{s_kb / 1024:.1f} MB = text floor {f_kb / 1024:.1f} MB + {(s_kb - f_kb) / 1024:.1f}",
                      f"<= text floor + {SESSIE_BOVEN_FLOOR_MB} MB",
                      s_kb - f_kb <= SESSIE_BOVEN_FLOOR_MB * 1024))

    for sleutel, naam in (("oefening", "pages marked"), ("help", "help ticks")):
        if soak is None:
            niet_gemeten(f"Soak, {naam} (klopsel_soak)", f"flat (< {VLAK_KB} kB)")
            continue
        s = soak[sleutel]
        rijen.append((f"Soak, {s['stappen']:,} {naam}: RSS growth after {s['opwarmen']:,}",
                      f"{s['groei_kb']:+.0f} kB ({s['rss_voor_kb'] / 1024:.1f} -> {s['rss_na_kb'] / 1024:.1f} MB)",
                      f"flat (< {VLAK_KB} kB)", s["groei_kb"] < VLAK_KB))

    koppen = ("measure", "value", "target", "met")
    tekst = [(n, w, d, "info" if m is None else ("yes" if m else "NO")) for n, w, d, m in rijen]
    breedte = [max(len(r[i]) for r in tekst + [koppen]) for i in range(4)]
    lijn = "+".join("-" * (b + 2) for b in breedte)
    print("|".join(f" {k:<{b}} " for k, b in zip(koppen, breedte)))
    print(lijn)
    for r in tekst:
        print("|".join(f" {k:<{b}} " for k, b in zip(r, breedte)))
    print()
    belasting = context.get("load_avg")
    if belasting:
        print(f"Load average when the benchmarks started: {' '.join(f'{x:.2f}' for x in belasting)}"
              f" on {context.get('num_cpus', '?')} cores.")
    print("Times are medians; 'met' is judged on the CPU time the step itself spends. The wall")
    print("time beside it also counts other jobs on this machine and the disk's sync.")
    print("Idle figures are shares of one core over the measured seconds, from the threads'")
    print("own run time; SDL's dummy audio driver stands in for a sound card.")
    return 0 if all(m is not False for *_, m in rijen) else 1


if __name__ == "__main__":
    sys.exit(main())
