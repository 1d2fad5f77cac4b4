#!/usr/bin/env python3
"""Checks that the teacher's overview lands in the installed prefix beside the
program: its executable, which starts, its desktop entry and its icon."""

import argparse
import configparser
import os
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--prefix", required=True, type=Path)
    prefix = arguments.parse_args().prefix
    failures = []

    program = prefix / "bin/klopsel-overzicht"
    if not (program.is_file() and os.access(program, os.X_OK)):
        failures.append(f"{program} is missing or not executable")
    else:
        result = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=60)
        if result.returncode != 0 or "logboek" not in result.stdout:
            failures.append(f"{program} --help failed: {result.returncode} {result.stdout} {result.stderr}")

    entry_path = prefix / "share/applications/klopsel-overzicht.desktop"
    if not entry_path.is_file():
        failures.append(f"{entry_path} is missing")
    else:
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entry_path, encoding="utf-8")
        entry = parser["Desktop Entry"]
        if entry.get("Name") != "Klopsel voor de leerkracht":
            failures.append(f"Name is {entry.get('Name')!r}")
        if entry.get("Exec", "").split(" ")[0] != "klopsel-overzicht":
            failures.append(f"Exec is {entry.get('Exec')!r}")
        icon = prefix / "share/icons/hicolor/scalable/apps" / f"{entry.get('Icon')}.svg"
        if not icon.is_file():
            failures.append(f"the entry's icon {icon} is missing")
        else:
            root = ET.parse(icon).getroot()
            if root.tag != "{http://www.w3.org/2000/svg}svg":
                failures.append(f"{icon} is not an SVG picture")
        result = subprocess.run(["desktop-file-validate", entry_path], capture_output=True, text=True)
        faults = [l for l in (result.stdout + result.stderr).splitlines() if l and ": hint: " not in l]
        if result.returncode != 0 or faults:
            failures.append(f"desktop-file-validate rejects {entry_path}: {faults}")

    for failure in failures:
        print(f"FAIL: {failure}")
    print("overview install: " + ("fine" if not failures else f"{len(failures)} faults"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
