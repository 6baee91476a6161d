#pragma once

#include "ui/Public/BaseDialog.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <memory>
#include <vector>

class CGroupModel;
class CUiContext;
class QAbstractItemModel;
class QModelIndex;

namespace Ui {
class StreamCfgCopyDlg;
}

// Picks the other cameras of the current camera's group to which one kind of setting is
// copied. Only cameras the user may configure are listed; it copies nothing itself.
class StreamCfgCopy : public CBaseDialog
{
    Q_OBJECT
public:
    // The copy kind of the Connection tab, the only one that lists zero channels.
    static constexpr int kConnectionCopy = 4;
    // The camera configuration right.
    static constexpr int kCameraConfigRight = 5;

    StreamCfgCopy(CUiContext& context, QWidget* parent = nullptr);
    ~StreamCfgCopy() override;

    void FillCameras(QAbstractItemModel* pModel, const QModelIndex& group, int currentRow,
                     int kind);
    // The child rows of the checked cameras, in table order.
    std::vector<unsigned> GetCheckedRows() const;

    // At the save: the targets the user may still configure; the names of the others
    // go to refusedNames (a right can be taken away while the dialog's list waits).
    static std::vector<unsigned> RecheckTargets(CUiContext& context, const CGroupModel* pModel,
                                                int groupRow, const std::vector<unsigned>& rows,
                                                QStringList* refusedNames);

    Ui::StreamCfgCopyDlg& Form() { return *m_pForm; }

public slots:
    void SlotSettings();

private:
    std::unique_ptr<Ui::StreamCfgCopyDlg> m_pForm;
    CUiContext& m_context; // not owned
};
