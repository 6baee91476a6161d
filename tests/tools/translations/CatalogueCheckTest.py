"""The catalogue check of scripts/translations.py on small catalogues."""
import contextlib
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "..", "scripts", "translations.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
import translations  # noqa: E402

GLOSSARY = ("# comment\nterm\ttranslation\nmain stream\tflux principal\nstream\tflux\n"
            "stream media server\tserveur de médias\nchannel\tcanal | canaux\n"
            "alarm input\tentrée d'alarme\nplayback\t\n")
TERMS = ("term\tmeaning\nmain stream\t-\nstream\t-\nstream media server\t-\nchannel\t-\n"
         "alarm input\t-\nplayback\t-\n")


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def ts(language, messages, context="Form"):
    """messages: (source, translation or [plural forms], type[, context]); a message naming its
    own context opens that context."""
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s">' % language, "<context>",
           "<name>%s</name>" % context]
    current = context
    for message in messages:
        source, translation, kind = message[:3]
        if len(message) > 3 and message[3] != current:
            current = message[3]
            out += ["</context>", "<context>", "<name>%s</name>" % current]
        numerus = isinstance(translation, list)
        out.append('<message%s><source>%s</source>' % (' numerus="yes"' if numerus else "",
                                                       escape(source)))
        attribute = ' type="%s"' % kind if kind else ""
        if numerus:
            forms = "".join("<numerusform>%s</numerusform>" % escape(f) for f in translation)
            out.append("<translation%s>%s</translation></message>" % (attribute, forms))
        else:
            out.append("<translation%s>%s</translation></message>"
                       % (attribute, escape(translation)))
    out += ["</context>", "</TS>"]
    return "\n".join(out) + "\n"


class Folder:
    """A translations folder with an English catalogue, a French one and their glossary. A
    French translation given as a list of forms makes its message a count's (numerus) in both."""

    def __init__(self, french, glossary=GLOSSARY, terms=TERMS, english=None, context="Form",
                 numerus=()):
        self.dir = tempfile.TemporaryDirectory()
        plural = {m[0] for m in french if isinstance(m[1], list)} | set(numerus)
        sources = english if english is not None else [m[0] for m in french]
        self.write("Vantic_en.ts", ts("en_US", [(s, [s, s] if s in plural else s, "")
                                                for s in dict.fromkeys(sources)], context))
        self.write("Vantic_fr.ts", ts("fr_FR", french, context))
        if glossary is not None:
            self.write("Glossary_fr.tsv", glossary)
        if terms is not None:
            self.write("GlossaryTerms.tsv", terms)

    def write(self, name, text):
        with open(os.path.join(self.dir.name, name), "w", encoding="utf-8") as f:
            f.write(text)

    def check(self, complete=False):
        translations.HERE = self.dir.name
        out = io.StringIO()
        failed = translations.check_language("fr", complete, out)
        self.dir.cleanup()
        return failed, out.getvalue()


class MessageChecks(unittest.TestCase):
    def test_each_translation_keeps_what_its_source_needs(self):
        cases = [
            # source, translation, what the check says (None: nothing)
            ("%1 already exists.", "%1 existe déjà.", None),
            ("%1 already exists.", "Existe déjà.", "placeholders %1 in the source, none"),
            ("%1 already exists.", "%1 existe déjà (%1).", "placeholders %1 in the source, %1 %1"),
            ("Count ranges from %1 to %2.", "De %2 à %1.", None),
            ("Disk %1", "Disque %L1", "placeholders %1 in the source, %L1"),
            ("%1s", "%1 s", None),
            ("Process(%1%):", "Progression (%1 %) :", None),
            ("Device name: %s, error code: %d.", "Code %d, nom %s.",
             "conversions %s %d in the source, %d %s"),
            ("&File", "&Fichier", None),
            ("&File", "文件(&F)", None),
            ("&File", "Fichier", "accelerator"),
            ("&File", "Fichier && dossier", "accelerator"),
            ("Alarm & Motion", "Alarme et mouvement", None),
            ("<b>Disk</b> full", "<b>Disque</b> plein", None),
            ("<b>Disk</b> full", "Disque plein", "tags /b b in the source, none"),
            ("<None>", "<Aucun>", None),
            # The glossary: a longer term first, its words not again; case and stems.
            ("Main Stream", "Flux principal", None),
            ("Main Stream", "Flux primaire", "renders 'main stream' as flux principal"),
            ("Stream Media Server", "Serveur de médias", None),
            ("Sub Stream of Channels", "Flux secondaire des canaux", None),
            ("ALARM INPUT\nSettings", "Réglages de l'Entrée d'alarme", None),
            ("Streaming", "Diffusion", None),
            ("Channel %1", "Voie %1", "renders 'channel' as canal | canaux"),
            # A term with no rendering chosen yet asks for nothing.
            ("Playback", "Lecture", None),
            ("%n file(s)", ["%n fichier", "fichiers"],
             "placeholders %n in the source, none in the translation (plural form 2)"),
        ]
        for source, translation, expected in cases:
            with self.subTest(source=source, translation=translation):
                failed, out = Folder([(source, translation, "")]).check()
                if expected is None:
                    self.assertEqual(failed, 0, out)
                else:
                    self.assertEqual(failed, 1, out)
                    self.assertIn(expected, out)

    def test_unfinished_translations_are_counted_not_checked(self):
        failed, out = Folder([("%1 already exists.", "existe", "unfinished"),
                              ("Disk %1", "Disque %1", "")]).check()
        self.assertEqual(failed, 0, out)
        self.assertIn("1 of 2 messages translated, 1 unfinished", out)


class CatalogueChecks(unittest.TestCase):
    def test_a_complete_catalogue_has_every_message_and_every_term(self):
        french = [("Disk %1", "Disque %1", ""), ("Exit", "", "unfinished")]
        failed, out = Folder(french, english=["Disk %1", "Exit", "Format"]).check(complete=True)
        self.assertIn('source "Exit": not translated', out)
        self.assertIn('source "Format": not translated', out)
        self.assertIn("'playback' has no rendering yet", out)
        self.assertEqual(failed, 3, out)
        failed, out = Folder(french, english=["Disk %1", "Exit", "Format"]).check()
        self.assertEqual(failed, 0, out)

    def test_glossaries_list_the_common_terms_in_their_format(self):
        cases = [
            (GLOSSARY.replace("\nplayback\t\n", "\n"), "'playback' of GlossaryTerms.tsv is missing"),
            (GLOSSARY.replace("term\ttranslation", "term translation"), "the header must be"),
            (GLOSSARY + "channel\tvoie\n", "'channel' is listed twice"),
            (GLOSSARY + "patrol\n", "a term, one TAB and its renderings"),
        ]
        for glossary, expected in cases:
            with self.subTest(expected=expected):
                failed, out = Folder([("Disk %1", "Disque %1", "")], glossary=glossary).check()
                self.assertEqual(failed, 1, out)
                self.assertIn(expected, out)
        failed, out = Folder([("Disk %1", "Disque %1", "")], glossary=None).check()
        self.assertIn("Glossary_fr.tsv is missing", out)

    def test_the_command_fails_on_a_broken_placeholder(self):
        run = subprocess.run([sys.executable, SCRIPT, "--folder", os.path.join(HERE, "broken"),
                              "check", "fr"], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn('source "Device %1 is offline.": placeholders %1 in the source, %2 in the '
                      'translation', run.stdout)
        self.assertIn("Vantic_fr.ts: 2 of 2 messages translated, 0 unfinished; 1 problems",
                      run.stdout)


def run(folder, *arguments):
    """The command line on a folder: (exit status, what it printed)."""
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = translations.main(["translations.py", "--folder", folder] + list(arguments))
    return status, out.getvalue()


class PluralForms(unittest.TestCase):
    def test_a_count_has_every_form_of_its_language(self):
        cases = [
            # French translation, what the check says (None: nothing)
            (["%n fichier", "%n fichiers"], None),
            (["%n fichier"], "1 plural forms, the language takes 2"),
            (["%n fichier", "%n fichiers", "%n fichiers"], "3 plural forms, the language takes 2"),
            (["%n fichier", " "], "plural form 2 is empty"),
            ("%n fichier(s)", "a count's text (numerus) in the catalogue, one text without its "
                              "plural forms"),
        ]
        for translation, expected in cases:
            with self.subTest(translation=translation):
                failed, out = Folder([("%n file(s)", translation, "")],
                                     numerus={"%n file(s)"}).check()
                if expected is None:
                    self.assertEqual(failed, 0, out)
                else:
                    self.assertEqual(failed, 1, out)
                    self.assertIn(expected, out)

    def test_sync_import_and_export_keep_every_form(self):
        folder = tempfile.TemporaryDirectory()
        english = ts("en_US", [("%n file(s)", ["%n file", "%n files"], ""), ("Disk", "Disk", "")])

        def write(name, text):
            with open(os.path.join(folder.name, name), "w", encoding="utf-8") as f:
                f.write(text)

        def russian():
            translations.HERE = folder.name
            return {m.source: m for m in translations.parse(translations.path_of("ru"))}

        write("Vantic_en.ts", english)
        write("Vantic_ru.ts", ts("ru_RU", [("%n file(s)", ["%n файл", "%n файла", "%n файлов"],
                                            "")]))
        self.assertEqual(run(folder.name, "sync", "ru")[0], 0)
        self.assertEqual(russian()["%n file(s)"].forms, ["%n файл", "%n файла", "%n файлов"])
        self.assertTrue(russian()["%n file(s)"].finished)

        write("Vantic_ru.ts", ts("ru_RU", []))
        export = os.path.join(folder.name, "export.json")
        run(folder.name, "export", "ru", export)
        with open(export, encoding="utf-8") as f:
            rows = {row["source"]: row["translation"] for row in json.load(f)}
        self.assertEqual(rows, {"%n file(s)": ["", "", ""], "Disk": ""})

        work = os.path.join(folder.name, "work.json")
        with open(work, "w", encoding="utf-8") as f:
            json.dump([{"source": "%n file(s)", "translation": "%n файл(ов)"},
                       {"source": "Disk", "translation": ["Диск", "Диска", "Дисков"]}], f)
        status, out = run(folder.name, "import", "ru", work)
        self.assertEqual(status, 1, out)
        self.assertIn('source "%n file(s)": takes 3 plural forms, not set', out)
        self.assertIn('source "Disk": takes one text, not plural forms, not set', out)
        self.assertFalse(russian()["%n file(s)"].finished)

        with open(work, "w", encoding="utf-8") as f:
            json.dump([{"source": "%n file(s)", "translation": ["%n файл", "%n файла",
                                                                "%n файлов"]}], f)
        self.assertEqual(run(folder.name, "import", "ru", work)[0], 0)
        self.assertEqual(russian()["%n file(s)"].forms, ["%n файл", "%n файла", "%n файлов"])
        self.assertEqual(run(folder.name, "check", "ru")[0], 0)
        folder.cleanup()


class Accelerators(unittest.TestCase):
    def test_the_keys_of_one_menu_differ(self):
        cases = [
            # (source, translation) of one context, what the check says (None: nothing)
            ([("&View", "&Affichage"), ("&Help", "&Aide")],
             'context "Form": the accelerator &A is taken by "&Affichage" ("&View"), '
             '"&Aide" ("&Help")'),
            ([("&View", "&Affichage"), ("&Help", "&aide")], "the accelerator &A is taken by"),
            ([("&View", "Affic&hage"), ("&Help", "&Aide")], None),
            ([("&File", "文件(&F)"), ("&View", "视图(&V)")], None),
            ([("&View", "&Affichage"), ("Help", "Aide && support")], None),
        ]
        for messages, expected in cases:
            with self.subTest(messages=messages):
                failed, out = Folder([(s, t, "") for s, t in messages]).check()
                if expected is None:
                    self.assertEqual(failed, 0, out)
                else:
                    self.assertEqual(failed, 1, out)
                    self.assertIn(expected, out)

    def test_two_menus_may_share_a_key(self):
        folder = Folder([("&View", "&Affichage", "", "CViewMenu"),
                         ("&Help", "&Aide", "", "CHelpMenu")],
                        english=[])
        folder.write("Vantic_en.ts", ts("en_US", [("&View", "&View", "", "CViewMenu"),
                                                  ("&Help", "&Help", "", "CHelpMenu")]))
        failed, out = folder.check()
        self.assertEqual(failed, 0, out)


# lupdate of the system's Qt, as the build's test names it.
LUPDATE = os.environ.get("VANTIC_LUPDATE") or shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate"

SOURCE = r"""
#include <QObject>
class CForm : public QObject
{
    Q_OBJECT
public:
    void Show(int count)
    {
        tr("Alpha");
        tr("%n beta(s)", nullptr, count);
    }
};
const char* const kTable[] = {QT_TRANSLATE_NOOP("CTable", "Gamma")};
"""


class MarkedTexts(unittest.TestCase):
    """What lupdate finds in the code against the English catalogue."""

    def folder(self, catalogue):
        folder = tempfile.TemporaryDirectory()
        with open(os.path.join(folder.name, "Form.cpp"), "w", encoding="utf-8") as f:
            f.write(SOURCE)
        with open(os.path.join(folder.name, "sources.txt"), "w", encoding="utf-8") as f:
            f.write(os.path.join(folder.name, "Form.cpp") + "\n")
        with open(os.path.join(folder.name, "Vantic_en.ts"), "w", encoding="utf-8") as f:
            f.write(ts("en_US", catalogue, "CForm"))
        return folder

    def test_a_marked_text_the_catalogue_lacks_fails(self):
        alpha = ("Alpha", "Alpha", "")
        beta = ("%n beta(s)", ["%n beta", "%n betas"], "")
        gamma = ("Gamma", "Gamma", "", "CTable")
        cases = [
            # the catalogue, what the check says (None: nothing)
            ([alpha, beta, gamma], None),
            ([alpha, beta], 'context "CTable", source "Gamma": marked in the code, not in the '
                            "catalogue"),
            ([alpha, ("%n beta(s)", "%n beta(s)", ""), gamma],
             'context "CForm", source "%n beta(s)": a count\'s text in the code'),
            ([alpha, beta, ("Delta", "Delta", ""), gamma],
             'context "CForm", source "Delta": in the catalogue, marked nowhere in the code'),
        ]
        for catalogue, expected in cases:
            with self.subTest(expected=expected, size=len(catalogue)):
                folder = self.folder(catalogue)
                status, out = run(folder.name, "marked", LUPDATE,
                                  os.path.join(folder.name, "sources.txt"))
                folder.cleanup()
                if expected is None:
                    self.assertEqual(status, 0, out)
                    self.assertIn("3 texts marked in the code", out)
                else:
                    self.assertEqual(status, 1, out)
                    self.assertIn(expected, out)

    def test_update_takes_what_the_code_marks(self):
        folder = self.folder([("Alpha", "Alpha", ""), ("Delta", "Delta", "")])
        sources = os.path.join(folder.name, "sources.txt")
        self.assertEqual(run(folder.name, "update", LUPDATE, sources)[0], 0)
        # A message no code marks stays (its translations with it) until it is dropped, and
        # the check names it meanwhile.
        status, out = run(folder.name, "marked", LUPDATE, sources)
        self.assertEqual(status, 1, out)
        self.assertIn("1 problems", out)
        self.assertIn('source "Delta": in the catalogue, marked nowhere', out)
        english = {(m.context, m.source): m for m in translations.parse(
            os.path.join(folder.name, "Vantic_en.ts"))}
        self.assertEqual(english[("CForm", "%n beta(s)")].forms, ["%n beta(s)", "%n beta(s)"])
        self.assertTrue(english[("CForm", "%n beta(s)")].numerus)
        self.assertIn(("CTable", "Gamma"), english)
        self.assertIn(("CForm", "Delta"), english)
        run(folder.name, "update", LUPDATE, sources, "--drop-unmarked")
        english = {(m.context, m.source) for m in translations.parse(
            os.path.join(folder.name, "Vantic_en.ts"))}
        self.assertNotIn(("CForm", "Delta"), english)
        self.assertEqual(run(folder.name, "marked", LUPDATE, sources)[0], 0)
        folder.cleanup()


if __name__ == "__main__":
    unittest.main()
