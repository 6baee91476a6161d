/*
 * Declares a dialog that works on one alarm id at a time: it borrows the UI context and the alarm
 * model, which must both outlive it, and holds at most one preview stream of its own.
 */
#pragma once

#include "module/Public/Handle.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include <memory>

class CAlarmModel;
class QFrame;
class QLabel;
class QPushButton;

namespace Vantic {
class CPreviewStream;
class CStream;
} // namespace Vantic

// Live picture of the camera of one alarm row, stepping through the alarm rows
// that have a camera. Deletes itself when closed.
class CAlarmPreview : public CBaseDialog
{
    Q_OBJECT
public:
    CAlarmPreview(CUiContext& context, int alarmId, CAlarmModel* pModel, QWidget* parent);
    // Declared here so that it can be defined where Vantic::CPreviewStream is a complete type: the
    // unique_ptr member deletes the stream, and the forward declaration above is not enough for
    // that.
    ~CAlarmPreview() override;

    void SetAlarmId(int alarmId);
    int GetAlarmId() const { return m_nAlarmId; }
    QPushButton* PreviousButton() const { return m_pPreBtn; }
    QPushButton* NextButton() const { return m_pNextBtn; }
    QLabel* InfoLabel() const { return m_pInfoLable; }
    QLabel* TypeLabel() const { return m_pTypeLable; }
    // Lends the stream while the dialog keeps ownership. The pointer is null while no stream is
    // held and dangles once the dialog replaces the stream or is destroyed.
    Vantic::CPreviewStream* Preview() const { return m_pPreview.get(); }

public slots:
    void OnUpdateState();
    void OnPreBtnClicked();
    void OnNextBtnClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void StartStreamPreview(const Vantic::CHandle<Vantic::CStream>& hStream);
    void SetAlarmTexts(const QString& detail, const QString& typeName);
    void LogPreview(const Vantic::CHandle<Vantic::CStream>& hStream, int logType,
                    const char* content, int userLSH);
    QList<int> PreviewIds() const;

    CUiContext& m_context; // not owned
    int m_nAlarmId = 0;
    CAlarmModel* m_pModel = nullptr;                   // not owned
    std::unique_ptr<Vantic::CPreviewStream> m_pPreview; // owned
    QFrame* m_pPreviewFrame = nullptr;
    QLabel* m_pInfoLable = nullptr;
    QLabel* m_pTypeLable = nullptr;
    QPushButton* m_pPreBtn = nullptr;
    QPushButton* m_pNextBtn = nullptr;
    QPushButton* m_pExitBtn = nullptr;
};
