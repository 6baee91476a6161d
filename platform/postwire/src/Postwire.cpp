#include "postwire/Postwire.h"

#include <curl/curl.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

thread_local std::string t_lastError;
std::mutex g_settingsMutex;
std::string g_trustedCertificates;
std::atomic<int> g_connectTimeoutSeconds{15};
std::atomic<int> g_transferTimeoutSeconds{300};

int Fail(const std::string& reason)
{
    t_lastError = reason;
    return -1;
}

std::string Field(const char (&field)[PW_FIELD_BYTES])
{
    return std::string(field, strnlen(field, PW_FIELD_BYTES));
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

bool BlockIsClean(const PW_ADDRESS_BLOCK& block)
{
    return !HasLineBreak(Field(block.name)) && !HasLineBreak(Field(block.address))
           && !HasLineBreak(Field(block.display));
}

std::string Base64(const std::string& data)
{
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    while (i + 2 < data.size()) {
        const unsigned v = (unsigned char)data[i] << 16 | (unsigned char)data[i + 1] << 8
                           | (unsigned char)data[i + 2];
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
        i += 3;
    }
    if (i < data.size()) {
        unsigned v = (unsigned char)data[i] << 16;
        if (i + 1 < data.size())
            v |= (unsigned char)data[i + 1] << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += i + 1 < data.size() ? kAlphabet[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

// A header text in plain ASCII as it is, otherwise as an encoded word of the charset.
std::string HeaderText(const std::string& text, const std::string& charset)
{
    bool ascii = true;
    for (unsigned char c : text)
        ascii = ascii && c >= 0x20 && c < 0x7f;
    if (ascii)
        return text;
    return "=?" + charset + "?B?" + Base64(text) + "?=";
}

std::string DateHeader()
{
    char buffer[64] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(buffer, sizeof buffer, "Date: %a, %d %b %Y %H:%M:%S %z", &local);
    return buffer;
}

struct CurlCleanup
{
    CURL* curl = nullptr;
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    ~CurlCleanup()
    {
        curl_mime_free(mime);
        curl_slist_free_all(headers);
        curl_slist_free_all(recipients);
        if (curl != nullptr)
            curl_easy_cleanup(curl);
    }
};

int CancelProgress(void* pUser, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* pMail = static_cast<const PW_MAIL*>(pUser);
    return pMail->cancelled && pMail->cancelled() ? 1 : 0;
}

int Send(bool implicitTls, const char* server, int port, const char* account,
         const char* password, PW_MAIL* mail)
{
    if (mail == nullptr || server == nullptr || *server == '\0')
        return Fail("no mail server");
    if (mail->receiverCount < 1)
        return Fail("the mail was not constructed");
    static std::once_flag s_global;
    std::call_once(s_global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CurlCleanup guard;
    guard.curl = curl_easy_init();
    if (guard.curl == nullptr)
        return Fail("out of memory");
    CURL* curl = guard.curl;
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + server + ":"
                            + std::to_string(port);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT,
                     long(mail->connectTimeoutSeconds > 0 ? mail->connectTimeoutSeconds
                                                          : g_connectTimeoutSeconds.load()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(g_transferTimeoutSeconds.load()));
    if (mail->readTimeoutSeconds > 0) {
        // Less than a byte a second for that long: the server has stopped answering.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(mail->readTimeoutSeconds));
    }
    if (mail->cancelled) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CancelProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, mail);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    if (!implicitTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    {
        std::lock_guard<std::mutex> lock(g_settingsMutex);
        if (!g_trustedCertificates.empty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, g_trustedCertificates.c_str());
    }
    std::string user = Field(mail->sender.name);
    if (user.empty() && account != nullptr)
        user = account;
    if (password != nullptr && *password != '\0') {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password);
    }
    const std::string from = "<" + Field(mail->sender.address) + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    std::string toHeader = "To: ";
    for (int i = 0; i < mail->receiverCount; ++i) {
        const std::string address = Field(mail->receivers[i].address);
        guard.recipients = curl_slist_append(guard.recipients, ("<" + address + ">").c_str());
        toHeader += (i > 0 ? ", " : "") + Field(mail->receivers[i].display);
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, guard.recipients);

    const std::string charset = mail->charset.empty() ? "UTF-8" : mail->charset;
    for (const std::string& header :
         {DateHeader(), "From: " + Field(mail->sender.display), toHeader,
          "Subject: " + HeaderText(mail->subject, charset),
          "X-Priority: " + std::to_string(mail->priority)}) {
        guard.headers = curl_slist_append(guard.headers, header.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, guard.headers);

    guard.mime = curl_mime_init(curl);
    curl_mimepart* text = curl_mime_addpart(guard.mime);
    curl_mime_data(text, mail->body.data(), mail->body.size());
    curl_mime_type(text, ("text/plain; charset=" + charset).c_str());
    curl_mime_encoder(text, "base64");
    for (const std::string& path : mail->attachments) {
        curl_mimepart* part = curl_mime_addpart(guard.mime);
        if (curl_mime_filedata(part, path.c_str()) != CURLE_OK)
            return Fail("cannot attach " + path);
        curl_mime_type(part, "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, guard.mime);

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) {
        long response = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
        std::string reason = *errorBuffer != '\0' ? errorBuffer : curl_easy_strerror(result);
        if (response != 0)
            reason += " (server reply " + std::to_string(response) + ")";
        return Fail(reason);
    }
    t_lastError.clear();
    return 0;
}

} // namespace

int construct_mail(PW_MAIL* mail, const PW_ADDRESS_BLOCK* sender,
                   const PW_ADDRESS_BLOCK* receivers, int receiverCount, const char* subject,
                   const char* priority, const char* body, const char* charset, int /*flags*/)
{
    if (mail == nullptr || sender == nullptr || receivers == nullptr)
        return Fail("missing argument");
    if (receiverCount < 1 || receiverCount > PW_MAX_RECEIVERS)
        return Fail("receiver count out of range");
    const std::string subjectText = subject != nullptr ? subject : "";
    // A line break would let the text add headers of its own.
    if (HasLineBreak(subjectText) || !BlockIsClean(*sender))
        return Fail("line break in the subject or the sender");
    for (int i = 0; i < receiverCount; ++i) {
        if (!BlockIsClean(receivers[i]) || Field(receivers[i].address).empty())
            return Fail("bad receiver address");
    }
    if (Field(sender->address).empty())
        return Fail("no sender address");
    mail->sender = *sender;
    for (int i = 0; i < receiverCount; ++i)
        mail->receivers[i] = receivers[i];
    mail->receiverCount = receiverCount;
    mail->subject = subjectText;
    mail->body = body != nullptr ? body : "";
    mail->charset = charset != nullptr ? charset : "";
    if (HasLineBreak(mail->charset))
        return Fail("bad charset");
    mail->priority = priority != nullptr ? std::atoi(priority) : 3;
    return 0;
}

int add_local_file(PW_MAIL* mail, const char* const* paths, int count)
{
    if (mail == nullptr || count < 0 || count > PW_MAX_ATTACHMENTS
        || (count > 0 && paths == nullptr))
        return Fail("bad attachment list");
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        struct stat info{};
        if (paths[i] == nullptr || stat(paths[i], &info) != 0 || !S_ISREG(info.st_mode)
            || access(paths[i], R_OK) != 0)
            return Fail(std::string("cannot read attachment ") + (paths[i] ? paths[i] : ""));
        files.emplace_back(paths[i]);
    }
    mail->attachments.insert(mail->attachments.end(), files.begin(), files.end());
    return 0;
}

int send_mail(const char* server, int port, const char* account, const char* password,
              PW_MAIL* mail)
{
    return Send(false, server, port, account, password, mail);
}

int send_mail_SSL(const char* server, int port, const char* account, const char* password,
                  PW_MAIL* mail)
{
    return Send(true, server, port, account, password, mail);
}

void release_attachment(PW_MAIL* mail)
{
    if (mail != nullptr)
        mail->attachments.clear();
}

void PW_SetTrustedCertificates(const char* pemPath)
{
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_trustedCertificates = pemPath != nullptr ? pemPath : "";
}

void PW_SetTimeouts(int connectSeconds, int transferSeconds)
{
    g_connectTimeoutSeconds = connectSeconds;
    g_transferTimeoutSeconds = transferSeconds;
}

const char* PW_GetLastError()
{
    return t_lastError.c_str();
}
