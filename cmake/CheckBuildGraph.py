#!/usr/bin/env python3
"""Keeps the libraries under src/ following their folders.

Usage: CheckBuildGraph.py <source dir> <build-graph.txt>

The graph file is written by CMake (cmake/VanticTargets.cmake) and holds every
target under src/ with its folder, sources and direct link dependencies.
Fails (exit 1) with one line per fault on:
  - a target compiling a source file outside its own folder, or inside a child
    folder that has a CMakeLists.txt of its own;
  - a cycle among the targets' link dependencies;
  - an include that runs upward: the included file belongs to a library that
    the including file's library does not link, directly or through others;
  - an include of another folder's Private/ headers;
  - a cycle of includes between folders (parents and children aside): one of
    its includes runs from a lower folder to a higher one;
  - a library nested in the folder of a library of a higher layer: a library
    that links one of the libraries of a folder above its own, directly or
    through others, sits above it and belongs in a folder of its own.
An object library linked by a library counts as part of that library.
Faults in KNOWN and includes between the folders of KNOWN_UPWARD are reported
but do not fail the check; both lists only shrink.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
CODE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.ui')

# Faults not untangled yet.
KNOWN = set()

# Includes from a lower folder to a higher one, not untangled yet (from, to).
KNOWN_UPWARD = {
}


class Target:
    def __init__(self, name, kind, folder, sources, libs):
        self.name = name
        self.kind = kind
        self.folder = folder
        self.sources = sources
        self.libs = libs


def read_graph(path):
    targets = {}
    with open(path, encoding='utf-8') as graph:
        for line in graph:
            line = line.rstrip('\n')
            if not line:
                continue
            name, kind, folder, sources, libs = line.split('\t')
            targets[name] = Target(name, kind, os.path.normpath(folder),
                                   [os.path.normpath(s) for s in sources.split('|') if s],
                                   [l for l in libs.split('|') if l])
    return targets


def is_under(path, folder):
    return path == folder or path.startswith(folder + os.sep)


def own_folders(src_root):
    """Folders under src/ that have a CMakeLists.txt of their own."""
    found = set()
    for folder, _, files in os.walk(src_root):
        if 'CMakeLists.txt' in files:
            found.add(os.path.normpath(folder))
    return found


def check_sources(targets, src_root, cmake_folders):
    faults = []
    for target in targets.values():
        if not is_under(target.folder, src_root):
            continue
        for source in target.sources:
            if not source.endswith(CODE_SUFFIXES) or not is_under(source, src_root):
                continue
            if not is_under(source, target.folder):
                faults.append(f'{target.name} ({rel(target.folder, src_root)}) compiles '
                              f'{rel(source, src_root)} from another folder')
                continue
            folder = os.path.dirname(source)
            while folder != target.folder:
                if folder in cmake_folders:
                    faults.append(f'{target.name} ({rel(target.folder, src_root)}) compiles '
                                  f'{rel(source, src_root)} of the child library folder '
                                  f'{rel(folder, src_root)}')
                    break
                folder = os.path.dirname(folder)
    return faults


def link_closure(targets):
    """Every target each target reaches through its link dependencies."""
    closure = {}

    def visit(name, stack):
        if name in closure:
            return closure[name]
        if name in stack:
            return set()
        stack.append(name)
        reached = set()
        for lib in targets[name].libs:
            if lib in targets:
                reached.add(lib)
                reached |= visit(lib, stack)
        stack.pop()
        closure[name] = reached
        return reached

    for name in targets:
        visit(name, [])
    return closure


def check_cycles(targets, src_root):
    faults = []
    state = {}

    def visit(name, path):
        state[name] = 'open'
        for lib in targets[name].libs:
            if lib not in targets:
                continue
            if state.get(lib) == 'open':
                cycle = path[path.index(lib):] + [lib]
                faults.append('link cycle: ' + ' -> '.join(cycle))
            elif lib not in state:
                visit(lib, path + [lib])
        state[name] = 'done'

    for name in sorted(targets):
        if is_under(targets[name].folder, src_root) and name not in state:
            visit(name, [name])
    return faults


def check_nesting(targets, src_root):
    """A library below another library's folder stays at that library's layer or lower."""
    faults = []
    closure = link_closure(targets)
    by_folder = {}
    for target in targets.values():
        by_folder.setdefault(target.folder, []).append(target.name)
    for target in sorted(targets.values(), key=lambda t: t.name):
        if not is_under(target.folder, src_root):
            continue
        folder = os.path.dirname(target.folder)
        while is_under(folder, src_root):
            for outer in sorted(by_folder.get(folder, ())):
                if outer in closure.get(target.name, set()):
                    faults.append(f'{target.name} ({rel(target.folder, src_root)}) links '
                                  f'{outer}, whose folder {rel(folder, src_root)} holds it: '
                                  f'it sits above that layer')
            folder = os.path.dirname(folder)
    return faults


def owners_by_file(targets, src_root):
    """The libraries each file belongs to: those listing it, else those of its folder."""
    listed = {}
    by_folder = {}
    folded = {}
    for target in targets.values():
        for source in target.sources:
            listed.setdefault(source, set()).add(target.name)
        by_folder.setdefault(target.folder, set()).add(target.name)
        for lib in target.libs:
            if lib in targets and targets[lib].kind == 'OBJECT_LIBRARY':
                folded.setdefault(lib, set()).add(target.name)

    def owners(path):
        names = set(listed.get(path, ()))
        if not names:
            folder = os.path.dirname(path)
            while is_under(folder, src_root):
                if folder in by_folder:
                    names = set(by_folder[folder])
                    break
                folder = os.path.dirname(folder)
        for name in list(names):
            names |= folded.get(name, set())
        return names

    return owners


def private_owner(path):
    """The folder whose Private/ holds the path, or None."""
    parts = path.split(os.sep)
    if 'Private' not in parts:
        return None
    return os.sep.join(parts[:parts.index('Private')])


def check_includes(targets, src_root, folder_edges):
    faults = []
    closure = link_closure(targets)
    owners = owners_by_file(targets, src_root)
    for folder, _, files in os.walk(src_root):
        for file_name in sorted(files):
            if not file_name.endswith(CODE_SUFFIXES):
                continue
            path = os.path.normpath(os.path.join(folder, file_name))
            with open(path, encoding='utf-8', errors='replace') as source:
                lines = source.readlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = resolve(match.group(1), folder, src_root)
                if included is None:
                    continue
                where = f'{rel(path, src_root)}:{number}'
                record_folder_edge(folder_edges, path, included, where, src_root)
                private = private_owner(included)
                if private is not None and not is_under(path, private):
                    faults.append(f'{where} includes {rel(included, src_root)}, '
                                  f'private to {rel(private, src_root)}')
                    continue
                mine = owners(path)
                theirs = owners(included)
                if not mine or not theirs or mine & theirs:
                    continue
                if any(theirs & closure.get(name, set()) for name in mine):
                    continue
                faults.append(f'{where} includes {rel(included, src_root)} upward: '
                              f'{"/".join(sorted(mine))} does not link '
                              f'{"/".join(sorted(theirs))}')
    return faults


def record_folder_edge(folder_edges, path, included, where, src_root):
    mine = os.path.relpath(os.path.dirname(path), src_root)
    theirs = os.path.relpath(os.path.dirname(included), src_root)
    if is_under(mine, theirs) or is_under(theirs, mine):
        return
    folder_edges.setdefault((mine, theirs), []).append(where)


def check_folder_cycles(folder_edges):
    """Cycles among folders once the known upward includes are left out."""
    faults = []
    edges = {}
    for (mine, theirs) in folder_edges:
        if (mine, theirs) not in KNOWN_UPWARD:
            edges.setdefault(mine, set()).add(theirs)
    index = {}
    lowest = {}
    stack = []
    on_stack = set()
    counter = [0]

    def connect(folder):
        index[folder] = lowest[folder] = counter[0]
        counter[0] += 1
        stack.append(folder)
        on_stack.add(folder)
        for other in sorted(edges.get(folder, ())):
            if other not in index:
                connect(other)
                lowest[folder] = min(lowest[folder], lowest[other])
            elif other in on_stack:
                lowest[folder] = min(lowest[folder], index[other])
        if lowest[folder] == index[folder]:
            members = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                members.append(member)
                if member == folder:
                    break
            if len(members) > 1:
                inside = sorted(
                    f'{", ".join(folder_edges[(a, b)])} ({a} -> {b})'
                    for a in members for b in members if (a, b) in folder_edges
                    and (a, b) not in KNOWN_UPWARD)
                faults.append('folder include cycle: ' + ', '.join(sorted(members))
                              + '; includes: ' + '; '.join(inside))

    sys.setrecursionlimit(max(sys.getrecursionlimit(), 10000))
    for folder in sorted(edges):
        if folder not in index:
            connect(folder)
    return faults


LAYERS_FILE = os.path.join('cmake', 'UiLayers.txt')
README_MAP = 'The folders of `src/ui`'
README_ITEM = re.compile(r'^(\d+)\.\s')
BACKTICKED = re.compile(r'`([^`]+)`')


def read_layers(path, faults):
    """Folder (under src/ui) -> layer number, from lines 'number folder folder ...'."""
    layers = {}
    with open(path, encoding='utf-8') as listing:
        for number, line in enumerate(listing, 1):
            words = line.split('#', 1)[0].split()
            if not words:
                continue
            if not words[0].isdigit() or len(words) < 2:
                faults.append(f'{LAYERS_FILE}:{number}: not "layer folder ...": {line.strip()}')
                continue
            for folder in words[1:]:
                folder = os.path.normpath(folder)
                if folder in layers:
                    faults.append(f'{LAYERS_FILE}:{number}: {folder} is on layer '
                                  f'{layers[folder]} already')
                    continue
                layers[folder] = int(words[0])
    return layers


def layer_of(folder, layers):
    """The layer of a folder under src/ui: its own, else the nearest named folder above."""
    while folder and folder != '.':
        if folder in layers:
            return layers[folder]
        folder = os.path.dirname(folder)
    return None


def check_layers(targets, ui_root, layers):
    faults = []
    held = set()
    for target in sorted(targets.values(), key=lambda t: t.name):
        if not is_under(target.folder, ui_root):
            continue
        folder = os.path.relpath(target.folder, ui_root)
        held.add(folder)
        mine = layer_of(folder, layers)
        if mine is None:
            faults.append(f'{target.name} (src/ui/{folder}) is on no layer of {LAYERS_FILE}')
            continue
        for lib in target.libs:
            if lib not in targets or not is_under(targets[lib].folder, ui_root):
                continue
            other = os.path.relpath(targets[lib].folder, ui_root)
            theirs = layer_of(other, layers)
            if theirs is not None and theirs > mine:
                faults.append(f'{target.name} (src/ui/{folder}, layer {mine}) links {lib} '
                              f'(src/ui/{other}, layer {theirs}), a higher layer')
    for folder in sorted(layers):
        if not any(is_under(h, folder) for h in held):
            faults.append(f'{LAYERS_FILE} puts {folder} on layer {layers[folder]}, '
                          f'but src/ui/{folder} holds no library')
    return faults


def readme_layers(path, ui_root):
    """Library folder -> the numbers under which README.md's map of src/ui names it."""
    with open(path, encoding='utf-8') as readme:
        lines = readme.read().splitlines()
    start = next((i for i, line in enumerate(lines) if line.startswith(README_MAP)), None)
    if start is None:
        return None
    named = {}
    layer = None
    for line in lines[start + 1:]:
        item = README_ITEM.match(line)
        if item:
            layer = int(item.group(1))
        elif line and not line[0].isspace() and layer is not None:
            break
        if layer is None:
            continue
        for word in BACKTICKED.findall(line):
            word = os.path.normpath(word)
            if os.path.isfile(os.path.join(ui_root, word, 'CMakeLists.txt')):
                named.setdefault(word, set()).add(layer)
    return named


def check_readme(readme, ui_root, layers):
    if not os.path.isfile(readme):
        return ['README.md is missing, and with it the map of the src/ui layers']
    named = readme_layers(readme, ui_root)
    if named is None:
        return [f'README.md has no map of the src/ui layers ("{README_MAP}")']
    faults = []
    for folder in sorted(set(named) | set(layers)):
        listed = layer_of(folder, layers)
        shown = sorted(named.get(folder, ()))
        if not shown:
            faults.append(f'README.md\'s map of src/ui leaves out {folder} '
                          f'(layer {listed} of {LAYERS_FILE})')
        elif listed is None:
            faults.append(f'README.md\'s map of src/ui puts {folder} on layer '
                          f'{"/".join(map(str, shown))}, which {LAYERS_FILE} does not name')
        elif shown != [listed]:
            faults.append(f'README.md\'s map of src/ui puts {folder} on layer '
                          f'{"/".join(map(str, shown))}, {LAYERS_FILE} on layer {listed}')
    return faults


def check_ui_layers(targets, root, src_root):
    ui_root = os.path.join(src_root, 'ui')
    if not os.path.isdir(ui_root):
        return []
    path = os.path.join(root, LAYERS_FILE)
    if not os.path.isfile(path):
        return [f'{LAYERS_FILE} is missing: the libraries of src/ui have no layers']
    faults = []
    layers = read_layers(path, faults)
    return (faults + check_layers(targets, ui_root, layers)
            + check_readme(os.path.join(root, 'README.md'), ui_root, layers))


def resolve(name, folder, src_root):
    for candidate in (os.path.join(folder, name), os.path.join(src_root, name)):
        if os.path.isfile(candidate):
            return os.path.normpath(candidate)
    return None


def rel(path, src_root):
    return os.path.relpath(path, os.path.dirname(src_root))


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root = os.path.abspath(argv[1])
    src_root = os.path.normpath(os.path.join(root, 'src'))
    targets = read_graph(argv[2])
    cmake_folders = own_folders(src_root)
    folder_edges = {}
    faults = (check_sources(targets, src_root, cmake_folders)
              + check_cycles(targets, src_root)
              + check_nesting(targets, src_root)
              + check_includes(targets, src_root, folder_edges)
              + check_ui_layers(targets, root, src_root))
    faults += check_folder_cycles(folder_edges)
    for fault in sorted(KNOWN - set(faults)):
        print(f'no longer found, remove it from KNOWN: {fault}')
    for edge in sorted(KNOWN_UPWARD):
        if edge in folder_edges:
            print(f'known upward: {", ".join(folder_edges[edge])} ({edge[0]} -> {edge[1]})')
        else:
            print(f'no longer found, remove it from KNOWN_UPWARD: {edge[0]} -> {edge[1]}')
    for fault in faults:
        print(('known: ' if fault in KNOWN else '') + fault)
    faults = [fault for fault in faults if fault not in KNOWN]
    if faults:
        print(f'{len(faults)} build-graph fault(s)')
        return 1
    print(f'build graph: {len(targets)} targets, no fault')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
