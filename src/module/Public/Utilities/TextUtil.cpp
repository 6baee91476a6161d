#include "module/Public/Utilities/TextUtil.h"

#include "module/Public/SoftAssert.h"
#include "module/Public/Utilities/AppFolder.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>

namespace Vantic {

namespace {

std::atomic<int> g_translatorSetting{-1};

// nullptr means the local encoding (UTF-8), which Qt converts itself.
QTextCodec* CodecFor(TextEncoding encoding)
{
    if (encoding != TEXT_ENCODING_LANGUAGE)
        return nullptr;
    const int translator = g_translatorSetting.load();
    if (translator == -1 || translator == 0 || translator == 1)
        return QTextCodec::codecForName("GBK");
    return nullptr;
}

} // namespace

void SetTranslatorSetting(int translator)
{
    g_translatorSetting = translator;
}

int TranslatorSetting()
{
    return g_translatorSetting;
}

QString ToQString(const char* text, TextEncoding encoding)
{
    if (text == nullptr)
        return QString();
    if (QTextCodec* pCodec = CodecFor(encoding))
        return pCodec->toUnicode(text);
    return QString::fromLocal8Bit(text);
}

QByteArray ToByteArray(const QString& text, TextEncoding encoding)
{
    if (QTextCodec* pCodec = CodecFor(encoding))
        return pCodec->fromUnicode(text);
    return text.toLocal8Bit();
}

std::string ToStdString(const QString& text, TextEncoding encoding)
{
    return ToByteArray(text, encoding).toStdString();
}

std::string FieldText(const char* pField, size_t widthBytes)
{
    VANTIC_ASSERT(pField != nullptr, return std::string());
    return std::string(pField, strnlen(pField, widthBytes));
}

std::string CutToByteLimit(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void CopyTextToBuffer(char* pBuffer, size_t bufferSizeBytes, const std::string& text,
                      size_t maxTextBytes)
{
    VANTIC_ASSERT(pBuffer != nullptr && bufferSizeBytes > 0, return);
    std::memset(pBuffer, 0, bufferSizeBytes);
    const std::string cut = CutToByteLimit(text, std::min(maxTextBytes, bufferSizeBytes));
    std::memcpy(pBuffer, cut.data(), cut.size());
}

std::string FormatLocalTime(int64_t secondsSince1970, const char* format,
                            const char* invalidText)
{
    if (secondsSince1970 < 0)
        return invalidText;
    const time_t seconds = static_cast<time_t>(secondsSince1970);
    tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return invalidText;
    char text[128] = {};
    if (std::strftime(text, sizeof(text), format, &local) == 0)
        return invalidText;
    return text;
}

namespace {

// A fixed-width form that came out longer (a year past 9999) counts as unrepresentable.
std::string FormatFixedWidth(int64_t secondsSince1970, const char* format,
                             const char* invalidText)
{
    const std::string text = FormatLocalTime(secondsSince1970, format, invalidText);
    return text.size() == std::strlen(invalidText) ? text : std::string(invalidText);
}

} // namespace

std::string TimeToString(int64_t secondsSince1970)
{
    return FormatFixedWidth(secondsSince1970, "%Y-%m-%d %H:%M:%S", "0000-00-00 00:00:00");
}

std::string TimeOfDayToString(int64_t secondsSince1970)
{
    return FormatFixedWidth(secondsSince1970, "%H:%M:%S", "00:00:00");
}

QString FormatFileSize(uint64_t sizeBytes)
{
    const QLocale locale;
    constexpr uint64_t kKiB = 1024;
    constexpr uint64_t kMiB = kKiB * 1024;
    constexpr uint64_t kGiB = kMiB * 1024;
    constexpr uint64_t kTiB = kGiB * 1024;
    const double size = static_cast<double>(sizeBytes);
    if (sizeBytes >= kTiB)
        return QString("%1 TB").arg(locale.toString(size / static_cast<double>(kTiB), 'f', 3));
    if (sizeBytes >= kGiB)
        return QString("%1 GB").arg(locale.toString(size / static_cast<double>(kGiB), 'f', 2));
    if (sizeBytes >= kMiB)
        return QString("%1 MB").arg(locale.toString(size / static_cast<double>(kMiB), 'f', 1));
    if (sizeBytes >= kKiB)
        return QString("%1 KB").arg(locale.toString(static_cast<qulonglong>(sizeBytes / kKiB)));
    return QString("%1 bytes").arg(QString::number(sizeBytes));
}

QString GetAppDir()
{
    return GetApplicationFolder();
}

QString GetAbsolutePath(const QString& path)
{
    return QDir::isAbsolutePath(path) ? path : GetAppDir() + path;
}

void CopyPath(char (&buffer)[260], const std::string& path)
{
    CopyTextToBuffer(buffer, path);
}

bool IsValidIPv4(const QString& text)
{
    const QStringList parts = text.split('.', Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 10);
        if (!ok || value > 255)
            return false;
    }
    return parts[3].toUInt() != 0;
}

bool IsValidUnicastIPv4(const QString& text)
{
    if (!IsValidIPv4(text))
        return false;
    const uint first = text.section('.', 0, 0).toUInt();
    return first >= 1 && first <= 223;
}

bool IsValidSubnetMask(const QString& text)
{
    static const QRegularExpression s_mask(QRegularExpression::anchoredPattern(
        "(254|252|248|240|224|192|128|0)\\.0\\.0\\.0|"
        "255\\.(254|252|248|240|224|192|128|0)\\.0\\.0|"
        "255\\.255\\.(254|252|248|240|224|192|128|0)\\.0|"
        "255\\.255\\.255\\.(252|248|240|224|192|128|0)"));
    return s_mask.match(text).hasMatch();
}

bool IsMulticastIPv4(const QString& text)
{
    static const QRegularExpression s_fourNumbers("^(\\d+)(\\.)(\\d+)(\\.)(\\d+)(\\.)(\\d+)");
    const QRegularExpressionMatch match = s_fourNumbers.match(text);
    if (!match.hasMatch())
        return false;
    uint numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = match.captured(1 + 2 * i).toUInt(&ok);
        if (!ok || numbers[i] >= 256)
            return false;
    }
    return numbers[0] >= 224 && numbers[0] <= 239;
}

bool IsMulticastAddress(const QString& text)
{
    return IsValidIPv6(text) || IsMulticastIPv4(text);
}

bool IsValidIPv6(const QString& input)
{
    QString text = input;
    const int zone = text.lastIndexOf('%');
    if (zone >= 0)
        text.truncate(zone);

    const QStringList parts = text.split(':', Qt::KeepEmptyParts);
    const int partCount = static_cast<int>(parts.size());
    if (partCount < 3 || partCount > 8)
        return false;

    int doubleColons = 0;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ':' && text[i + 1] == ':')
            ++doubleColons;
    }
    if (partCount == 8 && doubleColons > 1)
        return false;
    const int fullParts = text.contains('.') ? 7 : 8;
    if (doubleColons != 1 && partCount < fullParts)
        return false;

    int groups = 0;
    int fill = 9 - partCount;
    for (int i = partCount - 1; i >= 0; --i) {
        if (groups >= 8)
            return false;
        const QString& part = parts[i];
        if (part.isEmpty()) {
            if (i == partCount - 1) {
                if (!parts[i - 1].isEmpty())
                    return false;
                ++groups;
            } else if (i == 0) {
                if (!parts[1].isEmpty())
                    return false;
                ++groups;
            } else {
                for (int k = 0; k < fill; ++k) {
                    if (groups >= 8)
                        return false;
                    ++groups;
                }
            }
            continue;
        }
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        if (ok && value <= 0xFFFF) {
            ++groups;
            continue;
        }
        if (i != partCount - 1 || !IsValidIPv4(part))
            return false;
        groups += 2;
        --fill;
    }
    return true;
}

bool IsIPv6Address(const QString& text)
{
    return IsValidIPv6(text);
}

bool IsValidMac(const QString& text)
{
    static const QRegularExpression s_mac(QRegularExpression::anchoredPattern(
        "[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:"
        "[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}"));
    return s_mac.match(text).hasMatch();
}

bool HasNoIllegalChars(const QString& text)
{
    static const QRegularExpression s_illegal("(\\||\\>|\\<|\\\"|\\?|\\*|\\:|\\/|\\\\|\\')");
    return !s_illegal.match(text).hasMatch();
}

bool IsValidMonthDay(int month, int day)
{
    if (month == 2 && (day == 30 || day == 31))
        return false;
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31)
        return false;
    return true;
}

QString PadIPv4(const QString& text)
{
    if (!IsValidIPv4(text))
        return QString();
    QStringList padded;
    for (const QString& part : text.split('.'))
        padded << QString::asprintf("%03u", part.toUInt());
    return padded.join('.');
}

} // namespace Vantic
