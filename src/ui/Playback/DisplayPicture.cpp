#include "ui/Playback/DisplayPicture.h"

#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/EmailSender.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Playback/CopyFileThread.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/FileDialog.h"
#include "ui/Public/MessageBox.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/Playback/SnapShotDialog.h"
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/Pager.h"
#include "ui/Public/PicLabelList.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/UserDataInterface.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/StreamComboModel.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSet>
#include <QSpacerItem>

using namespace Vantic;

namespace {



enum enumTileRole
{
    ROLE_FILE_PATH = 33,
    ROLE_FILE_NAME = 34,
    ROLE_LSH = 35,
    ROLE_STREAM_LSH = 36,
};

QLabel* FilterLabel(const QString& text, QWidget* parent)
{
    auto* pLabel = new QLabel(text, parent);
    pLabel->setMinimumSize(90, 22);
    pLabel->setMaximumWidth(90);
    return pLabel;
}

CDateTimeEdit* FilterDateTime(QWidget* parent)
{
    auto* pEdit = new CDateTimeEdit(parent);
    pEdit->setMinimumSize(160, 22);
    pEdit->setMaximumWidth(160);
    pEdit->SetCalendarPopup(true);
    pEdit->setDisplayFormat("yyyy-MM-dd hh:mm:ss");
    return pEdit;
}

} // namespace

void CPictureFilterBar::SetupUi(QWidget* pForm)
{
    pForm->resize(886, 70);
    auto* pOuter = new QGridLayout(pForm);
    pOuter->setObjectName("gridLayout");
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pFrameClip = new QFrame(pForm);
    m_pFrameClip->setObjectName("m_pFrameClip");
    m_pFrameClip->setFrameShape(QFrame::StyledPanel);
    m_pFrameClip->setFrameShadow(QFrame::Raised);
    pOuter->addWidget(m_pFrameClip, 0, 0);
    auto* pGrid = new QGridLayout(m_pFrameClip);
    pGrid->setObjectName("gridLayout_2");
    pGrid->setVerticalSpacing(8);
    pGrid->setContentsMargins(0, 6, 6, 6);

    m_pLabelGroupName = FilterLabel(QObject::tr("Camera:"), m_pFrameClip);
    m_pComboStream = new CComboBox(m_pFrameClip);
    m_pComboStream->setObjectName("m_pComboStream");
    m_pComboStream->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pComboStream->setMinimumSize(160, 22);
    m_pComboStream->setMaximumSize(160, 28);
    m_pLabelStartTime = FilterLabel(QObject::tr("Start Time:"), m_pFrameClip);
    m_pEditStartDateTime = FilterDateTime(m_pFrameClip);
    m_pEditStartDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    m_pLabelStopTime = FilterLabel(QObject::tr("Stop Time:"), m_pFrameClip);
    m_pEditStopDateTime = FilterDateTime(m_pFrameClip);
    m_pEditStopDateTime->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    m_pSearchBtn = new CPushButton(QObject::tr("Search"), m_pFrameClip);
    m_pSearchBtn->setObjectName("m_pSearchBtn");
    m_pSearchBtn->setMinimumSize(100, 24);
    m_pSearchBtn->setMaximumWidth(100);

    pGrid->addWidget(m_pLabelGroupName, 0, 0);
    pGrid->addWidget(m_pComboStream, 0, 1);
    pGrid->addWidget(m_pLabelStartTime, 1, 0);
    pGrid->addWidget(m_pEditStartDateTime, 1, 1);
    pGrid->addWidget(m_pLabelStopTime, 1, 2);
    pGrid->addWidget(m_pEditStopDateTime, 1, 3);
    pGrid->addWidget(m_pSearchBtn, 1, 4);
    pGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 5);
}

CDisplayPicture::CDisplayPicture(CUiContext& context, QWidget* parent)
    : QFrame(parent)
    , m_context(context)
{
    m_pTitleLabel = new QLabel(tr("Local Snapshots"), this);
    m_pTitleLabel->setMinimumHeight(30);
    m_pTitleLabel->setObjectName("m_pTitleLabel");
    m_pFilterFrame = new QFrame(this);
    m_filterBar.SetupUi(m_pFilterFrame);
    m_pFilterFrame->adjustSize();
    m_pPicList = new CPicLabelList(172, 120, this);
    m_pPicList->setObjectName("m_pPicList");
    m_pPager = new CPageInfo(this);
    m_pCameraModel = new StreamComboModel(true);
    m_filterBar.m_pComboStream->setModel(m_pCameraModel);
    m_pPicList->SetUserDataMap(&m_tileData);

    connect(m_pPicList, &CPicLabelList::SignalSetPageInfo, this, &CDisplayPicture::OnSetPageInfo);
    connect(m_pPicList, &CPicLabelList::SignalLabelDbClicked, this,
            [this](uint serial) { OnLabelDbClicked(serial); });
    connect(m_pPicList, &CPicLabelList::SignalLabelClicked, this,
            &CDisplayPicture::OnLabelClicked);
    connect(m_pPager, &CPageInfo::SignalShowPage, m_pPicList, &CPicLabelList::OnShowPage);
    connect(m_filterBar.m_pSearchBtn, &QPushButton::clicked, this, &CDisplayPicture::OnSearch);
    connect(m_filterBar.m_pComboStream, &QComboBox::currentIndexChanged, this,
            &CDisplayPicture::StreamComboSelected);
}

CDisplayPicture::~CDisplayPicture()
{
    // Going models must not start a search on a frame half gone.
    m_filterBar.m_pComboStream->disconnect(this);
    m_filterBar.m_pComboStream->setModel(new QStandardItemModel(m_filterBar.m_pComboStream));
    delete m_pCameraModel;
    // The tiles' data entries are ours; the list goes with the frame's children.
    m_pPicList->SetUserDataMap(nullptr);
    qDeleteAll(m_tileData);
    m_tileData.clear();
}

void CDisplayPicture::resizeEvent(QResizeEvent* event)
{
    const int width = event->size().width();
    const int height = event->size().height();
    const int filterHeight = m_pFilterFrame->height();
    const int titleHeight = m_pTitleLabel->height();
    const int pagerHeight = m_pPager->height();
    m_pFilterFrame->setGeometry(10, 10, width - 20, filterHeight);
    m_pTitleLabel->setGeometry(10, filterHeight + 10, width - 20, titleHeight);
    m_pPicList->setGeometry(10, filterHeight + titleHeight + 20, width - 20,
                            height - filterHeight - titleHeight - pagerHeight - 20);
    m_pPager->setGeometry(10, height - pagerHeight, width - 20, pagerHeight);
    QFrame::resizeEvent(event);
}

bool CDisplayPicture::SetCameraList(const QModelIndex& groupIndex)
{
    if (!groupIndex.isValid())
        return false;
    QComboBox* pCombo = m_filterBar.m_pComboStream;
    const QSignalBlocker blocker(pCombo);
    m_pCameraModel->SetSourceModel(
        qobject_cast<CGroupModel*>(m_context.Models()->GetModel(MODEL_GROUP)),
        groupIndex.row());
    pCombo->setModel(m_pCameraModel);
    return true;
}

int CDisplayPicture::SetStream(const CHandle<CGroup>& hGroup)
{
    m_bSnapshotMode = true;
    if (hGroup.Empty())
        return -1;
    m_hGroup = hGroup;
    ClearResult();
    m_filterBar.m_pEditStopDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    const std::vector<LocalFileRecord> records =
        QueryByGroup(m_filterBar.m_pEditStartDateTime->dateTime().toSecsSinceEpoch(),
                     m_filterBar.m_pEditStopDateTime->dateTime().toSecsSinceEpoch(), hGroup);
    m_nRecordCount = int(records.size());
    return ShowRecords(records);
}

void CDisplayPicture::OnSearch()
{
    m_pPicList->ClearSelection();
    Search();
}

void CDisplayPicture::StreamComboSelected(int /*row*/)
{
    m_pPicList->ClearSelection();
    Search();
}

void CDisplayPicture::Search()
{
    const QDateTime start = m_filterBar.m_pEditStartDateTime->dateTime();
    const QDateTime stop = m_filterBar.m_pEditStopDateTime->dateTime();
    if (start > stop) {
        if (m_context.Business() != nullptr)
            m_context.Business()->ShowInformation(tr("The start time should be earlier than  end time."),
                                        this);
        return;
    }
    if (start.addMonths(1) < stop) {
        if (m_context.Business() != nullptr)
            m_context.Business()->ShowInformation(
                tr("Only support the snapshot query within one month period."), this);
        return;
    }
    const int row = m_filterBar.m_pComboStream->currentIndex();
    std::vector<LocalFileRecord> records;
    if (row > 0) {
        const int streamLSH =
            m_filterBar.m_pComboStream->model()->index(row, 0).data(Qt::UserRole).toInt();
        records = QueryByStream(start.toSecsSinceEpoch(), stop.toSecsSinceEpoch(), streamLSH);
    } else {
        records = QueryByGroup(start.toSecsSinceEpoch(), stop.toSecsSinceEpoch(), m_hGroup);
    }
    m_nRecordCount = int(records.size());
    ClearResult();
    ShowRecords(records);
}

void CDisplayPicture::RemoveTiles(const QList<uint>& serials)
{
    // The list forgets the tiles' data entries; they are ours to free.
    QList<CUserDataInterface*> entries;
    for (uint serial : serials)
        entries << m_tileData.value(serial);
    m_pPicList->RemovePictures(serials);
    qDeleteAll(entries);
    for (uint serial : serials)
        m_shownSerials.removeAll(serial);
}

void CDisplayPicture::ClearResult()
{
    RemoveTiles(m_shownSerials);
    m_shownSerials.clear();
    m_pPager->HidePageButtons();
}

int CDisplayPicture::ShowRecords(const std::vector<LocalFileRecord>& records)
{
    m_pTitleLabel->setText(Title());
    QStringList paths;
    QStringList texts;
    for (const LocalFileRecord& record : records) {
        paths << TilePath(record);
        texts << InfoText(record);
    }
    if (paths.isEmpty())
        return -1;
    m_shownSerials = m_pPicList->AddPictures(paths);
    m_pPicList->SetToolTips(texts);
    m_pPicList->show();
    SetTileData(records);
    return 0;
}

void CDisplayPicture::SetTileData(const std::vector<LocalFileRecord>& records)
{
    for (int i = 0; i < m_shownSerials.size() && i < int(records.size()); ++i) {
        CUserDataInterface* pData = m_tileData.value(m_shownSerials[i]);
        if (pData == nullptr)
            continue;
        pData->SetData(records[i].FilePath, ROLE_FILE_PATH);
        pData->SetData(records[i].FileName, ROLE_FILE_NAME);
        pData->SetData(records[i].LSH, ROLE_LSH);
        pData->SetData(records[i].StreamLSH, ROLE_STREAM_LSH);
    }
}

QVariant CDisplayPicture::TileData(uint serial, int role) const
{
    const CUserDataInterface* pData = m_tileData.value(serial);
    return pData != nullptr ? pData->GetData(role) : QVariant();
}

QString CDisplayPicture::InfoText(const LocalFileRecord& record) const
{
    return QStringList{tr("Name:") + ' ' + record.FileName, tr("Path:") + ' ' + record.FilePath,
                       SizeText(record.FileSizeBytes),
                       tr("Create Time:") + ' '
                           + QDateTime::fromSecsSinceEpoch(record.CreateTime)
                                 .toString("yyyy-MM-dd hh:mm:ss")}
        .join('\n');
}

QString CDisplayPicture::SizeText(int64_t sizeBytes) const
{
    return tr("Size(KB):") + QString::number(qMax<int64_t>(1, sizeBytes / 1024));
}

void CDisplayPicture::OnSetPageInfo(uint pageCount, uint currentPage)
{
    m_pPager->SetPageCount(pageCount);
    m_pPager->ShowPage(currentPage);
}

void CDisplayPicture::OnLabelClicked()
{
    if (QApplication::keyboardModifiers() != Qt::ControlModifier)
        m_pPicList->ClearSelection();
}

void CDisplayPicture::OnLabelDbClicked(uint serial)
{
    if (!m_bSnapshotMode || !m_shownSerials.contains(serial))
        return;
    if (m_pViewer.isNull())
        m_pViewer = new SnapShotDialog(m_context, this);
    m_pViewer->SetPath(TileText(serial, ROLE_FILE_PATH));
    m_pViewer->show();
}

QList<uint> CDisplayPicture::SelectedTiles()
{
    m_selectionData.clear();
    const QList<uint> serials = m_pPicList->GetSelectedSerials(&m_selectionData);
    if (m_selectionData.isEmpty() && m_context.Business() != nullptr)
        m_context.Business()->ShowInformation(NothingSelectedText(), this);
    return m_selectionData.isEmpty() ? QList<uint>() : serials;
}

bool CDisplayPicture::SaveAs()
{
    const QList<uint> serials = SelectedTiles();
    if (serials.isEmpty())
        return false;
    QStringList paths;
    for (uint serial : serials) {
        const CUserDataInterface* pData = m_selectionData.value(serial);
        const int streamLSH = pData != nullptr ? pData->GetData(ROLE_STREAM_LSH).toInt() : -1;
        if (!m_context.Module<CUserMgr>()->HasPermission(BackupRight(), streamLSH)) {
            if (m_context.Business() != nullptr)
                m_context.Business()->ShowEventInformation(NoBackupRightText(), this);
            return false;
        }
        paths << TileText(serial, ROLE_FILE_PATH);
    }
    return CopyFiles(paths, Kind(), ExistingTarget::Replace);
}

bool CDisplayPicture::SendByEmail()
{
    // The mail server's limit for the attachments together.
    constexpr qint64 kMaxEmailBytes = 5 * 1024 * 1024;
    // A second click while the first mail is on its way would send it twice.
    if (IsSendingEmail(this))
        return false;
    const QList<uint> serials = SelectedTiles();
    if (serials.isEmpty())
        return false;
    QStringList paths;
    qint64 total = 0;
    for (uint serial : serials) {
        paths << TileText(serial, ROLE_FILE_PATH);
        total += QFileInfo(paths.back()).size(); // 0 for a file gone meanwhile
    }
    if (total > kMaxEmailBytes) {
        ShowEmailTooLarge();
        return false;
    }
    SendMail(EmailSubject(), EmailBody(), paths);
    return true;
}

void CDisplayPicture::ShowEmailTooLarge()
{
    if (m_context.Business() != nullptr)
        m_context.Business()->ShowInformation(tr("The size of file(s) should be less than 5M."), this);
}

QString CDisplayPicture::EmailSubject() const
{
    return tr("Snapshot");
}

QString CDisplayPicture::EmailBody() const
{
    return tr("Picture");
}

void CDisplayPicture::SendMail(const QString& subject, const QString& body,
                               const QStringList& paths)
{
    SendEmail(m_context, subject, body, paths, this, {}, MailRepeat::RefusedWhileSending);
}

bool CDisplayPicture::DeleteSelected()
{
    const QList<uint> serials = SelectedTiles();
    if (serials.isEmpty())
        return false;
    if (ShowQuestionBox(tr("Delete File"), tr("Are you sure you want to delete selected files?"),
                        this)
        != QDialog::Accepted)
        return true;
    int errorKind = 0;
    int errorNumber = 0;
    bool failed = false;
    for (uint serial : serials) {
        const CUserDataInterface* pData = m_selectionData.value(serial);
        if (pData != nullptr && DeleteFile(pData->GetData(ROLE_LSH).toInt()))
            continue;
        failed = true;
        m_context.Module<CFileMgr>()->SplitErrorCode(errorKind, errorNumber);
    }
    if (failed) {
        if (m_context.Business() != nullptr)
            m_context.Business()->ShowErrorCode(errorKind, errorNumber, QString(), tr("Remove file failed!"),
                                      this);
        return false;
    }
    uint next = m_pPicList->NextSerial(serials.last());
    RemoveTiles(serials);
    if (next == uint(-1))
        next = m_pPicList->FirstSerial();
    if (next != uint(-1))
        m_pPicList->SelectSerial(next);
    return true;
}

std::vector<LocalFileRecord> CDisplayPicture::QueryByStream(int64_t start, int64_t stop,
                                                            int streamLSH)
{
    std::vector<tagSnapshotFileData> rows;
    m_context.Module<CFileMgr>()->QuerySnapshots(rows, start, stop, streamLSH);
    return ToLocalFileRecords(rows);
}

std::vector<LocalFileRecord> CDisplayPicture::QueryByGroup(int64_t start, int64_t stop,
                                                           const CHandle<CGroup>& hGroup)
{
    std::vector<tagSnapshotFileData> rows;
    m_context.Module<CFileMgr>()->QuerySnapshotsOfGroup(rows, start, stop, hGroup);
    return ToLocalFileRecords(rows);
}

QString CDisplayPicture::Title() const
{
    return tr("Local Snapshots");
}

QString CDisplayPicture::TilePath(const LocalFileRecord& record) const
{
    return record.FilePath;
}

bool CDisplayPicture::DeleteFile(int lsh)
{
    return m_context.Module<CFileMgr>()->DelSnapshotFile(lsh, FILE_DELETE_WITH_FILE);
}

QString CDisplayPicture::NoBackupRightText() const
{
    return tr("No backup capture file privilege.");
}

QString CDisplayPicture::NothingSelectedText() const
{
    return tr("Please choose a picture.");
}

bool CDisplayPicture::CopyFiles(const QStringList& sources, FileKind kind,
                                ExistingTarget existingTarget)
{
    QStringList targets;
    if (!ChooseSaveAsTargets(sources, targets, kind))
        return false;
    const int64_t totalBytes = GetTotalFileSize(sources);
    const QString folder = QFileInfo(targets.first()).absolutePath();
    const int spaceCode = CheckDriveSpace(folder, static_cast<uint64_t>(totalBytes));
    if (spaceCode != DISK_SPACE_ENOUGH) {
        if (m_context.Business() != nullptr)
            m_context.Business()->ShowEventInformation(
                m_context.ErrorTexts()->GetUIErrorText(
                    static_cast<uint32_t>(spaceCode)),
                this);
        return false;
    }
    QStringList existing;
    if (CollectExistingFiles(targets, existing)) {
        if (ShowQuestionBox(tr("Information"),
                               tr("Some files are already exist, do you want overwrite them?"),
                               this)
                   != QDialog::Accepted)
            return false;
    }

    ChaseDialog busy(this, ":/images/Loading.gif", tr("Writing..."), true);
    connect(this, &CDisplayPicture::StopSaveChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    {
        CCopyFileThread copier;
        copier.SetCopyFiles(sources, targets, existingTarget == ExistingTarget::Replace);
        connect(&copier, &CCopyFileThread::SendSaveFinish, this,
                &CDisplayPicture::OnSaveAsFinished, Qt::QueuedConnection);
        connect(&busy, &ChaseDialog::SignalCancel, &copier,
                &CCopyFileThread::OnStopCopyFileThread, Qt::DirectConnection);
        copier.start(QThread::InheritPriority);
        busy.exec();
        // The copier's destructor waits for the file under way.
    }
    return true;
}

bool CDisplayPicture::ChooseSaveAsTargets(const QStringList& sources, QStringList& targets,
                                          FileKind kind)
{
    targets.clear();
    if (sources.isEmpty())
        return false;
    const bool picture = kind == FileKind::Picture;
    if (sources.size() == 1) {
        const QString filter = picture ? tr("Image Files") + " (*.png *.jpg *.jpeg *.bmp)"
                                       : tr("Video Files") + " (*.mp4)";
        // Our own question about existing files follows, so the chooser does not ask.
        QString path = CFileDialog::GetSaveFileName(
            this, tr("Save as"), sources.first(), filter, QFileInfo(sources.first()).fileName(),
            nullptr, {}, CFileDialog::OverwritePolicy::DontAsk);
        if (path.isEmpty())
            return false;
        if (QFileInfo(path).suffix().isEmpty())
            path += picture ? ".jpg" : ".mp4";
        targets << path;
        return true;
    }
    QString folder = CFileDialog::GetExistingDirectory(this, tr("Save as"), sources.first(),
                                                       QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return false;
    targets = FolderTargets(folder, sources);
    return true;
}

QStringList CDisplayPicture::FolderTargets(const QString& folder, const QStringList& sources)
{
    const QString base = folder.endsWith('/') ? folder : folder + '/';
    QStringList targets;
    QSet<QString> used;
    for (const QString& source : sources) {
        const QFileInfo info(source);
        QString name = info.fileName();
        for (int n = 2; used.contains(name); ++n) {
            const QString suffix = info.completeSuffix();
            name = suffix.isEmpty()
                       ? QString("%1 (%2)").arg(info.fileName()).arg(n)
                       : QString("%1 (%2).%3").arg(info.baseName()).arg(n).arg(suffix);
        }
        used.insert(name);
        targets << base + name;
    }
    return targets;
}

int64_t CDisplayPicture::GetTotalFileSize(const QStringList& paths)
{
    int64_t totalBytes = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists())
            totalBytes += info.size();
    }
    return totalBytes;
}

bool CDisplayPicture::CollectExistingFiles(const QStringList& paths, QStringList& existing)
{
    existing.clear();
    for (const QString& path : paths)
        if (QFileInfo::exists(path))
            existing << path;
    return !existing.isEmpty();
}

QString CDisplayPicture::JoinFileNames(const QStringList& paths)
{
    QString text;
    for (const QString& path : paths)
        text += '\n' + QFileInfo(path).fileName();
    return text;
}

void CDisplayPicture::OnSaveAsFinished(bool allCopied, const QStringList& failedSources)
{
    emit StopSaveChase();
    if (m_context.Business() == nullptr)
        return;
    if (allCopied)
        m_context.Business()->ShowInformation(tr("Save as successed."), this);
    else
        m_context.Business()->ShowInformation(tr("Files:") + JoinFileNames(failedSources) + "\n"
                                        + tr("Save as failed!"),
                                    this);
}
