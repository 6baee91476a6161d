#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/ExportPicThread.h"

#include <memory>
#include <vector>

class CUiContext;

namespace Ui {
class CExportPicture;
}

// Copies the chosen pictures of a device into a folder of this computer on a worker thread,
// with the percentage done and, at the end, how many were written and how many failed. A
// dialog that ends while the worker runs stops it and waits for the picture in progress.
class CExportPicture : public CBaseDialog
{
    Q_OBJECT
public:
    CExportPicture(CUiContext& context, const std::vector<Vantic::tagRemotePictureData>& pictures,
                   qint64 totalBytes, int userID, const QString& address, const QString& channel,
                   QWidget* parent);
    ~CExportPicture() override;

    // "%.0f B" up to "%.2f GB".
    static QString SizeText(qint64 totalBytes);
    bool IsExporting() const { return m_worker.isRunning(); }

    Ui::CExportPicture& Form() { return *m_pForm; }

    // Cancel stops the worker first, as the close button does.
    void reject() override;

public slots:
    void OnStartExport();
    void OnExportProcess(qint64 bytesDone, const QString& displayPath);
    void OnSetFinishInfo(int written, int failed);
    void OnStopExport();
    void OnClose();
    void OnSlotSettings();

private:
    void SetExporting(bool exporting);
    // Stops the worker and waits for the picture in progress.
    void StopWorker();
    // Ends the dialog with result once the worker has stopped.
    void EndWhenStopped(int result);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CExportPicture> m_pForm;
    std::vector<Vantic::tagRemotePictureData> m_pictures;
    qint64 m_totalBytes = 0;
    int m_userID = -1;
    QString m_address;
    QString m_channel;
    CExportPicThread m_worker;
    bool m_ending = false; // the dialog ends: a finish still queued is not shown
    int m_endResult = -1;  // the result the dialog ends with once the worker stopped
};
