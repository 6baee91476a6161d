#include "DecodeDevManage.h"

#include "AddDecoderDialog.h"
#include "DecoderConfig.h"
#include "DecoderEditCase.h"

#include "ui/BusinessRelated/BusyDeviceWork.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ImportRelated/ImportGroupUtil.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Repolish.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Tree/DecodeDevModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Shell/ListPageRights.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <memory>

using namespace Vantic;

namespace {

constexpr int kAddressSortRole = 234;
constexpr int kPermissionDecoderManagement = 304;

} // namespace

CDecodeDevManage::CDecodeDevManage(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
{
    ui.setupUi(this);
    m_pWindow = new CBaseDialog(nullptr, true, true, true, false, true);
    m_pWindow->resize(900, 600);
    m_pWindow->ShowCloseBtn(true);

    connect(ui.m_pAddBtn, &QPushButton::clicked, this, &CDecodeDevManage::OnAddbtn_clicked);
    connect(ui.m_pRemoveBtn, &QPushButton::clicked, this,
            &CDecodeDevManage::OnRemovebtn_clicked);
    connect(ui.m_pModifyBtn, &QPushButton::clicked, this,
            &CDecodeDevManage::OnModifybtn_clicked);
    connect(ui.m_pConfigBtn, &QPushButton::clicked, this,
            &CDecodeDevManage::OnConfigbtn_clicked);
    CTableView* pTable = ui.m_pTreeView;
    pTable->setSortingEnabled(true);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(Model());
    m_pProxy->setFilterKeyColumn(0);
    pTable->setModel(m_pProxy);
    pTable->setColumnWidth(0, 120);
    pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);

    ui.m_pSearchEdit->setPlaceholderText(tr("Search..."));
    ui.m_pSearchEdit->setValidator(new CRegExpValidator(32, ui.m_pSearchEdit));
    connect(ui.m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CDecodeDevManage::OnSearchDev);
    connect(pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDecodeDevManage::OnSelectionChanged);
    connect(pTable, &QAbstractItemView::doubleClicked, this, &CDecodeDevManage::OnDoubleClicked);
    connect(pTable->header(), &QHeaderView::sectionClicked, this, &CDecodeDevManage::OnSortTable);

    ui.m_pModifyBtn->setEnabled(false);
    ui.m_pRemoveBtn->setEnabled(false);
    ui.m_pConfigBtn->setEnabled(false);
    MakeProxyRowCurrent(0);
    connect(ui.m_pDSCVBtn, &QPushButton::clicked, this, &CDecodeDevManage::OnShowDSCV);
    UpdateRight();
}

CDecodeDevManage::~CDecodeDevManage()
{
    // The window held the page only while it ran.
    if (parentWidget() == m_pWindow->GetContentFrame())
        setParent(nullptr);
    delete m_pWindow;
}

void CDecodeDevManage::ShowModal(QWidget* owner)
{
    m_pWindow->setParent(owner, Qt::Dialog | Qt::FramelessWindowHint);
    m_pWindow->AddContentWidget(this);
    // In the window the page lets the window's own background show.
    UiToolkit::SetStyleProperty(this, "inDialog", true);
    m_pWindow->SetTitle(tr("Device Management"));
    show();
    m_pWindow->exec();
    hide();
    setParent(nullptr);
    m_pWindow->setParent(nullptr);
}

int CDecodeDevManage::GetPageType() const
{
    return PAGE_DECODER_MANAGEMENT;
}

DecodeDevModel* CDecodeDevManage::Model() const
{
    return qobject_cast<DecodeDevModel*>(m_context.Models()->GetModel(MODEL_DECODER));
}

CHandle<CDecoder> CDecodeDevManage::DecoderOfProxyRow(int row) const
{
    const QModelIndex source = m_pProxy->mapToSource(m_pProxy->index(row, 0));
    DecodeDevModel* pModel = Model();
    if (!source.isValid() || pModel == nullptr)
        return CHandle<CDecoder>();
    return pModel->GetDecoderByIndex(source);
}

CHandle<CDecoder> CDecodeDevManage::CurrentDecoder() const
{
    const QModelIndex current = ui.m_pTreeView->currentIndex();
    if (!current.isValid())
        return CHandle<CDecoder>();
    return DecoderOfProxyRow(current.row());
}

void CDecodeDevManage::MakeProxyRowCurrent(int row)
{
    ui.m_pTreeView->setCurrentIndex(m_pProxy->index(row, 0));
}

void CDecodeDevManage::UpdateRight()
{
    const bool manage =
        ImportGroup::HasPermission(m_context, kPermissionDecoderManagement, -1);
    ui.m_pTreeView->setEnabled(manage);
    const int chosen = ListPage::ChosenRows(ui.m_pTreeView);
    ListPage::ApplyRights({ui.m_pAddBtn, ui.m_pDSCVBtn, ui.m_pRemoveBtn, ui.m_pModifyBtn,
                           ui.m_pConfigBtn},
                          manage, chosen, manage && chosen == 1);
}

void CDecodeDevManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateRight();
}

void CDecodeDevManage::OnDoubleClicked(const QModelIndex&)
{
    OnModifybtn_clicked();
}

void CDecodeDevManage::OnSearchDev(const QString& text)
{
    // The dot, the anchors and the bar stand for themselves; the rest keeps its meaning
    // as a pattern.
    QString pattern = text.trimmed();
    pattern.replace(".", "\\.");
    pattern.replace("^", "\\^");
    pattern.replace("$", "\\$");
    pattern.replace("|", "\\|");
    // An unfinished pattern (a lone parenthesis) is invalid and matches no row.
    m_pProxy->setFilterRegularExpression(QRegularExpression(QString("(%1)").arg(pattern)));
    MakeProxyRowCurrent(0);
}

void CDecodeDevManage::OnSortTable(int section)
{
    m_pProxy->setSortRole(section == 1 ? kAddressSortRole : Qt::DisplayRole);
}

bool CDecodeDevManage::AtLimit()
{
    if (ui.m_pTreeView->GetRowCount() < kMaxDecoders)
        return false;
    m_context.Business()->ShowInformation(tr("Decoder number already achieved maximum."), this);
    return true;
}

void CDecodeDevManage::WriteOperationLog(int type, const QString& text)
{
    ImportGroup::WriteOperationLog(m_context, type, text);
}

void CDecodeDevManage::OnAddbtn_clicked()
{
    if (AtLimit())
        return;
    AddOne(QString(), QString());
}

void CDecodeDevManage::AddOne(const QString& address, const QString& port)
{
    CAddDecoderDialog dialog(m_context, CHandle<CDecoder>(), this);
    dialog.SetTitle(tr("Add Decoder"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (!address.isEmpty())
        dialog.SetAddressAndPort(address, port);
    if (dialog.exec() != QDialog::Accepted)
        return;
    MakeProxyRowCurrent(m_pProxy->rowCount() - 1);
    WriteOperationLog(OplogAddDecoder, tr("Add Decoder"));
}

void CDecodeDevManage::OnShowDSCV()
{
    const QList<DSCV_DEVICE_INFO> chosen = CAddDecoderDialog::ChooseOnlineDecoders(m_context, this);
    if (chosen.size() == 1) {
        if (AtLimit())
            return;
        AddOne(ToQString(FieldText(chosen.first().IPv4Address).c_str()),
               QString::number(chosen.first().Port & 0xFFFFu));
    } else if (chosen.size() > 1) {
        // The batch stops at the limit by itself.
        CAddDecoderDialog dialog(m_context, CHandle<CDecoder>(), this);
        dialog.SetTitle(tr("Add Decoder"));
        dialog.SetConfirmBtnText(tr("Add"));
        dialog.SetBatchMode();
        dialog.SetDeviceList(chosen);
        if (dialog.exec() == QDialog::Accepted)
            MakeProxyRowCurrent(m_pProxy->rowCount() - 1);
    }
}

void CDecodeDevManage::OnModifybtn_clicked()
{
    if (!ImportGroup::HasPermission(m_context, kPermissionDecoderManagement, -1))
        return;
    const CHandle<CDecoder> hDecoder = CurrentDecoder();
    if (hDecoder.Empty())
        return;
    CAddDecoderDialog dialog(m_context, hDecoder, this);
    dialog.SetTitle(tr("Modify Decoder"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
        WriteOperationLog(OplogModifyDecoder, tr("Modify Decoder"));
}

void CDecodeDevManage::OnRemovebtn_clicked()
{
    QList<int> rows;
    for (const QModelIndex& index : ui.m_pTreeView->selectionModel()->selectedRows(0))
        rows << index.row();
    if (rows.isEmpty())
        return;
    if (ShowQuestionBox(tr("Remove"), tr("Are you sure you want to delete selected decoder?"),
                        this)
        != QDialog::Accepted)
        return;
    std::sort(rows.begin(), rows.end());
    // Handles first, highest row first: the rows go as the registry announces each removal.
    QList<CHandle<CDecoder>> decoders;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const CHandle<CDecoder> hDecoder = DecoderOfProxyRow(*it);
        if (!hDecoder.Empty())
            decoders << hDecoder;
    }
    const int select = rows.size() == 1 && rows.first() > 0 ? rows.first() - 1 : 0;
    if (decoders.isEmpty())
        return;
    // Disarming and the logout wait on the decoders: they run on the pool, and the
    // selection moves once the last one has gone.
    auto pLeft = std::make_shared<int>(static_cast<int>(decoders.size()));
    for (const CHandle<CDecoder>& hDecoder : decoders) {
        RunDeviceCall(this,
                      [pModule = &m_context.ModuleContext(), hDecoder] {
                          return CDecoderEditCase::Remove(*pModule, hDecoder);
                      })
            .OnResult([this, pLeft, select](bool removed) {
                if (removed)
                    WriteOperationLog(OplogRemoveDecoder, tr("Remove Decoder"));
                if (--*pLeft > 0)
                    return;
                MakeProxyRowCurrent(select);
                UpdateRight();
            })
            .Start();
    }
}

namespace {

// What the configuration needs before its dialog shows.
struct ConfigOpening
{
    int userId = -1;
    std::shared_ptr<CDecoderConfig::Records> pRecords; // null: the device parameters failed
};

} // namespace

void CDecodeDevManage::OnConfigbtn_clicked()
{
    const CHandle<CDecoder> hDecoder = CurrentDecoder();
    QString name;
    if (const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock())
        name = CharArrayToQString(pDecoder->GetDecoderInfo()->Name);
    else
        return;
    // The login and the first reads wait on the decoder: they run on the pool.
    RunBehindBusyDialog(
        this,
        [hDecoder] {
            ConfigOpening opening;
            std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
            if (pDecoder == nullptr)
                return opening;
            if (!pDecoder->IsLogin())
                pDecoder->Login();
            opening.userId = pDecoder->GetUserID();
            pDecoder.reset();
            if (opening.userId >= 0)
                opening.pRecords = CDecoderConfig::ReadOpening(opening.userId);
            return opening;
        })
        .OnResult([this, hDecoder, name](const ConfigOpening& opening) {
            // Removed while it logged in: nothing to configure.
            if (hDecoder.Empty())
                return;
            if (opening.userId < 0) {
                m_context.Business()->ShowObjectError(hDecoder, name, tr("Login failed!"), this);
                return;
            }
            if (opening.pRecords == nullptr) {
                m_context.Business()->ShowEventInformation(name + " " + tr("Login failed!"),
                                                           this);
                return;
            }
            CDecoderConfig dialog(m_context, this);
            dialog.SetTitle(tr("Decoder Parameters"));
            dialog.ShowDeviceInfo(opening.userId, *opening.pRecords);
            if (dialog.exec() == QDialog::Accepted)
                WriteOperationLog(OplogRemoteSetting, tr("Remote setting"));
        })
        .OnEnd([this, name](DeviceCallEnd) {
            m_context.Business()->ShowEventInformation(name + " " + tr("Login failed!"), this);
        })
        // The first reads wait on the decoder's lane: they never read beside a write an
        // earlier dialog left with the decoder.
        .AlsoOnLanes({CDeviceCallLane::OfDevice(hDecoder.Lock())})
        .Start();
}
