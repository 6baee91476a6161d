#include "ui/Public/RadioButton.h"

#include "ui/Public/LineEdit.h"

#include <QKeyEvent>

CRadioButton::CRadioButton(QWidget* parent) : QRadioButton(parent) {}

CRadioButton::CRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void CRadioButton::SetGuardedObject(QObject* object)
{
    if (m_pGuarded.data() != object)
        m_pGuarded = object;
}

void CRadioButton::OnSetText(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    emit SignalTextChanged(text);
}

void CRadioButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QRadioButton::mouseDoubleClickEvent(event);
    if (!m_editable)
        return;
    auto* editor = new CLineEdit(this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setGeometry(rect());
    editor->setText(text());
    editor->selectAll();
    editor->installEventFilter(this);
    connect(editor, &CLineEdit::SignalEditingFinished, this, &CRadioButton::OnSetText);
    connect(editor, &QLineEdit::editingFinished, editor, &QWidget::close);
    editor->setFocus();
    editor->show();
}

bool CRadioButton::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            editor->blockSignals(true);
            editor->close();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
            // Taking the text here: closing alone loses the focus-out on some platforms.
            OnSetText(editor->text());
            editor->blockSignals(true);
            editor->close();
            return true;
        }
    }
    return QRadioButton::eventFilter(watched, event);
}

#include "moc_RadioButton.cpp"
