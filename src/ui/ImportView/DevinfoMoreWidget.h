// The pop-up beside a device's title bar on the import page: total disk capacity and
// free space, and for devices with several network ports the live traffic of each
// port (or of the bonded pair) from the device's network flow tests.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QFrame>

#include <cstdint>

class QFormLayout;
class QLabel;
struct DLK_FLOW_SAMPLE;

class CDevinfoMoreWidget : public QFrame
{
    Q_OBJECT
public:
    enum { EventFirstPort = 1100, EventSecondPort = 1101 };

    explicit CDevinfoMoreWidget(QWidget* parent = nullptr);
    ~CDevinfoMoreWidget() override;

    bool ShowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    void StopFlowTest();

    QLabel* CapacityLabel() const { return m_pCapacity; }
    QLabel* FreeSpaceLabel() const { return m_pFreeSpace; }
    QLabel* FirstPortLabel() const { return m_pFirstPort; }
    QLabel* SecondPortLabel() const { return m_pSecondPort; }
    bool IsFlowTestRunning() const { return m_firstTest != -1 || m_secondTest != -1; }

    // The library's thread: the sample goes to the GUI thread as an event.
    static void OnFlowTestLan1(std::int32_t handle, const DLK_FLOW_SAMPLE* sample, void* user);
    static void OnFlowTestLan2(std::int32_t handle, const DLK_FLOW_SAMPLE* sample, void* user);

protected:
    void customEvent(QEvent* event) override;

private:
    // What the device answered, read on a worker.
    struct Figures {
        bool diskRead = false;
        std::int32_t capacity = 0;
        std::int32_t freeSpace = 0;
        bool bonded = false;
        bool secondPort = false;
        int firstTest = -1;
        int secondTest = -1;
    };
    void ReadDiskSpace(int userId, Figures& figures);
    void StartFlowTests(int userId, Figures& figures);
    void ShowDiskSpace(const Figures& figures);

    QFormLayout* m_pLayout = nullptr;
    QLabel* m_pCapacity = nullptr;
    QLabel* m_pFreeSpace = nullptr;
    QLabel* m_pFirstPort = nullptr;
    QLabel* m_pSecondPort = nullptr;
    int m_firstTest = -1;
    int m_secondTest = -1;
    QString m_firstPrefix;
    QString m_secondPrefix;
};
