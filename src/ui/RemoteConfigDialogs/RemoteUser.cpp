#include "ui/RemoteConfigDialogs/RemoteUser.h"

#include "ui_RemoteUser.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/HeaderView.h"
#include "ui/Public/Table/TreeView.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Utilities/TextUtil.h"

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

constexpr int kNumberRole = Qt::UserRole;

int RowNumber(const CTreeView* view, int row)
{
    return view->model()->index(row, 0).data(kNumberRole).toInt();
}

bool RowChecked(const CTreeView* view, int row)
{
    return view->model()->index(row, 0).data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

} // namespace

CRemoteUser::CRemoteUser(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::RemoteUser>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(620, 586);
    ShowCloseBtn(true);
    Ui::RemoteUser& f = *m_pForm;
    f.m_pUserName->setValidator(new CRegExpValidator(16, f.m_pUserName));
    f.m_pPassword->setValidator(new CRegExpValidator(16, f.m_pPassword));
    f.m_pVerifyPassword->setValidator(new CRegExpValidator(16, f.m_pVerifyPassword));
    f.m_pIPAddress->setValidator(new CRegExpValidator(15, f.m_pIPAddress));
    f.m_pMAC->setValidator(new CRegExpValidator(17, f.m_pMAC));
    f.m_pLeftTreeView->SetColumnCount(1);
    f.m_pRightTreeView->SetColumnCount(1);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CRemoteUser::SlotSettings);
    connect(f.m_pLeftTreeView, &CTableView::currentItemChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { OnPerDataChanged(current); });
    connect(f.m_pLeftTreeView->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& index, const QModelIndex&) { OnCheckedDataChanged(index); });
    // "All" acts on a click only; the header also reports the rows' own state.
    connect(f.m_pLeftTreeView->Header(), &CHeaderView::SignalHeadClicked, this, [this](int state) {
        CTreeView* rights = m_pForm->m_pLeftTreeView;
        for (int row = 0; row < rights->RowCount(); ++row)
            rights->SetItemCheckState(row, 0, state != Qt::Unchecked);
    });
}

CRemoteUser::~CRemoteUser() = default;

void CRemoteUser::ShowRemoteUserInfo()
{
    Ui::RemoteUser& f = *m_pForm;
    m_pEdit = std::make_unique<CRemoteUserEdit>(m_table, m_entry, m_mode);
    const bool readOnly = m_mode == CRemoteUserEdit::ModifyAdministrator
                          || m_mode == CRemoteUserEdit::ModifyOwn;
    // Types by mode.
    if (m_mode == CRemoteUserEdit::ModifyAdministrator) {
        f.m_pUserComboBox->addItem(tr("Administrator"), 2);
        f.m_pUserName->setEnabled(false);
        f.m_pUserComboBox->setEnabled(false);
    } else {
        f.m_pUserComboBox->addItem(tr("Guest"), 0);
        f.m_pUserComboBox->addItem(tr("Operator"), 1);
        if (m_mode == CRemoteUserEdit::ModifyOwn) {
            f.m_pUserName->setEnabled(false);
            f.m_pUserComboBox->setEnabled(false);
        }
    }
    if (m_mode == CRemoteUserEdit::Add) {
        f.m_pIPAddress->setText(QStringLiteral("0.0.0.0"));
        f.m_pMAC->setText(QStringLiteral("00:00:00:00:00:00"));
    }
    // Rights.
    CTreeView* rights = f.m_pLeftTreeView;
    if (readOnly) {
        rights->setHeaderHidden(true);
    } else {
        rights->SetHeaderText(0, tr("All"));
        rights->SetHeaderCheckState(0, false);
    }
    const Qt::ItemFlags rowFlags =
        readOnly ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                 : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    for (int right : CRemoteUserEdit::ListedRights(*m_context.Module<CDeviceTypeAbility>(), m_typeCode)) {
        const int row = rights->AppendRow();
        rights->SetItemText(row, 0, CRemoteUserEdit::RightText(right, m_typeCode));
        rights->SetItemData(row, 0, right, kNumberRole);
        rights->SetItemCheckState(row, 0, false);
        rights->SetItemFlags(row, 0, rowFlags);
    }
    // Channels.
    CTreeView* channels = f.m_pRightTreeView;
    for (const CRemoteUserEdit::Channel& channel :
         CRemoteUserEdit::Channels(m_analogCount, m_pIPV40, m_pIPV31)) {
        const int row = channels->AppendRow();
        channels->SetItemText(row, 0, channel.text);
        channels->SetItemData(row, 0, channel.index, kNumberRole);
        channels->SetItemCheckState(row, 0, false);
        channels->SetItemFlags(row, 0, rowFlags);
    }
    channels->setColumnHidden(0, true);
    // The current type.
    const int stored = U8(m_entry.data(), UserTable::kLevel);
    switch (m_mode) {
    case CRemoteUserEdit::Add:
        if (m_typeSelectable) {
            f.m_pUserComboBox->setCurrentIndex(0);
        } else {
            f.m_pUserComboBox->clear();
            f.m_pUserComboBox->addItem(tr("Guest"), 0);
            f.m_pUserComboBox->setEnabled(false);
        }
        break;
    case CRemoteUserEdit::Modify:
        if (stored == 255 || stored == 3) {
            f.m_pUserComboBox->setCurrentIndex(0);
            f.m_pUserComboBox->setEnabled(false);
            if (stored == 3)
                f.m_pUserName->setEnabled(false);
        } else {
            SelectChoice(f.m_pUserComboBox, stored);
        }
        break;
    case CRemoteUserEdit::ModifyAdministrator:
        f.m_pUserComboBox->setCurrentIndex(0);
        break;
    default:
        f.m_pUserComboBox->setCurrentIndex(
            stored == 255 || stored == 3 ? 0 : f.m_pUserComboBox->findData(stored));
        break;
    }
    if (m_addressLocked) {
        f.m_pIPAddress->setEnabled(false);
        f.m_pMAC->setEnabled(false);
    }
    if (m_mode != CRemoteUserEdit::Add) {
        const std::uint8_t* e = m_entry.data();
        f.m_pUserName->setText(
            ToQString(Text(e, UserTable::kName, UserTable::kNameBytes).c_str()));
        const QString password = QString::fromUtf8(Text(e, UserTable::kPassword, 16).c_str());
        f.m_pPassword->setText(password);
        f.m_pVerifyPassword->setText(password);
        f.m_pIPAddress->setText(QString::fromLatin1(Text(e, UserTable::kAddress, 16).c_str()));
        f.m_pMAC->setText(QString::fromLatin1(MacText(e, UserTable::kMac).c_str()));
        for (int row = 0; row < rights->RowCount(); ++row)
            rights->SetItemCheckState(row, 0, m_pEdit->Granted(RowNumber(rights, row)));
    }
    m_filled = true;
    // "Guest" is never offered, but an account that is one shows as one.
    const int guest = f.m_pUserComboBox->findData(0);
    const bool isGuest = m_mode != CRemoteUserEdit::Add && stored == 0;
    if (guest >= 0 && !isGuest)
        f.m_pUserComboBox->removeItem(guest);
    m_shownType = f.m_pUserComboBox->currentData().toInt();
}

bool CRemoteUser::ShowsChannels(int right) const
{
    if (right == 0 || right == 1 || right == 2 || right == 8)
        return m_context.Module<CDeviceTypeAbility>()->ShowsLocalRightChannels(m_typeCode, right);
    if (right == 10 || right == 11 || right == 12 || right == 17)
        return m_context.Module<CDeviceTypeAbility>()->ShowsRemoteRightChannels(m_typeCode, right - 10);
    return false;
}

void CRemoteUser::SaveChannelRights(int right)
{
    if (CRemoteUserEdit::ChannelArray(right) == 0 || !m_pEdit)
        return;
    CTreeView* channels = m_pForm->m_pRightTreeView;
    for (int row = 0; row < channels->RowCount(); ++row)
        m_pEdit->SetChannelGranted(right, RowNumber(channels, row), RowChecked(channels, row));
}

void CRemoteUser::LoadChannelRights(int right)
{
    if (CRemoteUserEdit::ChannelArray(right) == 0)
        return;
    CTreeView* channels = m_pForm->m_pRightTreeView;
    for (int row = 0; row < channels->RowCount(); ++row) {
        const int channel = RowNumber(channels, row);
        if (channel >= 0 && channel < 64)
            channels->SetItemCheckState(row, 0, m_pEdit->ChannelGranted(right, channel));
    }
}

void CRemoteUser::UpdateChannelColumn(int right)
{
    m_pForm->m_pRightTreeView->setColumnHidden(0, !ShowsChannels(right));
}

void CRemoteUser::OnPerDataChanged(const QModelIndex& index)
{
    if (!index.isValid() || !m_pEdit)
        return;
    const int right = index.sibling(index.row(), 0).data(kNumberRole).toInt();
    if (right != m_currentRight && m_currentRight >= 0 && m_currentRight <= 17)
        SaveChannelRights(m_currentRight);
    UpdateChannelColumn(right);
    LoadChannelRights(right);
    m_currentRight = right;
}

void CRemoteUser::OnCheckedDataChanged(const QModelIndex& index)
{
    if (!m_filled || !index.isValid())
        return;
    const bool checked = index.sibling(index.row(), 0).data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
    const int right = index.sibling(index.row(), 0).data(kNumberRole).toInt();
    CTreeView* channels = m_pForm->m_pRightTreeView;
    for (int row = 0; row < channels->RowCount(); ++row) {
        const int channel = RowNumber(channels, row);
        if (channel >= 0 && channel < 64)
            channels->SetItemCheckState(row, 0, checked);
    }
    SaveChannelRights(right);
    // The list goes on showing the current right's channels, so a later switch does not
    // take another right's ticks for them.
    if (right != m_currentRight)
        LoadChannelRights(m_currentRight);
}

void CRemoteUser::SlotSettings()
{
    Ui::RemoteUser& f = *m_pForm;
    if (!m_pEdit)
        return;
    tagRemoteUserForm form;
    form.typeEnabled = f.m_pUserComboBox->isEnabled() && f.m_pUserComboBox->currentIndex() >= 0;
    form.typeValue = f.m_pUserComboBox->currentData().toInt();
    form.typeChanged = form.typeValue != m_shownType;
    form.name = f.m_pUserName->text();
    form.password = f.m_pPassword->text();
    form.verify = f.m_pVerifyPassword->text();
    form.ip = f.m_pIPAddress->text();
    form.mac = f.m_pMAC->text();
    CTreeView* rights = f.m_pLeftTreeView;
    for (int row = 0; row < rights->RowCount(); ++row)
        form.rights[RowNumber(rights, row)] = RowChecked(rights, row);
    if (m_currentRight >= 0 && m_currentRight <= 17)
        SaveChannelRights(m_currentRight);
    const CRemoteUserEdit::Refusal refusal = m_pEdit->Apply(form);
    QWidget* field = nullptr;
    bool focus = true;
    switch (refusal.field) {
    case CRemoteUserEdit::Field::None:
        accept();
        return;
    case CRemoteUserEdit::Field::Name: field = f.m_pUserName; break;
    case CRemoteUserEdit::Field::Password: field = f.m_pPassword; break;
    case CRemoteUserEdit::Field::Verify: field = f.m_pVerifyPassword; break;
    case CRemoteUserEdit::Field::Address: field = f.m_pIPAddress; focus = false; break;
    case CRemoteUserEdit::Field::Mac: field = f.m_pMAC; break;
    }
    if (focus)
        field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), refusal.text, field);
}
