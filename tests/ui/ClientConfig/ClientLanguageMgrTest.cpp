/*
 * Checks how the client picks, loads and installs its language, and that the built translation
 * files match their catalogues. The first tests build a throwaway application folder with chosen
 * translation files and settings, then ask the manager which table entry it took. The settings
 * give a wanted entry, and a missing file sends the choice back to entry 0. Later tests read the
 * source catalogues as XML and compare each message with what the built file answers. Installing
 * changes the application's translators and the default locale, so that test limits the manager's
 * lifetime by scope and resets the locale at its end.
 */
#include "ui/ClientConfig/ClientLanguageMgr.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <utility>

namespace {

// An application folder with some of the translation files and a "Setup.xml".
class LanguageFolder
{
public:
    // The files are copied from the test's own set of translations, so a test makes a file missing
    // by leaving its name out of the list.
    LanguageFolder(const QStringList& files, const QByteArray& settings)
    {
        QDir().mkpath(m_dir.filePath("translations"));
        for (const QString& name : files) {
            QFile::copy(QStringLiteral(VANTIC_TEST_QM_DIR "/") + name,
                        m_dir.filePath("translations/" + name));
        }
        // A null array means that no Setup.xml is written at all, which is how the case without
        // settings is made.
        if (!settings.isNull()) {
            QFile file(m_dir.filePath("Setup.xml"));
            file.open(QIODevice::WriteOnly);
            file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + settings
                       + "</Config>");
        }
    }
    QString Path() const { return m_dir.path(); }

private:
    // The folder is deleted together with this object.
    QTemporaryDir m_dir;
};

// The numbers are written as given, without a range check, so that cases such as -1 and 24 can
// reach the manager.
QByteArray Settings(int translator, int versionType)
{
    return QStringLiteral("<Translator><Value>%1</Value></Translator>"
                          "<VersionType><Value>%2</Value></VersionType>")
        .arg(translator)
        .arg(versionType)
        .toUtf8();
}

// A message of a catalogue and what its translation file must answer for it: the
// translation when finished, nothing (the English source shows) otherwise.
struct CatalogueMessage
{
    QString context;
    QString source;
    QString translation;
    QStringList forms; // a count's text: one translation per plural form
    bool numerus = false;
    bool finished = false;
};

// Collects the messages in file order, each with the context it stands under. A file that cannot
// be opened gives an empty list.
QVector<CatalogueMessage> ReadCatalogue(const QString& path)
{
    QVector<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    QString context;
    // readNextStartElement() also returns false at an end tag, so the loop goes on until the
    // document's end and skips those stops. This walks contexts and messages in one flat loop
    // without tracking depth.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            // The name comes before the messages of its context, so it holds for them until the
            // next name is read.
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            CatalogueMessage message;
            message.context = context;
            message.numerus = reader.attributes().value("numerus") == QLatin1String("yes");
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("source")) {
                    message.source = reader.readElementText();
                } else if (reader.name() == QLatin1String("translation")) {
                    const QString type = reader.attributes().value("type").toString();
                    if (message.numerus) {
                        while (reader.readNextStartElement())
                            message.forms << reader.readElementText();
                        // A count's text is finished when the translation has no type mark and at
                        // least one form, none of them empty. contains(QString()) finds empty
                        // forms too, since Qt compares null and empty strings as equal.
                        message.finished = type.isEmpty() && !message.forms.isEmpty()
                                           && !message.forms.contains(QString());
                    } else {
                        message.translation = reader.readElementText();
                        message.finished = type.isEmpty() && !message.translation.isEmpty();
                    }
                } else {
                    // Other children are skipped whole; otherwise their end tags would stop the
                    // inner loop before the message is complete.
                    reader.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    return messages;
}

// French is absent, and "gr" and "du" have no Qt file beside them; the tests below rely on these
// gaps.
const QStringList kAllFiles = {"Vantic_en.qm", "Vantic_zh.qm", "qt_zh_CN.qm", "Vantic_gr.qm",
                               "Vantic_sl.qm", "qt_sl.qm", "Vantic_du.qm"};

} // namespace

TEST(ClientLanguageMgr, SettingsChooseTheEntryAndMissingFilesFallBackToEntryZero)
{
    // Version type 0 moves the wanted entry up by 12: 0 becomes 12 and 6 becomes 18. A translator
    // value of 15 is already in the upper half and stays 15 with either version type.
    EXPECT_EQ(ClientLanguageMgr::EntryOf(0, 1), 0);
    EXPECT_EQ(ClientLanguageMgr::EntryOf(0, 0), 12);
    EXPECT_EQ(ClientLanguageMgr::EntryOf(6, 0), 18);
    EXPECT_EQ(ClientLanguageMgr::EntryOf(15, 0), 15);
    EXPECT_EQ(ClientLanguageMgr::EntryOf(15, 1), 15);

    struct Case
    {
        const char* name;
        QStringList files;
        QByteArray settings;
        int current;
    };
    // Chinese needs Qt's file as well as the client's and falls back without it, while Greek does
    // without. A missing file leads to entry 0 even for the branded version: French with version
    // type 0 wants entry 18 and ends at 0, not 12.
    const Case cases[] = {
        {"no Setup.xml", kAllFiles, QByteArray(), 12},
        {"no translation files at all", {}, Settings(0, 0), 12},
        {"Chinese", kAllFiles, Settings(1, 1), 1},
        {"Chinese without Qt's file", {"Vantic_zh.qm"}, Settings(1, 1), 0},
        {"Greek without Qt's file", {"Vantic_gr.qm"}, Settings(2, 1), 2},
        {"Greek branded", {"Vantic_gr.qm"}, Settings(2, 0), 14},
        {"French file missing", kAllFiles, Settings(6, 0), 0},
        // Setup.xml values out of range read as the default.
        {"Translator -1", kAllFiles, Settings(-1, 1), 0},
        {"Translator -1 branded", kAllFiles, Settings(-1, 0), 12},
        {"Translator 15", kAllFiles, Settings(15, 1), 15},
        {"Translator 24", kAllFiles, Settings(24, 1), 0},
    };
    for (const Case& item : cases) {
        // The folder is declared before the manager, so it is destroyed after it.
        const LanguageFolder folder(item.files, item.settings);
        const ClientLanguageMgr languages(folder.Path());
        ASSERT_NE(languages.GetCurrentLanguage(), nullptr) << item.name;
        EXPECT_EQ(languages.GetCurrentLanguage()->GetIndex(), item.current) << item.name;
        // Entries 0 and 12 exist even when the folder holds no translation files, so there is
        // something to fall back to.
        ASSERT_NE(languages.FindEntry(0), nullptr) << item.name;
        ASSERT_NE(languages.FindEntry(12), nullptr) << item.name;
    }
}

TEST(ClientLanguageMgr, EntriesCarryTheirLocaleAndSplashEdition)
{
    const LanguageFolder folder(kAllFiles, Settings(0, 0));
    const ClientLanguageMgr languages(folder.Path());
    // Each language with its files present has two entries, 12 apart: 1 and 13, 2 and 14, 5 and
    // 17. A language whose files are missing has neither.
    for (int entry : {0, 1, 2, 3, 5, 12, 13, 14, 15, 17})
        EXPECT_NE(languages.FindEntry(entry), nullptr) << entry;
    for (int entry : {4, 6, 7, 8, 9, 10, 11, 16, 23})
        EXPECT_EQ(languages.FindEntry(entry), nullptr) << entry;
    EXPECT_EQ(languages.FindEntry(5)->GetLocale().language(), QLocale::Slovak);
    EXPECT_EQ(languages.FindEntry(2)->GetLocale().language(), QLocale::Greek);
    // Entry 13 is the upper twin of entry 1 and carries the full Chinese locale, country included.
    EXPECT_EQ(languages.FindEntry(13)->GetLocale(), QLocale(QLocale::Chinese, QLocale::China));
    EXPECT_EQ(languages.FindEntry(0)->GetLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(ClientLanguageMgr, InstallsTheClientTranslationAndQtsOwnWhenPresent)
{
    {
        const LanguageFolder folder(kAllFiles, Settings(5, 1));
        const ClientLanguageMgr languages(folder.Path());
        // Qt asks the translator installed last before the others, so the order of installing
        // decides whose "Exit" is shown. The call also sets the default locale, which is checked
        // next.
        languages.InstallCurrentTranslators();
        // Qt's translation is searched first.
        EXPECT_EQ(QCoreApplication::translate("QObject", "Exit"), "Exit (qt sl)");
        EXPECT_EQ(QLocale().language(), QLocale::Slovak);
    }
    // The manager's translators went with it.
    EXPECT_EQ(QCoreApplication::translate("QObject", "Exit"), "Exit");
    {
        const LanguageFolder folder({"Vantic_gr.qm"}, Settings(2, 1));
        const ClientLanguageMgr languages(folder.Path());
        // Without Qt's file the entry still has a translator object, an empty one, so the pointer
        // can be used without a null check.
        EXPECT_TRUE(languages.GetCurrentLanguage()->GetQtTranslator()->isEmpty());
        languages.InstallCurrentTranslators();
        EXPECT_EQ(QCoreApplication::translate("QObject", "Exit"), "Exit (gr)");
    }
    // The default locale is global to the process and does not go back when the manager is
    // destroyed.
    QLocale::setDefault(QLocale::c());
}

// The catalogue is the expected side and the built file the tested one. An unfinished message must
// give an empty answer, so that a half-done text is not shown in place of the English one.
TEST(ClientLanguageMgr, TheBuildShipsEachCatalogueWithUntranslatedMessagesInEnglish)
{
    const QString folder = VanticTest::BuildAppDir() + "/translations/";
    for (const QString code :
         {"en", "zh", "gr", "du", "cz", "sl", "fr", "it", "ru", "ko", "th", "zh_TW"}) {
        const QVector<CatalogueMessage> messages = ReadCatalogue(
            VanticTest::SourceDir() + "/resources/translations/Vantic_" + code + ".ts");
        QTranslator translator;
        ASSERT_TRUE(translator.load(folder + "Vantic_" + code + ".qm")) << code.toStdString();
        // Counted to tell whether the built file may be empty: it must be empty exactly when no
        // message is finished.
        int finished = 0;
        for (const CatalogueMessage& message : messages) {
            finished += message.finished ? 1 : 0;
            if (message.numerus) {
                // Each count reads its language's form: one, two to four, five and more
                // (the forms a language lacks fall to its last one).
                for (const auto& [count, form] : {std::pair{1, 0}, {2, 1}, {5, 2}}) {
                    const QString shown = translator.translate(
                        message.context.toUtf8(), message.source.toUtf8(), nullptr, count);
                    // With two forms, counts 1, 2 and 5 expect forms 0, 1 and 1, since the index
                    // is capped at the last form; with a single form all three expect form 0.
                    const QString expected =
                        message.finished
                            ? message.forms.at(std::min(form, int(message.forms.size()) - 1))
                            : QString();
                    EXPECT_EQ(shown, expected) << code.toStdString() << ", " << count << ": "
                                               << message.source.toStdString();
                }
                // A count's text has been compared form by form; its translation field is empty
                // and must not reach the plain comparison below.
                continue;
            }
            const QString shown = translator.translate(message.context.toUtf8(),
                                                       message.source.toUtf8());
            // An empty answer lets QCoreApplication::translate show the source.
            EXPECT_EQ(shown, message.finished ? message.translation : QString())
                << code.toStdString() << ": " << message.source.toStdString();
        }
        EXPECT_EQ(translator.isEmpty(), finished == 0) << code.toStdString();
        if (code == "en")
            EXPECT_EQ(finished, messages.size()) << "English is complete";
    }
}

TEST(ClientLanguageMgr, QtsOwnTranslationsShipUnderTheTablesNamesInTheirLanguage)
{
    // The table's names are not Qt's codes: "du" is Dutch, "cz" Czech, "sl" Slovak.
    const struct
    {
        const char* file;
        // The Czech and Slovak words differ in their last letter alone, which is enough to notice
        // the two files being swapped.
        const char* cancel;
    } files[] = {{"qt_zh_CN.qm", "取消"},  {"qt_du.qm", "Annuleren"}, {"qt_cz.qm", "Zrušit"},
                 {"qt_sl.qm", "Zrušiť"}, {"qt_fr.qm", "Annuler"},   {"qt_it.qm", "Annulla"},
                 {"qt_ru.qm", "Отмена"}, {"qt_ko.qm", "취소"},      {"qt_zh_TW.qm", "取消"}};
    const QString folder = VanticTest::BuildAppDir() + "/translations/";
    for (const auto& item : files) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(folder + item.file)) << item.file;
        // The word may stand under either of two contexts, so the second is asked when the first
        // has no answer.
        QString cancel = translator.translate("QPlatformTheme", "Cancel");
        if (cancel.isEmpty())
            cancel = translator.translate("QDialogButtonBox", "Cancel");
        EXPECT_EQ(cancel, QString::fromUtf8(item.cancel)) << item.file;
    }
    // English has Qt's file too, for its plural forms.
    QTranslator english;
    EXPECT_TRUE(english.load(folder + "qt_en_CN.qm"));
}
