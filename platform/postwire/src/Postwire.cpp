/*
 * Builds a MIME message in memory and hands it to libcurl, which speaks SMTP on the calling thread
 * while a second thread watches the clock and the caller's cancel function. libcurl's callbacks
 * link the two: they report traffic, register sockets and feed the message, and the watch ends a
 * send by shutting those sockets. A mail has to be constructed before it is sent; attachments are
 * optional and read at sending time. Failures are stored per thread, so the reason must be asked
 * for on the thread that made the failing call.
 */
#include "postwire/Postwire.h"

#include <curl/curl.h>

#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Written on the thread that called the library, never by the watch thread, so parallel sends do
// not mix up their reasons.
thread_local std::string t_lastError;
thread_local PW_FAILURE t_lastFailure = PW_FAILURE_NONE;
thread_local std::string t_lastReply;
// Covers g_trustedCertificates only; the two timeouts are atomics and need no lock.
std::mutex g_settingsMutex;
std::string g_trustedCertificates;
std::atomic<int> g_connectTimeoutSeconds{15};
std::atomic<int> g_transferTimeoutSeconds{300};

constexpr int kDefaultReadTimeoutSeconds = 60;
constexpr std::size_t kBase64LineChars = 76;

// Records a failure and returns -1, so callers can end with "return Fail(...)". It also clears the
// server's reply, so whoever has one to report must set it after this call.
int Fail(PW_FAILURE failure, const std::string& reason)
{
    t_lastFailure = failure;
    t_lastError = reason;
    t_lastReply.clear();
    return -1;
}

int Fail(const std::string& reason)
{
    return Fail(PW_FAILURE_MESSAGE, reason);
}

std::string Field(const char (&field)[PW_FIELD_BYTES])
{
    // A field filled to its last byte has no terminator; the bounded length stops at 64 bytes
    // instead of running into the next field.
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

// Control characters, tabs and line breaks count as not plain, so text holding them goes out
// encoded rather than raw. Empty text passes.
bool IsPlainAscii(const std::string& text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7f)
            return false;
    }
    return true;
}

std::string Base64(const std::string& data)
{
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    while (i + 2 < data.size()) {
        // The casts to unsigned char matter: a byte of 0x80 or more in a signed char would spread
        // its sign bits over the other bytes of the group.
        const unsigned v = (unsigned char)data[i] << 16 | (unsigned char)data[i + 1] << 8
                           | (unsigned char)data[i + 2];
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
        i += 3;
    }
    if (i < data.size()) {
        // One or two bytes are left over and padded to a full group: "M" (0x4D) gives the indexes
        // 19 and 16, so "TQ==". With two bytes the third character is real and a single "="
        // follows.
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

// Base64 in lines of 76 characters, as MIME wants a body part.
std::string Base64Lines(const std::string& data)
{
    const std::string encoded = Base64(data);
    std::string out;
    out.reserve(encoded.size() + encoded.size() / kBase64LineChars * 2 + 2);
    // The last, shorter line gets its line break too, so a boundary appended next starts on a line
    // of its own. Empty data gives no line at all.
    for (size_t at = 0; at < encoded.size(); at += kBase64LineChars)
        out += encoded.substr(at, kBase64LineChars) + "\r\n";
    return out;
}

// The length of the longest start of text that fits maxBytes without cutting a UTF-8
// character in two.
size_t Utf8Cut(const std::string& text, size_t from, size_t maxBytes)
{
    size_t end = std::min(text.size(), from + maxBytes);
    if (end == text.size())
        return end - from;
    // text[end] is the first byte left out; if it is a continuation byte, the cut lies inside a
    // character and moves back. For "aé" (61 C3 A9) with maxBytes 2, end goes from 2, at A9, to 1,
    // at C3, and only "a" is taken.
    while (end > from && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    // When stepping back reaches the start, not even one character fits. The cut then goes through
    // it, because a length of 0 would keep the caller's loop from advancing.
    return end > from ? end - from : std::min(maxBytes, text.size() - from);
}

// A header whose text is not plain ASCII, as RFC 2047 encoded words: none longer than 75
// characters and no line longer than 76, a word never splitting a character.
std::string EncodedWordsHeader(const std::string& name, const std::string& text,
                               const std::string& charset)
{
    const std::string prefix = "=?" + charset + "?B?";
    constexpr size_t kWordChars = 75;
    constexpr size_t kLineChars = 76;
    std::string header = name + ":";
    size_t lineChars = header.size();
    size_t at = 0;
    while (at < text.size()) {
        // Room on this line (after the space) for the word's base64, whole groups of 4.
        const size_t room = std::min(kWordChars, kLineChars - lineChars - 1);
        // The 2 is for the closing "?=". With "Subject:" (8 characters) and UTF-8, room is 67 and
        // the prefix 10, leaving 55, so 52 characters of base64 for 39 bytes. On a continuation
        // line room is 75, which gives 60 characters for 45 bytes.
        const size_t base64Chars = room > prefix.size() + 2 ? (room - prefix.size() - 2) / 4 * 4
                                                            : 0;
        // Not even one base64 group fits beside the header name, so the word moves to the next
        // line. After that lineChars is 0, which stops a very long charset name from folding
        // forever; at least one byte is then written per word.
        if (base64Chars < 4 && lineChars > 1) {
            header += "\r\n";
            lineChars = 0;
            continue;
        }
        const size_t bytes = Utf8Cut(text, at, std::max<size_t>(base64Chars / 4 * 3, 1));
        const std::string word = prefix + Base64(text.substr(at, bytes)) + "?=";
        // The space separates the first word from the header name and, after a line break, marks
        // the line as a continuation of the header.
        header += " " + word;
        lineChars += 1 + word.size();
        at += bytes;
        if (at < text.size()) {
            header += "\r\n";
            lineChars = 0;
        }
    }
    return header;
}

// An unstructured header: plain when it is short ASCII, else encoded words.
std::string TextHeader(const std::string& name, const std::string& text,
                       const std::string& charset)
{
    // The 2 is for ": ". A subject of up to 67 plain characters stays readable as it is; one of 68
    // is encoded, since that path is the one that folds.
    if (IsPlainAscii(text) && name.size() + 2 + text.size() <= 76)
        return name + ": " + text;
    return EncodedWordsHeader(name, text, charset);
}

// RFC 5322 date in English names and the local offset, whatever the locale says.
std::string DateHeader(std::time_t now)
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC. The sign is split off so that the division and
    // remainder work on a positive number: -12600 gives -210 minutes and is printed as -0330.
    const long offsetMinutes = local.tm_gmtoff / 60;
    const long absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64] = {};
    std::snprintf(text, sizeof text, "Date: %s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
                  kDays[local.tm_wday % 7], local.tm_mday, kMonths[local.tm_mon % 12],
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                  offsetMinutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    return text;
}

// Gives two digits per byte, so 12 bytes become 24 characters. Message-ID and boundary rely on it
// to differ between mails built within the same second.
std::string RandomHex(size_t bytes)
{
    std::random_device device;
    std::string out;
    static const char kDigits[] = "0123456789abcdef";
    for (size_t i = 0; i < bytes; ++i) {
        const unsigned value = device() & 0xFF;
        out += kDigits[value >> 4];
        out += kDigits[value & 15];
    }
    return out;
}

bool IsDomain(const std::string& text)
{
    if (text.empty() || text.size() > 253 || text.front() == '.' || text.back() == '.')
        return false;
    for (unsigned char c : text) {
        if (!std::isalnum(c) && c != '-' && c != '.')
            return false;
    }
    return true;
}

// A Message-ID unique to this mail, in the sender's domain (the host's when the address
// has none usable).
std::string MessageIdHeader(const std::string& senderAddress, std::time_t now)
{
    const size_t at = senderAddress.rfind('@');
    std::string domain = at != std::string::npos ? senderAddress.substr(at + 1) : std::string();
    if (!IsDomain(domain)) {
        // One byte less than the buffer is offered, so the zeroed last byte ends the name even if
        // it was cut. A host name that is not a valid domain falls back to "localhost".
        char host[256] = {};
        domain = gethostname(host, sizeof host - 1) == 0 && IsDomain(host) ? host : "localhost";
    }
    return "Message-ID: <" + std::to_string(static_cast<long long>(now)) + "." + RandomHex(12)
           + "@" + domain + ">";
}

// The MIME type of an attachment, by its extension.
std::string AttachmentType(const std::string& name)
{
    static const std::pair<const char*, const char*> kTypes[] = {
        {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".bmp", "image/bmp"},
        {".png", "image/png"},  {".mp4", "video/mp4"},   {".txt", "text/plain"},
        {".xml", "text/xml"},
    };
    // Only the last extension counts, in any case: "SNAP.JPG" is image/jpeg, while "a.tar.gz"
    // looks up ".gz", finds nothing and becomes application/octet-stream.
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        std::string extension = name.substr(dot);
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& type : kTypes) {
            if (extension == type.first)
                return type.second;
        }
    }
    return "application/octet-stream";
}

bool IsTokenChar(unsigned char c)
{
    // RFC 2231 attribute-char: a token character other than "*", "'" and "%".
    return std::isalnum(c) || std::strchr("!#$&+-.^_`|~", c) != nullptr;
}

// A parameter such as filename: quoted when it is short plain ASCII, else RFC 2231
// (UTF-8, percent-encoded, continued over lines that keep under 78 characters).
std::string Parameter(const std::string& attribute, const std::string& value)
{
    // Quotes and backslashes would need escaping inside the quoted form, so names holding them
    // take the encoded form, as do long ones even when plain ASCII.
    const bool bQuotable = IsPlainAscii(value) && value.find_first_of("\"\\") == std::string::npos
                           && value.size() + attribute.size() <= 70;
    if (bQuotable)
        return ";\r\n " + attribute + "=\"" + value + "\"";
    static const char kDigits[] = "0123456789ABCDEF";
    // One piece per character: a section decoded on its own (as many readers do) never
    // holds part of one.
    std::vector<std::string> pieces;
    for (unsigned char c : value) {
        std::string encoded = IsTokenChar(c) ? std::string(1, static_cast<char>(c))
                                             : std::string("%") + kDigits[c >> 4] + kDigits[c & 15];
        // UTF-8 continuation bytes join the piece of their lead byte: "ä" is the single piece
        // "%C3%A4", which the segment loop below can only move as a whole.
        const bool continuation = (c & 0xC0) == 0x80;
        if (continuation && !pieces.empty())
            pieces.back() += encoded;
        else
            pieces.push_back(std::move(encoded));
    }
    constexpr size_t kSegmentChars = 60;
    // The charset marker belongs to the first segment only and counts towards its 60 characters;
    // later segments begin directly with text.
    std::vector<std::string> segments(1, "UTF-8''");
    for (const std::string& piece : pieces) {
        if (segments.back().size() + piece.size() > kSegmentChars)
            segments.emplace_back();
        segments.back() += piece;
    }
    // A value that fits one segment has no number: "ä.jpg" gives filename*=UTF-8''%C3%A4.jpg.
    // Longer ones are numbered from 0 without gaps (filename*0*=, filename*1*=), which is how a
    // reader puts them back in order.
    if (segments.size() == 1)
        return ";\r\n " + attribute + "*=" + segments[0];
    std::string out;
    for (size_t i = 0; i < segments.size(); ++i)
        out += ";\r\n " + attribute + "*" + std::to_string(i) + "*=" + segments[i];
    return out;
}

bool ReadWholeFile(const std::string& path, std::string* pData)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    // An empty file sets the fail bit on buffer, not on file, so it counts as read and becomes an
    // empty attachment.
    if (file.bad())
        return false;
    *pData = buffer.str();
    return true;
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The whole message: headers, then the text and the attachments as MIME parts.
int ComposeMessage(const PW_MAIL& mail, const std::string& charset, std::string* pMessage)
{
    const std::time_t now = std::time(nullptr);
    const std::string senderAddress = Field(mail.sender.address);
    std::string to;
    // Each further receiver starts a folded line, so the header's lines stay short. These are the
    // display addresses; delivery goes by the address fields that Send passes on.
    for (int i = 0; i < mail.receiverCount; ++i)
        to += (i > 0 ? ",\r\n " : " ") + Field(mail.receivers[i].display);
    std::string message;
    message += DateHeader(now) + "\r\n";
    message += "From: " + Field(mail.sender.display) + "\r\n";
    message += "To:" + to + "\r\n";
    message += TextHeader("Subject", mail.subject, charset) + "\r\n";
    message += MessageIdHeader(senderAddress, now) + "\r\n";
    message += "X-Priority: " + std::to_string(mail.priority) + "\r\n";
    message += "MIME-Version: 1.0\r\n";
    // Serves in two places: without attachments its header lines complete the message's own
    // headers, and with them it is the first part of the multipart body. The blank line inside it
    // ends the headers in both cases.
    const std::string textPart = "Content-Type: text/plain; charset=" + charset
                                 + "\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                                 + Base64Lines(mail.body);
    if (mail.attachments.empty()) {
        *pMessage = message + textPart;
        return 0;
    }
    // Base64 contains neither "-" nor "_", so no line of an encoded part can be mistaken for a
    // boundary.
    const std::string boundary = "=_vantic_" + RandomHex(16);
    message += "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n\r\n";
    message += "--" + boundary + "\r\n" + textPart;
    for (const std::string& path : mail.attachments) {
        std::string data;
        // The file is read now, not when it was added, so one deleted in between fails the whole
        // mail before any connection is made.
        if (!ReadWholeFile(path, &data))
            return Fail("cannot read attachment " + path);
        const std::string name = BaseName(path);
        message += "--" + boundary + "\r\n";
        message += "Content-Type: " + AttachmentType(name) + Parameter("name", name) + "\r\n";
        message += "Content-Disposition: attachment" + Parameter("filename", name) + "\r\n";
        message += "Content-Transfer-Encoding: base64\r\n\r\n";
        message += Base64Lines(data);
    }
    // The trailing "--" marks the end of the last part; without it a reader would take the message
    // as cut off.
    message += "--" + boundary + "--\r\n";
    *pMessage = std::move(message);
    return 0;
}

// ---- One send ----

struct CurlCleanup
{
    // Owns the handle and the receiver list, so that each early return in Send frees them. Whoever
    // cleans up the handle sooner must set it to null. libcurl does not copy the list, so it has
    // to live until the transfer is over.
    CURL* curl = nullptr;
    curl_slist* recipients = nullptr;
    ~CurlCleanup()
    {
        curl_slist_free_all(recipients);
        if (curl != nullptr)
            curl_easy_cleanup(curl);
    }
};

// Watches a send from a thread of its own: the read limit (no byte either way), the whole
// transfer's limit and the cancel. When one is reached it shuts the socket, which ends
// whatever libcurl waits for, in every phase of the dialogue.
class CSendWatch
{
public:
    enum Reason { None, Cancelled, TimedOut };

    // Both clocks start here, before the first connection attempt, so resolving the name and
    // connecting use up the read limit as well as the transfer limit.
    CSendWatch(const PW_MAIL& mail, int readSeconds, int transferSeconds)
        : m_cancelled(mail.cancelled)
        , m_read(std::chrono::seconds(readSeconds))
        , m_deadline(Clock::now() + std::chrono::seconds(transferSeconds))
        , m_lastTraffic(Clock::now().time_since_epoch().count())
    {
        // Started last, because Watch uses the other members at once. For the same reason m_thread
        // is declared after all of them.
        m_thread = std::thread([this] { Watch(); });
    }
    ~CSendWatch()
    {
        {
            // Set under the lock so that Watch sees the flag either before it waits or on waking.
            // The join then waits for a running cancel function to return, so that function must
            // not block for long.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bDone = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    CSendWatch(const CSendWatch&) = delete;
    CSendWatch& operator=(const CSendWatch&) = delete;

    // Called on the sending thread for each piece of data; the atomic spares it the mutex that
    // Watch holds while it checks.
    void Traffic() { m_lastTraffic = Clock::now().time_since_epoch().count(); }
    Reason Why() const { return m_reason.load(); }

    // Creates the socket for libcurl and registers it, so that Watch can reach it. SOCK_CLOEXEC
    // keeps the connection out of programs started meanwhile.
    curl_socket_t Open(curlsocktype, curl_sockaddr* pAddress)
    {
        const curl_socket_t socket
            = ::socket(pAddress->family, pAddress->socktype | SOCK_CLOEXEC, pAddress->protocol);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (socket != CURL_SOCKET_BAD)
            m_sockets.push_back(socket);
        return socket;
    }
    int Close(curl_socket_t socket)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The socket leaves the list before it is closed, under the same lock Watch takes for its
        // shutdowns. Otherwise the system could give the number to another file or connection, and
        // Watch would shut that one.
        m_sockets.erase(std::remove(m_sockets.begin(), m_sockets.end(), socket),
                        m_sockets.end());
        return ::close(socket);
    }
    // Also what the progress callback answers.
    bool ShouldStop() const { return m_reason.load() != None; }

private:
    using Clock = std::chrono::steady_clock;

    void Watch()
    {
        pthread_setname_np(pthread_self(), "pw-watch");
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_bDone) {
            // Sets how often the limits and the cancel function are looked at, about ten times a
            // second. An early wake-up does no harm, as each round checks everything afresh.
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            if (m_bDone)
                return;
            Reason reason = None;
            const Clock::time_point now = Clock::now();
            const Clock::time_point last{Clock::duration(m_lastTraffic.load())};
            if (m_cancelled) {
                // The caller's function runs without the lock, so a slow one does not hold up
                // libcurl opening or closing sockets. It runs on the watch thread, so whatever it
                // reads must be fit for use from another thread.
                lock.unlock();
                const bool bCancelled = m_cancelled();
                lock.lock();
                if (bCancelled)
                    reason = Cancelled;
            }
            // A cancel wins when a limit is passed in the same round. The limits are independent:
            // a server sending a byte now and then keeps the first one from being reached but
            // still meets the overall deadline.
            if (reason == None && (now - last > m_read || now > m_deadline))
                reason = TimedOut;
            if (reason == None)
                continue;
            // Stored before the sockets are shut, so that once libcurl returns with a broken
            // connection, Why() already holds the real cause.
            m_reason = reason;
            // Wakes libcurl from any wait on the connection; it then closes it.
            for (curl_socket_t socket : m_sockets)
                ::shutdown(socket, SHUT_RDWR);
            // One verdict ends the watch, so the reason never changes again; the thread stays
            // joinable for the destructor.
            return;
        }
    }

    std::function<bool()> m_cancelled;
    const Clock::duration m_read;
    const Clock::time_point m_deadline;
    std::atomic<Clock::rep> m_lastTraffic;
    std::atomic<Reason> m_reason{None};
    std::mutex m_mutex; // the sockets and m_bDone
    std::condition_variable m_wake;
    std::vector<curl_socket_t> m_sockets;
    bool m_bDone = false;
    std::thread m_thread;
};

// What libcurl's callbacks share during one send. It only points to the watch and the message, so
// both must live until the handle is cleaned up.
struct tagSendState
{
    CSendWatch* pWatch = nullptr;
    const std::string* pMessage = nullptr;
    size_t sentBytes = 0;
    std::string lastReply; // the server's last reply line
};

// Gives libcurl the next piece of the message. Once everything is sent, left is 0 and so is the
// result, which libcurl takes as the end of the upload.
size_t ReadMessage(char* pBuffer, size_t size, size_t count, void* pUser)
{
    auto* pState = static_cast<tagSendState*>(pUser);
    const size_t left = pState->pMessage->size() - pState->sentBytes;
    const size_t bytes = std::min(left, size * count);
    std::memcpy(pBuffer, pState->pMessage->data() + pState->sentBytes, bytes);
    pState->sentBytes += bytes;
    return bytes;
}

// A result other than 0 makes libcurl give up. This covers moments when no socket is open that the
// watch could shut.
int WatchProgress(void* pUser, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<tagSendState*>(pUser)->pWatch->ShouldStop() ? 1 : 0;
}

// Every byte either way counts as traffic; the server's reply lines are kept (what goes
// out, the login among it, is never kept).
int WatchTraffic(CURL*, curl_infotype type, char* pData, size_t size, void* pUser)
{
    auto* pState = static_cast<tagSendState*>(pUser);
    switch (type) {
    case CURLINFO_HEADER_IN: {
        std::string line(pData, size);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        // Each reply line replaces the one before, so after a send this holds the last line
        // received, whatever command it answered.
        pState->lastReply = line;
        pState->pWatch->Traffic();
        break;
    }
    case CURLINFO_DATA_IN:
    case CURLINFO_DATA_OUT:
    case CURLINFO_HEADER_OUT:
    case CURLINFO_SSL_DATA_IN:
    case CURLINFO_SSL_DATA_OUT:
        pState->pWatch->Traffic();
        break;
    default:
        break;
    }
    return 0;
}

curl_socket_t OpenWatchedSocket(void* pUser, curlsocktype purpose, curl_sockaddr* pAddress)
{
    return static_cast<CSendWatch*>(pUser)->Open(purpose, pAddress);
}

int CloseWatchedSocket(void* pUser, curl_socket_t socket)
{
    return static_cast<CSendWatch*>(pUser)->Close(socket);
}

// The server's reply as printable text of a bounded length: it is shown to the operator.
std::string PrintableReply(const std::string& reply)
{
    std::string out;
    for (unsigned char c : reply) {
        if (out.size() >= 200)
            break;
        // Each byte outside printable ASCII becomes one "?", so a two-byte character shows as two.
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    return out;
}

// "550 no such user" gives 550; a line that does not start with three digits gives 0, which
// FailureOf does not count as a refusal.
int ReplyCode(const std::string& reply)
{
    if (reply.size() < 3 || !std::isdigit(static_cast<unsigned char>(reply[0]))
        || !std::isdigit(static_cast<unsigned char>(reply[1]))
        || !std::isdigit(static_cast<unsigned char>(reply[2])))
        return 0;
    return std::atoi(reply.substr(0, 3).c_str());
}

PW_FAILURE FailureOf(CURLcode result, CSendWatch::Reason watched, int replyCode)
{
    // The watch's verdict comes first: it acts by shutting the socket, which libcurl reports as an
    // ordinary connection error.
    if (watched == CSendWatch::Cancelled)
        return PW_FAILURE_CANCELLED;
    if (watched == CSendWatch::TimedOut)
        return PW_FAILURE_TIMEOUT;
    switch (result) {
    case CURLE_USE_SSL_FAILED:
        return PW_FAILURE_NO_ENCRYPTION;
    case CURLE_LOGIN_DENIED:
        return PW_FAILURE_LOGIN;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return PW_FAILURE_CERTIFICATE;
    case CURLE_SSL_CONNECT_ERROR:
        return PW_FAILURE_SECURE_LINK;
    case CURLE_OPERATION_TIMEDOUT:
        return PW_FAILURE_TIMEOUT;
    case CURLE_ABORTED_BY_CALLBACK:
        return PW_FAILURE_CANCELLED;
    default:
        break;
    }
    // libcurl's result named no clear cause, so the reply decides. These login codes are also
    // above 400 and must be tested before the general refusal: 535 is a login failure, 550 a
    // refusal, and 250 or no reply a broken connection.
    if (replyCode == 535 || replyCode == 534 || replyCode == 530)
        return PW_FAILURE_LOGIN;
    if (replyCode >= 400)
        return PW_FAILURE_REFUSED;
    return PW_FAILURE_CONNECTION;
}

// Shared by both public send functions; implicitTls selects encryption from the first byte (smtps)
// instead of an upgrade within the SMTP dialogue. It blocks until the mail is accepted or has
// failed.
int Send(bool implicitTls, const char* server, int port, const char* account,
         const char* password, PW_MAIL* mail)
{
    if (mail == nullptr || server == nullptr || *server == '\0')
        return Fail(PW_FAILURE_CONNECTION, "no mail server");
    // A default PW_MAIL has 0 receivers, so this catches one that construct_mail never filled.
    if (mail->receiverCount < 1)
        return Fail("the mail was not constructed");
    // libcurl's global setup must run once before other use; call_once makes a second thread wait
    // for it to finish.
    static std::once_flag s_global;
    std::call_once(s_global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const std::string charset = mail->charset.empty() ? "UTF-8" : mail->charset;
    std::string message;
    // The message is complete before a connection is opened, so an unreadable attachment never
    // leaves a half-sent mail. The reason has already been recorded.
    if (ComposeMessage(*mail, charset, &message) != 0)
        return -1;

    CurlCleanup guard;
    guard.curl = curl_easy_init();
    if (guard.curl == nullptr)
        return Fail(PW_FAILURE_CONNECTION, "out of memory");
    CURL* curl = guard.curl;
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + server + ":"
                            + std::to_string(port);
    const int readSeconds = mail->readTimeoutSeconds > 0 ? mail->readTimeoutSeconds
                                                         : kDefaultReadTimeoutSeconds;
    const int transferSeconds = std::max(1, g_transferTimeoutSeconds.load());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process and
    // not just the sending thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT,
                     long(mail->connectTimeoutSeconds > 0 ? mail->connectTimeoutSeconds
                                                          : g_connectTimeoutSeconds.load()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(transferSeconds));
    // The same number of seconds as the watch's read limit. Whichever notices first, the caller
    // gets PW_FAILURE_TIMEOUT.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(readSeconds));
    const bool bLogin = password != nullptr && *password != '\0';
    if (!implicitTls) {
        // A password goes only over an encrypted connection; without one, a mail may
        // still go out in the clear when the server asks for no login.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(bLogin ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    }
    {
        std::lock_guard<std::mutex> lock(g_settingsMutex);
        // libcurl copies the string, so the lock can go right after and a later change of the
        // setting does not touch this send.
        if (!g_trustedCertificates.empty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, g_trustedCertificates.c_str());
    }
    std::string user = Field(mail->sender.name);
    // The account argument is only a fallback; a name in the sender block wins.
    if (user.empty() && account != nullptr)
        user = account;
    if (bLogin) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password);
    }
    const std::string from = "<" + Field(mail->sender.address) + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    for (int i = 0; i < mail->receiverCount; ++i) {
        const std::string address = Field(mail->receivers[i].address);
        // The angle brackets are SMTP's form for an envelope address. The list is stored back into
        // guard each time, so the guard owns it from the first entry on.
        guard.recipients = curl_slist_append(guard.recipients, ("<" + address + ">").c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, guard.recipients);

    CSendWatch watch(*mail, readSeconds, transferSeconds);
    tagSendState state;
    state.pWatch = &watch;
    state.pMessage = &message;
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &state);
    // Has to equal the number of bytes ReadMessage hands out, so message must not change from here
    // on.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WatchProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &WatchTraffic);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &state);
    // libcurl calls the debug function only in verbose mode. Without this line no traffic would be
    // noted, and each send longer than the read limit would be ended as timed out.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &OpenWatchedSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &watch);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &CloseWatchedSocket);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &watch);

    // libcurl keeps the pointer instead of copying the buffer, so the buffer must outlive the
    // handle; the explicit cleanup below sees to that.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode result = curl_easy_perform(curl);
    // The connection goes with the handle, before the watch that serves its sockets.
    curl_easy_cleanup(curl);
    // Keeps guard from cleaning up the same handle a second time.
    guard.curl = nullptr;
    if (result == CURLE_OK && watch.Why() == CSendWatch::None) {
        t_lastError.clear();
        t_lastReply.clear();
        t_lastFailure = PW_FAILURE_NONE;
        return 0;
    }
    // state.lastReply is read only now, after the handle is gone, so no callback can still change
    // it.
    const int replyCode = ReplyCode(state.lastReply);
    const PW_FAILURE failure = FailureOf(result, watch.Why(), replyCode);
    // The watch's own endings get their own words, because libcurl's text would only speak of a
    // lost connection. A timeout found by libcurl itself keeps libcurl's text.
    std::string reason;
    if (failure == PW_FAILURE_CANCELLED)
        reason = "cancelled";
    else if (failure == PW_FAILURE_TIMEOUT && watch.Why() == CSendWatch::TimedOut)
        reason = "no answer within the time limit";
    else
        reason = *errorBuffer != '\0' ? errorBuffer : curl_easy_strerror(result);
    // Only a reply that refused something tells why; a greeting or an "OK" does not.
    const bool refused =
        replyCode >= 400 && failure != PW_FAILURE_CANCELLED && failure != PW_FAILURE_TIMEOUT;
    if (refused)
        reason += "; server reply: " + PrintableReply(state.lastReply);
    Fail(failure, reason);
    // Comes after Fail, which clears the stored reply.
    if (refused)
        t_lastReply = PrintableReply(state.lastReply);
    return -1;
}

} // namespace

// Subject, sender and receivers are checked before the first write to mail, so a refusal there
// leaves it as it was. Attachments and the per-mail timeouts are not touched, so a mail filled
// again keeps its earlier files.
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
        // Only the envelope address is required; an empty display field passes.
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
    // Paths are gathered here first and appended in one go, so a bad third path does not leave the
    // first two in the mail.
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        struct stat info{};
        // stat follows symbolic links, so a link to a regular file is accepted, while folders and
        // devices are not.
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

// Forgets the paths only; the files on disk stay. Needed between two mails sent from the same
// PW_MAIL with different attachments.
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
    // Applies to sends that start later, as a running one has already read its values. A transfer
    // limit below 1 is raised to 1 second by Send.
    g_connectTimeoutSeconds = connectSeconds;
    g_transferTimeoutSeconds = transferSeconds;
}

const char* PW_GetLastError()
{
    // Points into this thread's stored text, so it is good only until the thread's next failure or
    // successful send; copy it to keep it. Building a mail or adding files successfully does not
    // clear an older reason.
    return t_lastError.c_str();
}

PW_FAILURE PW_GetLastFailure()
{
    return t_lastFailure;
}

const char* PW_GetLastReply()
{
    return t_lastReply.c_str();
}
