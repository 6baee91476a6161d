/*
 * Builds a fixed-size dialog with one path field and hands the chosen path on. The confirm button
 * leads to OnAccepted, which either shows a tooltip and keeps the dialog open or emits
 * SignalAccepted and then closes with accept(). The dialog writes no file itself; that is left to
 * whoever is connected to the signal.
 */
#include "ui/Public/LogBackup.h"

#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/ToolTip.h"

#include <QGridLayout>
#include <QLabel>

CLogBackup::CLogBackup(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    QWidget* content = GetContentFrame();
    content->resize(254, 88);
    auto* grid = new QGridLayout(content);
    grid->setObjectName("gridLayout");
    const QMargins defaults = grid->contentsMargins();
    grid->setContentsMargins(defaults.left(), 20, defaults.right(), 20);
    auto* label = new QLabel(tr("File Path:"), content);
    label->setObjectName("label_2");
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setFixedHeight(22);
    grid->addWidget(label, 0, 0, 1, 2);
    m_pBackcBox = new CPathComboBox(content);
    m_pBackcBox->setObjectName("pBackcBox");
    grid->addWidget(m_pBackcBox, 1, 0, 1, 2);
    setFixedSize(300, 180);
    SetTitle(tr("Backup Log"));
    SetConfirmBtnText(tr("Backup"));
    ShowCloseBtn(true);
    m_pBackcBox->SetCaption(tr("Select Log Backup File"));
    m_pBackcBox->SetPathType(CPathComboBox::SaveFile);
    m_pBackcBox->SetFilter("XML(*.xml)");
    // The decision to close belongs to OnAccepted, so that an empty path can keep the dialog open.
    SetConfirmAccepts(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CLogBackup::OnAccepted);
}

void CLogBackup::OnAccepted()
{
    const QString path = m_pBackcBox->currentText();
    if (path.isEmpty()) {
        CToolTip::showText(m_pBackcBox->mapToGlobal(QPoint(0, 0)),
                           tr("File path cannot be empty."));
        return;
    }
    // Emitted before accept(), so directly connected slots have finished by the time exec()
    // returns.
    emit SignalAccepted(path);
    accept();
}

#include "moc_LogBackup.cpp"
