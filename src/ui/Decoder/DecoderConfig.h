// The remote configuration of one logged-in decoder: eight pages chosen from a list. The
// opener reads the device parameters before the dialog shows (Read); every other page
// reads its records on its first visit, behind the busy view, once.
#pragma once

#include "DecoderConfigLogic.h"

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/BaseDialog.h"

#include <QPointer>

#include <memory>

class CDecoderConfigForm;
class CDecoderLogSearch;
class CDecoderUpkeep;
class CUiContext;

namespace Ui {
class DecodeWndConfig;
}

class CDecoderConfig : public CBaseDialog
{
    Q_OBJECT
public:
    CDecoderConfig(CUiContext& context, QWidget* parent = nullptr);
    ~CDecoderConfig() override;

    // What the opener reads on the pool before the dialog is built.
    using Records = CDecoderConfigLogic::Records;
    static std::shared_ptr<Records> ReadOpening(int userId);

    // Takes the decoder's login handle and the opening records, and shows the Status page.
    void ShowDeviceInfo(int userId, const Records& records);

    const CDecoderConfigLogic& Logic() const { return m_logic; }
    Ui::DecodeWndConfig& Form() const;
    // A page read is waiting on the decoder.
    bool IsReading() const { return m_pReading != nullptr; }
    CDecoderUpkeep& Upkeep() const { return *m_pUpkeep; }
    CDecoderLogSearch& LogSearch() const { return *m_pLogSearch; }

public slots:
    void ClickDeviceConfigSlot(int row);

private:
    void InitialControls();
    void ShowDeviceInfo_Status();
    void ShowDeviceInfo_General();
    void ShowDeviceInfo_Network();
    void ShowDeviceInfo_Other();
    void ShowDeviceInfo_User();
    void ChangePage(CDecoderConfigLogic::Page page);
    void ShowPage(CDecoderConfigLogic::Page page);

    CUiContext& m_context; // not owned
    std::unique_ptr<CDecoderConfigForm> m_pForm;
    CDecoderConfigLogic m_logic;
    int m_userId = -1;
    // Set by the User page: whether the login user may add and remove users.
    bool m_administrator = true;
    int m_ownUserEntry = -1;
    QPointer<CDeviceCall> m_pReading; // the page read in flight (a child)
    CDecoderUpkeep* m_pUpkeep = nullptr;       // child: upgrade, reboot, reset
    CDecoderLogSearch* m_pLogSearch = nullptr; // child: the Log page's search
};
