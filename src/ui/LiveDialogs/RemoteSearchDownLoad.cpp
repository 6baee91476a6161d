#include "ui/Public/Async/PlayerControl.h"
#include "ui/LiveDialogs/RemoteSearchDownLoad.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTimer>

using namespace Vantic;

namespace {

enum DownloadState {
    StateDownloadStart = 21,
    StateDownloadStop = 22,
    StateDownloadEnd = 23,
    StateDownloadException = 24,
    StateFileStart = 25,
    StateFileEnd = 26,
    StateFileException = 27,
};

constexpr int kMaxFlowKbps = 49152;

QString DiskErrorText(CUiContext& context, uint32_t code)
{
    return context.ErrorTexts()->GetUIErrorText(code);
}

} // namespace

CRemoteSearchDownLoad::CRemoteSearchDownLoad(CUiContext& context, QWidget* pPage,
                                             bool showFlowControl)
    : CBaseDialog(nullptr, false, false, false, false, false)
    , m_context(context)
    , m_pPage(pPage)
{
    ShowCloseBtn(true);
    SetCloseBtnCloses(false);
    InitUi(showFlowControl);
}

CRemoteSearchDownLoad::~CRemoteSearchDownLoad()
{
    OnStop();
}

void CRemoteSearchDownLoad::InitUi(bool showFlowControl)
{
    auto* pContent = new QWidget(this);
    auto* pGrid = new QGridLayout(pContent);
    pGrid->setObjectName(QStringLiteral("pGridLayout"));
    pGrid->setContentsMargins(0, 0, 0, 0);

    m_pTable = new CTableView(pContent);
    m_pModel = new QStandardItemModel(0, 4, m_pTable);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Tag Name"), tr("Tag Time"), tr("Status")});
    m_pModel->setHeaderData(ColumnId, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    m_pTable->setModel(m_pModel);
    int column = 0;
    for (int width : {60, 160, 160, 160})
        m_pTable->setColumnWidth(column++, width);
    pGrid->addWidget(m_pTable, 0, 0);

    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("pHLayout"));
    m_pFlowLabel = new QLabel(tr("Flow Control(kbps):"), pContent);
    m_pSpeedEdit = new QLineEdit(pContent);
    m_pSpeedEdit->setValidator(new QIntValidator(0, kMaxFlowKbps, m_pSpeedEdit));
    const auto button = [pContent](const QString& text, const char* name) {
        auto* pButton = new CPushButton(text, pContent);
        if (name != nullptr)
            pButton->setObjectName(QLatin1String(name));
        pButton->setFixedWidth(80);
        return pButton;
    };
    m_pBtnSet = button(tr("Set"), nullptr);
    m_pBtnDown = button(tr("DownLoad"), "m_pBtnDown");
    m_pBtnStop = button(tr("Stop"), "m_pBtnStop");
    m_pBtnCancel = button(tr("Cancel"), "m_pBtnCancel");
    for (CPushButton* pButton : {m_pBtnSet, m_pBtnDown, m_pBtnStop})
        pButton->setEnabled(false);
    for (QWidget* pFlow : {static_cast<QWidget*>(m_pFlowLabel),
                           static_cast<QWidget*>(m_pSpeedEdit),
                           static_cast<QWidget*>(m_pBtnSet)}) {
        pRow->addWidget(pFlow);
        pFlow->setVisible(showFlowControl);
    }
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pRow->addWidget(m_pBtnDown);
    pRow->addWidget(m_pBtnStop);
    pRow->addWidget(m_pBtnCancel);
    pGrid->addLayout(pRow, 1, 0);
    AddContentWidget(pContent);
    resize(650, 600);

    m_pCheckTimer = new QTimer(this);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CRemoteSearchDownLoad::OnDownLoadCheck);
    connect(m_pBtnSet, &QPushButton::clicked, this,
            &CRemoteSearchDownLoad::OnSlotSetSpeedControl);
    connect(m_pBtnDown, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnDownLoad);
    connect(m_pBtnStop, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnStop);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pTable, &CTableView::SignalHeaderCheckStateChanged, this,
            &CRemoteSearchDownLoad::OnHearderCheckStateChanged);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this,
            &CRemoteSearchDownLoad::OnClickedCloseBtn);
}

void CRemoteSearchDownLoad::showEvent(QShowEvent* event)
{
    // The first time over the page it belongs to, as a child dialog would open.
    if (!m_bPlaced && m_pPage && m_pPage->isVisible()) {
        const QRect page(m_pPage->mapToGlobal(QPoint(0, 0)), m_pPage->size());
        move(page.center() - rect().center());
        m_bPlaced = true;
    }
    CBaseDialog::showEvent(event);
}

void CRemoteSearchDownLoad::SetFiles(const TagList& tags, CPlaybackRemote* pRemote,
                                     CPlayerControl* pControl)
{
    m_pControl = pControl;
    m_pRemote = pRemote;
    m_tags = tags;
    if (pRemote == nullptr)
        return;
    m_statusCells.clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setRowCount(static_cast<int>(tags.size()));
    for (int row = 0; row < static_cast<int>(tags.size()); ++row) {
        const CPlaybackFile* pTag = tags[static_cast<size_t>(row)].get();
        auto* pId = new QStandardItem(QString::number(row + 1));
        pId->setCheckable(true);
        pId->setCheckState(Qt::Unchecked);
        const QString name = pTag != nullptr ? ToQString(pTag->GetName().c_str()) : QString();
        const QString time =
            pTag != nullptr
                ? QDateTime::fromSecsSinceEpoch(pTag->GetEndTime()).toString("yyyy-MM-dd hh:mm:ss")
                : QString();
        const QList<QStandardItem*> cells = {pId, new QStandardItem(name),
                                             new QStandardItem(time),
                                             new QStandardItem(tr("Wait"))};
        for (int c = 0; c < cells.size(); ++c) {
            cells[c]->setEditable(false);
            m_pModel->setItem(row, c, cells[c]);
        }
    }
    OnHearderCheckStateChanged();
}

bool CRemoteSearchDownLoad::IsDownloading() const
{
    return m_pRemote != nullptr && m_pRemote->IsDownloading();
}

void CRemoteSearchDownLoad::OnDownLoad()
{
    CBusinessInterfaceMgr* pMgr = m_context.Business();
    const int space = CheckVideoDiskSpace(m_context);
    if (space != 0) {
        if (pMgr != nullptr)
            pMgr->ShowEventInformation(DiskErrorText(m_context, static_cast<uint32_t>(space)), this);
        return;
    }
    m_statusCells.clear();
    m_nFailedFiles = 0;
    PlaybackFileList files;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* pId = m_pModel->item(row, ColumnId);
        if (pId == nullptr || pId->checkState() != Qt::Checked
            || row >= static_cast<int>(m_tags.size()) || !m_tags[static_cast<size_t>(row)])
            continue;
        files.push_back(m_tags[static_cast<size_t>(row)].get());
        m_statusCells << QPersistentModelIndex(m_pModel->index(row, ColumnStatus));
    }
    if (files.empty()) {
        if (pMgr != nullptr)
            pMgr->ShowInformation(tr("Please select download file."), this);
        return;
    }
    if (m_pRemote == nullptr)
        return;
    tagStreamData stream;
    if (const std::shared_ptr<CStream> pStream = m_pRemote->GetStream().Lock())
        stream = pStream->GetStreamInfo();
    if (!m_context.Module<CUserMgr>()->HasPermission(PERMISSION_DOWNLOAD, stream.LSH)) {
        if (pMgr != nullptr)
            pMgr->ShowInformation(ToQString(stream.Name) + QStringLiteral(" ")
                                      + tr("No remote download privilege."),
                                  this);
        return;
    }
    CPlaybackRemote* pRemote = m_pRemote;
    auto start = [pRemote, files] {
        return pRemote->StartDownload(files, {}, {}) ? uint64_t{0} : pRemote->GetErrorCode();
    };
    auto started = [this](uint64_t failure) {
        if (failure == 0) {
            m_pCheckTimer->start(FreeSpaceCheckMs);
            return;
        }
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowErrorCode(static_cast<int>(static_cast<uint32_t>(failure >> 32)),
                                static_cast<int>(static_cast<uint32_t>(failure & 0xFFFFFFFFu)),
                                tr("Start remote download failed!"), QString(), this);
    };
    // The start waits on the device: on the window's player control.
    if (m_pControl != nullptr)
        m_pControl->Run(start, started);
    else
        started(start());
}

void CRemoteSearchDownLoad::SetRowStatus(int position, const QString& status)
{
    if (position < 0 || position >= m_statusCells.size() || !m_statusCells[position].isValid())
        return;
    m_pModel->setData(m_statusCells[position], status, Qt::DisplayRole);
}

void CRemoteSearchDownLoad::OnDownloadState(int state, int position)
{
    switch (state) {
    case StateDownloadStart:
        m_pTable->setEnabled(false);
        m_pBtnDown->setEnabled(false);
        m_pBtnStop->setEnabled(true);
        m_pBtnSet->setEnabled(true);
        break;
    case StateDownloadStop:
        EndDownload();
        if (position >= 0 && position < m_statusCells.size()) {
            SetRowStatus(position, tr("Manual Stop"));
            if (m_nDiskError != 0) {
                if (CBusinessInterfaceMgr* pMgr = m_context.Business())
                    pMgr->ShowEventInformation(DiskErrorText(m_context, m_nDiskError), this);
                m_nDiskError = 0;
            }
        }
        break;
    case StateDownloadEnd:
        EndDownload();
        // Every row says so, but the dialog may be behind the live view by now; a list
        // with failed files is no completed download.
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowInformation(m_nFailedFiles > 0 ? tr("Download Exception")
                                                     : tr("Download Completed."),
                                  this);
        break;
    case StateFileException:
        if (position >= 0 && position < m_statusCells.size()) {
            ++m_nFailedFiles;
            SetRowStatus(position, tr("Download Exception"));
        }
        break;
    case StateDownloadException:
        EndDownload();
        SetRowStatus(position, tr("Download Exception"));
        break;
    case StateFileStart:
        SetRowStatus(position, tr("Downloading"));
        break;
    case StateFileEnd:
        if (position >= 0 && position < m_statusCells.size() && m_statusCells[position].isValid()) {
            SetRowStatus(position, tr("Download Completed"));
            const QModelIndex id = m_statusCells[position].sibling(m_statusCells[position].row(),
                                                                  ColumnId);
            m_pModel->setData(id, int(Qt::Unchecked), Qt::CheckStateRole);
        }
        break;
    default:
        break;
    }
}

void CRemoteSearchDownLoad::EndDownload()
{
    m_pTable->setEnabled(true);
    m_pBtnStop->setEnabled(false);
    m_pBtnSet->setEnabled(false);
    m_pCheckTimer->stop();
    // The controller may still report itself busy while it winds down; the end decides.
    const QVariant header = m_pModel->headerData(ColumnId, Qt::Horizontal, Qt::CheckStateRole);
    m_pBtnDown->setEnabled(header.toInt() != Qt::Unchecked);
}

void CRemoteSearchDownLoad::OnHearderCheckStateChanged()
{
    if (IsDownloading())
        return;
    const QVariant header = m_pModel->headerData(ColumnId, Qt::Horizontal, Qt::CheckStateRole);
    m_pBtnDown->setEnabled(header.toInt() != Qt::Unchecked);
}

void CRemoteSearchDownLoad::OnDownLoadCheck()
{
    m_nDiskError = static_cast<uint32_t>(CheckVideoDiskSpace(m_context));
    if (m_nDiskError != 0)
        OnStop();
}

void CRemoteSearchDownLoad::OnStop()
{
    if (CPlaybackRemote* pRemote = m_pRemote) {
        if (m_pControl != nullptr)
            m_pControl->Run([pRemote] { pRemote->StopDownload(); });
        else
            pRemote->StopDownload();
    }
    if (m_pCheckTimer != nullptr)
        m_pCheckTimer->stop();
}

void CRemoteSearchDownLoad::OnClickedCloseBtn()
{
    hide();
}

void CRemoteSearchDownLoad::OnSlotSetSpeedControl()
{
    bool ok = false;
    const QString text = m_pSpeedEdit->text().trimmed();
    const uint32_t value = text.isEmpty() ? 0u : text.toUInt(&ok);
    if (!text.isEmpty() && !ok)
        return;
    if (static_cast<int32_t>(value) < 0)
        return;
    CPlaybackRemote* pRemote = m_pRemote;
    auto set = [pRemote, value] {
        return pRemote != nullptr && pRemote->SetDownloadSpeed(static_cast<int32_t>(value));
    };
    auto shown = [this](bool done) {
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowInformation(done ? tr("Flow control set successful.")
                                       : tr("Flow control set failed."),
                                  this);
    };
    if (m_pControl != nullptr && pRemote != nullptr)
        m_pControl->Run(set, shown);
    else
        shown(set());
}
