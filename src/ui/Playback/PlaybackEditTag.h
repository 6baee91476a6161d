#pragma once

#include "ui/Public/BaseDialog.h"

#include <cstdint>
#include <ctime>

namespace Vantic {
class CPlaybackFile;
class CPlaybackRemote;
}
class CPlaybackContext;
class CTableView;
class QStandardItemModel;

// The tag list of one playback window: rename, delete and play from each tag.
class CPlaybackEditTag : public CBaseDialog
{
    Q_OBJECT
public:
    enum Column { IndexColumn, NameColumn, TimeColumn, EditColumn, DeleteColumn, LocateColumn };
    enum { TimeRole = Qt::UserRole + 1 };

    CPlaybackEditTag(CPlaybackContext* pContext, int windowIndex, QWidget* parent);

    void InsertTagFile(const Vantic::CPlaybackFile* pFile);
    void InsertTagRow(int position, const Vantic::CPlaybackFile* pFile);
    QStandardItemModel* Model() const { return m_pModel; }
    CTableView* View() const { return m_pView; }

signals:
    void SignalDeleteTag(int row);
    void SignalSetPlaybackTime(int index, time_t time);

public slots:
    void OnClickAction(const QModelIndex& index);
    void OnAddTag(const QString& name);

private:
    Vantic::CPlaybackRemote* Remote() const;
    void RenumberRows(int first);

    CPlaybackContext* m_pContext = nullptr; // not owned
    int m_nWindowIndex = 0;
    CTableView* m_pView = nullptr;          // child
    QStandardItemModel* m_pModel = nullptr; // child
    int64_t m_editingTime = 0;
    int m_nEditingRow = -1;
};
