// The settings dialogs' own device calls through the device library: the e-mail test and
// certificate uploads, with their progress, failures and handles.
#include "DevlinkFixture.h"

#include "devlink/DevlinkSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

namespace {

template <typename Predicate>
bool WaitForTask(Predicate done, int timeoutMs = 15000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class SettingsCallsTest : public DevlinkTest
{
protected:
    std::uint32_t EmailTestEnd(std::int32_t user)
    {
        const std::int32_t test = DLK_StartEmailTest(user);
        EXPECT_GE(test, 0);
        std::uint32_t state = DLK_EMAIL_TEST_RUNNING;
        EXPECT_TRUE(WaitForTask([&] {
            EXPECT_NE(DLK_GetEmailTestProgress(test, &state), 0);
            return state != DLK_EMAIL_TEST_RUNNING;
        }));
        EXPECT_NE(DLK_StopEmailTest(test), 0);
        // The handle is gone after the stop.
        EXPECT_EQ(DLK_GetEmailTestProgress(test, &state), 0);
        EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
        return state;
    }

    QString WriteFile(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QString("cert%1.pem").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    int CallCount(const QString& key)
    {
        for (const QJsonValue& device : m_pSite->Simulator().Status().value("devices").toArray()) {
            if (device.toObject().value("name").toString() == "DVR-1")
                return device.toObject().value("calls").toObject().value(key).toInt(0);
        }
        return -1;
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST_F(SettingsCallsTest, EmailTestEndsInTheDevicesState)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    EXPECT_EQ(EmailTestEnd(user), DLK_EMAIL_TEST_SUCCESS);
    for (std::uint32_t result : {DLK_EMAIL_TEST_NETWORK, DLK_EMAIL_TEST_FAILED}) {
        ASSERT_TRUE(m_pSite->Simulator().SetFault("DVR-1", "emailresult", result, 1));
        EXPECT_EQ(EmailTestEnd(user), result);
    }
    EXPECT_EQ(CallCount("emailteststopped"), 3);

    ASSERT_TRUE(m_pSite->Simulator().SetFault("DVR-1", "emailtest", DLK_ERR_NOT_SUPPORTED, 1));
    EXPECT_EQ(DLK_StartEmailTest(user), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NOT_SUPPORTED);
    EXPECT_EQ(DLK_StartEmailTest(user + 1000), -1);
}

TEST_F(SettingsCallsTest, CertificateUploadRunsToTheEndAndItsHandleCloses)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    DLK_CERT_UPLOAD_PARAM param{};
    param.size = sizeof param;
    param.fileKind = 2;
    const QByteArray key = QByteArray("-----BEGIN PRIVATE KEY-----\n").repeated(40);
    const std::int32_t upload = DLK_UploadFile(user, DLK_UPLOAD_CERTIFICATE, &param,
                                               sizeof param, WriteFile(key).toUtf8().constData());
    ASSERT_GE(upload, 0);
    std::uint32_t progress = 0;
    std::uint32_t last = 0;
    int state = DLK_UPLOAD_RUNNING;
    ASSERT_TRUE(WaitForTask([&] {
        state = DLK_GetUploadState(upload, &progress);
        EXPECT_GE(progress, last);
        last = progress;
        return state != DLK_UPLOAD_RUNNING;
    }));
    EXPECT_EQ(state, DLK_UPLOAD_DONE);
    EXPECT_EQ(progress, 100u);
    EXPECT_EQ(CallCount("uploaded:2"), key.size());
    EXPECT_NE(DLK_UploadClose(upload), 0);
    EXPECT_EQ(DLK_GetUploadState(upload, &progress), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
}

TEST_F(SettingsCallsTest, UploadFailuresAreToldApart)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    DLK_CERT_UPLOAD_PARAM param{};
    param.size = sizeof param;
    const std::string missing = m_dir.filePath("none.pem").toStdString();

    // Refused before anything travels.
    EXPECT_EQ(DLK_UploadFile(user, DLK_UPLOAD_CERTIFICATE, &param, sizeof param, missing.c_str()),
              -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_FILE);
    const std::string big = WriteFile(QByteArray(DLK_MAX_UPLOAD_FILE_BYTES + 1, 'x')).toStdString();
    EXPECT_EQ(DLK_UploadFile(user, DLK_UPLOAD_CERTIFICATE, &param, sizeof param, big.c_str()), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_FILE);
    const std::string good = WriteFile("cert").toStdString();
    EXPECT_EQ(DLK_UploadFile(user, DLK_UPLOAD_CERTIFICATE, &param, 10, good.c_str()), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
    EXPECT_EQ(DLK_UploadFile(user, 7, &param, sizeof param, good.c_str()), -1);

    // Taken, then broken off on the device: an empty file, or a fault.
    const std::string empty = WriteFile("").toStdString();
    ASSERT_TRUE(m_pSite->Simulator().SetFault("DVR-1", "uploadfail", 1, 1));
    for (const std::string& file : {empty, good}) {
        const std::int32_t upload =
            DLK_UploadFile(user, DLK_UPLOAD_CERTIFICATE, &param, sizeof param, file.c_str());
        ASSERT_GE(upload, 0);
        std::uint32_t progress = 0;
        int state = DLK_UPLOAD_RUNNING;
        ASSERT_TRUE(WaitForTask([&] {
            state = DLK_GetUploadState(upload, &progress);
            return state != DLK_UPLOAD_RUNNING;
        }));
        EXPECT_EQ(state, DLK_UPLOAD_FAILED);
        EXPECT_LT(progress, 100u);
        EXPECT_NE(DLK_UploadClose(upload), 0);
    }
    // The next upload is good again.
    const std::int32_t upload =
        DLK_UploadFile(user, DLK_UPLOAD_CERTIFICATE, &param, sizeof param, good.c_str());
    ASSERT_GE(upload, 0);

    // A lost link leaves the outcome unknown, and the handle still closes.
    ASSERT_TRUE(m_pSite->Simulator().DropLinks("DVR-1"));
    std::uint32_t progress = 0;
    int state = DLK_UPLOAD_RUNNING;
    ASSERT_TRUE(WaitForTask([&] {
        state = DLK_GetUploadState(upload, &progress);
        return state == DLK_UPLOAD_NETWORK;
    }));
    EXPECT_NE(DLK_UploadClose(upload), 0);
    EXPECT_EQ(DLK_GetUploadState(upload, &progress), -1);
}

} // namespace
