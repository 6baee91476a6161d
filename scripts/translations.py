#!/usr/bin/env python3
"""The translators' tool for resources/translations/Vantic_XX.ts.

  sync                 every language file follows the English catalogue: messages it lacks are
                       added (filled from an identical source elsewhere in the same file when
                       there is one, else unfinished), messages the catalogue no longer has go
  stats                finished and unfinished messages per language
  export XX [FILE]     the distinct source texts XX has not translated, as JSON
                       [{"source": ..., "contexts": [...], "translation": ""}, ...]
  import XX FILE [--from EXPORT]
                       takes a JSON file in that form (or an object {source: translation}); an
                       entry with "context" sets only that context's message; an empty
                       translation is skipped; with --from, an entry may name its source by the
                       "id" it has in that exported file instead of repeating the text

The English file is the catalogue; the code's texts reach it by hand or by lupdate.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "translations")
LANGUAGES = ["zh", "gr", "du", "cz", "sl", "fr", "it", "ru", "ko", "th", "zh_TW"]
LOCALES = {"zh": "zh_CN", "gr": "el_GR", "du": "nl_NL", "cz": "cs_CZ", "sl": "sk_SK",
           "fr": "fr_FR", "it": "it_IT", "ru": "ru_RU", "ko": "ko_KR", "th": "th_TH",
           "zh_TW": "zh_TW"}


def path_of(language):
    return os.path.join(HERE, "Vantic_%s.ts" % language)


def read(language):
    """[(context, [(source, translation, finished)])] in file order."""
    p = path_of(language)
    if not os.path.exists(p):
        return []
    root = ET.parse(p).getroot()
    contexts = []
    for c in root.iter("context"):
        messages = []
        for m in c.iter("message"):
            t = m.find("translation")
            text = (t.text or "") if t is not None else ""
            finished = t is not None and t.get("type") not in ("unfinished", "vanished", "obsolete")
            messages.append((m.findtext("source") or "", text, finished and text != ""))
        contexts.append((c.findtext("name") or "", messages))
    return contexts


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def write(language, contexts):
    locale = "en_US" if language == "en" else LOCALES[language]
    out = ["<?xml version='1.0' encoding='utf-8'?>", "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s" sourcelanguage="en_US">' % locale]
    for name, messages in contexts:
        out.append("<context>")
        out.append("    <name>%s</name>" % escape(name))
        for source, translation, finished in messages:
            out.append("    <message>")
            out.append("        <source>%s</source>" % escape(source))
            if finished:
                out.append("        <translation>%s</translation>" % escape(translation))
            elif translation:
                out.append('        <translation type="unfinished">%s</translation>'
                           % escape(translation))
            else:
                out.append('        <translation type="unfinished"></translation>')
            out.append("    </message>")
        out.append("</context>")
    out.append("</TS>")
    with open(path_of(language), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def memory(contexts):
    found = {}
    for _, messages in contexts:
        for source, translation, finished in messages:
            if finished:
                found.setdefault(source, translation)
    return found


def sync_one(language, catalogue):
    have = read(language)
    by_key = {(c, s): (t, f) for c, ms in have for s, t, f in ms}
    tm = memory(have)
    contexts = []
    for name, messages in catalogue:
        rows = []
        for source, _, _ in messages:
            translation, finished = by_key.get((name, source), ("", False))
            if not finished and source in tm:
                translation, finished = tm[source], True
            rows.append((source, translation, finished))
        contexts.append((name, rows))
    write(language, contexts)


def languages_of(args):
    for language in args:
        if language not in LANGUAGES:
            sys.exit("unknown language %r (one of %s)" % (language, " ".join(LANGUAGES)))
    return args if args else LANGUAGES


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    command, args = argv[1], argv[2:]
    catalogue = read("en")
    if command == "sync":
        for language in languages_of(args):
            sync_one(language, catalogue)
        return 0
    if command == "stats":
        total = sum(len(ms) for _, ms in catalogue)
        for language in languages_of(args):
            done = sum(1 for _, ms in read(language) for _, _, f in ms if f)
            print("%-6s %5d of %5d finished, %5d unfinished" % (language, done, total, total - done))
        return 0
    if command == "export" and args:
        language = languages_of(args[:1])[0]
        sync_one(language, catalogue)
        contexts_of = {}
        for name, messages in read(language):
            for source, _, finished in messages:
                if not finished:
                    contexts_of.setdefault(source, []).append(name)
        rows = [{"id": i, "source": s, "contexts": c, "translation": ""}
                for i, (s, c) in enumerate(contexts_of.items())]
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
            if not row.get("translation"):
                continue
            if row.get("context"):
                specific[(row["context"], row["source"])] = row["translation"]
            else:
                general[row["source"]] = row["translation"]
        contexts = []
        taken = 0
        for name, messages in read(language):
            rows = []
            for source, translation, finished in messages:
                new = specific.get((name, source), general.get(source))
                if new is not None:
                    translation, finished = new, True
                    taken += 1
                rows.append((source, translation, finished))
            contexts.append((name, rows))
        write(language, contexts)
        print("%s: %d messages set" % (language, taken))
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
