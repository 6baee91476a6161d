#include "GroupInfoWnd.h"

#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/ValidateLineEdit.h"

#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QKeyEvent>

namespace {
constexpr int kNameBytes = 64;
}

CGroupInfoWnd::CGroupInfoWnd(CUiContext& context, QWidget* parent, int mode)
    : CInputInfoDlg(parent)
    , m_mode(mode)
    , m_context(context)
{
    NameEdit()->setValidator(new CRegExpValidator(kNameBytes, this));
    // Confirm runs this dialog's own check only.
    disconnect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CGroupInfoWnd::OnSaveData);
}

void CGroupInfoWnd::SetName(const QString& name)
{
    CInputInfoDlg::SetName(name);
    m_startingName = name;
}

void CGroupInfoWnd::RefuseName(const QString& text)
{
    NameEdit()->setFocus();
    CToolTip::showText(NameEdit()->mapToGlobal(QPoint(0, 0)), text, NameEdit());
}

void CGroupInfoWnd::OnSaveData()
{
    const QString name = GetName();
    if (name.isEmpty()) {
        RefuseName(tr("Name cannot be empty."));
        return;
    }
    if (name == m_startingName) {
        reject();
        return;
    }
    if (m_mode == ModeGroup
        && !m_context.Module<Vantic::CGroupMgr>()
                ->GetGroupByName(Vantic::ToStdString(name))
                .Empty()) {
        RefuseName(tr("This group name already exist."));
        return;
    }
    accept();
}

void CGroupInfoWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnSaveData();
        break;
    default:
        CInputInfoDlg::keyPressEvent(event);
        break;
    }
}
