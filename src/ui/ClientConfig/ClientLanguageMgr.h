#pragma once

#include "ui/Public/Context/UiContext.h"

#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QVector>

// One of the 24 language entries: its locale, translators and splash picture.
class ClientLanguageProperty
{
public:
    ClientLanguageProperty() = default;
    virtual ~ClientLanguageProperty();
    ClientLanguageProperty(const ClientLanguageProperty&) = delete;
    ClientLanguageProperty& operator=(const ClientLanguageProperty&) = delete;

    int GetIndex() const { return m_nIndex; }
    QLocale GetLocale() const { return m_locale; }
    QTranslator* GetAppTranslator() const { return m_pAppTranslator; }
    QTranslator* GetRuleTranslator() const { return m_pRuleTranslator; }
    QTranslator* GetQtTranslator() const { return m_pQtTranslator; }
    QPixmap GetSplashImage() const { return m_splashImage; }

    void SetIndex(int index) { m_nIndex = index; }
    void SetLocale(const QLocale& locale) { m_locale = locale; }
    // The entry takes ownership of the translators.
    void SetAppTranslator(QTranslator* pTranslator) { m_pAppTranslator = pTranslator; }
    void SetRuleTranslator(QTranslator* pTranslator) { m_pRuleTranslator = pTranslator; }
    void SetQtTranslator(QTranslator* pTranslator) { m_pQtTranslator = pTranslator; }
    void SetSplashImage(const QPixmap& image) { m_splashImage = image; }

private:
    int m_nIndex = -1;
    QLocale m_locale;
    QPointer<QTranslator> m_pAppTranslator;  // owned
    QPointer<QTranslator> m_pRuleTranslator; // owned
    QPointer<QTranslator> m_pQtTranslator;   // owned
    QPixmap m_splashImage;
};

// The language table: twelve languages in a neutral and a branded edition. Built
// once on the GUI thread from the files in "translations/" of the application
// folder; the "Translator" and "VersionType" settings of "Setup.xml" choose the
// current entry.
class ClientLanguageMgr
{
public:
    // The current UI context's table (CUiContext::Languages()).
    static ClientLanguageMgr* GetInstance();

    static constexpr int kEntryCount = 24;

    // Builds the table from appFolder, with the settings from its "Setup.xml".
    explicit ClientLanguageMgr(const QString& appFolder);
    ~ClientLanguageMgr();
    ClientLanguageMgr(const ClientLanguageMgr&) = delete;
    ClientLanguageMgr& operator=(const ClientLanguageMgr&) = delete;

    bool BuildEntry(int entry);
    ClientLanguageProperty* FindEntry(int entry) const;
    // The entry the settings choose, entry 0 when that one did not load.
    ClientLanguageProperty* GetCurrentLanguage() const;
    static int EntryOf(int translator, int versionType);
    // The table row (0 to 11) whose client file is "Vantic_<code>.qm"; -1 for none.
    static int RowOfLanguage(const QString& code);
    // The "VersionType" setting: 0 the neutral edition.
    int GetVersionType() const { return m_nVersionType; }

    // Installs the current entry's client, rule and Qt translators, in this order,
    // and makes its locale the default.
    void InstallCurrentTranslators() const;
    static void InstallTranslators(const ClientLanguageProperty& entry);

private:
    friend class CUiContext;
    ClientLanguageMgr();

    QString m_strAppFolder;
    int m_nTranslator = 0;
    int m_nVersionType = 0;
    QVector<ClientLanguageProperty*> m_entries; // owned
};
