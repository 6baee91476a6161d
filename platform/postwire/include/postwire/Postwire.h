#pragma once

// Mail library: the client fills the address blocks, the library builds the
// message (UTF-8 text or the charset given, base64 attachments) and sends it
// over SMTP (STARTTLS when the server offers it) or SMTPS. Certificates are
// checked against the system's trust store or the file given to
// PW_SetTrustedCertificates. Functions return 0 on success and -1 on failure;
// PW_GetLastError gives the reason of the calling thread's last failure.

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
    // connection, and seconds without a byte from the server before the send gives up.
    int connectTimeoutSeconds = 0;
    int readTimeoutSeconds = 0;
    // Asked while the send waits; true ends it as failed.
    std::function<bool()> cancelled;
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
const char* PW_GetLastError();
