// The Log page of the decoder's remote configuration: the query's filters, and the search
// of the decoder's own log on the shared search thread, whose rows reach the table batch by
// batch while a progress view runs. One search at a time; the searches' handles are closed
// on every path, and the thread stops before the dialog goes.
#pragma once

#include "ui/Public/Progress.h"
#include "ui/Public/Table/TreeViewItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

class CDeviceCall;
class CUiContext;
class RemoteLogSearchThread;
class QWidget;

namespace Ui {
class DecodeWndConfig;
}

class CDecoderLogSearch : public QObject
{
    Q_OBJECT
public:
    // How long the dialog's close waits for a search thread that is still reading; one that
    // takes longer ends on its own and goes then.
    static constexpr int kStopWaitMs = 2000;
    static constexpr int kCallTimeoutMs = 30000;

    // The minor types of a major type, "All" first, with their log type codes; empty for a
    // major type outside 0 to 4.
    static std::vector<std::pair<int, QString>> MinorTypes(int major);
    // Whether a query mode filters by type, and by time.
    static bool FiltersByType(int mode) { return mode != 0 && mode != 2; }
    static bool FiltersByTime(int mode) { return mode != 0 && mode != 1; }

    CDecoderLogSearch(CUiContext& context, QWidget* dialog, Ui::DecodeWndConfig& form);
    ~CDecoderLogSearch() override;

    void SetLogin(int userId, int deviceType);
    // The major types the decoder's type keeps, "All" first.
    void FillLogMajorTypes();
    // The Log page's first show.
    void ShowDeviceInfo_Log();

    bool IsSearching() const;
    RemoteLogSearchThread* SearchThread() const { return m_pThread; }
    CProgress* ProgressView() const { return m_pProgress; }

public slots:
    void QueryModeChange();
    void MainTypeChange();
    void QueryRemoteLog();
    void OnSetLogInfoToView(const QList<CTreeViewItem*>& items, int delivered, int total);
    void OnSetLogInfoNullToView();
    void OnCancelFindLog();

signals:
    void SetProgressChanged(ProgressInfo info);
    // A search was refused before it started (tests wait for it).
    void SignalSearchRefused();

protected:
    void customEvent(QEvent* event) override;

private:
    void AddLogMajorType(const QString& text, int value);
    void Inform(const QString& text);

    CUiContext& m_context;        // not owned
    QPointer<QWidget> m_pDialog;  // not owned (the parent)
    Ui::DecodeWndConfig& m_form;  // not owned (the dialog's)
    int m_userId = -1;
    int m_deviceType = -1;
    // Owned; handed to its own end when it does not stop in time (see the destructor).
    RemoteLogSearchThread* m_pThread = nullptr;
    QPointer<CDeviceCall> m_pOpening; // the searches being opened (a child)
    QPointer<CProgress> m_pProgress;  // open while a search runs (deletes itself on close)
};
