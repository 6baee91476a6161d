// A mail as a strict reader sees it: Python's email package with its strict policy (every
// defect is an error) reads the message and tells its headers and attachments. Needs
// python3 (scripts/deps.sh installs it). Header-only.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace VanticTest {

// "error" holds the reader's complaint, if any; else "date" (ISO 8601), "dateLine" (the
// header as it came), "messageId", "subject" (decoded), "longestHeaderLine",
// "longestEncodedWord" and "attachments" ([{"filename", "type", "bytes"}]).
inline QJsonObject ParseMailStrictly(const QByteArray& message)
{
    static const char kScript[] = R"(
import email, email.policy, json, re, sys
raw = sys.stdin.buffer.read()
out = {}
try:
    msg = email.message_from_bytes(raw, policy=email.policy.strict)
    head = raw.split(b"\r\n\r\n", 1)[0].decode("ascii")
    out["dateLine"] = next((l for l in head.split("\r\n") if l.startswith("Date:")), "")
    out["date"] = msg["Date"].datetime.isoformat()
    out["messageId"] = str(msg["Message-ID"])
    out["subject"] = str(msg["Subject"])
    out["longestHeaderLine"] = max(len(l) for l in head.split("\r\n"))
    words = re.findall(r"=\?[^?]+\?[BbQq]\?[^?]*\?=", head)
    out["longestEncodedWord"] = max((len(w) for w in words), default=0)
    atts = []
    for part in msg.iter_attachments():
        atts.append({"filename": part.get_filename(), "type": part.get_content_type(),
                     "bytes": len(part.get_content())})
    out["attachments"] = atts
    body = msg.get_body(preferencelist=("plain",))
    out["body"] = body.get_content() if body is not None else None
except Exception as error:
    out["error"] = type(error).__name__ + ": " + str(error)
print(json.dumps(out))
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kScript)});
    if (!python.waitForStarted(30000))
        return QJsonObject{{"error", "python3 did not start"}};
    python.write(message);
    python.closeWriteChannel();
    python.waitForFinished(60000);
    const QJsonDocument document = QJsonDocument::fromJson(python.readAllStandardOutput());
    if (!document.isObject())
        return QJsonObject{{"error", QString::fromUtf8(python.readAllStandardError())}};
    return document.object();
}

} // namespace VanticTest
