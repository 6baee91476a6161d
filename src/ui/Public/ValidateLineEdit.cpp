/*
 * Checks the text after each change: a text that matches the forbidden pattern is replaced by the
 * last accepted one and explained in a tool tip, while an accepted new text is stored and
 * announced through SignalTextChanged.
 */
#include "ui/Public/ValidateLineEdit.h"

#include "ui/Public/ToolTip.h"

namespace {
const QString kNineCharacters = QStringLiteral("\\/:*?\"<>|");
}

QRegularExpression CValidateLineEdit::ForbiddenPattern(const QString& characters)
{
    QStringList parts;
    // Escaping makes special characters literal: "*?" becomes (\*|\?). The characters must not be
    // empty, since "()" matches every text.
    for (const QChar character : characters)
        parts << QRegularExpression::escape(QString(character));
    return QRegularExpression("(" + parts.join('|') + ")");
}

CValidateLineEdit::CValidateLineEdit(QWidget* parent) : CLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::OnTextChanged);
    m_pattern = ForbiddenPattern(kNineCharacters);
}

void CValidateLineEdit::SetRegExp(const QRegularExpression& pattern, const QString& message)
{
    m_pattern = pattern;
    m_message = message;
    m_customMessage = true;
}

void CValidateLineEdit::OnTextChanged(const QString& text)
{
    if (m_pattern.match(text).hasMatch()) {
        // setText() fires textChanged and so re-enters this slot; the restored text equals
        // m_lastText, so that pass announces nothing.
        setText(m_lastText);
        const QString message =
            m_customMessage ? m_message
                            : tr("Input cannot contain any of the following characters:")
                                  + "\n / \\ : * ? \" < > |";
        CToolTip::showText(mapToGlobal(QPoint(0, 0)), message);
        return;
    }
    if (text != m_lastText) {
        m_lastText = text;
        emit SignalTextChanged(text);
    }
}

CValidateLineEditEx::CValidateLineEditEx(QWidget* parent) : CValidateLineEdit(parent)
{
    // Replaces the pattern set by the base constructor, along with its message.
    SetRegExp(ForbiddenPattern(QStringLiteral("'") + kNineCharacters),
              tr("Input cannot contain any of the following characters:")
                  + "\n ' / \\ : * ? \" < > |");
}

#include "moc_ValidateLineEdit.cpp"
