// The worker behind every batch add: adds the devices chosen in the discovery window
// one after the other with one account, logs each in, arms it and remembers the
// account; for encoding devices it can import each device's cameras into a group
// named after the device. The lists follow the registries, so it never waits for the
// GUI thread.
#pragma once

#include "ImportGroupUtil.h"

#include "ui/dscv/DscvDeviceInfo.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <functional>

class CTempSettings;
class CUiContext;

class CAddDeviceThread : public QThread
{
    Q_OBJECT
public:
    enum Kind { KindDevice = 0, KindDecoder = 1, KindNVR = 2 };

    // The limits of the shared models and of the groups.
    static constexpr int kMaxDevices = 256;
    static constexpr int kMaxDecoders = 64;
    static constexpr int kMaxNVRs = 16;
    static constexpr int kMaxGroups = ImportGroup::kMaxGroups;
    static constexpr int kMaxCamerasInGroup = ImportGroup::kMaxCamerasInGroup;
    static constexpr int kMaxCamerasInAllGroups = ImportGroup::kMaxCamerasInAllGroups;

    // Built on the GUI thread: the worker reaches the managers, the notices and the
    // remembered accounts through context.
    CAddDeviceThread(CUiContext& context, const QList<DSCV_DEVICE_INFO>& devices,
                     const QString& userName, const QString& password, int kind, bool importToGroup,
                     QObject* parent = nullptr);
    ~CAddDeviceThread() override;

    void Stop();

signals:
    void SignalAddEnd(QList<uint> addedDevices, QStringList failedEntries, bool limitReached);
    void SignalImportEnd(QStringList importFailures);
    void SignalOver();

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    bool IsStopped();
    void AddAll();
    bool AddOneDevice(const QString& name, const QString& address, unsigned short port);
    bool AddEncoder(const QString& name, const QString& address, unsigned short port);
    bool AddDecoder(const QString& name, const QString& address, unsigned short port);
    bool AddNVR(const QString& name, const QString& address, unsigned short port);
    // False when the device or its group went meanwhile.
    bool ImportDeviceCameras(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    Vantic::CHandle<Vantic::CGroup> CreateGroup(const QString& name);
    bool CanAddCameraToGroup(const Vantic::CHandle<Vantic::CGroup>& hGroup);
    void ReportLoginRefusal(uint64_t errorCode, int32_t firstNumber);

    CUiContext& m_context;     // not owned
    CTempSettings& m_accounts; // the context's
    const QList<DSCV_DEVICE_INFO> m_devices;
    const QString m_userName;
    const QString m_password;
    const int m_kind;
    bool m_importToGroup;
    QMutex m_mutex;
    bool m_stop = false;  // under m_mutex
    int m_lastAddedDevice = -1;
    bool m_limitReached = false;
    QList<uint> m_addedDevices;
    QStringList m_failedEntries;
    QStringList m_importFailures;
    QString m_currentPrefix;
};
