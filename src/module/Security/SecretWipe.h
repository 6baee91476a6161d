#pragma once

#include <QByteArray>

#include <string>

namespace Vantic {

// Overwrites a secret's bytes and empties it, so that memory given back, a swap file or a
// core does not keep the password.
void WipeSecret(std::string& text);
void WipeSecret(QByteArray& bytes);

// A plain password held for one step (a check, a hash, a login), wiped when it goes.
class CWipedText
{
public:
    explicit CWipedText(std::string text = std::string()) : m_text(std::move(text)) {}
    ~CWipedText() { WipeSecret(m_text); }
    CWipedText(const CWipedText&) = delete;
    CWipedText& operator=(const CWipedText&) = delete;

    const std::string& Get() const { return m_text; }
    std::string& Edit() { return m_text; }

private:
    std::string m_text;
};

} // namespace Vantic
