// Makes the operator replace a device's factory password: sets the new one on the
// device, stores it in the device's record and logs the device in again with it.
// Confirm is the only way out.
#pragma once

#include "DeviceFormUtil.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QPointer>

class CModifyPasswordDialog : public CBaseDialog
{
    Q_OBJECT
public:
    CModifyPasswordDialog(CUiContext& context, const Vantic::CHandle<Vantic::CDevice>& hDevice,
                          QWidget* parent);
    ~CModifyPasswordDialog() override;

public slots:
    void OnModifyPassword();

private:
    DeviceForm m_form;
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    CUiContext& m_context;            // not owned
};
