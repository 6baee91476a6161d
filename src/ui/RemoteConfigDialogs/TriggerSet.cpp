/*
 * Fills a checkable channel list and a delay field from m_edit and writes them back when Confirm
 * passes the check. SetTrigger has to come before ShowTriggerInfo, which reads the rows, flags and
 * delay from m_edit. Rows are matched by position alone: row n of the list stands for row n of
 * m_edit when the marks are read back.
 */
#include "ui/RemoteConfigDialogs/TriggerSet.h"

#include "ui_TriggerSet.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TreeView.h"
#include "ui/Public/ToolTip.h"

#include <vector>

CTriggerSet::CTriggerSet(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CTriggerSetClass>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    ShowCloseBtn(true);
    setFixedSize(350, 400);
    Ui::CTriggerSetClass& f = *m_pForm;
    CTreeView* list = f.m_pChannelTreeView;
    list->SetColumnCount(1);
    list->SetHeaderText(0, tr("All"));
    list->SetHeaderCheckState(0, false);
    f.m_plineEdit_TimeDelay->setValidator(new CIntValidator(0, 3600, f.m_plineEdit_TimeDelay));
    f.m_plineEdit_TimeDelay->setToolTip(tr("Time delay range is 0 to 3600."));
    // Only SlotSettings may accept, so that a refused delay keeps the dialog open.
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CTriggerSet::SlotSettings);
    connect(f.m_pcheckBox_TimeDelay, &QCheckBox::stateChanged, this, &CTriggerSet::EnableTimeDelay);
}

CTriggerSet::~CTriggerSet() = default;

// Adds rows without clearing the list, so it is meant to run once per dialog.
void CTriggerSet::ShowTriggerInfo()
{
    Ui::CTriggerSetClass& f = *m_pForm;
    CTreeView* list = f.m_pChannelTreeView;
    for (int row = 0; row < m_edit.Rows(); ++row) {
        const QModelIndex index = list->InsertRowAfter(QModelIndex());
        list->SetItemText(index, m_edit.RowText(row));
        list->SetItemCheckState(index, m_edit.Flag(row));
    }
    const bool on = m_edit.DelayOn();
    {
        // The signal is blocked and the edit enabled explicitly below, because stateChanged is not
        // emitted when the box already has the wanted state.
        const QSignalBlocker block(f.m_pcheckBox_TimeDelay);
        f.m_pcheckBox_TimeDelay->setChecked(on);
    }
    f.m_plineEdit_TimeDelay->setEnabled(on);
    f.m_plineEdit_TimeDelay->setText(m_edit.DelayText());
}

void CTriggerSet::EnableTimeDelay(int state)
{
    m_pForm->m_plineEdit_TimeDelay->setEnabled(state == Qt::Checked);
}

void CTriggerSet::SlotSettings()
{
    Ui::CTriggerSetClass& f = *m_pForm;
    // The edit's enabled state follows the check box through EnableTimeDelay, so it tells whether
    // the delay is in use.
    const bool delayOn = f.m_plineEdit_TimeDelay->isEnabled();
    const QString delay = f.m_plineEdit_TimeDelay->text();
    const CTriggerSetEdit::Refusal refusal = CTriggerSetEdit::Check(delayOn, delay);
    if (!refusal.Ok()) {
        f.m_plineEdit_TimeDelay->setFocus();
        CToolTip::showText(f.m_plineEdit_TimeDelay->mapToGlobal(QPoint(0, 0)), refusal.text);
        return;
    }
    CTreeView* list = f.m_pChannelTreeView;
    std::vector<bool> marks;
    // Stops at the shorter of the two row counts; a partly checked row counts as marked.
    for (int row = 0; row < m_edit.Rows() && row < list->RowCount(); ++row)
        marks.push_back(list->GetItemData(row, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked);
    m_edit.Store(marks, f.m_pcheckBox_TimeDelay->isChecked(), delay);
    accept();
}
