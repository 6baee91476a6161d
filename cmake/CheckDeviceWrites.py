#!/usr/bin/env python3
"""Keeps every device write on the one road through the module's gate.

Usage: CheckDeviceWrites.py <source dir> [rules file]

The rules (cmake/DeviceWrites.txt by default, which explains each kind) name the
device-library calls no screen makes, the calls that write to a device, and the few forms
that stand for the gate. A write counts as asked only where the gate's answer for that very
call decides whether it is sent: inside the call of a gate sender (GatedSend), or under the
MayGo() of a CDeviceWrite declared before it in a scope that holds it (in an if's branch, an
early return, a ternary's or an && operand), one write per answer. Every file under src is
read, whatever its name ends in; a write named without being called (its address taken, a
macro, a parenthesised name) fails, as does a function of the device library's headers that
the rules do not sort, and a platform function above the library that writes without being
listed as a write itself.
Fails (exit 1) with one line per fault, as "path:line: text".
"""

import os
import re
import sys

# Files that hold no code the compiler reads.
NOT_CODE = ('.txt', '.md', '.ui', '.qrc', '.ts', '.json', '.xml', '.qss', '.svg', '.png',
            '.jpg', '.gif', '.ico', '.sql', '.cmake', '.in', '.py', '.sh')
IDENT = re.compile(r'[A-Za-z_]\w*')
EXITS = ('return', 'continue', 'break', 'throw', 'goto')


class Rules:
    def __init__(self):
        self.forbids, self.allows = [], set()
        self.writes, self.calls = set(), set()
        self.libraries, self.senders, self.wrappers, self.unasked = [], [], [], []


def read_rules(path):
    rules = Rules()
    with open(path, encoding='utf-8') as source:
        for number, line in enumerate(source, 1):
            words = line.split('#', 1)[0].split()
            if not words:
                continue
            kind, args = words[0], words[1:]
            expected = {'ui-forbids': 1, 'ui-allows': 1, 'write': 1, 'library': 2,
                        'gate-sender': 2, 'write-wrapper': 2, 'not-asked': 3}
            if kind == 'library-call' and args:
                rules.calls.update(args)
                continue
            if kind not in expected or len(args) != expected[kind]:
                raise SystemExit(f'{path}:{number}: unknown rule "{line.strip()}"')
            if kind == 'ui-forbids':
                rules.forbids.append(args[0])
            elif kind == 'ui-allows':
                rules.allows.add(args[0])
            elif kind == 'write':
                rules.writes.add(args[0])
            elif kind == 'library':
                rules.libraries.append((args[0], args[1]))
            elif kind == 'gate-sender':
                rules.senders.append((args[0], args[1]))
            elif kind == 'write-wrapper':
                rules.wrappers.append((args[0], args[1]))
            else:
                rules.unasked.append((args[0], args[1], args[2], number))
    return rules


def blank(raw):
    """The text with comments, string and character literals and preprocessor lines blanked
    (kept as spaces, so positions and lines stay), and the #define lines' texts."""
    out = []
    defines = []
    i, n = 0, len(raw)
    line_start = True
    while i < n:
        c = raw[i]
        if line_start and raw[i:i + 1].strip() == '' and c != '\n':
            out.append(c)
            i += 1
            continue
        if line_start and c == '#':
            end = i
            while end < n and raw[end] != '\n':
                end = end + 2 if raw.startswith('\\\n', end) else end + 1
            text = raw[i:end]
            if re.match(r'#\s*define\b', text):
                defines.append((i, text))
            out.append(''.join(ch if ch == '\n' else ' ' for ch in text))
            i = end
            continue
        line_start = c == '\n'
        if raw.startswith('//', i):
            while i < n and raw[i] != '\n':
                out.append(' ')
                i += 1
        elif raw.startswith('/*', i):
            end = raw.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append(''.join(ch if ch == '\n' else ' ' for ch in raw[i:end]))
            i = end
        elif c in '"\'':
            out.append(c)
            i += 1
            while i < n and raw[i] != c and raw[i] != '\n':
                if raw[i] == '\\':
                    out.append(' ')
                    i += 1
                out.append(' ')
                i += 1
            if i < n and raw[i] == c:
                out.append(c)
                i += 1
        else:
            out.append(c)
            i += 1
    return ''.join(out), defines


class Source:
    """One file's blanked text, its bracket pairs and the kind of each brace."""

    def __init__(self, path, rel):
        with open(path, encoding='utf-8', errors='replace') as source:
            raw = source.read()
        self.rel = rel
        self.text, self.defines = blank(raw)
        self.pair = {}
        stack = []
        for i, c in enumerate(self.text):
            if c in '([{':
                stack.append(i)
            elif c in ')]}':
                while stack and '([{'[')]}'.index(c)] != self.text[stack[-1]]:
                    stack.pop()
                if stack:
                    o = stack.pop()
                    self.pair[o] = i
                    self.pair[i] = o
        self._braces = None

    @property
    def braces(self):
        """(open, close, kind, name) of each brace, made when first asked."""
        if self._braces is None:
            self._braces = []
            for o in sorted(k for k in self.pair if self.text[k] == '{' and self.pair[k] > k):
                kind, name = self.classify(o)
                self._braces.append((o, self.pair[o], kind, name))
        return self._braces

    def line(self, pos):
        return self.text.count('\n', 0, pos) + 1

    def head(self, o):
        """The text before the brace at o back to the end of the statement before it."""
        i = o - 1
        while i >= 0:
            c = self.text[i]
            if c in ')]' and i in self.pair:
                i = self.pair[i] - 1
                continue
            if c == '}' and i in self.pair:
                # A member's brace initialiser in a constructor's list: part of the head.
                before = self.text[:self.pair[i]].rstrip()
                after = self.text[i + 1:o].strip()
                if before and (before[-1].isalnum() or before[-1] in '_>') and \
                        (after == '' or after.startswith(',')) and ':' in self.text[:self.pair[i]][-200:]:
                    i = self.pair[i] - 1
                    continue
                break
            if c in ';{}':
                break
            i -= 1
        return self.text[i + 1:o]

    def classify(self, o):
        """'scope' (a namespace, extern "C"), 'class', 'function' (with its name) or 'other'
        (a block, a lambda, an initialiser)."""
        head = ' '.join(self.head(o).split())
        stripped = re.sub(r'^((public|private|protected|signals|Q_SIGNALS|slots)\s*:\s*)+', '',
                          head)
        if re.search(r'\bnamespace\b', head) or re.match(r'extern\s*"', head):
            return 'scope', ''
        if re.match(r'(template\s*<.*>\s*)?(typedef\s+)?(class|struct|union|enum)\b', stripped) \
                and not stripped.endswith(')'):
            return 'class', ''
        end = o
        while True:
            t = self.text[:end].rstrip()
            m = re.search(r'(\b(const|noexcept|override|final|mutable|volatile|try)|&&|&)$', t)
            if m:
                end = m.start()
                continue
            m = re.search(r'->\s*[\w:<>,\s\*&]+$', t)
            if m and t[:m.start()].rstrip().endswith(')'):
                end = m.start()
                continue
            break
        t = self.text[:end].rstrip()
        close = len(t) - 1
        if not t.endswith(')') or close not in self.pair:
            return 'other', ''
        opened = self.pair[close]
        if self.text[:opened].rstrip().endswith(']'):
            return 'other', ''  # a lambda
        if self.word_before(opened) in ('if', 'for', 'while', 'switch', 'catch', 'sizeof',
                                        'decltype', 'return', 'alignof'):
            return 'other', ''
        before = self.text[:opened].rstrip()
        if before.endswith(('=', '(', ',', 'return', '?', ':', '&&', '||', '!')) and \
                not before.endswith('::'):
            return 'other', ''
        return 'function', self.function_name(o)

    def function_name(self, o):
        head_start = o - len(self.head(o))
        i = head_start
        while i < o:
            if self.text[i] == '(':
                m = re.search(r'((?:[A-Za-z_]\w*\s*::\s*)*~?[A-Za-z_]\w*)\s*$',
                              self.text[head_start:i])
                return re.sub(r'\s+', '', m.group(1)) if m else ''
            if self.text[i] in '[<' and i in self.pair:
                i = self.pair[i] + 1
                continue
            i += 1
        return ''

    def enclosing(self, pos):
        return [b for b in self.braces if b[0] < pos < b[1]]

    def function_of(self, pos):
        """The outermost function body holding pos, or None."""
        for b in self.enclosing(pos):
            if b[2] == 'function':
                return b
        return None

    def occurrences(self, names):
        """(position, name, called) of each use of names as a word."""
        found = []
        for m in IDENT.finditer(self.text):
            name = m.group(0)
            if not names(name):
                continue
            if m.start() > 0 and (self.text[m.start() - 1] == '.' or
                                  self.text[max(0, m.start() - 2):m.start()] == '->'):
                continue
            rest = self.text[m.end():m.end() + 200].lstrip()
            found.append((m.start(), name, rest.startswith('(')))
        return found

    def parens_around(self, pos, lo, hi):
        return [o for o, c in self.pair.items()
                if lo <= o < pos < c <= hi and self.text[o] == '(']

    def innermost_paren(self, pos):
        around = [o for o, c in self.pair.items() if o < pos < c and self.text[o] in '([{']
        return max(around) if around else -1

    def word_before(self, pos):
        m = re.search(r'([A-Za-z_]\w*)\s*$', self.text[:pos])
        return m.group(1) if m else ''

    def split_top(self, lo, hi, operator):
        """The parts of text[lo:hi] between operator at its own nesting level."""
        parts, depth, start, i = [], 0, lo, lo
        while i < hi:
            c = self.text[i]
            if c in '([{':
                depth += 1
            elif c in ')]}':
                depth -= 1
            elif depth == 0 and self.text.startswith(operator, i):
                parts.append(self.text[start:i].strip())
                start = i + len(operator)
                i = start
                continue
            i += 1
        parts.append(self.text[start:hi].strip())
        return parts

    def statement_end(self, pos, hi):
        """The end of the statement that starts at pos (a block, or up to its ;)."""
        i = pos
        while i < hi and self.text[i].isspace():
            i += 1
        if i < hi and self.text[i] == '{':
            return self.pair.get(i, hi) + 1
        while i < hi:
            c = self.text[i]
            if c in '([' and i in self.pair:
                i = self.pair[i] + 1
                continue
            if c == '{' and i in self.pair:
                return self.pair[i] + 1
            if c == ';':
                return i + 1
            if c == '}':
                return i
            i += 1
        return hi

    def operand_end(self, pos, hi):
        """The end of the operand of && that starts at pos."""
        depth, i = 0, pos
        while i < hi:
            c = self.text[i]
            if c in '([{':
                depth += 1
            elif c in ')]}':
                if depth == 0:
                    return i
                depth -= 1
            elif depth == 0 and (c in ';,?:' or self.text.startswith('||', i)):
                return i
            i += 1
        return hi

    def ternary_colon(self, pos, hi):
        """The : that ends the true branch of the ? at pos."""
        depth, nested, i = 0, 0, pos + 1
        while i < hi:
            c = self.text[i]
            if c in '([{':
                depth += 1
            elif c in ')]}':
                if depth == 0:
                    return i
                depth -= 1
            elif depth == 0 and c == '?':
                nested += 1
            elif depth == 0 and c == ':' and not self.text.startswith('::', i) and \
                    self.text[i - 1] != ':':
                if nested == 0:
                    return i
                nested -= 1
            elif depth == 0 and c == ';':
                return i
            i += 1
        return hi


def admissions(src, pos, body, senders):
    """The asks of the gate whose answer decides the call at pos: ('sender', at) or
    ('write', at) entries."""
    lo, hi = body[0], body[1]
    found = []
    for o in src.parens_around(pos, lo, hi):
        if src.word_before(o) in senders:
            found.append(('sender', o))
    scopes = src.enclosing(pos)
    for d in re.finditer(r'\bCDeviceWrite\s+([A-Za-z_]\w*)\s*[({]', src.text[lo:pos]):
        at = lo + d.start()
        name = d.group(1)
        held = src.enclosing(at)
        if not held or held[-1] not in scopes:
            continue  # declared in a scope that does not hold the call
        for m in re.finditer(r'\b' + name + r'\s*\.\s*MayGo\s*\(\s*\)', src.text[at:pos]):
            start, end = at + m.start(), at + m.end()
            if decides(src, start, end, pos, hi, scopes):
                found.append(('write', at))
                break
    return found


def decides(src, start, end, pos, hi, scopes):
    """Whether the MayGo() test at start..end decides whether the call at pos is sent."""
    negated = src.text[:start].rstrip().endswith('!')
    after = src.text[end:end + 400].lstrip()
    if not negated and after.startswith('?'):
        q = src.text.index('?', end)
        if q < pos < src.ternary_colon(q, hi):
            return True
    if not negated and after.startswith('&&'):
        a = src.text.index('&&', end) + 2
        if a <= pos < src.operand_end(a, hi):
            return True
    o = src.innermost_paren(start)
    if o < 0 or src.text[o] != '(' or src.word_before(o) != 'if':
        return False
    close = src.pair[o]
    test = src.text[start:end].strip()
    stmt_end = src.statement_end(close + 1, hi)
    if not negated:
        if len(src.split_top(o + 1, close, '||')) > 1:
            return False
        parts = [re.sub(r'\s+', '', p) for p in src.split_top(o + 1, close, '&&')]
        return re.sub(r'\s+', '', test) in parts and close < pos < stmt_end
    if len(src.split_top(o + 1, close, '&&')) > 1:
        return False
    parts = [re.sub(r'\s+', '', p) for p in src.split_top(o + 1, close, '||')]
    if '!' + re.sub(r'\s+', '', test) not in parts:
        return False
    # An early exit: the if's branch leaves, and the call follows it in a scope that holds both.
    branch = src.text[close + 1:stmt_end].strip()
    if branch.startswith('{'):
        inner = branch[1:-1].strip().rstrip(';')
        last = re.split(r'[;{}]', inner)[-1].strip() if inner else ''
    else:
        last = branch
    if not last.startswith(EXITS):
        return False
    holder = src.enclosing(o)
    return pos > stmt_end and (not holder or holder[-1] in scopes)


def code_files(root):
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith(NOT_CODE) and name != 'CMakeLists.txt':
                yield os.path.join(folder, name)


def library_functions(source_dir, rules):
    """The functions the device library's headers declare: name -> (path, line)."""
    names = {}
    for folder, prefix in rules.libraries:
        for path in code_files(os.path.join(source_dir, folder)):
            src = Source(path, os.path.relpath(path, source_dir))
            for pos, name, called in src.occurrences(lambda n: n.startswith(prefix)):
                if not called or any(b[2] != 'scope' for b in src.enclosing(pos)):
                    continue
                inner = src.innermost_paren(pos)
                if inner >= 0 and src.text[inner] != '{':
                    continue
                names.setdefault(name, (src.rel, src.line(pos)))
    return names


def check(source_dir, rules_path):
    rules = read_rules(rules_path)
    faults = []

    def fault(src, pos, text):
        faults.append(f'{src.rel}:{src.line(pos)}: {text}')

    functions = library_functions(source_dir, rules)
    sorted_names = rules.writes | rules.calls
    for name, (rel, line) in sorted(functions.items()):
        if name not in sorted_names:
            faults.append(f'{rel}:{line}: {name} is neither a write nor a call that changes '
                          f'nothing in cmake/DeviceWrites.txt: sort it there')

    forbidden = set()
    for pattern in rules.forbids:
        if pattern.endswith('*'):
            forbidden |= {n for n in functions if n.startswith(pattern[:-1])}
        else:
            forbidden.add(pattern)
    forbidden -= rules.allows

    wrapper_names = {function.split('::')[-1] for _, function in rules.wrappers}
    written = rules.writes | wrapper_names
    sender_names = {}
    for name, path in rules.senders:
        sender_names.setdefault(name, []).append(path)
    unasked_seen = {entry: 0 for entry in rules.unasked}

    for path in code_files(os.path.join(source_dir, 'src')):
        rel = os.path.relpath(path, source_dir)
        src = Source(path, rel)
        top = rel.split(os.sep)[1] if len(rel.split(os.sep)) > 2 else ''
        for at, text in src.defines:
            if any(re.search(r'\b' + re.escape(n) + r'\b', text) for n in written | forbidden):
                fault(src, at, 'a device write or call in a macro: call it where the gate '
                               'decides it')
        if top in ('ui', 'main'):
            for pos, name, _ in src.occurrences(lambda n: n in forbidden):
                fault(src, pos, f'{name} used from a screen: reach the device through the '
                                f"module's gated functions")
        senders = {n for n, paths in sender_names.items()
                   if any(p == rel or not p.endswith(('.cpp', '.cc', '.cxx', '.inl'))
                          for p in paths)}
        decided = {}
        for pos, name, called in src.occurrences(lambda n: n in written):
            if not called:
                fault(src, pos, f'{name} named without being called (an address, a macro, '
                                f'parentheses): the gate sees only a direct call')
                continue
            body = src.function_of(pos)
            if body is None:
                # A wrapper's declaration or definition; a library write outside any
                # function (a global's initialiser) is asked by nobody.
                if name in rules.writes:
                    fault(src, pos, f'{name} sent outside any function: nothing asks the gate')
                continue
            if body[3].split('::')[-1] == name:
                continue
            wrapper = [w for w in rules.wrappers
                       if w[0] == rel and body[3].split('::')[-1] == w[1].split('::')[-1]]
            if wrapper:
                continue
            exempt = [e for e in rules.unasked if e[0] == rel and e[2] == name
                      and body[3].split('::')[-1] == e[1].split('::')[-1]]
            if exempt:
                unasked_seen[exempt[0]] += 1
                continue
            asked = admissions(src, pos, body, senders)
            if not asked:
                fault(src, pos, f'{name} sent without the gate\'s answer deciding it')
                continue
            key = asked[0]
            if key in decided:
                fault(src, pos, f'{name}: a second write under one ask of the gate (line '
                                f'{src.line(decided[key])})')
                continue
            decided[key] = pos
        for name, paths in sender_names.items():
            if rel in paths:
                faults.extend(check_sender(src, name))

    for entry, seen in unasked_seen.items():
        if seen == 0:
            faults.append(f'{rules_path}:{entry[3]}: not-asked {entry[2]} in {entry[1]} of '
                          f'{entry[0]} matches no call')
    for name, paths in sender_names.items():
        for p in paths:
            if not os.path.exists(os.path.join(source_dir, p)):
                faults.append(f'{rules_path}: gate sender {name}: {p} does not exist')

    for path in code_files(os.path.join(source_dir, 'platform')):
        src = Source(path, os.path.relpath(path, source_dir))
        for pos, name, called in src.occurrences(lambda n: n in rules.writes):
            body = src.function_of(pos)
            if body is None or not called:
                continue
            if body[3].split('::')[-1] not in rules.writes:
                fault(src, pos, f'{body[3]} sends the device write {name}: list it as a '
                                f'write in cmake/DeviceWrites.txt')
    return faults


def check_sender(src, name):
    """A gate sender's own definition: its callable is called only under its CDeviceWrite's
    MayGo(), once."""
    faults = []
    bodies = [b for b in src.braces if b[2] == 'function' and b[3].split('::')[-1] == name]
    if not bodies:
        return [f'{src.rel}:1: gate sender {name} is not defined here']
    for body in bodies:
        head = src.head(body[0])
        params = re.search(r'\(([^()]*)\)[^()]*$', head)
        last = params.group(1).split(',')[-1].strip() if params else ''
        callable_name = IDENT.findall(last)[-1] if IDENT.findall(last) else ''
        calls = [m.start() for m in
                 re.finditer(r'\b' + re.escape(callable_name) + r'\s*\(', src.text[:body[1]])
                 if m.start() > body[0]] if callable_name else []
        if len(calls) != 1 or not admissions(src, calls[0], body, set()):
            faults.append(f'{src.rel}:{src.line(body[0])}: gate sender {name} must call '
                          f'{callable_name or "its callable"} once, under its CDeviceWrite\'s '
                          f'MayGo()')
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
