#!/usr/bin/env python3
"""Builds the Debian package with CPack, then checks it the way a school's
machine would meet it: its control fields, every file in it, what lintian says,
and the unpacked programs started from the unpacked tree."""

import argparse
import configparser
import filecmp
import gzip
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

import check_install
from check_install import check, run

# What the binaries need besides what dpkg-shlibdeps finds in them.
NEEDED = {
    # found in the binaries
    "libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libhyphen0",
    "libqt6charts6",
    # loaded at run time or read as data
    "libsdl2-mixer-2.0-0", "timgm6mb-soundfont", "fonts-liberation", "wdutch", "hyphen-nl",
}
PROGRAMS = ["klopsel", "klopsel-woorden", "klopsel-overzicht"]
# Programs for the administrator, run as root: in sbin, their page in section 8.
ADMIN_PROGRAMS = ["klopsel-klas"]
# What an administrator reads about a class folder; each page points to the
# one that holds the settings.
SETTINGS_PAGE = "klopsel.conf (5)"


def control_fields(deb):
    _, text = run("dpkg-deb", "-f", deb)
    fields, name = {}, None
    for line in text.splitlines():
        if line.startswith(" ") and name:
            fields[name] += "\n" + line
        elif ":" in line:
            name, value = line.split(":", 1)
            fields[name] = value.strip()
    return fields


def check_control(fields, version):
    check(fields.get("Package") == "klopsel", f"Package is {fields.get('Package')!r}")
    check(fields.get("Version") == version, f"Version is {fields.get('Version')!r}, not {version}")
    check(fields.get("Architecture") == "amd64", f"Architecture is {fields.get('Architecture')!r}")
    check(fields.get("Section") in ("games", "education"), f"Section is {fields.get('Section')!r}")
    check(re.fullmatch(r".+ <[^@\s]+@molvex\.example>", fields.get("Maintainer", "")),
          f"Maintainer is {fields.get('Maintainer')!r}")
    check(re.fullmatch(r"https://(www\.)?molvex\.example/?", fields.get("Homepage", "")),
          f"Homepage is {fields.get('Homepage')!r}")
    description = fields.get("Description", "")
    check("syllable" in description and "klankgroepen" in description and "kinderen" in description,
          "the description needs English and Dutch")
    depends = {re.split(r"[\s(]", d.strip())[0] for d in fields.get("Depends", "").split(",") if d.strip()}
    check(NEEDED <= depends, f"Depends lacks {sorted(NEEDED - depends)}: {fields.get('Depends')}")


def check_contents(deb, root, source):
    _, listing = run("dpkg-deb", "-c", deb)
    for line in listing.splitlines():
        parts = line.split()
        check(parts[1] == "root/root", f"not owned by root: {line}")
        check(parts[5] in ("./", "./usr/") or parts[5].startswith("./usr/"), f"outside /usr: {line}")
    usr = root / "usr"
    for name, folder, section in [(p, "bin", 1) for p in PROGRAMS] + [(p, "sbin", 8) for p in ADMIN_PROGRAMS]:
        program = usr / folder / name
        if check(program.is_file() and os.access(program, os.X_OK), f"{program} is missing"):
            _, kind = run("file", "-b", program)
            check("ELF" in kind and ", stripped" in kind, f"{program} is not a stripped ELF: {kind}")
        manual_page(usr, f"{name}.{section}")
    check_settings_docs(usr, source)
    check_install.check_data(source, usr / "share/klopsel")
    check_install.check_desktop_entry(usr)
    check_install.check_metainfo(usr)
    exceptions = usr / "share/klopsel-woorden/uitzonderingen.txt"
    check(exceptions.is_file() and filecmp.cmp(exceptions, source / "tools/klopsel-woorden/uitzonderingen.txt",
                                               shallow=False), f"{exceptions} is missing or differs")
    doc = usr / "share/doc/klopsel"
    check((doc / "copyright").is_file(), "the copyright file is missing")
    check((doc / "changelog.gz").is_file(), "the changelog is missing")


def manual_page(usr, name):
    """The text of the manual page `name` (klopsel.1), or "" when it is missing."""
    page = usr / f"share/man/man{name[-1]}" / f"{name}.gz"
    if not check(page.is_file(), f"{page} is missing"):
        return ""
    text = gzip.decompress(page.read_bytes()).decode()
    check(text.startswith(".TH "), f"{page} is no manual page")
    return text


def check_settings_docs(usr, source):
    # The settings page: every key, where they are looked for, the class folder, the log.
    settings = manual_page(usr, "klopsel.conf.5")
    for part in ("[Scores] Bestand", "[Resultaten] Bijhouden", "[Woorden] Bestand", "XDG_CONFIG_HOME",
                 "XDG_CONFIG_DIRS", "sleutel voor sleutel", "2770", "sticky", "resultaten.csv"):
        check(part in settings, f"klopsel.conf(5) does not mention {part!r}")
    for name in ("klopsel.1", "klopsel-klas.8"):
        check(SETTINGS_PAGE in manual_page(usr, name), f"{name} does not point to klopsel.conf(5)")

    doc = usr / "share/doc/klopsel"
    for installed, original in (("README.md", "README.md"),
                                ("README.overzicht.md", "tools/klopsel-overzicht/README.md"),
                                ("examples/klopsel.conf", "packaging/voorbeeld-klopsel.conf")):
        check((doc / installed).is_file() and filecmp.cmp(doc / installed, source / original, shallow=False),
              f"{doc / installed} is missing or differs from {original}")
    # The example reads as the program reads it, with every key it documents.
    example = configparser.ConfigParser(comment_prefixes=(";", "#"), interpolation=None)
    example.optionxform = str
    example.read(doc / "examples/klopsel.conf", encoding="utf-8")
    for section, key in (("Scores", "Bestand"), ("Resultaten", "Bijhouden"), ("Woorden", "Bestand")):
        check(example.has_option(section, key), f"the example klopsel.conf lacks [{section}] {key}")

    # The README's package paragraph names every program the package carries.
    readme = (source / "README.md").read_text()
    paragraph = re.search(r"^The package puts .*?(?=\n\n)", readme, re.M | re.S)
    if check(paragraph, "README.md has no paragraph 'The package puts ...'"):
        for name in PROGRAMS + ADMIN_PROGRAMS:
            check(f"`{name}`" in paragraph.group(0), f"README's package paragraph does not name {name}")


def check_lintian(deb):
    _, output = run("lintian", "--tag-display-limit", "0", deb)
    faults = [line for line in output.splitlines() if line.startswith(("E:", "W:"))]
    check(not faults, f"lintian reports errors or warnings: {faults}")


def hermetic_env(work):
    # Nothing of the machine's own data, settings or display takes part.
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_") and k != "DISPLAY"}
    env.update(HOME=str(work / "home"), XDG_DATA_HOME=str(work / "home/data"),
               XDG_DATA_DIRS=str(work / "leeg"), XDG_CONFIG_HOME=str(work / "home/config"),
               XDG_CONFIG_DIRS=str(work / "leeg"), XDG_RUNTIME_DIR=str(work / "runtime"),
               QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy", LC_ALL="C.UTF-8")
    (work / "runtime").mkdir(mode=0o700, exist_ok=True)
    return env


def check_checker(root, source, work, env):
    checker = root / "usr/bin/klopsel-woorden"
    result = subprocess.run([checker, "--help"], capture_output=True, text=True, env=env)
    check(result.returncode == 0 and "gebruik: klopsel-woorden" in result.stdout and "woordenlijst" in result.stdout,
          f"klopsel-woorden --help: {result.returncode} {result.stdout!r}")

    # Faults and the closing verdict as a teacher sees them in one stream. The
    # delivered list passes only with the exceptions the package carries.
    delivered = (source / "install/Data/klopsel.txt").read_bytes().split(b"\r\n")
    word, count, *groups = delivered[1].split(b"|")
    broken = work / "lijst.txt"
    broken.write_bytes(b"\r\n".join(delivered[:1] + [b"|".join([word, b"9", *groups])] + delivered[2:]))
    for listing, code, fault, verdict in ((source / "install/Data/klopsel.txt", 0, None, "De lijst is goed"),
                                          (broken, 1, "2: ", "De lijst kan nog niet gebruikt worden")):
        result = subprocess.run([checker, listing], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                env=env)
        lines = result.stdout.strip().splitlines() or [""]
        check(result.returncode == code and lines[-1].startswith(verdict),
              f"klopsel-woorden {listing}: exit {result.returncode}, output {lines}")
        # The fault comes first, before the tool's own count of faulty lines.
        if fault:
            check(lines[0].startswith(fault), f"the fault on line 2 is not shown first: {lines}")


def check_class_tool(root, work, env):
    # The unpacked command runs, explains itself, and refuses what it must
    # before it touches anything.
    tool = root / "usr/sbin/klopsel-klas"
    result = subprocess.run([tool, "--help"], capture_output=True, text=True, env=env)
    check(result.returncode == 0 and "gebruik: klopsel-klas MAP GROEP" in result.stdout,
          f"klopsel-klas --help: {result.returncode} {result.stdout!r} {result.stderr!r}")
    result = subprocess.run([tool, "klas", "root"], capture_output=True, text=True, env=env, cwd=work)
    check(result.returncode == 2 and "geen volledig pad" in result.stderr and not (work / "klas").exists(),
          f"klopsel-klas klas root: {result.returncode} {result.stderr!r}")


def mapped(pid, library):
    try:
        return library in Path(f"/proc/{pid}/maps").read_text()
    except OSError:
        return False


def check_start(root, env):
    # The menu is reached when its animation has read the delivered kogels.gif:
    # only then is Qt's GIF reader loaded into the process.
    program = subprocess.Popen([root / "usr/bin/klopsel"], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
    try:
        deadline = time.monotonic() + 60
        while program.poll() is None and not mapped(program.pid, "libqgif.so") and time.monotonic() < deadline:
            time.sleep(0.2)
        alive = program.poll() is None
        check(alive and mapped(program.pid, "libqgif.so"),
              f"the unpacked program did not reach the menu (exit {program.returncode})")
    finally:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
        output, _ = program.communicate(timeout=30)
    print(f"klopsel said:\n{output}")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--build", required=True, type=Path)
    arguments.add_argument("--source", required=True, type=Path)
    arguments.add_argument("--work", required=True, type=Path)
    arguments.add_argument("--version", required=True)
    options = arguments.parse_args()

    work = options.work.resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    code, _ = run("cpack", "--config", options.build / "CPackConfig.cmake", "-B", work / "out")
    deb = work / "out" / f"klopsel_{options.version}_amd64.deb"
    if code != 0 or not check(deb.is_file(), f"{deb} was not built"):
        print("cpack failed")
        return 1

    root = work / "root"
    run("dpkg-deb", "-x", deb, root)
    check_control(control_fields(deb), options.version)
    check_contents(deb, root, options.source)
    check_lintian(deb)
    env = hermetic_env(work)
    check_checker(root, options.source, work, env)
    check_class_tool(root, work, env)
    check_start(root, env)

    for failure in check_install.failures:
        print(f"FAIL: {failure}")
    print("package: " + ("fine" if not check_install.failures else f"{len(check_install.failures)} faults"))
    return 1 if check_install.failures else 0


if __name__ == "__main__":
    sys.exit(main())
