#pragma once

// Mail library: the client fills the address blocks, the library builds the
// message and sends it over SMTP or SMTPS. The message follows RFC 5322 and MIME: a
// Date in English names whatever the locale, a Message-ID, the subject in RFC 2047
// encoded words folded to their 75 characters, base64 parts, attachments named by
// RFC 2231 and typed by their extension (image/jpeg for snapshots).
//
// A password goes only over an encrypted connection: on SMTP the server must offer
// STARTTLS, or nothing is sent. Certificates are checked against the system's trust
// store or the file given to PW_SetTrustedCertificates. Every send ends within its
// limits, also while it waits for the server's reply to the mail itself, and a cancel
// closes the connection at once. Functions return 0 on success and -1 on failure;
// PW_GetLastError and PW_GetLastFailure give the reason of the calling thread's last
// failure.

#include <functional>
#include <string>
#include <vector>

constexpr int PW_FIELD_BYTES = 64;

// Sender and receiver block: three zero-ended text fields.
struct PW_ADDRESS_BLOCK
{
    char name[PW_FIELD_BYTES];     // sender: the login account; receiver: unused
    char address[PW_FIELD_BYTES];  // envelope address
    char display[PW_FIELD_BYTES];  // address shown in the From or To header
};

constexpr int PW_MAX_RECEIVERS = 3;
constexpr int PW_MAX_ATTACHMENTS = 97;

struct PW_MAIL
{
    PW_ADDRESS_BLOCK sender{};
    PW_ADDRESS_BLOCK receivers[PW_MAX_RECEIVERS]{};
    int receiverCount = 0;
    std::string subject;
    std::string body;
    std::string charset;
    int priority = 3;
    std::vector<std::string> attachments;
    // Per mail, in place of PW_SetTimeouts when above 0: seconds to wait for the
    // connection, and seconds without a byte either way (the server's answer to each
    // command and to the mail among them) before the send gives up.
    int connectTimeoutSeconds = 0;
    int readTimeoutSeconds = 0;
    // Asked while the send waits (several times a second); true ends it as failed and
    // closes the connection.
    std::function<bool()> cancelled;
};

// What the last failure was, for a sentence the operator understands.
enum PW_FAILURE
{
    PW_FAILURE_NONE = 0,
    PW_FAILURE_MESSAGE = 1,       // the mail could not be built (texts, attachments)
    PW_FAILURE_CONNECTION = 2,    // the server was not reached, or the connection broke
    PW_FAILURE_SECURE_LINK = 3,   // the encrypted connection could not be set up
    PW_FAILURE_CERTIFICATE = 4,   // the server's certificate was not accepted
    PW_FAILURE_NO_ENCRYPTION = 5, // the server offers no encryption: the password stayed
    PW_FAILURE_LOGIN = 6,         // the server refused the login
    PW_FAILURE_REFUSED = 7,       // the server refused the sender, a receiver or the mail
    PW_FAILURE_TIMEOUT = 8,       // the server stopped answering within the limits
    PW_FAILURE_CANCELLED = 9,
};

// Copies the blocks and texts into mail. Refuses texts with line breaks in the
// subject or addresses, and a receiver count outside 1..PW_MAX_RECEIVERS.
int construct_mail(PW_MAIL* mail, const PW_ADDRESS_BLOCK* sender,
                   const PW_ADDRESS_BLOCK* receivers, int receiverCount, const char* subject,
                   const char* priority, const char* body, const char* charset, int flags);
// Adds readable regular files; refuses the whole list when one is not.
int add_local_file(PW_MAIL* mail, const char* const* paths, int count);
// Logs in with the sender block's account (account when that is empty) and password;
// an empty password sends without logging in.
int send_mail(const char* server, int port, const char* account, const char* password,
              PW_MAIL* mail);
int send_mail_SSL(const char* server, int port, const char* account, const char* password,
                  PW_MAIL* mail);
void release_attachment(PW_MAIL* mail);

// A PEM file of trusted certificates in place of the system's store; null restores it.
void PW_SetTrustedCertificates(const char* pemPath);
// Seconds to wait for the connection and for the whole transfer.
void PW_SetTimeouts(int connectSeconds, int transferSeconds);
// The library's own words for the last failure (with the server's reply where it gave
// one); never the password.
const char* PW_GetLastError();
PW_FAILURE PW_GetLastFailure();
// The server's own reply that refused the last mail (its code and words, printable);
// empty when the failure came before or without such a reply.
const char* PW_GetLastReply();
