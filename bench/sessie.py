#!/usr/bin/env python3
"""A child's session, measured from outside under Xvfb at each screen size.

For every size: the peak memory (VmHWM) of the text floor (bench/floor's
klopsel_floor_tekst, one window with one line of text); then Klopsel started as
a child starts it: the name typed, the menu up with its animation, and the CPU
it uses there with the music on and with it off; then exercise 1 with N marked
pages (sounds on, every tenth page a series end with its photo, a new series
from the settings frame), and the peak memory of the whole session.

    sessie.py --build BUILD --json FILE [--maten 800x600,1920x1080]
              [--paginas 100] [--seconden 20] [--runs 3]

CPU is read per thread from /proc/<pid>/task/*/schedstat (nanoseconds on a
core): the UI thread is the process's first thread, SDL's audio thread names
itself SDLAudio*. The program is driven with xdotool; where a control lies on
the screen is asked of the program itself (`klopsel --opmaak X Y`), so this
script knows no layout of its own. Only processes this script started are
ended, by their pid.
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path


class Scherm:
    """An Xvfb display of one size, and clicks in twips of the program's work area on it."""

    def __init__(self, maat, programma):
        self.programma = programma
        self.punten = {}
        self.naam = f":{300 + os.getpid() % 300}"
        self.xvfb = subprocess.Popen(
            ["Xvfb", self.naam, "-screen", "0", f"{maat}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=self.naam, QT_QPA_PLATFORM="xcb",
                        SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        for _ in range(50):
            if subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError(f"Xvfb {self.naam} did not start")

    def sluit(self):
        self.xvfb.terminate()
        self.xvfb.wait()

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, stdout=subprocess.DEVNULL)

    def punt(self, links, boven):
        """Where the program puts a point of its work area on this screen, in pixels."""
        if (links, boven) not in self.punten:
            r = subprocess.run([str(self.programma), "--opmaak", str(links), str(boven)], env=self.env,
                               capture_output=True, text=True, check=True)
            self.punten[(links, boven)] = r.stdout.split()
        return self.punten[(links, boven)]

    def klik(self, links, boven, wacht=0.4):
        x, y = self.punt(links, boven)
        # The pointer leaves at once: a tooltip would count as a window.
        self.xdo("mousemove", x, y, "click", "1", "mousemove", "0", "0")
        time.sleep(wacht)

    def toets(self, naam, wacht=0.4):
        self.xdo("key", naam)
        time.sleep(wacht)


def status_kb(pid, veld):
    with open(f"/proc/{pid}/status") as f:
        for regel in f:
            if regel.startswith(veld + ":"):
                return int(regel.split()[1])
    return -1


def draad_ns(pid):
    """CPU time of every thread of `pid` so far, in ns, by (tid, name)."""
    uit = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            naam = Path(f"/proc/{pid}/task/{tid}/comm").read_text().strip()
            ns = int(Path(f"/proc/{pid}/task/{tid}/schedstat").read_text().split()[0])
        except OSError:
            continue  # the thread ended meanwhile
        uit[(int(tid), naam)] = ns
    return uit


def cpu_procent(pid, seconden):
    """Share of one core used over `seconden`: in all, by the UI thread, by SDL's audio."""
    voor = draad_ns(pid)
    t0 = time.monotonic()
    time.sleep(seconden)
    na = draad_ns(pid)
    duur = (time.monotonic() - t0) * 1e9
    delen = {"totaal": 0.0, "ui": 0.0, "audio": 0.0}
    for sleutel, ns in na.items():
        tid, naam = sleutel
        verschil = (ns - voor.get(sleutel, 0)) / duur * 100
        delen["totaal"] += verschil
        if tid == pid:
            delen["ui"] += verschil
        elif naam.startswith("SDLAudio"):
            delen["audio"] += verschil
    return delen


class Programma:
    def __init__(self, scherm, opdracht):
        self.proc = subprocess.Popen(opdracht, env=scherm.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)

    def leeft(self):
        return self.proc.poll() is None

    def stop(self):
        if self.leeft():
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def floor_piek(scherm, build, runs):
    pieken = []
    for _ in range(runs):
        p = Programma(scherm, [str(build / "bench/floor/klopsel_floor_tekst")])
        time.sleep(1.5)
        pieken.append(status_kb(p.proc.pid, "VmHWM"))
        p.stop()
    return statistics.median(pieken)


def vensters(scherm, pid):
    """The windows of `pid` that are on screen."""
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=scherm.env,
                       capture_output=True, text=True)
    return r.stdout.split()


def wacht_op_vensters(scherm, pid, aantal, limiet=30.0):
    """Waits until `pid` shows `aantal` windows, e.g. a screen and its message box."""
    einde = time.monotonic() + limiet
    while len(vensters(scherm, pid)) != aantal:
        if time.monotonic() > einde:
            namen = [subprocess.run(["xdotool", "getwindowname", w], env=scherm.env,
                                    capture_output=True, text=True).stdout.strip()
                     for w in vensters(scherm, pid)]
            raise RuntimeError(f"klopsel shows {namen}, not {aantal} windows")
        time.sleep(0.05)


def sessie(scherm, opdracht, paginas, seconden):
    """Klopsel from the name prompt through `paginas` marked pages; its figures."""
    p = Programma(scherm, opdracht)
    pid = p.proc.pid
    uit = {}
    scherm.xdo("search", "--sync", "--all", "--onlyvisible", "--pid", str(pid), "--name", "JE NAAM")
    time.sleep(1)  # until the prompt has the keyboard
    scherm.xdo("type", "--delay", "60", "Sanne")
    scherm.toets("Return")
    wacht_op_vensters(scherm, pid, 1)  # the menu alone
    time.sleep(2)
    uit["piek_menu_kb"] = status_kb(pid, "VmHWM")
    uit["cpu_muziek_aan"] = cpu_procent(pid, seconden)
    scherm.klik(1395, 7875, 1.0)  # imgMuziek: the music off
    uit["cpu_muziek_uit"] = cpu_procent(pid, seconden)
    scherm.klik(1395, 7875, 1.0)  # and on again for the session

    scherm.klik(2227, 6187, 2.0)  # cmdOefening1; the menu hides
    wacht_op_vensters(scherm, pid, 1)
    for pagina in range(1, paginas + 1):
        scherm.klik(6007, 7867, 0)  # cmdJuist; its sound plays to its end first
        wacht_op_vensters(scherm, pid, 2)  # the verdict with the solutions
        scherm.toets("Return", 0)
        if pagina % 10 == 0:
            # The series end follows the verdict at once.
            scherm.xdo("search", "--sync", "--all", "--onlyvisible", "--pid", str(pid),
                       "--name", "^EINDE !$")
            time.sleep(0.3)
            scherm.toets("Return", 0)
            wacht_op_vensters(scherm, pid, 1)
            time.sleep(0.5)  # the photo
            scherm.klik(2715, 7875, 0.3)  # imgInstellen
            scherm.klik(2347, 6967, 0.5)  # cmdInstellen: a new series
        else:
            wacht_op_vensters(scherm, pid, 1)
            scherm.klik(6007, 7867, 0.3)  # cmdVolgende
        if not p.leeft():
            raise RuntimeError(f"klopsel ended at page {pagina}")
    uit["piek_sessie_kb"] = status_kb(pid, "VmHWM")
    uit["rss_einde_kb"] = status_kb(pid, "VmRSS")
    uit["paginas"] = paginas
    p.stop()
    return uit


def meet_maat(maat, args):
    """The floor and the session at one screen size."""
    # A copy of the build's program and data, so the session's top ten
    # never lands in the build tree.
    with tempfile.TemporaryDirectory() as map_:
        kopie = Path(map_) / "klopsel"
        kopie.mkdir()
        shutil.copy2(args.build / "klopsel", kopie / "klopsel")
        for sub in ("Data", "Geluid", "Beeld"):
            shutil.copytree(args.build / sub, kopie / sub)
        scherm = Scherm(maat, kopie / "klopsel")
        try:
            floor = floor_piek(scherm, args.build, args.runs)
            meting = sessie(scherm, [str(kopie / "klopsel")], args.paginas, args.seconden)
        finally:
            scherm.sluit()
    meting["floor_tekst_kb"] = floor
    return meting


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--build", required=True, type=Path)
    a.add_argument("--json", required=True, type=Path)
    a.add_argument("--maten", default="800x600,1920x1080")
    a.add_argument("--paginas", type=int, default=100)
    a.add_argument("--seconden", type=float, default=20)
    a.add_argument("--runs", type=int, default=3)
    args = a.parse_args()

    resultaat = {"paginas": args.paginas, "seconden": args.seconden, "maten": {}}
    fouten = []
    for maat in args.maten.split(","):
        try:
            meting = meet_maat(maat, args)
        except (RuntimeError, OSError, subprocess.SubprocessError) as fout:
            # The other size still runs, and the table shows what did.
            fouten.append(maat)
            print(f"{maat}: the session failed: {fout}", file=sys.stderr, flush=True)
            resultaat["maten"][maat] = {"fout": str(fout)}
            continue
        resultaat["maten"][maat] = meting
        aan, uit = meting["cpu_muziek_aan"], meting["cpu_muziek_uit"]
        print(f"{maat}: text floor {meting['floor_tekst_kb'] / 1024:.1f} MB; "
              f"menu {meting['piek_menu_kb'] / 1024:.1f} MB; "
              f"session of {args.paginas} pages {meting['piek_sessie_kb'] / 1024:.1f} MB; "
              f"idle music on {aan['totaal']:.2f} % (UI {aan['ui']:.2f}, audio {aan['audio']:.2f}), "
              f"off {uit['totaal']:.2f} % (UI {uit['ui']:.2f}, audio {uit['audio']:.2f})", flush=True)
    args.json.write_text(json.dumps(resultaat, indent=1))
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
