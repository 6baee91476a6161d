#pragma once

#include <QLineEdit>
#include <QString>

#include <map>

// Device texts shown in line edits. A line edit may alter what it is given (control
// characters, what its validator makes of it), so a text the operator left alone is
// handed back as the device gave it, and its field is not rewritten.
class CShownTexts
{
public:
    void Show(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        m_shown[edit] = {text, edit->text()};
    }
    QString Text(const QLineEdit* edit) const
    {
        const auto it = m_shown.find(edit);
        if (it != m_shown.end() && edit->text() == it->second.shown)
            return it->second.given;
        return edit->text();
    }

private:
    struct Shown {
        QString given;
        QString shown;
    };
    std::map<const QLineEdit*, Shown> m_shown;
};
