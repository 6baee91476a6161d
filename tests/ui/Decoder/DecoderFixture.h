// The decoder pages' suites: the site, the decoder list model, a logged-in administrator,
// and helpers for the add dialog's fields.
#pragma once

#include "../DeviceManage/DeviceManageFixture.h"

#include "ui/Decoder/AddDecoderDialog.h"
#include "ui/Tree/DecodeDevModel.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"

#include <QLineEdit>

namespace VanticTest {

class CDecoderPagesTest : public CDeviceManageTest
{
protected:
    void SetUp() override
    {
        CDeviceManageTest::SetUp();
        if (m_ui.Models()->GetModel(MODEL_DECODER) == nullptr)
            m_ui.Models()->AddModel(MODEL_DECODER, new DecodeDevModel(m_ui));
    }
    void TearDown() override
    {
        // Logged-in decoders go before the site.
        Decoders()->DeleteAllDecoders();
        CDeviceManageTest::TearDown();
    }
    static Vantic::CDecoderMgr* Decoders()
    {
        return Vantic::CSingleton<Vantic::CDecoderMgr>::GetInstance();
    }
    DecodeDevModel* DecoderList()
    {
        return qobject_cast<DecodeDevModel*>(m_ui.Models()->GetModel(MODEL_DECODER));
    }
    // A decoder listed without a login.
    Vantic::CHandle<Vantic::CDecoder> ListDecoder(const std::string& name,
                                                  const std::string& address = "127.0.0.1",
                                                  unsigned short port = 0)
    {
        return Decoders()->AddDecoder(name, address, port != 0 ? port : Port("DEC-28"),
                                      "admin", "12345");
    }
    static QLineEdit* Edit(QWidget* pDialog, const char* name)
    {
        return pDialog->findChild<QLineEdit*>(name);
    }
    // Fills the add form; the validators are lifted so that refused text gets in.
    static void Fill(QWidget* pDialog, const QString& name, const QString& address,
                     const QString& port, const QString& user, const QString& password)
    {
        const std::pair<const char*, QString> fields[] = {
            {"m_pNickNameLEdit", name}, {"m_pIpLEdit", address}, {"m_pPortLEdit", port},
            {"m_pUserNameLEdit", user}, {"m_pPasswordLEdit", password}};
        for (const auto& field : fields) {
            QLineEdit* pEdit = Edit(pDialog, field.first);
            pEdit->setValidator(nullptr);
            pEdit->setText(field.second);
        }
    }
};

} // namespace VanticTest
