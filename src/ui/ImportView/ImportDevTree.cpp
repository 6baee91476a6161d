/*
 * Shows devices as titled groups of picture tiles and turns title-bar clicks into signals carrying
 * the device's LSH. Two parallel lists, m_rows and m_serials, hold a row's data and its picture
 * group's serial under the same index; serial 0 marks a row without a group. SetModel fills both
 * and then connects the model's signals, whose slots keep them in step. UpdateDeviceGroup passes
 * channels to the loader and notes them in m_pending, and the timer runs LoadPicture until nothing
 * is waiting for a file. Release and the destructor stop the loader.
 */
#include "ImportDevTree.h"

#include "DevinfoMoreWidget.h"
#include "PreviewPlayDlg.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ImportRelated/ImportGroupUtil.h"
#include "ui/Public/PicGroups.h"
#include "ui/Public/PicLabel.h"
#include "ui/Public/PicLabelList.h"

#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

using namespace Vantic;

namespace {
constexpr int kPicturePollMs = 500;

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Reads the path from the live channel object, so a path stored after the row was read is seen
// here. The pointer is dereferenced unchecked; callers lock the handle and test the result first.
QString StoredPicture(const std::shared_ptr<CChannel>& pChannel)
{
    return CharArrayToQString(pChannel->GetChannelInfo()->PicturePath);
}
} // namespace

CImportDevTree::CImportDevTree(CUiContext& context, QWidget* parent)
    : QFrame(parent)
    , m_context(context)
{
    m_pPicGroups = new CPicGroups(this);
    m_pPicGroups->SetMetrics(28, 96, 75, 25);
    // A function static, so the address given to SetTitleButtons stays valid after the constructor
    // returns. Further instances share the list, with the tool tips translated when the first one
    // was built.
    static const QList<TitleButtonInfo> buttons = [] {
        auto text = [](const char* source) {
            return QCoreApplication::translate("CDeviceTitleClass", source);
        };
        QList<TitleButtonInfo> list;
        const struct {
            const char* text;
            const char* icon;
        } table[] = {
            {QT_TRANSLATE_NOOP("CDeviceTitleClass", "Modify"), ":/images/button/ModifySmall.png"},
            {QT_TRANSLATE_NOOP("CDeviceTitleClass", "Remove"),
             ":/images/public/Schedule/Remove.png"},
            {QT_TRANSLATE_NOOP("CDeviceTitleClass", "Refresh"), ":/images/button/Fresh.png"},
            {QT_TRANSLATE_NOOP("CDeviceTitleClass", "Import to Group"),
             ":/images/Import/GroupList/group.png"},
            {QT_TRANSLATE_NOOP("CDeviceTitleClass", "Config"), ":/images/button/config.png"}};
        // OnTitleBtnClicked and UpdateRight name the buttons by enum TitleButton, so the table
        // order has to match it: Modify is 0, Refresh is 2, Config is 4.
        int id = 0;
        for (const auto& entry : table) {
            TitleButtonInfo info;
            info.id = id++;
            // The title bar's buttons are 32 pixels wide: the icon shows, the text is
            // the tool tip.
            info.toolTip = text(entry.text);
            info.icon = QIcon(entry.icon);
            list << info;
        }
        return list;
    }();
    m_pPicGroups->SetTitleButtons(&buttons);
    connect(m_pPicGroups, &CPicGroups::SignalTitleBtnClicked, this,
            &CImportDevTree::OnTitleBtnClicked);
    connect(m_pPicGroups, &CPicGroups::SignalPicClicked, this,
            &CImportDevTree::SignalPicSigleClicked);
    connect(this, &CImportDevTree::SignalMoveToNextChannel, m_pPicGroups,
            &CPicGroups::OnMoveToNext);
    connect(m_pPicGroups, &CPicGroups::SignalShowTitleExInfo, this,
            &CImportDevTree::OnShowDevInfo);
    connect(m_pPicGroups, &CPicGroups::SignalPicDbClicked, this,
            &CImportDevTree::OnLabelDbClicked);
    // Not started here: UpdateDeviceGroup starts it with the first channel that needs a picture.
    m_pPictureTimer = new QTimer(this);
    connect(m_pPictureTimer, &QTimer::timeout, this, &CImportDevTree::LoadPicture);
    m_pInfoPopup = new CDevinfoMoreWidget(m_context, this);
    m_pInfoPopup->hide();
}

CImportDevTree::~CImportDevTree()
{
    StopLoader();
}

// Afterwards IsLoading is false, so if the timer still runs, the next LoadPicture gives the
// example picture to tiles whose file is missing. A later UpdateDeviceGroup makes a new loader.
void CImportDevTree::StopLoader()
{
    // The run may be in a device's login: it ends on its own, nobody waits for it.
    if (m_pLoader != nullptr) {
        m_pLoader->Stop();
        m_pLoader.reset();
    }
}

void CImportDevTree::Release()
{
    StopLoader();
    m_pInfoPopup->StopFlowTest();
}

void CImportDevTree::OnShowDevInfo(uint serial, const QPoint& position, bool show)
{
    const int row = static_cast<int>(m_serials.indexOf(serial));
    // Rows without a group hold serial 0, so indexOf can find a row for 0 that belongs to no
    // group; hence the second test. A row that is found also implies a model, because the rows are
    // read from one.
    if (row < 0 || serial == 0)
        return;
    CHandle<CDevice> hDevice;
    if (m_pModel->index(row, 0).isValid()) {
        Row entry;
        if (!m_pModel->GetDeviceTreeInfo(row, entry.info, entry.channels)) {
            qDebug("Error: Get DB data error.%s,%d", __FILE__, __LINE__);
            return;
        }
        hDevice = entry.info.hDevice;
    }
    if (!show) {
        m_pInfoPopup->StopFlowTest();
        m_pInfoPopup->hide();
        return;
    }
    // While the popup is open, another show request changes nothing; it stays on its device until
    // a call with show false hides it.
    if (m_pInfoPopup->isVisible())
        return;
    m_pInfoPopup->ShowDevice(hDevice);
    m_pInfoPopup->adjustSize();
    m_pInfoPopup->show();
    m_pInfoPopup->move(position.x(), position.y() + 28);
}

void CImportDevTree::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pPicGroups->setGeometry(rect());
}

QString CImportDevTree::ExamplePicture()
{
    return GetAbsolutePath("ChannelPicture/example_pic.png");
}

// Starts from an empty Row, so nothing of an earlier read is left in out. False means there is no
// model or it could not deliver the row; callers then leave their own data for that row untouched.
bool CImportDevTree::ReadRow(int row, Row& out) const
{
    out = Row();
    if (m_pModel == nullptr || !m_pModel->GetDeviceTreeInfo(row, out.info, out.channels)) {
        qDebug("tno---Error: Get DB data error.%s,%d", __FILE__, __LINE__);
        return false;
    }
    return true;
}

// Drops the groups of the previous model, reads the rows of the new one and follows it from then
// on. Null is refused with -1 before anything changes; otherwise the result is 0.
int CImportDevTree::SetModel(DeviceModel* pModel)
{
    if (pModel == nullptr)
        return -1;
    // Without this, setting the same model again would connect the slots twice, and one inserted
    // row would then be appended two times.
    if (m_pModel != nullptr)
        disconnect(m_pModel, nullptr, this, nullptr);
    m_pModel = pModel;
    m_rows.clear();
    for (uint serial : m_serials)
        m_pPicGroups->RemoveGroup(serial);
    m_serials.clear();
    m_pending.clear();
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        Row entry;
        if (!ReadRow(row, entry))
            continue;
        m_rows << entry;
        // The 0 holds the place for the serial: UpdateDeviceGroup writes it to the last index, so
        // the row and its 0 have to be appended before the call.
        m_serials << 0;
        UpdateDeviceGroup(0, entry, false);
    }
    connect(m_pModel, &DeviceModel::DeviceLogin, this, &CImportDevTree::DeviceLogin);
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &CImportDevTree::dataChanged);
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &CImportDevTree::rowsInserted);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CImportDevTree::rowsRemoved);
    return 0;
}

// With serial 0 it creates the group of the last row, otherwise it updates the group with that
// serial; then it requests a picture for each channel of the row. The load flag goes through to
// the loader: RefreshDeviceRow passes true, the model's slots and SetModel pass false.
void CImportDevTree::UpdateDeviceGroup(uint serial, const Row& row, bool load)
{
    QStringList paths;
    for (const tagChannelTreeInfo& channel : row.channels)
        paths << channel.PicturePath;
    // Used for a new group only. With three rows in the list, the row just appended is at 2.
    const int index = static_cast<int>(m_rows.size()) - 1;
    uint groupSerial = serial;
    if (serial != 0) {
        m_pPicGroups->UpdateGroupItem(serial, row.info.Name, paths);
    } else {
        // The new row is the last one; a refused title leaves serial 0.
        groupSerial = m_pPicGroups->AddGroup(row.info.Name, paths);
        if (index >= 0)
            m_serials[index] = groupSerial;
    }
    QList<LoadPicRequest> requests;
    for (const tagChannelTreeInfo& channel : row.channels) {
        // Kept in channel order, because LoadPicture pairs request i with tile i.
        requests << LoadPicRequest{row.info.hDevice, channel.hChannel};
        if (m_pLoader == nullptr)
            m_pLoader = CPictureLoader::Create();
        m_pLoader->AddRequest(row.info.hDevice, channel.hChannel, load);
        // Starting an active QTimer again would restart its interval, so updates arriving faster
        // than the interval would keep putting off the poll.
        if (!m_pPictureTimer->isActive())
            m_pPictureTimer->start(kPicturePollMs);
    }
    // The insert replaces what was pending under this serial, so an update during a wait leaves
    // the newest channels to poll. A refused group has no tiles and is not polled.
    if (!requests.isEmpty() && groupSerial != 0)
        m_pending.insert(groupSerial, requests);
}

void CImportDevTree::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // The second bound keeps the loop inside the rows taken over so far, even if the model reports
    // a change beyond them.
    for (int row = topLeft.row(); row <= bottomRight.row() && row < m_rows.size(); ++row) {
        Row entry;
        if (!ReadRow(row, entry))
            continue;
        m_rows[row] = entry;
        if (m_serials[row] != 0)
            UpdateDeviceGroup(m_serials[row], entry, false);
    }
}

void CImportDevTree::rowsInserted(const QModelIndex&, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        Row entry;
        if (!m_pModel->index(row, 0).isValid() || !ReadRow(row, entry))
            continue;
        m_rows << entry;
        m_serials << 0;
        UpdateDeviceGroup(0, entry, false);
    }
}

void CImportDevTree::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    // The lists mirror top-level rows; a removal below a device does not concern them.
    if (parent.isValid())
        return;
    // Backwards, because removeAt shifts the later rows down. For rows 1 and 2 of four, taking 1
    // first would move old row 3 to index 2, and the next step would remove that one instead.
    for (int row = last; row >= first; --row) {
        if (row >= m_rows.size())
            continue;
        m_pending.remove(m_serials[row]);
        m_pPicGroups->RemoveGroup(m_serials[row]);
        m_rows.removeAt(row);
        m_serials.removeAt(row);
    }
}

// One poll. It fills the tiles that are still empty, then takes a group out of m_pending once each
// of its channels has either a stored file or, with the loader finished, the example picture.
void CImportDevTree::LoadPicture()
{
    bool waiting = false;
    // Read once, so the whole pass judges missing files by the same loader state.
    const bool loading = IsLoading();
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        const int row = static_cast<int>(m_serials.indexOf(it.key()));
        // The device was removed while its pictures were pending.
        if (row < 0) {
            it = m_pending.erase(it);
            continue;
        }
        CPicLabelList* pList = nullptr;
        if (m_pPicGroups->GetPicList(it.key(), &pList) && pList != nullptr) {
            QList<CPicLabel*> tiles;
            pList->GetTiles(&tiles);
            for (int i = 0; i < tiles.size() && i < it.value().size(); ++i) {
                CPicLabel* pTile = tiles[i];
                // A tile that has a path is done; later passes leave it alone.
                if (!pTile->GetPath().isEmpty())
                    continue;
                // A channel deleted meanwhile leaves its tile as it is.
                const std::shared_ptr<CChannel> pChannel = it.value()[i].hChannel.Lock();
                if (pChannel == nullptr)
                    continue;
                const QString stored = StoredPicture(pChannel);
                if (FileExists(stored)) {
                    pTile->SetAnimationStep(0);
                    pTile->SetPicture(pTile->GetSerial(), stored);
                } else if (loading) {
                    // The counter runs on across tiles and passes: two waiting tiles get steps 1
                    // and 2 in the first pass, 3 and 4 in the next.
                    pTile->SetAnimationStep(++m_animationStep);
                } else {
                    pTile->SetAnimationStep(0);
                    pTile->SetPicture(pTile->GetSerial(), ExamplePicture());
                }
            }
        }
        Row entry;
        if (!m_pModel->index(row, 0).isValid() || !ReadRow(row, entry)) {
            ++it;
            continue;
        }
        QStringList paths;
        for (const tagChannelTreeInfo& channel : entry.channels) {
            // Stays empty for a channel that is gone, which counts as a missing file below.
            QString path;
            if (const std::shared_ptr<CChannel> pChannel = channel.hChannel.Lock())
                path = StoredPicture(pChannel);
            if (FileExists(path)) {
                paths << path;
            } else if (loading) {
                waiting = true;
                break;
            } else {
                paths << ExamplePicture();
            }
        }
        if (waiting) {
            ++it;
            continue;
        }
        // No channel was left waiting, so paths has one entry per channel in channel order.
        m_pPicGroups->UpdateGroupItem(it.key(), entry.info.Name, paths);
        it = m_pending.erase(it);
    }
    if (!waiting) {
        m_pPictureTimer->stop();
        m_animationStep = 0;
    }
}

// Limits the view to the group of one row; a negative row lifts the filter by passing group 0. A
// row past the end or without a group gives false and leaves the filter as it is.
bool CImportDevTree::ShowDevice(int row)
{
    if (row >= m_rows.size())
        return false;
    if (row < 0) {
        m_shownRow = -1;
        m_pPicGroups->SetFilterGroup(0);
        return true;
    }
    if (m_serials[row] == 0)
        return false;
    if (row != m_shownRow) {
        m_pPicGroups->SetFilterGroup(m_serials[row]);
        m_shownRow = row;
    }
    return true;
}

void CImportDevTree::OnTitleBtnClicked(int button, uint serial)
{
    const int row = static_cast<int>(m_serials.indexOf(serial));
    if (row < 0 || serial == 0)
        return;
    // Stays 0 when the model has no valid index for the row; the signal then carries 0 instead of
    // an LSH.
    uint key = 0;
    if (m_pModel->index(row, 0).isValid()) {
        Row entry;
        if (!m_pModel->GetDeviceTreeInfo(row, entry.info, entry.channels)) {
            qDebug("Error: Get DB data error.%s,%d", __FILE__, __LINE__);
            return;
        }
        const std::shared_ptr<CDevice> pDevice = entry.info.hDevice.Lock();
        if (pDevice == nullptr)
            return;
        key = static_cast<uint>(pDevice->GetDeviceInfoCopy().LSH);
    }
    switch (button) {
    case ButtonModify:
        emit SignalDeviceTreeModify(key);
        break;
    case ButtonRemove:
        emit SignalDeviceTreeRemove(key);
        break;
    case ButtonRefresh:
        emit SignalDeviceTreeFresh(key);
        break;
    case ButtonImport:
        emit SignalDeviceTreeImport(key);
        break;
    case ButtonConfig:
        emit SignalDeviceTreeConfig(key);
        break;
    default:
        break;
    }
}

// Appends to the caller's list without clearing it. True means the selection could be read, not
// that a channel was found, so callers also test for an empty list.
bool CImportDevTree::GetSelectedChannels(QList<CHandle<CChannel>>* pChannels)
{
    QMap<uint, QList<uint>> selected;
    if (pChannels == nullptr || !m_pPicGroups->GetSelectedPictures(&selected))
        return false;
    for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
        const int row = static_cast<int>(m_serials.indexOf(it.key()));
        if (row < 0 || it.value().isEmpty() || !m_pModel->index(row, 0).isValid())
            continue;
        Row entry;
        if (!m_pModel->GetDeviceTreeInfo(row, entry.info, entry.channels)) {
            qDebug("Error: Get DB data error.%s,%d", __FILE__, __LINE__);
            continue;
        }
        for (uint position : it.value()) {
            // Picture positions count from 1: position 1 is channels[0], and with four channels 0
            // and 5 are ignored.
            if (position >= 1 && int(position) <= entry.channels.size())
                pChannels->append(entry.channels[int(position) - 1].hChannel);
        }
    }
    return true;
}

// Goes by the selection, not by the serial passed in. The selection map is sorted by group serial,
// so with several groups the preview takes a channel of the lowest one.
void CImportDevTree::OnLabelDbClicked(uint)
{
    QList<CHandle<CChannel>> channels;
    if (!GetSelectedChannels(&channels) || channels.isEmpty())
        return;
    if (m_pPreviewDlg == nullptr)
        m_pPreviewDlg = new CPreviewPlayDlg(m_context, this);
    if (m_pPreviewDlg->StartChannelPreview(channels.first()))
        m_pPreviewDlg->exec();
}

void CImportDevTree::FoldAll(bool fold)
{
    if (fold)
        m_pPicGroups->CollapseAll();
    else
        m_pPicGroups->ExpandAll();
}

void CImportDevTree::RefreshDeviceRow(const CHandle<CDevice>& hDevice)
{
    if (hDevice.Empty() || m_pModel == nullptr)
        return;
    const int row = m_pModel->FindDevice(hDevice);
    if (row < 0 || row >= m_rows.size())
        return;
    {
        // The block releases the strong pointer before the row is read again.
        const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
        if (pDevice == nullptr)
            return;
        if (pDevice->GetUserID() < 0) {
            m_context.Business()->ShowObjectError(
                *pDevice, tr("Login failed!"),
                CharArrayToQString(pDevice->GetDeviceInfoCopy().Name), this);
            return;
        }
    }
    Row entry;
    if (!ReadRow(row, entry))
        return;
    m_rows[row] = entry;
    // True asks the loader with the load flag set, unlike the updates that come from the model.
    if (m_serials[row] != 0)
        UpdateDeviceGroup(m_serials[row], entry, true);
}

// Config depends on the single device and is set group by group. Import, Modify and Remove depend
// on the user alone, so one call with serial 0 in place of a group's serial sets them. The page is
// shown again at the end, after all button states are set.
void CImportDevTree::UpdateRight()
{
    // Config opens the remote configuration of a device the user may configure.
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_serials[row] == 0)
            continue;
        const std::shared_ptr<CDevice> pDevice = m_rows[row].info.hDevice.Lock();
        if (pDevice == nullptr)
            continue;
        m_pPicGroups->SetTitleButtonEnabled(
            ButtonConfig,
            ImportGroup::HasPermission(m_context, ImportGroup::PermissionDeviceParameters,
                                       pDevice->GetDeviceInfoCopy().LSH),
            m_serials[row]);
    }
    m_pPicGroups->SetTitleButtonEnabled(
        ButtonImport, ImportGroup::HasPermission(m_context, ImportGroup::PermissionGroupManagement),
        0);
    const bool manage =
        ImportGroup::HasPermission(m_context, ImportGroup::PermissionDeviceManagement);
    m_pPicGroups->SetTitleButtonEnabled(ButtonModify, manage, 0);
    m_pPicGroups->SetTitleButtonEnabled(ButtonRemove, manage, 0);
    m_pPicGroups->ShowCurrentPage();
}
