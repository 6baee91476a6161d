#pragma once

#include "module/Alarm/Core/AlarmListener.h"
#include "ui/Public/Context/UiContext.h"

#include <QHash>
#include <QIcon>
#include <QModelIndexList>
#include <QStandardItemModel>

class CAlarmSoundPlayer;

// The alarm table: one row per alarm start and end of every device, NVR and
// decoder, newest first, at most 1000 rows. An end takes its start row's ID
// and notation. Alarms arrive on the alarm core's threads and are posted to
// the model, so rows are built on the GUI thread in delivery order.
class CAlarmModel : public QStandardItemModel, public Vantic::CAlarmListener
{
    Q_OBJECT
public:
    enum { MaxRows = 1000, NotationMaxBytes = 64 };

    explicit CAlarmModel(CUiContext& context, QObject* parent = nullptr);
    ~CAlarmModel() override;

    void OnAlarm(Vantic::CAlarmInfo* pAlarmInfo) override;
    void OnAlarmEnd(Vantic::CAlarmInfo* pAlarmInfo) override;

    // Preview cells of the start rows with a camera, by alarm ID ascending.
    QModelIndexList GetPreviewRows() const;
    void Clear();

    void SetSoundOn(bool on) { m_bSoundOn = on; }
    bool IsSoundOn() const { return m_bSoundOn; }
    void SetAutoPreview(bool on) { m_bAutoPreview = on; }
    // Gives a model the panel's column titles in the language of the run; the columns'
    // widths are fixed, so each title is also its tool tip, whole where it is elided.
    static void SetHeaderTexts(QStandardItemModel& model);

    bool IsAutoPreview() const { return m_bAutoPreview; }
    int GetLastAlarmId() const { return m_nIdCounter; }

signals:
    void SignalUpdateAlarm();
    void SignalOutoPreview();

protected:
    void customEvent(QEvent* event) override;

private:
    void AddAlarmRow(const Vantic::CAlarmInfo& alarm, bool isStart);
    // The topmost start row of the same alarm, -1 when none is listed.
    int FindStartRow(const Vantic::CAlarmInfo& alarm) const;

    CUiContext& m_context; // not owned
    bool m_bSoundOn = false;
    int m_nIdCounter = 0;
    bool m_bAutoPreview = false;
    CAlarmSoundPlayer* m_pSoundPlayer = nullptr; // owned through the object tree
    QHash<const char*, QIcon> m_icons;           // the buttons' pictures, decoded once
};
