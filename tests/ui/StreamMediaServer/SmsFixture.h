// The stream-media-server suites: the site with its server "SMS-1", the device and server
// lists, a logged-in administrator, and the drivers of the page and its dialogs.
#pragma once

#include "../DeviceManage/DeviceManageFixture.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/StreamMediaServer/SmsEditCase.h"
#include "ui/Tree/SMSModel.h"

#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"

#include <QTest>

namespace VanticTest {

class StreamMediaServerTest : public CDeviceManageTest
{
protected:
    SMSModel* Servers() { return dynamic_cast<SMSModel*>(m_ui.Models()->GetModel(MODEL_SMS)); }
    // A server listed on the page, as the add dialog lists it.
    Vantic::CHandle<Vantic::CSMS> ListServer(const std::string& name,
                                             const std::string& address,
                                             unsigned short port = 554)
    {
        const Vantic::CHandle<Vantic::CSMS> hSMS = SMSMgr()->AddSMS(name, address, port);
        Servers()->AddSMS(hSMS);
        return hSMS;
    }
    // The simulated server, as the operator enters it, with the site's ports again (the
    // server keeps what an earlier test set).
    Vantic::CHandle<Vantic::CSMS> ListSimulatedServer()
    {
        const Vantic::CHandle<Vantic::CSMS> hSMS = ListServer(
            "Main", Site().Simulator().StreamServerAddress("SMS-1").toStdString(), 554);
        CSmsEditCase::Ports ports;
        ports.listen = 554;
        ports.lower = 10000;
        ports.upper = 10400;
        ports.privatePort = Site().Simulator().StreamServerPort("SMS-1");
        EXPECT_TRUE(CSmsEditCase::WritePorts(hSMS, ports).written);
        return hSMS;
    }
    // The dialog's read or save has had the server's answer and acted on it.
    template <class Dialog>
    static void Settle(const Dialog& dialog)
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 30000));
        QCoreApplication::processEvents();
    }
    // Two groups of cameras of one device.
    void MakeGroups()
    {
        const Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Cams", "DVR-1");
        ASSERT_TRUE(hDevice->Login());
        const auto hFirst = GroupMgr()->AddGroup("First");
        const auto hSecond = GroupMgr()->AddGroup("Second");
        for (int channel : {1, 2})
            ASSERT_FALSE(hFirst->AddStream(hDevice->GetChannelByChannelNo(channel), -1).Empty());
        ASSERT_FALSE(hSecond->AddStream(hDevice->GetChannelByChannelNo(3), -1).Empty());
        QCoreApplication::processEvents();
    }
    int BoundCount(const Vantic::CHandle<Vantic::CSMS>& hSMS)
    {
        std::vector<Vantic::CHandle<Vantic::CGroup>> groups;
        GroupMgr()->GetAllGroups(groups);
        int count = 0;
        for (const auto& hGroup : groups) {
            std::vector<Vantic::CHandle<Vantic::CStream>> streams;
            hGroup->GetStreams(streams);
            for (const auto& hStream : streams)
                count += hStream->GetStreamInfo().SMSLSH == hSMS->GetSMSInfo()->LSH ? 1 : 0;
        }
        return count;
    }
    template <class Dialog>
    static void SetPorts(const Dialog& dialog, int listen, int lower, int upper)
    {
        dialog.Form().m_pListenLEdit->setText(QString::number(listen));
        dialog.Form().m_pLPoolLEdit->setText(QString::number(lower));
        dialog.Form().m_pUPoolLEdit->setText(QString::number(upper));
    }
    template <class Dialog>
    static void Tick(const Dialog& dialog, int row, bool checked)
    {
        dialog.Form().m_ptableCamera->SetItemCheckState(row, 0, checked);
    }
};

} // namespace VanticTest
