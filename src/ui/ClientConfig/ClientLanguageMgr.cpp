#include "ui/ClientConfig/ClientLanguageMgr.h"

#include "ui/ClientConfig/ClientConfigMgr.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct LanguageRow
{
    const char* appFile;
    const char* qtFile;
    QLocale::Language language;
    QLocale::Territory territory;
};

// Entries n and n + 12 share a row.
const LanguageRow kLanguages[12] = {
    {"Vantic_en.qm", "qt_en_CN.qm", QLocale::English, QLocale::UnitedStates},
    {"Vantic_zh.qm", "qt_zh_CN.qm", QLocale::Chinese, QLocale::China},
    {"Vantic_gr.qm", "qt_gr.qm", QLocale::Greek, QLocale::Greece},
    {"Vantic_du.qm", "qt_du.qm", QLocale::Dutch, QLocale::Netherlands},
    {"Vantic_cz.qm", "qt_cz.qm", QLocale::Czech, QLocale::CzechRepublic},
    {"Vantic_sl.qm", "qt_sl.qm", QLocale::Slovak, QLocale::Slovakia},
    {"Vantic_fr.qm", "qt_fr.qm", QLocale::French, QLocale::France},
    {"Vantic_it.qm", "qt_it.qm", QLocale::Italian, QLocale::Italy},
    {"Vantic_ru.qm", "qt_ru.qm", QLocale::Russian, QLocale::Russia},
    {"Vantic_ko.qm", "qt_ko.qm", QLocale::Korean, QLocale::SouthKorea},
    {"Vantic_th.qm", "qt_th.qm", QLocale::Thai, QLocale::Thailand},
    {"Vantic_zh_TW.qm", "qt_zh_TW.qm", QLocale::Chinese, QLocale::Taiwan},
};

const char kRuleFile[] = "rulecfg_zh_cn.qm";
constexpr int kBrandedOffset = 12;

QString SplashImageOf(int entry)
{
    if (entry == 1)
        return QStringLiteral(":images/Loading_bg_Chinese.png");
    if (entry == 13)
        return QStringLiteral(":images/Loading_bg_Chinese_Qov.png");
    return entry < kBrandedOffset ? QStringLiteral(":images/Loading_bg_English.png")
                                  : QStringLiteral(":images/Loading_bg_English_Qov.png");
}

// QTranslator::load would fall back to a shorter name ("Vantic_zh_TW.qm" to
// "Vantic_zh.qm"); an entry loads only its own file.
bool LoadFile(QTranslator* pTranslator, const QString& path)
{
    return QFileInfo(path).isFile() && pTranslator->load(path);
}

} // namespace

ClientLanguageProperty::~ClientLanguageProperty()
{
    delete m_pAppTranslator.data();
    delete m_pRuleTranslator.data();
    delete m_pQtTranslator.data();
}

ClientLanguageMgr* CUiContext::Languages()
{
    return Get<ClientLanguageMgr>();
}

ClientLanguageMgr* ClientLanguageMgr::GetInstance()
{
    return CUiContext::Current().Languages();
}

ClientLanguageMgr::ClientLanguageMgr()
    : ClientLanguageMgr(Vantic::GetAppDir())
{
}

ClientLanguageMgr::ClientLanguageMgr(const QString& appFolder)
    : m_strAppFolder(QDir(appFolder).absolutePath() + QLatin1Char('/'))
{
    ClientConfigMgr config;
    config.Load(m_strAppFolder + QStringLiteral("Setup.xml"));
    m_nTranslator = config.GetTranslator();
    m_nVersionType = config.GetIntValue(ClientConfigMgr::KEY_VERSION_TYPE, 0);
    for (int entry = 0; entry < kEntryCount; ++entry)
        BuildEntry(entry);
}

ClientLanguageMgr::~ClientLanguageMgr()
{
    qDeleteAll(m_entries);
}

bool ClientLanguageMgr::BuildEntry(int entry)
{
    if (entry < 0 || entry >= kEntryCount)
        return false;
    const LanguageRow& row = kLanguages[entry % kBrandedOffset];
    auto* pEntry = new ClientLanguageProperty();
    pEntry->SetIndex(entry);
    auto* pApp = new QTranslator();
    auto* pRule = new QTranslator();
    auto* pQt = new QTranslator();
    const QString folder = m_strAppFolder + QStringLiteral("translations/");
    bool kept = true;
    if (entry % kBrandedOffset == 0) {
        // Without its files English still runs, untranslated.
        LoadFile(pApp, folder + QLatin1String(row.appFile));
        LoadFile(pQt, folder + QLatin1String(row.qtFile));
        pEntry->SetLocale(QLocale(row.language, row.territory));
    } else if (entry % kBrandedOffset == 1) {
        LoadFile(pRule, folder + QLatin1String(kRuleFile));
        if (LoadFile(pApp, folder + QLatin1String(row.appFile))) {
            kept = LoadFile(pQt, folder + QLatin1String(row.qtFile));
            pEntry->SetLocale(QLocale(row.language, row.territory));
        } else {
            kept = false;
        }
    } else if (LoadFile(pApp, folder + QLatin1String(row.appFile))) {
        LoadFile(pQt, folder + QLatin1String(row.qtFile));
        pEntry->SetLocale(QLocale(row.language, row.territory));
    } else {
        kept = false;
    }
    pEntry->SetSplashImage(QPixmap(SplashImageOf(entry)));
    pEntry->SetAppTranslator(pApp);
    pEntry->SetRuleTranslator(pRule);
    pEntry->SetQtTranslator(pQt);
    if (!kept) {
        delete pEntry;
        return false;
    }
    m_entries.append(pEntry);
    return true;
}

ClientLanguageProperty* ClientLanguageMgr::FindEntry(int entry) const
{
    for (ClientLanguageProperty* pEntry : m_entries) {
        if (pEntry->GetIndex() == entry)
            return pEntry;
    }
    return nullptr;
}

int ClientLanguageMgr::EntryOf(int translator, int versionType)
{
    if (translator >= 0 && translator < kBrandedOffset)
        return versionType != 0 ? translator : translator + kBrandedOffset;
    return translator;
}

ClientLanguageProperty* ClientLanguageMgr::GetCurrentLanguage() const
{
    if (ClientLanguageProperty* pEntry = FindEntry(EntryOf(m_nTranslator, m_nVersionType)))
        return pEntry;
    return FindEntry(0);
}

int ClientLanguageMgr::RowOfLanguage(const QString& code)
{
    const QString file = QStringLiteral("Vantic_%1.qm").arg(code);
    for (int row = 0; row < kBrandedOffset; ++row) {
        if (file == QLatin1String(kLanguages[row].appFile))
            return row;
    }
    return -1;
}

void ClientLanguageMgr::InstallCurrentTranslators() const
{
    if (const ClientLanguageProperty* pEntry = GetCurrentLanguage())
        InstallTranslators(*pEntry);
}

void ClientLanguageMgr::InstallTranslators(const ClientLanguageProperty& entry)
{
    // Installed last, searched first: the framework's texts, then the client's.
    for (QTranslator* pTranslator :
         {entry.GetAppTranslator(), entry.GetRuleTranslator(), entry.GetQtTranslator()}) {
        if (pTranslator != nullptr && !pTranslator->isEmpty())
            QCoreApplication::installTranslator(pTranslator);
    }
    QLocale::setDefault(entry.GetLocale());
}
