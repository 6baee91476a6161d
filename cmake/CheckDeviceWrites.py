#!/usr/bin/env python3
"""Keeps every device write on the one road through the module's gate.

Usage: CheckDeviceWrites.py <source dir> [rules file]

The rules (cmake/DeviceWrites.txt by default) name the device-library calls that no file
under src/ui may make (every screen reaches a device through the module's gated write
functions), the write calls that each file under src/module makes only through the gate, and
the few a screen makes itself through a platform editor, also only through the gate.
Fails (exit 1) with one line per fault, as "path:line: text".
"""

import os
import re
import sys

CODE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')
GATE_OPENERS = ('CDeviceWrite ', 'CDeviceWrite(', 'GatedSend(', 'Change(')
MARKERS = ('not asked:', 'asked through the gate as a part of')


def read_rules(path):
    forbids, allows, writes, screenWrites = [], set(), [], []
    with open(path, encoding='utf-8') as rules:
        for number, line in enumerate(rules, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            kind, _, name = line.partition(' ')
            name = name.strip()
            if kind == 'screen-forbids':
                forbids.append(name)
            elif kind == 'screen-allows':
                allows.add(name)
            elif kind == 'module-write':
                writes.append(name)
            elif kind == 'screen-write':
                screenWrites.append(name)
            else:
                raise SystemExit(f'{path}:{number}: unknown rule "{kind}"')
    return forbids, allows, writes, screenWrites


def pattern_of(name):
    if name.endswith('*'):
        return re.compile(r'\b(' + re.escape(name[:-1]) + r'\w*)\s*\(')
    return re.compile(r'\b(' + re.escape(name) + r')\s*\(')


def code_lines(path):
    """The file's lines with comments and string literals blanked, and its raw lines."""
    with open(path, encoding='utf-8', errors='replace') as source:
        raw = source.read()
    out = []
    i, n = 0, len(raw)
    in_block = False
    while i < n:
        c = raw[i]
        if in_block:
            if raw.startswith('*/', i):
                in_block = False
                out.append('  ')
                i += 2
                continue
            out.append('\n' if c == '\n' else ' ')
            i += 1
        elif raw.startswith('//', i):
            while i < n and raw[i] != '\n':
                out.append(' ')
                i += 1
        elif raw.startswith('/*', i):
            in_block = True
            out.append('  ')
            i += 2
        elif c == '"' or c == "'":
            quote = c
            out.append(c)
            i += 1
            while i < n and raw[i] != quote and raw[i] != '\n':
                if raw[i] == '\\':
                    out.append(' ')
                    i += 1
                out.append(' ')
                i += 1
            if i < n and raw[i] == quote:
                out.append(quote)
                i += 1
        else:
            out.append(c)
            i += 1
    return ''.join(out).split('\n'), raw.split('\n')


def files_under(root):
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith(CODE_SUFFIXES):
                yield os.path.join(folder, name)


def function_span(lines, index):
    """The lines of the top-level definition holding line index (closing braces at column 0
    end one)."""
    start = index
    while start > 0 and not lines[start - 1].startswith('}'):
        start -= 1
    end = index
    while end < len(lines) - 1 and not lines[end].startswith('}'):
        end += 1
    return start, end


def unasked_writes(source_dir, folder, names):
    """Calls of names under src/<folder> made without asking the gate."""
    faults = []
    gated = [pattern_of(name) for name in names]
    for path in files_under(os.path.join(source_dir, 'src', folder)):
        code, raw = code_lines(path)
        for index, line in enumerate(code):
            for pattern in gated:
                for match in pattern.finditer(line):
                    above = ' '.join(raw[max(0, index - 3):index]).lower()
                    if any(marker in above for marker in MARKERS):
                        continue
                    start, end = function_span(code, index)
                    body = '\n'.join(code[start:end + 1])
                    if any(opener in body for opener in GATE_OPENERS):
                        continue
                    faults.append(f'{os.path.relpath(path, source_dir)}:{index + 1}: '
                                  f'{match.group(1)} sent without asking the device-write '
                                  f'gate')
    return faults


def check(source_dir, rules_path):
    forbids, allows, writes, screenWrites = read_rules(rules_path)
    faults = []
    forbidden = [pattern_of(name) for name in forbids]
    for path in files_under(os.path.join(source_dir, 'src', 'ui')):
        code, _ = code_lines(path)
        for number, line in enumerate(code, 1):
            for pattern in forbidden:
                for match in pattern.finditer(line):
                    if match.group(1) in allows:
                        continue
                    faults.append(f'{os.path.relpath(path, source_dir)}:{number}: '
                                  f'{match.group(1)} called from a screen: reach the device '
                                  f'through the module\'s gated functions')
    faults += unasked_writes(source_dir, 'module', writes)
    faults += unasked_writes(source_dir, 'ui', screenWrites)
    return faults


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    source_dir = sys.argv[1]
    rules = sys.argv[2] if len(sys.argv) == 3 else os.path.join(source_dir, 'cmake',
                                                                'DeviceWrites.txt')
    faults = check(source_dir, rules)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
