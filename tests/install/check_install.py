#!/usr/bin/env python3
"""Installs the built program into a fresh prefix and checks what lands there:
the executable, every delivered data file, the desktop entry, the AppStream
metainfo and the icon, and that the desktop validators accept them; and the
teacher's overview beside it, which starts, with its own entry and icon."""

import argparse
import configparser
import filecmp
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
    return ok


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True)
    output = (result.stdout + result.stderr).strip()
    print(f"$ {' '.join(map(str, command))}\n{output}\n(exit {result.returncode})\n")
    return result.returncode, output


def check_program(prefix):
    program = prefix / "bin" / "klopsel"
    if check(program.is_file(), f"{program} is missing"):
        check(os.access(program, os.X_OK), f"{program} is not executable")
        check(program.read_bytes()[:4] == b"\x7fELF", f"{program} is not an ELF executable")


def check_pictures_stay_in_program(source, prefix):
    # The program's compiled-in pictures and texts belong to it alone: the tools
    # beside it link what they use and carry none of them. Resource names are
    # stored as UTF-16, big-endian.
    names = sorted(p.name for p in (source / "src/shell/resources").iterdir())
    def holds(binary):
        content = binary.read_bytes()
        return [n for n in names if n.encode("utf-16-be") in content]
    program = prefix / "bin/klopsel"
    check(holds(program) == names, f"{program} lacks compiled-in files: "
          f"{sorted(set(names) - set(holds(program)))}")
    for tool in ("bin/klopsel-overzicht", "bin/klopsel-woorden", "sbin/klopsel-klas"):
        found = holds(prefix / tool)
        check(not found, f"{tool} carries the program's compiled-in files {found}")


def check_data(source, share):
    # Every delivered file arrives unchanged; the program reads these by name.
    for folder in ("Data", "Geluid", "Beeld"):
        for original in sorted((source / "install" / folder).rglob("*")):
            if original.is_file():
                copy = share / original.relative_to(source / "install")
                if check(copy.is_file(), f"{copy} is missing"):
                    check(filecmp.cmp(original, copy, shallow=False), f"{copy} differs from {original}")
    named = ["Data/klopsel.txt", "Data/Help.txt", "Data/scores1.dat", "Geluid/goed.wav",
             "Geluid/fout.wav", "Geluid/instrumenten.sf2", "Beeld/kogels.gif",
             "Beeld/trommelaar.gif"]
    for name in named:
        check((share / name).is_file(), f"{share / name} is missing")
    for folder, pattern in (("Geluid", "*.mid"), ("Beeld", "*.jpg")):
        found = sorted(p.name for p in (share / folder).glob(pattern))
        check(len(found) == 8, f"{share / folder} holds {len(found)} {pattern} files, not 8: {found}")


def png_size(path):
    head = path.read_bytes()[:24]
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def desktop_entry(path):
    """The [Desktop Entry] group of an installed desktop file, or None when it is missing."""
    if not check(path.is_file(), f"{path} is missing"):
        return None
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def validate_desktop_entry(path):
    code, output = run("desktop-file-validate", path)
    # Hints are advice; errors and warnings are faults.
    faults = [line for line in output.splitlines() if line and ": hint: " not in line]
    check(code == 0 and not faults, f"desktop-file-validate rejects {path}: {faults}")


def check_desktop_entry(prefix):
    path = prefix / "share/applications/klopsel.desktop"
    entry = desktop_entry(path)
    if entry is None:
        return
    check(entry.get("Name") == "Klopsel", f"Name is {entry.get('Name')!r}")
    check(entry.get("Comment") and entry.get("Comment[nl]"), "an English and a Dutch Comment are needed")
    categories = entry.get("Categories", "").split(";")
    check({"Education", "KidsGame"} <= set(categories), f"Categories are {categories}")
    exec_name = entry.get("Exec", "").split(" ")[0]
    check((prefix / "bin" / exec_name).is_file(), f"Exec {exec_name!r} is not in {prefix / 'bin'}")
    icon = prefix / "share/icons/hicolor/256x256/apps" / f"{entry.get('Icon')}.png"
    if check(icon.is_file(), f"the entry's icon {icon} is missing"):
        check(png_size(icon) == (256, 256), f"{icon} is not a 256 x 256 PNG: {png_size(icon)}")
    validate_desktop_entry(path)


def check_overview(prefix):
    program = prefix / "bin/klopsel-overzicht"
    if check(program.is_file() and os.access(program, os.X_OK), f"{program} is missing or not executable"):
        result = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=60)
        check(result.returncode == 0 and "logboek" in result.stdout,
              f"{program} --help failed: {result.returncode} {result.stdout} {result.stderr}")

    path = prefix / "share/applications/klopsel-overzicht.desktop"
    entry = desktop_entry(path)
    if entry is None:
        return
    check(entry.get("Name") == "Klopsel voor de leerkracht", f"Name is {entry.get('Name')!r}")
    check(entry.get("Exec", "").split(" ")[0] == "klopsel-overzicht", f"Exec is {entry.get('Exec')!r}")
    icon = prefix / "share/icons/hicolor/scalable/apps" / f"{entry.get('Icon')}.svg"
    if check(icon.is_file(), f"the entry's icon {icon} is missing"):
        root = ET.parse(icon).getroot()
        check(root.tag == "{http://www.w3.org/2000/svg}svg", f"{icon} is not an SVG picture")
    validate_desktop_entry(path)


def check_metainfo(prefix):
    files = sorted((prefix / "share/metainfo").glob("*.metainfo.xml"))
    if not check(len(files) == 1, f"expected one metainfo file, found {files}"):
        return
    path = files[0]
    root = ET.parse(path).getroot()
    component_id = root.findtext("id")
    check(path.name == f"{component_id}.metainfo.xml", f"{path.name} is not named after its id {component_id}")
    check(root.get("type") == "desktop-application", f"component type is {root.get('type')}")
    launchables = [l.text for l in root.findall("launchable") if l.get("type") == "desktop-id"]
    check(launchables == ["klopsel.desktop"], f"launchable desktop ids are {launchables}")
    for launchable in launchables:
        desktop = prefix / "share/applications" / launchable
        check(desktop.is_file(), f"the launchable {desktop} is not installed")
    for element in ("summary", "description/p"):
        languages = {e.get(XML_LANG) for e in root.findall(element)}
        check({None, "nl"} <= languages, f"{element} needs English and Dutch, has {languages}")
    rating = root.find("content_rating")
    check(rating is not None and rating.get("type") == "oars-1.1", "content_rating oars-1.1 is missing")

    code, _ = run("appstreamcli", "validate", "--no-net", path)
    check(code == 0, f"appstreamcli validate rejects {path}")
    # The tree as a whole: the metainfo, its desktop entry and its icon together.
    code, _ = run("appstreamcli", "validate-tree", "--no-net", prefix)
    check(code == 0, f"appstreamcli validate-tree rejects {prefix}")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--cmake", required=True)
    arguments.add_argument("--build", required=True, type=Path)
    arguments.add_argument("--source", required=True, type=Path)
    arguments.add_argument("--prefix", required=True, type=Path)
    options = arguments.parse_args()

    prefix = options.prefix.resolve()
    shutil.rmtree(prefix, ignore_errors=True)
    code, _ = run(options.cmake, "--install", options.build, "--prefix", prefix)
    if code != 0:
        print("cmake --install failed")
        return 1

    check_program(prefix)
    check_data(options.source, prefix / "share/klopsel")
    check_desktop_entry(prefix)
    check_metainfo(prefix)
    check_overview(prefix)
    check_pictures_stay_in_program(options.source, prefix)

    for failure in failures:
        print(f"FAIL: {failure}")
    print("install layout: " + ("fine" if not failures else f"{len(failures)} faults"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
