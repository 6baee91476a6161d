#!/usr/bin/env python3
"""The translators' tool for resources/translations/Vantic_XX.ts.

  sync                 every language file follows the English catalogue: messages it lacks are
                       added (filled from an identical source elsewhere in the same file when
                       there is one, else unfinished), messages the catalogue no longer has go;
                       a count's text keeps every plural form
  stats                finished and unfinished messages per language
  export XX [FILE]     the distinct source texts XX has not translated, as JSON
                       [{"source": ..., "contexts": [...], "translation": ""}, ...]
  import XX FILE [--from EXPORT]
                       takes a JSON file in that form (or an object {source: translation}); an
                       entry with "context" sets only that context's message; an empty
                       translation is skipped; a count's text takes a list of its plural
                       forms (as many as the language has); with --from, an entry may name its source by the
                       "id" it has in that exported file instead of repeating the text

  check [XX ...] [--complete XX,...]
                       checks each catalogue (all, English too, without XX): every finished
                       translation keeps its source's placeholders (%1..%99, %n, %L1, printf
                       conversions in order), its accelerator (&) and its markup tags, and uses
                       the glossary's rendering of each glossary term its source uses; a count's
                       text (numerus) has every plural form its language takes (NUMERUS_FORMS);
                       no two accelerators of one context (one menu) are the same key; prints
                       how many messages are translated; a language named in --complete must
                       have every message of the catalogue finished and every glossary term
                       rendered. Exit status 1 when a check fails
  marked LUPDATE LIST [INCLUDE ...]
                       runs lupdate over the source files LIST names (one a line) and compares
                       what the code marks with the English catalogue: a marked text the
                       catalogue lacks, a count's text (tr with a number, numerus) that the
                       catalogue keeps as one text or the other way round, and a catalogue
                       message no code marks (a text shown through a helper lupdate does not
                       follow, or one gone from the code) fail
  update LUPDATE LIST [INCLUDE ...] [--drop-unmarked]
                       the English catalogue takes what the code marks (a new message reads as
                       its source; a count's text gets both English forms to edit), then every
                       language is synced; messages marked nowhere go only with --drop-unmarked
  shared [XX ...]      the sources of one or two words that appear in more than one context
                       (one word can mean another thing on another screen), each with its
                       contexts and, per language, its translations where they differ
                       between the contexts
  glossary [XX ...]    adds the terms of GlossaryTerms.tsv that Glossary_XX.tsv lacks (with no
                       rendering yet), creating the file when there is none
  --folder DIR         (any command, first) works on DIR instead of resources/translations

The English file is the catalogue; the code's texts reach it by hand or by lupdate.

Glossary_XX.tsv: UTF-8; lines starting with '#' are comments; the first other line is the
header "term<TAB>translation"; then an English term, a TAB and its accepted renderings
separated by " | " (a rendering may be a stem, found case-insensitively in the translation).
Where a source holds a term as a whole word (longest terms first; a term inside a longer
one found there does not count again), its translation holds one of the renderings.
GlossaryTerms.tsv holds the terms every glossary lists ("term<TAB>meaning").
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "translations")
LANGUAGES = ["zh", "gr", "du", "cz", "sl", "fr", "it", "ru", "ko", "th", "zh_TW"]
NAMES = {"zh": "Chinese (simplified)", "gr": "Greek", "du": "Dutch", "cz": "Czech",
         "sl": "Slovak", "fr": "French", "it": "Italian", "ru": "Russian", "ko": "Korean",
         "th": "Thai", "zh_TW": "Chinese (traditional)"}
LOCALES = {"zh": "zh_CN", "gr": "el_GR", "du": "nl_NL", "cz": "cs_CZ", "sl": "sk_SK",
           "fr": "fr_FR", "it": "it_IT", "ru": "ru_RU", "ko": "ko_KR", "th": "th_TH",
           "zh_TW": "zh_TW"}
# The plural forms of Qt's rules for each language: Czech, Slovak and Russian tell 1, 2-4
# and 5 apart; Chinese, Korean and Thai have one form.
NUMERUS_FORMS = {"en": 2, "zh": 1, "gr": 2, "du": 2, "cz": 3, "sl": 3, "fr": 2, "it": 2,
                 "ru": 3, "ko": 1, "th": 1, "zh_TW": 1}


def path_of(language):
    return os.path.join(HERE, "Vantic_%s.ts" % language)


class Message:
    def __init__(self, context, source, comment, forms, numerus, kind):
        self.context = context
        self.source = source
        self.comment = comment
        self.forms = forms          # the translation; one text, or one per plural form
        self.numerus = numerus
        # Gone from the code, or left for later: neither is shipped.
        self.finished = kind not in ("unfinished", "vanished", "obsolete") and any(forms)
        self.current = kind not in ("vanished", "obsolete")

    def key(self):
        return (self.context, self.source, self.comment)


def parse(path):
    """Every message of a .ts file, in file order."""
    root = ET.parse(path).getroot()
    messages = []
    for c in root.iter("context"):
        name = c.findtext("name") or ""
        for m in c.iter("message"):
            t = m.find("translation")
            forms = [""]
            kind = "unfinished"
            if t is not None:
                kind = t.get("type") or ""
                plural = t.findall("numerusform")
                forms = [f.text or "" for f in plural] if plural else [t.text or ""]
            messages.append(Message(name, m.findtext("source") or "", m.findtext("comment") or "",
                                    forms, m.get("numerus") == "yes", kind))
    return messages


def read(language):
    """[(context, [Row])] in file order."""
    p = path_of(language)
    if not os.path.exists(p):
        return []
    contexts = []
    for m in parse(p):
        if not contexts or contexts[-1][0] != m.context:
            contexts.append((m.context, []))
        contexts[-1][1].append(Row(m.source, m.forms, m.finished, m.numerus))
    return contexts


class Row:
    """One message as the tool writes it: its forms are one text, or one per plural form."""

    def __init__(self, source, forms, finished, numerus=False):
        self.source = source
        self.forms = list(forms) if forms else [""]
        self.finished = finished
        self.numerus = numerus


def form_count(language):
    """How many plural forms Qt's rules give the language (lrelease reads them from the
    catalogue's language attribute)."""
    return NUMERUS_FORMS["en" if language == "en" else language]


def fitted(forms, count):
    """The forms cut or padded (with the last one) to count."""
    forms = list(forms) or [""]
    return (forms + [forms[-1]] * count)[:count]


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def write(language, contexts):
    locale = "en_US" if language == "en" else LOCALES[language]
    out = ["<?xml version='1.0' encoding='utf-8'?>", "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s" sourcelanguage="en_US">' % locale]
    for name, rows in contexts:
        out.append("<context>")
        out.append("    <name>%s</name>" % escape(name))
        for row in rows:
            out.append('    <message numerus="yes">' if row.numerus else "    <message>")
            out.append("        <source>%s</source>" % escape(row.source))
            kind = "" if row.finished else ' type="unfinished"'
            if row.numerus:
                out.append("        <translation%s>" % kind)
                for form in fitted(row.forms, form_count(language)):
                    out.append("            <numerusform>%s</numerusform>" % escape(form))
                out.append("        </translation>")
            elif row.forms[0] or row.finished:
                out.append("        <translation%s>%s</translation>" % (kind, escape(row.forms[0])))
            else:
                out.append('        <translation type="unfinished"></translation>')
            out.append("    </message>")
        out.append("</context>")
    out.append("</TS>")
    with open(path_of(language), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def memory(contexts):
    """The finished translations of each source, plain and plural apart."""
    found = {}
    for _, rows in contexts:
        for row in rows:
            if row.finished:
                found.setdefault((row.source, row.numerus), row.forms)
    return found


def complete_forms(row, language):
    """A plural translation counts as finished only with every form of its language."""
    return not row.numerus or (len(row.forms) == form_count(language) and all(row.forms))


def sync_one(language, catalogue):
    have = read(language)
    by_key = {(c, r.source): r for c, rows in have for r in rows}
    tm = memory(have)
    contexts = []
    for name, messages in catalogue:
        rows = []
        for entry in messages:
            old = by_key.get((name, entry.source))
            forms, finished = ([""], False)
            if old is not None and old.numerus == entry.numerus:
                forms, finished = old.forms, old.finished
            elif old is not None and entry.numerus and old.forms[0]:
                # A text that became a plural one keeps its old translation as a draft of
                # every form.
                forms, finished = [old.forms[0]], False
            if not finished and (entry.source, entry.numerus) in tm:
                forms, finished = tm[(entry.source, entry.numerus)], True
            row = Row(entry.source, forms, finished, entry.numerus)
            if row.numerus:
                row.forms = fitted(row.forms, form_count(language)) if any(row.forms) else [""]
                row.finished = row.finished and complete_forms(row, language)
            rows.append(row)
        contexts.append((name, rows))
    write(language, contexts)


# --- checks of the catalogues ---------------------------------------------------------------

# Qt's markers first, so "%1s" is %1 before a letter; a printf conversion takes no space flag,
# so "50% done" holds none.
PLACEHOLDER = re.compile(r"%%|%L?(?:n|[0-9]{1,2})|"
                         r"%[-+#0]*(?:\*|[0-9]+)?(?:\.(?:\*|[0-9]+))?(?:hh|h|ll|l|L|q|j|z|t)?"
                         r"[diouxXeEfFgGaAcsSp]")
QT_MARKER = re.compile(r"%L?(?:n|[0-9]{1,2})$")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);")
# Only the tags of Qt's rich text, so a text such as "<None>" is no markup.
RICH_TEXT_TAGS = set("a address b big blockquote body br center cite code dd dfn div dl dt em "
                     "font h1 h2 h3 h4 h5 h6 head hr html i img kbd li meta nobr ol p pre qt s "
                     "samp small span strong sub sup table tbody td tfoot th thead title tr tt u "
                     "ul var".split())
TAG = re.compile(r"<(/?)([A-Za-z][A-Za-z0-9]*)\b[^<>]*>")


def placeholders(text):
    """Qt's markers in sorted order (they may move) and printf conversions as they stand."""
    qt, printf = [], []
    for token in PLACEHOLDER.findall(text):
        if token != "%%":
            (qt if QT_MARKER.match(token) else printf).append(token)
    return sorted(qt), printf


def has_accelerator(text):
    """An '&' before a character that is not a space: "&&" is a plain ampersand."""
    text = ENTITY.sub("", text)
    i = 0
    while i < len(text) - 1:
        if text[i] == "&":
            if text[i + 1] == "&":
                i += 2
                continue
            if not text[i + 1].isspace():
                return True
        i += 1
    return False


def accelerator_key(text):
    """The character after the accelerator's '&', case-folded; None without one."""
    text = ENTITY.sub("", text)
    i = 0
    while i < len(text) - 1:
        if text[i] == "&":
            if text[i + 1] == "&":
                i += 2
                continue
            if not text[i + 1].isspace():
                return text[i + 1].casefold()
        i += 1
    return None


def accelerator_clashes(messages):
    """Sentences for translations of one context (one menu's texts) that share an accelerator
    where their sources do not."""
    by_key = {}
    for message in messages:
        key = accelerator_key(message.forms[0])
        if key is not None and accelerator_key(message.source) is not None:
            by_key.setdefault(key, []).append(message)
    problems = []
    for key, clashing in sorted(by_key.items()):
        sources = {accelerator_key(m.source) for m in clashing}
        if len(clashing) > 1 and len(sources) > 1:
            problems.append('context "%s": the accelerator &%s is taken by %s'
                            % (clashing[0].context, key.upper(),
                               ", ".join('"%s" ("%s")' % (m.forms[0], m.source) for m in clashing)))
    return problems


def tags(text):
    return sorted(slash + name.lower() for slash, name in TAG.findall(text)
                  if name.lower() in RICH_TEXT_TAGS)


class GlossaryError(Exception):
    pass


def read_table(path, header):
    """[(term, second column, line number)] of a glossary-form file."""
    rows = []
    seen = set()
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    header_seen = False
    for number, line in enumerate(lines, 1):
        line = line.rstrip("\r")
        if not line.strip() or line.startswith("#"):
            continue
        if not header_seen:
            if line != header:
                raise GlossaryError("%s:%d: the header must be %r" % (path, number, header))
            header_seen = True
            continue
        cells = line.split("\t")
        if len(cells) != 2 or not cells[0].strip():
            raise GlossaryError("%s:%d: a term, one TAB and its renderings" % (path, number))
        term = " ".join(cells[0].split())
        if term.casefold() in seen:
            raise GlossaryError("%s:%d: %r is listed twice" % (path, number, term))
        seen.add(term.casefold())
        rows.append((term, cells[1].strip(), number))
    if not header_seen:
        raise GlossaryError("%s: no header %r" % (path, header))
    return rows


def glossary_path(language):
    return os.path.join(HERE, "Glossary_%s.tsv" % language)


def terms_path():
    return os.path.join(HERE, "GlossaryTerms.tsv")


def renderings_of(text):
    return [r.strip() for r in text.split(" | ") if r.strip()]


def term_pattern(term):
    # A whole word; the words of a term may be split by any white space ("Emap\nView").
    words = [re.escape(w) for w in term.split()]
    return re.compile(r"(?<!\w)" + r"\s+".join(words) + r"(?!\w)", re.IGNORECASE)


class Glossary:
    def __init__(self, rows):
        # Longest first, so "main stream" takes its words before "stream" looks.
        self.terms = sorted(((t, renderings_of(r), term_pattern(t)) for t, r, _ in rows),
                            key=lambda row: -len(row[0]))

    def used_terms(self, source):
        """The terms a source holds, each once."""
        taken = []
        used = []
        for term, renderings, pattern in self.terms:
            for match in pattern.finditer(source):
                span = match.span()
                if any(span[0] < end and start < span[1] for start, end in taken):
                    continue
                taken.append(span)
                if not used or used[-1][0] != term:
                    used.append((term, renderings))
        return used


def check_message(message, glossary):
    """What is wrong with one finished translation, as sentences."""
    problems = []
    source = message.source
    source_qt, source_printf = placeholders(source)
    for number, form in enumerate(message.forms):
        where = " (plural form %d)" % (number + 1) if message.numerus else ""
        qt, printf = placeholders(form)
        if qt != source_qt:
            problems.append("placeholders %s in the source, %s in the translation%s"
                            % (" ".join(source_qt) or "none", " ".join(qt) or "none", where))
        if printf != source_printf:
            problems.append("conversions %s in the source, %s in the translation%s"
                            % (" ".join(source_printf) or "none", " ".join(printf) or "none",
                               where))
        if has_accelerator(source) and not has_accelerator(form):
            problems.append("the source has an accelerator (&), the translation none%s" % where)
        if tags(form) != tags(source):
            problems.append("tags %s in the source, %s in the translation%s"
                            % (" ".join(tags(source)) or "none", " ".join(tags(form)) or "none",
                               where))
        if glossary is None:
            continue
        # A line break inside a term (a two-line tile title) counts as a space.
        folded = " ".join(form.split()).casefold()
        for term, renderings in glossary.used_terms(source):
            if renderings and not any(" ".join(r.split()).casefold() in folded
                                      for r in renderings):
                problems.append("the glossary renders %r as %s%s"
                                % (term, " | ".join(renderings), where))
    return problems


def plural_problem(entry, message, language):
    """What is wrong with the plural forms of a translation (entry: the catalogue's message)."""
    if entry.numerus != message.numerus:
        return ("a count's text (numerus) in the catalogue, one text without its plural forms "
                "in the translation" if entry.numerus else
                "plural forms in the translation of a text that is not a count's")
    if entry.numerus:
        count = form_count(language)
        if len(message.forms) != count:
            return "%d plural forms, the language takes %d" % (len(message.forms), count)
        empty = [str(i + 1) for i, form in enumerate(message.forms) if not form.strip()]
        if empty:
            return "plural form %s is empty" % ", ".join(empty)
    return ""


def load_glossary(language, complete):
    """(the language's glossary or None, the problems of its file)."""
    name = os.path.basename(glossary_path(language))
    try:
        wanted = read_table(terms_path(), "term\tmeaning") if os.path.exists(terms_path()) else []
        if not os.path.exists(glossary_path(language)):
            return None, []
        rows = read_table(glossary_path(language), "term\ttranslation")
    except GlossaryError as error:
        return None, [str(error)]
    problems = []
    listed = {t.casefold() for t, _, _ in rows}
    for term, _, _ in wanted:
        if term.casefold() not in listed:
            problems.append("%s: %r of GlossaryTerms.tsv is missing (run glossary %s)"
                            % (name, term, language))
    for term, renderings, number in rows:
        if complete and not renderings_of(renderings):
            problems.append("%s:%d: %r has no rendering yet" % (name, number, term))
    return Glossary(rows), problems


def check_language(language, complete, out):
    """Prints the catalogue's problems and figures; the number of problems."""
    glossary, problems = load_glossary(language, complete)
    catalogue = [m for m in parse(path_of("en")) if m.current]
    have = {}
    if os.path.exists(path_of(language)):
        have = {m.key(): m for m in parse(path_of(language)) if m.current}
    translated = 0
    menus = {}
    for entry in catalogue:
        message = have.get(entry.key())
        if message is None or not message.finished:
            if complete:
                problems.append('context "%s", source "%s": not translated'
                                % (entry.context, entry.source))
            continue
        translated += 1
        where = 'context "%s", source "%s": ' % (entry.context, entry.source)
        plural = plural_problem(entry, message, language)
        if plural:
            problems.append(where + plural)
            continue
        for problem in check_message(message, glossary):
            problems.append(where + problem)
        menus.setdefault(entry.context, []).append(message)
    for messages in menus.values():
        problems += accelerator_clashes(messages)
    if (translated and language != "en" and os.path.exists(terms_path())
            and not os.path.exists(glossary_path(language))):
        problems.append("%s is missing: translated messages need the glossary"
                        % os.path.basename(glossary_path(language)))
    name = os.path.basename(path_of(language))
    for problem in problems:
        out.write("%s: %s\n" % (name, problem))
    out.write("%s: %d of %d messages translated, %d unfinished%s; %d problems\n"
              % (name, translated, len(catalogue), len(catalogue) - translated,
                 " (complete)" if complete else "", len(problems)))
    return len(problems)


def update_glossary(language):
    """Adds the listed terms the language's glossary lacks, with their meaning as a comment."""
    wanted = read_table(terms_path(), "term\tmeaning")
    path = glossary_path(language)
    if os.path.exists(path):
        listed = {t.casefold() for t, _, _ in read_table(path, "term\ttranslation")}
        with open(path, encoding="utf-8") as f:
            text = f.read()
    else:
        listed = set()
        text = ("# %s glossary of Vantic's terms, for Vantic_%s.ts (format: scripts/"
                "translations.py).\n# term<TAB>accepted renderings, separated by \" | \"; a "
                "rendering may be a stem.\nterm\ttranslation\n" % (NAMES[language], language))
    added = 0
    for term, meaning, _ in wanted:
        if term.casefold() in listed:
            continue
        if not text.endswith("\n"):
            text += "\n"
        text += ("# %s\n" % meaning if meaning else "") + "%s\t\n" % term
        added += 1
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("%s: %d terms added" % (os.path.basename(path), added))


def extract(lupdate, sources, includes):
    """What the code marks for translation: lupdate over the files listed in the file named
    sources (one a line), as messages."""
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "marked.ts")
        command = [lupdate, "-silent", "-no-obsolete", "-locations", "none"]
        for include in includes:
            command += ["-I", include]
        run = subprocess.run(command + ["@" + sources, "-ts", out], capture_output=True,
                             text=True)
        if run.returncode != 0 or not os.path.exists(out):
            sys.exit("lupdate failed:\n%s%s" % (run.stdout, run.stderr))
        return parse(out)


def marked_problems(marked, catalogue):
    """Where the catalogue and what the code marks part: a text marked but not in the
    catalogue, a count's text kept as one text (or the other way), and a message that no code
    marks: a text shown through a helper lupdate does not follow, which its call must mark,
    or one gone from the code, which update --drop-unmarked removes."""
    by_key = {m.key(): m for m in catalogue if m.current}
    problems = []
    for m in marked:
        entry = by_key.get(m.key())
        if entry is None:
            problems.append('context "%s", source "%s": marked in the code, not in the catalogue'
                            % (m.context, m.source))
        elif entry.numerus != m.numerus:
            problems.append('context "%s", source "%s": %s' % (
                m.context, m.source,
                "a count's text in the code (tr with a number), one text in the catalogue"
                if m.numerus else "one text in the code, plural forms in the catalogue"))
    keys = {m.key() for m in marked}
    for key, entry in by_key.items():
        if key not in keys:
            problems.append('context "%s", source "%s": in the catalogue, marked nowhere in the '
                            "code (mark it where it is shown, or drop it: update "
                            "--drop-unmarked)" % (entry.context, entry.source))
    return problems


def update_catalogue(marked, drop_unmarked):
    """The English catalogue takes what the code marks: a new message reads as its source (a
    count's text in both English forms); one no code marks goes only with drop_unmarked, since
    it may be a text shown through a wrapper not marked yet. The order stays."""
    old = read("en")
    wanted = {}
    for m in marked:
        wanted.setdefault(m.context, {})[m.source] = m.numerus
    contexts = []
    added = removed = 0
    for name, rows in old:
        keep = []
        for row in rows:
            numerus = wanted.get(name, {}).pop(row.source, None)
            if numerus is None:
                if drop_unmarked:
                    removed += 1
                    continue
                numerus = row.numerus
            if numerus != row.numerus:
                row = Row(row.source, [row.source], True, numerus)
            keep.append(row)
        for source, numerus in wanted.pop(name, {}).items():
            keep.append(Row(source, [source], True, numerus))
            added += 1
        if keep:
            contexts.append((name, keep))
    for name, sources in sorted(wanted.items()):
        at = next((i for i, (other, _) in enumerate(contexts) if other > name), len(contexts))
        contexts.insert(at, (name, [Row(s, [s], True, n) for s, n in sources.items()]))
        added += len(sources)
    write("en", contexts)
    print("Vantic_en.ts: %d messages added, %d removed" % (added, removed))


def languages_of(args):
    for language in args:
        if language not in LANGUAGES:
            sys.exit("unknown language %r (one of %s)" % (language, " ".join(LANGUAGES)))
    return args if args else LANGUAGES


def main(argv):
    global HERE
    argv = list(argv)
    if len(argv) > 2 and argv[1] == "--folder":
        HERE = argv[2]
        del argv[1:3]
    if len(argv) < 2:
        print(__doc__)
        return 2
    command, args = argv[1], argv[2:]
    if command == "check":
        complete = []
        if "--complete" in args:
            at = args.index("--complete")
            complete = [c for c in (args[at + 1] if at + 1 < len(args) else "").split(",") if c]
            del args[at:at + 2]
        for language in args + complete:
            if language != "en" and language not in LANGUAGES:
                sys.exit("unknown language %r (en or one of %s)" % (language, " ".join(LANGUAGES)))
        failed = 0
        for language in args or ["en"] + LANGUAGES:
            failed += check_language(language, language in complete, sys.stdout)
        return 1 if failed else 0
    if command in ("marked", "update") and len(args) >= 2:
        drop = "--drop-unmarked" in args
        args = [a for a in args if a != "--drop-unmarked"]
        marked = extract(args[0], args[1], args[2:])
        if command == "update":
            update_catalogue(marked, drop)
            for language in LANGUAGES:
                sync_one(language, read("en"))
            return 0
        problems = marked_problems(marked, parse(path_of("en")))
        for problem in problems:
            print("Vantic_en.ts: %s" % problem)
        print("Vantic_en.ts: %d texts marked in the code; %d problems"
              % (len(marked), len(problems)))
        return 1 if problems else 0
    if command == "shared":
        languages = languages_of(args)
        catalogue = read("en")
        contexts_of = {}
        for name, rows in catalogue:
            for row in rows:
                if 1 <= len(row.source.split()) <= 2 and re.search(r"[^\W\d_]", row.source):
                    contexts_of.setdefault(row.source, []).append(name)
        texts = {language: {(name, row.source): row.forms[0] for name, rows in read(language)
                            for row in rows} for language in languages}
        shared = sorted((s, c) for s, c in contexts_of.items() if len(c) > 1)
        for source, contexts in shared:
            print("%s\t%s" % (json.dumps(source, ensure_ascii=False), " ".join(contexts)))
            for language in languages:
                seen = {}
                for name in contexts:
                    seen.setdefault(texts[language].get((name, source), ""), []).append(name)
                if len(seen) > 1:
                    print("    %s: %s" % (language, " | ".join(
                        "%s (%s)" % (text, " ".join(names)) for text, names in seen.items())))
        print("%d sources in %d contexts" % (len(shared), sum(len(c) for _, c in shared)))
        return 0
    if command == "glossary":
        for language in languages_of(args):
            update_glossary(language)
        return 0
    catalogue = read("en")
    if command == "sync":
        for language in languages_of(args):
            sync_one(language, catalogue)
        return 0
    if command == "stats":
        total = sum(len(rows) for _, rows in catalogue)
        for language in languages_of(args):
            done = sum(1 for _, rows in read(language) for row in rows if row.finished)
            print("%-6s %5d of %5d finished, %5d unfinished" % (language, done, total, total - done))
        return 0
    if command == "export" and args:
        language = languages_of(args[:1])[0]
        sync_one(language, catalogue)
        contexts_of = {}
        for name, rows in read(language):
            for row in rows:
                if not row.finished:
                    contexts_of.setdefault((row.source, row.numerus), []).append(name)
        rows = []
        for i, ((source, numerus), contexts) in enumerate(contexts_of.items()):
            row = {"id": i, "source": source, "contexts": contexts, "translation": ""}
            if numerus:
                row["translation"] = [""] * form_count(language)
            rows.append(row)
        text = json.dumps(rows, ensure_ascii=False, indent=1)
        if len(args) > 1:
            with open(args[1], "w", encoding="utf-8") as f:
                f.write(text + "\n")
        else:
            print(text)
        return 0
    if command == "import" and len(args) in (2, 4) and (len(args) == 2 or args[2] == "--from"):
        language, file_name = languages_of(args[:1])[0], args[1]
        sync_one(language, catalogue)
        with open(file_name, encoding="utf-8") as f:
            data = json.load(f)
        if isinstance(data, dict):
            data = [{"source": s, "translation": t} for s, t in data.items()]
        if len(args) == 4:
            with open(args[3], encoding="utf-8") as f:
                source_of = {row["id"]: row["source"] for row in json.load(f)}
            for row in data:
                if "source" not in row:
                    if row.get("id") not in source_of:
                        sys.exit("no source with id %r in %s" % (row.get("id"), args[3]))
                    row["source"] = source_of[row["id"]]
        general = {}
        specific = {}
        for row in data:
            translation = row.get("translation")
            if not translation or (isinstance(translation, list) and not any(translation)):
                continue
            if row.get("context"):
                specific[(row["context"], row["source"])] = translation
            else:
                general[row["source"]] = translation
        contexts = []
        taken = 0
        problems = []
        for name, rows in read(language):
            for row in rows:
                new = specific.get((name, row.source), general.get(row.source))
                if new is None:
                    continue
                forms = new if isinstance(new, list) else [new]
                if row.numerus != isinstance(new, list) or (
                        row.numerus and len(forms) != form_count(language)):
                    problems.append('context "%s", source "%s": %s' % (
                        name, row.source,
                        "takes %d plural forms" % form_count(language) if row.numerus
                        else "takes one text, not plural forms"))
                    continue
                row.forms, row.finished = forms, all(forms)
                taken += 1
            contexts.append((name, rows))
        write(language, contexts)
        for problem in problems:
            print("%s: %s, not set" % (language, problem))
        print("%s: %d messages set" % (language, taken))
        return 1 if problems else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
