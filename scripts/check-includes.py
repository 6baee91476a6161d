#!/usr/bin/env python3
"""Checks that every source the batched (unity) build compiles also compiles on its own.

The ci preset compiles sources in batches, where a source sees what the sources before it
included; the release and debug presets and a plain configure compile each source alone, so a
missing include that a batch hides breaks them. This compiles each batched source of a
configured and built tree alone, with its target's own flags and precompiled header (as the
unbatched builds use them), syntax only: what stops a source from building alone stops it here.

It writes a Ninja file into <build>/include-check and runs it, so a second run checks only the
sources whose text, headers or flags changed.

Usage: scripts/check-includes.py [build folder (default build/ci)] [-j jobs] [-v]
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys

BATCH = re.compile(r"/CMakeFiles/([^/]+)\.dir/Unity/unity_\d+_(?:cxx\.cxx|c\.c)$")
INCLUDED = re.compile(r'^#include "(.+)"$')


def ninja_path(path):
    return path.replace("$", "$$").replace(" ", "$ ").replace(":", "$:")


def batched_sources(batch):
    with open(batch, encoding="utf-8") as f:
        return [m.group(1) for m in (INCLUDED.match(line.strip()) for line in f) if m]


def alone(command, batch, source, stamp, depfile):
    """The batch's compile command turned into a syntax check of one of its sources."""
    args = shlex.split(command)
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg in ("-c", batch):
            continue
        out.append(arg)
    # Headers named by -include (the precompiled one) are not in the depfile: listed apart.
    pch = [args[i + 1] for i, a in enumerate(args[:-1]) if a == "-include"]
    out += ["-fsyntax-only", "-MD", "-MT", stamp, "-MF", depfile, source]
    return shlex.join(out), pch


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build/ci")
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("-v", "--verbose", action="store_true")
    opts = parser.parse_args()

    build = os.path.abspath(opts.build)
    database = os.path.join(build, "compile_commands.json")
    if not os.path.exists(database):
        sys.exit(f"{database} is missing: configure and build the tree first")
    with open(database, encoding="utf-8") as f:
        entries = json.load(f)
    project = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

    lines = [
        "ninja_required_version = 1.10",
        "rule alone",
        "  command = $cmd && touch $out",
        "  deps = gcc",
        "  depfile = $out.d",
        "  description = alone: $src",
        "",
    ]
    work = os.path.join(build, "include-check")
    count = 0
    for entry in entries:
        batch = entry["file"]
        m = BATCH.search(batch)
        if not m:
            continue
        target = m.group(1)
        for source in batched_sources(batch):
            rel = os.path.relpath(source, project)
            stamp = os.path.join(target, rel + ".ok")
            cmd, pch = alone(entry["command"], batch, source, stamp,
                             os.path.join(work, stamp + ".d"))
            # A changed command (flags) reruns a check by itself: Ninja keeps each one's.
            implicit = [ninja_path(p + ".gch") for p in pch if os.path.exists(p + ".gch")]
            lines.append(f"build {ninja_path(stamp)}: alone {ninja_path(source)}"
                         + (" | " + " ".join(implicit) if implicit else ""))
            lines.append(f"  cmd = (cd {shlex.quote(entry['directory'])} && "
                         + cmd.replace("$", "$$") + ")")
            lines.append(f"  src = {rel}")
            count += 1
    if count == 0:
        sys.exit(f"{build} has no batched sources: configure it with VANTIC_UNITY_BUILD=ON")

    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "build.ninja"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"Compiling each of {count} batched sources on its own ({opts.jobs} jobs)", flush=True)
    ninja = ["ninja", "-C", work, "-k", "0", "-j", str(opts.jobs)]
    if opts.verbose:
        ninja.append("-v")
    result = subprocess.run(ninja)
    if result.returncode != 0:
        print("Some sources do not compile on their own (see FAILED above): each must include "
              "what it uses, as the release preset and a plain build compile it alone.",
              file=sys.stderr)
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
