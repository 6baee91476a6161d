/*
 * Builds a dialog with one name field and reports the name by signal. The OK button and the Enter
 * keys both end in ClickedOKBtn, which checks the trimmed name and sends it on with the field's
 * screen position, so that a receiver can place a message of its own there.
 */
#include "ui/Public/InputInfoDlg.h"

#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/ValidateLineEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

CInputInfoDlg::CInputInfoDlg(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    QWidget* content = GetContentFrame();
    content->resize(326, 85);
    auto* row = new QWidget(content);
    row->setObjectName("layoutWidget");
    row->setGeometry(30, 20, 251, 22);
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName("horizontalLayout");
    layout->setContentsMargins(0, 0, 0, 0);
    m_pLabelName = new QLabel(tr("Name:"), row);
    m_pLabelName->setObjectName("labelName");
    m_pLabelName->setMinimumWidth(90);
    m_pLabelName->setMaximumWidth(90);
    layout->addWidget(m_pLabelName);
    m_pEditName = new CValidateLineEdit(row);
    m_pEditName->setObjectName("m_pEditName");
    layout->addWidget(m_pEditName);
    m_pLabelName->setBuddy(m_pEditName);
    m_pEditName->setValidator(new CRegExpValidator(64, QRegularExpression(".*"), this));
    setFixedSize(324, 160);
    m_pEditName->setFocus();
    SetConfirmAccepts(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
}

void CInputInfoDlg::SetName(const QString& name)
{
    m_pEditName->setText(name);
}

// Drops surrounding white space, so a name of blanks alone counts as empty in ClickedOKBtn.
QString CInputInfoDlg::GetName() const
{
    return m_pEditName->text().trimmed();
}

void CInputInfoDlg::ClickedOKBtn()
{
    const QString name = GetName();
    const QPoint position = m_pEditName->mapToGlobal(QPoint(0, 0));
    if (name.isEmpty()) {
        // Leaves before the signal, so a receiver never gets an empty name.
        CToolTip::showText(position, tr("Name cannot be empty."));
        return;
    }
    emit ClickedOKSig(name, position);
}

void CInputInfoDlg::keyPressEvent(QKeyEvent* event)
{
    // These keys stop here instead of reaching the base class, so a name confirmed from the
    // keyboard passes the same check as one confirmed by the button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickedOKBtn();
        event->accept();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}

#include "moc_InputInfoDlg.cpp"
