"""The catalogue check of scripts/translations.py on small catalogues."""
import io
import os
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


def ts(language, messages):
    """messages: (source, translation or [plural forms], type)."""
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s">' % language, "<context>", "<name>Form</name>"]
    for source, translation, kind in messages:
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
    """A translations folder with an English catalogue, a French one and their glossary."""

    def __init__(self, french, glossary=GLOSSARY, terms=TERMS, english=None):
        self.dir = tempfile.TemporaryDirectory()
        sources = english if english is not None else [m[0] for m in french]
        self.write("Vantic_en.ts", ts("en_US", [(s, s, "") for s in sources]))
        self.write("Vantic_fr.ts", ts("fr_FR", french))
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


if __name__ == "__main__":
    unittest.main()
