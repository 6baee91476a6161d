#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

class CTableView;
class DeviceBroadCastModel;

// The "Broadcast" dialog: one tick per device starts or stops the broadcast of the
// PC's microphone to it; the header box does all devices on a worker behind a busy
// dialog. Closing only hides it; the list and the broadcasts stay.
class CBroadCastWidget : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CBroadCastWidget(CUiContext& context, QWidget* parent = nullptr);
    ~CBroadCastWidget() override;

    // The dialog the caller keeps in `dialog`, made on first use with this parent (and
    // again once it went), shown non-modally and raised.
    static CBroadCastWidget* ShowDialog(CUiContext& context, QPointer<CBroadCastWidget>& dialog,
                                        QWidget* parent);

    DeviceBroadCastModel* GetModel() const { return m_pModel; }
    CTableView* GetTable() const { return m_pTable; }

public slots:
    void OnBeginBroadCastThread();
    void OnBroadcastEnd(const QMap<unsigned int, int>& broadcastMap, const QStringList& messages,
                        bool started);

private:
    CUiContext& m_context;                    // not owned
    DeviceBroadCastModel* m_pModel = nullptr; // owned by the model registry
    CTableView* m_pTable = nullptr;           // child
};
