#include "ui/Playback/PlaybackEditTag.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Playback/LineEditDialog.h"
#include "ui/Playback/PlaybackContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TableView.h"

#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>
#include <QGridLayout>
#include <QStandardItemModel>

using namespace Vantic;

namespace {
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
}

CPlaybackEditTag::CPlaybackEditTag(CPlaybackContext* pContext, int windowIndex, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pContext(pContext)
    , m_nWindowIndex(windowIndex)
{
    auto* pContent = new QWidget;
    pContent->setObjectName(QStringLiteral("CPlaybackEditTagClass"));
    auto* pGrid = new QGridLayout(pContent);
    pGrid->setVerticalSpacing(8);
    m_pView = new CTableView(pContent);
    m_pView->setObjectName(QStringLiteral("m_pViewLog"));
    pGrid->addWidget(m_pView, 0, 0);
    AddContentWidget(pContent);
    ShowCloseBtn(true);
    ShowConfirmBtn(false);

    m_pModel = new QStandardItemModel(0, 6, this);
    m_pModel->setHorizontalHeaderLabels({tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Edit"),
                                         tr("Delete"), tr("Location")});
    m_pView->setModel(m_pModel);
    int column = 0;
    for (int width : {60, 190, 140, 70, 70, 70})
        m_pView->setColumnWidth(column++, width);
    m_pView->SetHandCursor(true);
    resize(650, 600);
    if (m_pContext != nullptr) {
        const tagPlaybackResults tags =
            m_pContext->GetResults(CPlaybackContext::TagResults, m_nWindowIndex);
        for (size_t i = 0; i < tags.files.size(); ++i)
            InsertTagRow(static_cast<int>(i), tags.files[i]);
    }
    connect(m_pView, &CTableView::ClickedBtn, this, &CPlaybackEditTag::OnClickAction);
}

CPlaybackRemote* CPlaybackEditTag::Remote() const
{
    return m_pContext != nullptr ? m_pContext->GetRemote(m_nWindowIndex) : nullptr;
}

void CPlaybackEditTag::InsertTagFile(const CPlaybackFile* pFile)
{
    const tagPlaybackResults tags =
        m_pContext->GetResults(CPlaybackContext::TagResults, m_nWindowIndex);
    const auto it = std::find(tags.files.begin(), tags.files.end(), pFile);
    if (it != tags.files.end())
        InsertTagRow(static_cast<int>(it - tags.files.begin()), pFile);
}

void CPlaybackEditTag::InsertTagRow(int position, const CPlaybackFile* pFile)
{
    const auto cell = [](const QString& text) {
        auto* pItem = new QStandardItem(text);
        pItem->setEditable(false);
        return pItem;
    };
    const auto button = [&cell](const char* icon) {
        QStandardItem* pItem = cell(QString());
        pItem->setIcon(QIcon(QString::fromLatin1(icon)));
        pItem->setData(true, ItemRole::ButtonCellRole);
        return pItem;
    };
    QStandardItem* pTime = cell(QDateTime::fromSecsSinceEpoch(pFile->GetStartTime())
                                    .toString(QString::fromLatin1(kTimeFormat)));
    pTime->setData(QVariant::fromValue<qint64>(pFile->GetStartTime()), TimeRole);
    QStandardItem* pLocate = button(":/images/MainView/Preview/playback.png");
    pLocate->setData(QVariant::fromValue<qint64>(pFile->GetPlayStartTime()), TimeRole);
    m_pModel->insertRow(position, {cell(QString()), cell(ToQString(pFile->GetName().c_str())),
                                   pTime, button(":/images/Playback/Edit.png"),
                                   button(":/images/Playback/Delete.png"), pLocate});
    RenumberRows(position);
}

void CPlaybackEditTag::RenumberRows(int first)
{
    for (int row = first; row < m_pModel->rowCount(); ++row)
        m_pModel->setData(m_pModel->index(row, IndexColumn), QString::number(row + 1), Qt::EditRole);
}

void CPlaybackEditTag::OnClickAction(const QModelIndex& index)
{
    const int row = index.row();
    switch (index.column()) {
    case EditColumn: {
        const QModelIndex time = m_pModel->index(row, TimeColumn);
        m_editingTime = time.data(TimeRole).toLongLong();
        m_nEditingRow = row;
        CLineEditDialog dialog(this);
        dialog.SetTimeText(time.data().toString());
        dialog.SetTagName(m_pModel->index(row, NameColumn).data().toString());
        connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackEditTag::OnAddTag);
        dialog.exec();
        break;
    }
    case DeleteColumn: {
        CPlaybackRemote* pRemote = Remote();
        if (pRemote == nullptr)
            return;
        if (pRemote->IsDownloading()) {
            m_pContext->Ui().Business()->ShowInformation(
                tr("Please stop download tag first."), this);
            return;
        }
        if (ShowQuestionBox(tr("Information"), tr("Are you sure you want to delete the tag?"),
                            this)
            != QDialog::Accepted)
            return;
        const int64_t time = m_pModel->index(row, TimeColumn).data(TimeRole).toLongLong();
        // The device deletes it on the page's player control; the row goes then, found by
        // its time, since rows may have moved meanwhile.
        m_pContext->Run([pRemote, time] { return pRemote->DeleteRecordLabel(time); },
                        [this, time](bool deleted) {
                            if (!deleted)
                                return;
                            for (int at = 0; at < m_pModel->rowCount(); ++at) {
                                if (m_pModel->index(at, TimeColumn).data(TimeRole).toLongLong()
                                        == time
                                    && m_pModel->removeRow(at)) {
                                    RenumberRows(at);
                                    emit SignalDeleteTag(at);
                                    return;
                                }
                            }
                        });
        break;
    }
    case LocateColumn:
        emit SignalSetPlaybackTime(m_nWindowIndex,
                                   static_cast<time_t>(index.data(TimeRole).toLongLong()));
        break;
    default:
        break;
    }
}

void CPlaybackEditTag::OnAddTag(const QString& name)
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr || m_nEditingRow < 0)
        return;
    const int64_t time = m_editingTime;
    m_pContext->Run(
        [pRemote, tagName = ToStdString(name), time] {
            return pRemote->ModifyRecordLabel(tagName, time);
        },
        [this, name, time](bool modified) {
            if (!modified)
                return;
            for (int at = 0; at < m_pModel->rowCount(); ++at) {
                if (m_pModel->index(at, TimeColumn).data(TimeRole).toLongLong() == time) {
                    m_pModel->setData(m_pModel->index(at, NameColumn), name, Qt::EditRole);
                    return;
                }
            }
        });
}
