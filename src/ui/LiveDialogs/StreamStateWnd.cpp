#include "ui/LiveDialogs/StreamStateWnd.h"

#include "ui_StreamStateWnd.h"
#include "ui/Public/UiCommon.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Table/TableView.h"

#include <QKeyEvent>
#include <QTime>
#include <QTimer>

#include <optional>

using namespace Vantic;

namespace {

// The camera's device, pinned; nullptr when the camera or its device is gone.
std::shared_ptr<CDevice> DeviceOf(CUiContext& context, CStream& stream)
{
    const CHandle<CChannel>& hChannel = stream.GetChannel();
    if (hChannel.Empty())
        return nullptr;
    return context.Module<CDeviceMgr>()->GetDeviceByChannel(hChannel).Lock();
}

} // namespace

CStreamStateWnd::CStreamStateWnd(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, false)
    , m_context(context)
    , m_pUi(std::make_unique<Ui::CStreamStateClass>())
{
    auto* content = new QWidget(this);
    m_pUi->setupUi(content);
    // Group and camera names come from the operator and the devices.
    m_pUi->m_pGroupNameLabel->setTextFormat(Qt::PlainText);
    m_pUi->m_pCameraNameLabel->setTextFormat(Qt::PlainText);
    AddContentWidget(content);
    setFixedSize(600, 420);
    CTableView* table = m_pUi->m_pTableStreamState;
    table->SetHeaderLabels({tr("Time"), tr("Record Status"), tr("Signal Status"),
                            tr("Hardware Status"), tr("Bitrate(Kbps)"), tr("Connect Number"),
                            tr("Connected IP Camera")});
    const int widths[] = {70, 90, 90, 90, 80, 60, 60};
    for (int column = 0; column < 7; ++column)
        table->setColumnWidth(column, widths[column]);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CStreamStateWnd::UpdateStreamState);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetTitle(tr("Camera State"));
    ShowCloseBtn(true);
    SetCloseBtnCloses(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CStreamStateWnd::ClickedCloseBtn);
}

CStreamStateWnd::~CStreamStateWnd() = default;

CTableView* CStreamStateWnd::GetTable() const { return m_pUi->m_pTableStreamState; }
QLabel* CStreamStateWnd::GetGroupNameLabel() const { return m_pUi->m_pGroupNameLabel; }
QLabel* CStreamStateWnd::GetCameraNameLabel() const { return m_pUi->m_pCameraNameLabel; }

unsigned int CStreamStateWnd::BitRateKbps(uint32_t bitsPerSecond)
{
    if (bitsPerSecond >= 1 && bitsPerSecond <= 1023)
        return 1;
    return bitsPerSecond / 1024;
}

void CStreamStateWnd::SetStream(const CHandle<CStream>& hStream)
{
    if (hStream != m_hStream)
        ClearTable();
    m_hStream = hStream;
    FillLabels();
}

void CStreamStateWnd::FillLabels()
{
    const std::shared_ptr<CStream> pStream = m_hStream.Lock();
    const std::shared_ptr<CGroup> pGroup =
        m_context.Module<CGroupMgr>()->GetGroupOfStream(m_hStream).Lock();
    if (pStream == nullptr || pGroup == nullptr) {
        ClearLabels();
        return;
    }
    const QString groupName = QString::fromLocal8Bit(pGroup->GetGroupInfo()->Name);
    const QString cameraName = QString::fromLocal8Bit(pStream->GetStreamInfo().Name);
    m_pUi->m_pGroupNameLabel->setText(groupName);
    m_pUi->m_pGroupNameLabel->setToolTip(UiToolkit::PlainToolTip(groupName));
    m_pUi->m_pCameraNameLabel->setText(cameraName);
    m_pUi->m_pCameraNameLabel->setToolTip(UiToolkit::PlainToolTip(cameraName));
}

void CStreamStateWnd::ClearLabels()
{
    for (QLabel* label : {m_pUi->m_pGroupNameLabel, m_pUi->m_pCameraNameLabel}) {
        label->clear();
        label->setToolTip(QString());
    }
}

bool CStreamStateWnd::Refresh()
{
    if (m_hStream.Empty())
        return false;
    const std::shared_ptr<CStream> pStream = m_hStream.Lock();
    if (pStream == nullptr || DeviceOf(m_context, *pStream) == nullptr) {
        m_pTimer->start(RefreshIntervalMs);
        ClearTable();
        ClearLabels();
        return false;
    }
    // The first sample comes once the device answered; a refusal is told through
    // SignalFirstSampleFailed.
    if (GetTable()->GetRowCount() == 0)
        TakeSample(true);
    m_pTimer->start(RefreshIntervalMs);
    return true;
}

void CStreamStateWnd::UpdateStreamState()
{
    TakeSample(false);
}

void CStreamStateWnd::TakeSample(bool first)
{
    // One question at a time: a device that does not answer is not asked again meanwhile.
    if (m_pSampling != nullptr)
        return;
    const std::shared_ptr<CStream> pStream = m_hStream.Lock();
    const std::shared_ptr<CDevice> pDevice = pStream == nullptr ? nullptr : DeviceOf(m_context, *pStream);
    if (pDevice == nullptr) {
        ClearTable();
        ClearLabels();
        return;
    }
    const CHandle<CDevice> hDevice(pDevice, false);
    const CHandle<CChannel> hChannel = pStream->GetChannel();
    const CHandle<CStream> hSampled = m_hStream;
    m_pSampling = RunDeviceCall(this,
                                [hDevice, hChannel] {
                                    std::optional<tagChannelWorkState> state(
                                        tagChannelWorkState{});
                                    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
                                    if (pDevice == nullptr
                                        || !pDevice->GetChannelWorkState(*state, hChannel))
                                        state.reset();
                                    return state;
                                })
                      .OnResult([this, first, hSampled](
                                    const std::optional<tagChannelWorkState>& state) {
                          m_pSampling = nullptr;
                          // Another camera was chosen meanwhile: not its sample.
                          if (hSampled != m_hStream)
                              return;
                          if (state)
                              AddSample(*state);
                          else if (first)
                              emit SignalFirstSampleFailed();
                      })
                      .Start();
}

void CStreamStateWnd::AddSample(const tagChannelWorkState& state)
{
    CTableView* table = GetTable();
    if (table->GetRowCount() >= MaxRows)
        table->RemoveLastRow();
    const int row = table->PrependRow();
    if (row < 0)
        return;
    table->SetItemText(row, 0, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    table->SetItemText(row, 1, state.recording ? tr("Record") : tr("No Record"));
    table->SetItemText(row, 2, state.signalLost ? tr("Loss") : tr("Normal"));
    table->SetItemText(row, 3, state.hardwareFault ? tr("Exception") : tr("Normal"));
    table->SetItemText(row, 4, QString::number(BitRateKbps(state.bitRate)));
    table->SetItemText(row, 5, QString::number(state.linkCount));
    table->SetItemText(row, 6, QString::number(state.ipLinkCount));
}

void CStreamStateWnd::GetDeviceError(int& errorKind, int& errorNumber) const
{
    errorKind = 0;
    errorNumber = 0;
    const std::shared_ptr<CStream> pStream = m_hStream.Lock();
    const std::shared_ptr<CDevice> pDevice = pStream == nullptr ? nullptr : DeviceOf(m_context, *pStream);
    if (pDevice != nullptr)
        pDevice->SplitErrorCode(errorKind, errorNumber);
}

void CStreamStateWnd::ClearTable()
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    GetTable()->ClearAll();
}

void CStreamStateWnd::ClickedCloseBtn()
{
    ClearTable();
    hide();
}

void CStreamStateWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        ClickedCloseBtn();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        accept();
        break;
    default:
        break;
    }
    CBaseDialog::keyPressEvent(event);
}
