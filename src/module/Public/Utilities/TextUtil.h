#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace Vantic {

// Which 8-bit encoding a conversion uses. The program's own is the locale's
// (UTF-8); the language form uses GBK when the "Translator" setting is 0 or 1
// or absent, else the local encoding.
enum TextEncoding
{
    TEXT_ENCODING_LOCAL = 0,
    TEXT_ENCODING_LANGUAGE = 1,
};

// The "Translator" setting of the client configuration; -1 when absent.
void SetTranslatorSetting(int translator);
int TranslatorSetting();

QString ToQString(const char* text, TextEncoding encoding = TEXT_ENCODING_LOCAL);
std::string ToStdString(const QString& text, TextEncoding encoding = TEXT_ENCODING_LOCAL);
QByteArray ToByteArray(const QString& text, TextEncoding encoding = TEXT_ENCODING_LOCAL);

// The text of a fixed field of widthBytes that need not be terminated: up to its
// first zero, or the whole field.
std::string FieldText(const char* pField, size_t widthBytes);
inline std::string FieldText(const uint8_t* pField, size_t widthBytes)
{
    return FieldText(reinterpret_cast<const char*>(pField), widthBytes);
}
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return FieldText(field, N);
}

// A fixed text field of N bytes that need not be terminated.
template <size_t N>
QString CharArrayToQString(const char (&field)[N], TextEncoding encoding = TEXT_ENCODING_LOCAL)
{
    return ToQString(FieldText(field).c_str(), encoding);
}

// The longest start of text that fits maxBytes without splitting a UTF-8 character.
std::string CutToByteLimit(const std::string& text, size_t maxBytes);
// Zeroes a buffer of bufferSizeBytes and copies at most maxTextBytes of text into
// it, cut as CutToByteLimit does. The text stays terminated while maxTextBytes is
// below the buffer's size; a field of a device record that need not be terminated
// passes its whole width.
void CopyTextToBuffer(char* pBuffer, size_t bufferSizeBytes, const std::string& text,
                      size_t maxTextBytes);
// The same, always terminated.
inline void CopyTextToBuffer(char* pBuffer, size_t bufferSizeBytes, const std::string& text)
{
    CopyTextToBuffer(pBuffer, bufferSizeBytes, text, bufferSizeBytes - 1);
}
template <size_t N>
void CopyTextToBuffer(char (&buffer)[N], const std::string& text, size_t maxTextBytes = N - 1)
{
    CopyTextToBuffer(buffer, N, text, maxTextBytes < N ? maxTextBytes : N - 1);
}
// A field of a device's wire record, which need not be terminated: filled up to its width.
template <size_t N>
void CopyTextToField(char (&field)[N], const std::string& text)
{
    CopyTextToBuffer(field, N, text, N);
}

// Local time of seconds since 1970 in a strftime format; invalidText for a
// negative or unrepresentable time.
std::string FormatLocalTime(int64_t secondsSince1970, const char* format,
                            const char* invalidText);
// Local time "%Y-%m-%d %H:%M:%S"; "0000-00-00 00:00:00" for a negative or
// unrepresentable time.
std::string TimeToString(int64_t secondsSince1970);
// Local time of day "%H:%M:%S"; "00:00:00" for a negative or unrepresentable time.
std::string TimeOfDayToString(int64_t secondsSince1970);
// "1023 bytes", "1 KB", "1.5 MB", "2.00 GB", "1.000 TB" in the default locale.
QString FormatFileSize(uint64_t sizeBytes);

// The application folder with a final "/".
QString GetAppDir();
// An absolute path unchanged, else relative to the application folder.
QString GetAbsolutePath(const QString& path);
// Copies at most 259 bytes of path into a zeroed 260-byte buffer.
void CopyPath(char (&buffer)[260], const std::string& path);

bool IsValidIPv4(const QString& text);
bool IsValidUnicastIPv4(const QString& text);
bool IsValidSubnetMask(const QString& text);
bool IsMulticastIPv4(const QString& text);
bool IsMulticastAddress(const QString& text);
bool IsValidIPv6(const QString& text);
bool IsIPv6Address(const QString& text);
bool IsValidMac(const QString& text);
// None of | > < " ? * : / \ ' occurs.
bool HasNoIllegalChars(const QString& text);
// False only for 30 or 31 February and the 31st of a 30-day month.
bool IsValidMonthDay(int month, int day);
// "10.1.20.3" gives "010.001.020.003"; empty for anything but a valid IPv4 address.
QString PadIPv4(const QString& text);

} // namespace Vantic
