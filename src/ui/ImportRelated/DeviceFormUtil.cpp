#include "DeviceFormUtil.h"

#include "ui/Public/PasswordLineEdit.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/ValidateLineEdit.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

DeviceForm BuildDeviceForm(QWidget* frame, const char* formName, const QString& headline,
                           const QString& passwordLabel, const QString& confirmationLabel)
{
    auto* pForm = new QWidget(frame);
    pForm->setObjectName(formName);
    pForm->resize(419, 223);
    auto* pOuter = new QGridLayout(pForm);
    pOuter->setObjectName("gridLayout_2");
    auto* pGrid = new QGridLayout();
    pGrid->setObjectName("gridLayout");
    pOuter->addLayout(pGrid, 0, 0);
    pOuter->addItem(new QSpacerItem(20, 41, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto* pHeadline = new QLabel(headline, pForm);
    pHeadline->setObjectName("label");
    QFont font = pHeadline->font();
    font.setPointSize(9);
    font.setBold(true);
    pHeadline->setFont(font);
    pHeadline->setMinimumHeight(25);
    pGrid->addWidget(pHeadline, 0, 0, 1, 2);
    int row = 1;
    auto addRow = [&](const char* labelName, const QString& text, QLineEdit* pEdit,
                      const char* editName) {
        auto* pLabel = new QLabel(text, pForm);
        pLabel->setObjectName(labelName);
        pLabel->setFixedWidth(130);
        pLabel->setMaximumHeight(20);
        pEdit->setObjectName(editName);
        pEdit->setMinimumHeight(26);
        pGrid->addWidget(pLabel, row, 0);
        pGrid->addWidget(pEdit, row, 1);
        ++row;
        return pEdit;
    };
    DeviceForm form;
    form.name = addRow("label_2", QCoreApplication::translate(formName, "Name:"),
                       new CValidateLineEdit(pForm), "m_pNickNameLEdit");
    form.name->setFixedHeight(26);
    form.address = addRow("labelIP_DNS",
                          QCoreApplication::translate(formName, "IP/DDNS/Device ID:"),
                          new QLineEdit(pForm), "m_pIpLEdit");
    form.userName = addRow("label_7", QCoreApplication::translate(formName, "User Name:"),
                           new QLineEdit(pForm), "m_pUserNameLEdit");
    for (QLineEdit* pEdit : {form.name, form.address, form.userName})
        pEdit->setEnabled(false);
    form.password = addRow("label_5", passwordLabel, new CPasswordLineEdit(pForm),
                           "m_pNewPasswordLEdit");
    form.password->setEchoMode(QLineEdit::Password);
    if (!confirmationLabel.isEmpty()) {
        form.confirmation = addRow("label_6", confirmationLabel, new CPasswordLineEdit(pForm),
                                   "m_pConfirmPasswordLEdit");
        form.confirmation->setEchoMode(QLineEdit::Password);
    }
    if (frame->layout() == nullptr)
        new QGridLayout(frame);
    frame->layout()->addWidget(pForm);
    return form;
}

void FillDeviceForm(const DeviceForm& form, const Vantic::CHandle<Vantic::CDevice>& hDevice)
{
    const std::shared_ptr<Vantic::CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return;
    const auto data = pDevice->GetDeviceInfoCopy();
    form.name->setText(Vantic::CharArrayToQString(data.Name));
    form.address->setText(Vantic::CharArrayToQString(data.Address));
    form.userName->setText(Vantic::CharArrayToQString(data.UserName));
}

void ShowFieldTip(QLineEdit* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, field->height() / 2)), text, field);
}

bool RefuseQuote(QLineEdit* field, const QString& text)
{
    if (!text.contains('\''))
        return false;
    ShowFieldTip(field, QCoreApplication::translate("ModifyPasswordClass",
                                                    "Password cannot contain the following "
                                                    "symbol (')."));
    return true;
}
