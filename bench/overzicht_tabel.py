#!/usr/bin/env python3
"""Prints the table of the teacher's overview in scripts/bench from the files its
runs left in one folder: overzicht.json (Google Benchmark on 100,000 records)
and miljoen.json (overzicht_bench --open on 1,000,000). Exits 1 when a target
is missed."""

import json
import sys
from pathlib import Path


def mediaan(pad):
    """Median CPU and wall-clock time in ms of each benchmark, by its name."""
    eenheid = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    uit = {}
    for b in json.loads(pad.read_text())["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            sys.exit(f"benchmark {b['name']} failed: {b.get('error_message')}")
        f = eenheid[b["time_unit"]]
        uit[b["run_name"].removesuffix("/real_time")] = (b["cpu_time"] * f, b["real_time"] * f)
    return uit


def main():
    map_ = Path(sys.argv[1])
    bench = mediaan(map_ / "overzicht.json")
    miljoen = json.loads((map_ / "miljoen.json").read_text())
    rijen = []

    def tijd(naam, meting, grens):
        cpu, wand = bench[meting]
        doel = f"< {grens:g} ms" if grens else "none"
        rijen.append((naam, f"{cpu:.1f} ms (wall {wand:.1f})", doel, cpu < grens if grens else None))

    tijd("Overview: 100,000-record log read", "LogLezen", None)
    tijd("Overview: figures of 100,000 records", "CijfersBerekenen", None)
    tijd("Overview opens 100,000 records (all threads)", "VensterOpenen/process_time", None)
    tijd("Overview, 100,000 records: period switch", "PeriodeWisselen", 100)
    tijd("Overview, 100,000 records: choosing a child", "KindKiezen", 100)
    tijd("Results log: one record appended", "Toevoegen", None)
    cpu, wand = miljoen["cpu_ms"], miljoen["wand_ms"]
    rijen.append((f"Overview opens {miljoen['records']:,} records (all threads)",
                  f"{cpu:.0f} ms (wall {wand:.0f})", "< 2000 ms", cpu < 2000))
    piek = miljoen["piek_kb"] / 1024
    rijen.append((f"Overview with {miljoen['records']:,} records: peak memory (VmHWM)",
                  f"{piek:.1f} MB", "< 300 MB", piek < 300))

    koppen = ("measure", "value", "target", "met")
    tekst = [(n, w, d, "info" if m is None else ("yes" if m else "NO")) for n, w, d, m in rijen]
    breedte = [max(len(r[i]) for r in tekst + [koppen]) for i in range(4)]
    print("|".join(f" {k:<{b}} " for k, b in zip(koppen, breedte)))
    print("+".join("-" * (b + 2) for b in breedte))
    for r in tekst:
        print("|".join(f" {k:<{b}} " for k, b in zip(r, breedte)))
    print("Times are medians, judged on CPU time (the million on all threads' CPU time,")
    print("from Open until the window shows the figures); the wall time also counts other jobs.")
    return 0 if all(m is not False for *_, m in rijen) else 1


if __name__ == "__main__":
    sys.exit(main())
