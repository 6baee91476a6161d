// The small device forms of the upgrade confirmation and the password change: a bold
// headline, the device's name, address and user name (disabled), and password rows.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QString>

class QLineEdit;
class QWidget;

struct DeviceForm
{
    QLineEdit* name = nullptr;
    QLineEdit* address = nullptr;
    QLineEdit* userName = nullptr;
    QLineEdit* password = nullptr;
    QLineEdit* confirmation = nullptr;  // only with a confirmation label
};

DeviceForm BuildDeviceForm(QWidget* frame, const char* formName, const QString& headline,
                           const QString& passwordLabel,
                           const QString& confirmationLabel = QString());
void FillDeviceForm(const DeviceForm& form, const Vantic::CHandle<Vantic::CDevice>& hDevice);
// Shows a tool tip at the field (which gets the focus).
void ShowFieldTip(QLineEdit* field, const QString& text);
// True (with the tip at the field) when the text holds a quote, which device
// passwords cannot carry.
bool RefuseQuote(QLineEdit* field, const QString& text);
