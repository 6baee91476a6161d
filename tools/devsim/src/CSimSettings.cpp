// The calls that settings dialogs make on the device at once: the e-mail test (the device
// sends a mail with the e-mail settings it holds) and file uploads (certificates). Both run
// on the device's clock; a poll sees how far they have come.
#include "CSimDevice.h"

#include "devlink/DevlinkSettings.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <algorithm>
#include <cstring>

namespace devsim {

using namespace devlink;

namespace {

// Jobs held at once, e-mail tests and uploads counted together. Starting one more first drops the
// entry at the front of m_settingsJobs, and a later poll or close of that id gets DLK_ERR_HANDLE.
constexpr std::size_t kMaxSettingsJobs = 32;

std::vector<std::uint8_t> Words(std::initializer_list<std::uint32_t> values)
{
    CWireWriter writer;
    for (std::uint32_t value : values)
        writer.U32(value);
    return writer.Bytes();
}

// Whole percent of the given seconds that have passed since start, rounded down and held at 100.
// For 4 seconds, 1500 ms gives 1500 / 40 = 37. A duration of zero or less counts as finished at
// once, which also keeps the divisor from being zero.
int Percent(std::chrono::steady_clock::time_point start, int seconds)
{
    if (seconds <= 0)
        return 100;
    const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
    return static_cast<int>(std::min<long long>(100, elapsedMs / (seconds * 10LL)));
}

// Stores the low byte first, so 123 becomes 7B 00. A value that would run past the end of the
// record is left out whole.
void PutU16(std::vector<std::uint8_t>* record, std::size_t offset, std::uint16_t value)
{
    if (offset + 2 <= record->size()) {
        (*record)[offset] = static_cast<std::uint8_t>(value & 0xFF);
        (*record)[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
}

// The whole field width has to fit in the record, even for a short text. Bytes after the text keep
// what they held, and a text that fills the width gets no terminating zero.
void PutText(std::vector<std::uint8_t>* record, std::size_t offset, std::size_t width,
             const char* text)
{
    const std::size_t length = std::min(width, std::strlen(text));
    if (offset + width <= record->size())
        std::memcpy(record->data() + offset, text, length);
}

} // namespace

// Writes over a record that already has its size; commands not listed leave it as it came. The
// direct byte writes need at least 68 bytes for command 224 and 2 for 1010.
void CSimDevice::FillServiceRecord(std::uint32_t command, std::vector<std::uint8_t>* record)
{
    switch (command) {
    case 224: // NTP: a public pool every hour, at GMT+1
        PutText(record, 0, 64, "pool.ntp.org");
        PutU16(record, 64, 60);
        (*record)[66] = 1;
        (*record)[67] = 1;
        PutU16(record, 70, 123);
        break;
    case 1010: // DDNS: the maker's own service on, and a Dyndns account kept aside
        (*record)[0] = 1;
        (*record)[1] = 0;
        // Entries of 188 bytes follow a 4-byte head, so offset 112 of the first entry is byte 116
        // and the same field of the second is 4 + 188 + 112 = 304.
        PutText(record, 4 + 112, 64, "ddns.velmar.net");
        PutU16(record, 4 + 176, 80);
        PutText(record, 4 + 48, 64, "lobby-recorder");
        PutText(record, 4 + 188 + 112, 64, "members.dyndns.org");
        PutText(record, 4 + 188 + 0, 32, "lobby");
        PutU16(record, 4 + 188 + 176, 80);
        break;
    default:
        break;
    }
}

// Depends on the order of the Op enumerators: a value placed between these two counts as a
// settings task as well.
bool CSimDevice::IsSettingsTask(Op op)
{
    return op >= Op::EmailTestStart && op <= Op::UploadClose;
}

// No thread or timer runs a job. A start call stores its start time and outcome, and each poll
// works out the progress from them. arg is the job id, except for UploadStart, where it is the
// kind of upload.
CSimDevice::Result CSimDevice::SettingsTask(Op op, std::uint32_t arg,
                                            const std::vector<std::uint8_t>& input)
{
    std::uint32_t error = DLK_ERR_NONE;
    switch (op) {
    case Op::EmailTestStart: {
        if (CheckFault("emailtest", &error))
            return {error, {}};
        SettingsJob job;
        job.start = std::chrono::steady_clock::now();
        // "emailresult" names the state the next test ends in (400 or 500).
        std::uint32_t result = DLK_EMAIL_TEST_SUCCESS;
        // The outcome is fixed here, so a fault set later does not change a test that is already
        // running.
        job.endState = CheckFault("emailresult", &result) ? result : DLK_EMAIL_TEST_SUCCESS;
        std::lock_guard<std::mutex> lock(m_mutex);
        while (m_settingsJobs.size() >= kMaxSettingsJobs)
            m_settingsJobs.erase(m_settingsJobs.begin());
        const std::uint32_t id = m_nextSettingsJobId++;
        m_settingsJobs[id] = job;
        return {DLK_ERR_NONE, Words({id})};
    }
    case Op::EmailTestState: {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_settingsJobs.find(arg);
        // Both kinds of job share one table and one id sequence, so an upload's id must be refused
        // here.
        if (it == m_settingsJobs.end() || it->second.upload)
            return {DLK_ERR_HANDLE, {}};
        const bool done = Percent(it->second.start, m_spec.maintenance.emailTestSeconds) >= 100;
        return {DLK_ERR_NONE, Words({done ? it->second.endState : DLK_EMAIL_TEST_RUNNING})};
    }
    case Op::UploadStart: {
        if (CheckFault("upload", &error))
            return {error, {}};
        CWireReader reader(input);
        const std::vector<std::uint8_t> param = reader.Blob(4096);
        const std::vector<std::uint8_t> file = reader.Blob(DLK_MAX_UPLOAD_FILE_BYTES);
        // The exact size check has to come before the memcpy below, which reads a full
        // DLK_CERT_UPLOAD_PARAM from param.
        if (!reader.Done() || arg != DLK_UPLOAD_CERTIFICATE
            || param.size() != sizeof(DLK_CERT_UPLOAD_PARAM))
            return {DLK_ERR_PARAMETER, {}};
        DLK_CERT_UPLOAD_PARAM record{};
        std::memcpy(&record, param.data(), sizeof record);
        if (record.fileKind > 2)
            return {DLK_ERR_PARAMETER, {}};
        SettingsJob job;
        job.upload = true;
        job.start = std::chrono::steady_clock::now();
        job.endState = static_cast<std::uint32_t>(DLK_UPLOAD_DONE);
        job.fileKind = record.fileKind;
        // Only the file's size is kept; its content is dropped when the call returns.
        job.fileBytes = file.size();
        // An empty file, or "uploadfail", breaks off half-way.
        std::uint32_t ignored = 0;
        if (file.empty() || CheckFault("uploadfail", &ignored)) {
            job.endState = static_cast<std::uint32_t>(DLK_UPLOAD_FAILED);
            job.failAtPercent = 50;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        while (m_settingsJobs.size() >= kMaxSettingsJobs)
            m_settingsJobs.erase(m_settingsJobs.begin());
        const std::uint32_t id = m_nextSettingsJobId++;
        m_settingsJobs[id] = job;
        return {DLK_ERR_NONE, Words({id})};
    }
    case Op::UploadState: {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_settingsJobs.find(arg);
        if (it == m_settingsJobs.end() || !it->second.upload)
            return {DLK_ERR_HANDLE, {}};
        SettingsJob& job = it->second;
        const int percent = Percent(job.start, m_spec.maintenance.uploadSeconds);
        // Tested before the running case, so a failing upload stays at its break-off point. With
        // uploadSeconds at 4, it reports 25 percent running after 1 second, and 50 percent failed
        // from 2 seconds on.
        if (job.failAtPercent >= 0 && percent >= job.failAtPercent)
            return {DLK_ERR_NONE,
                    Words({job.endState, static_cast<std::uint32_t>(job.failAtPercent)})};
        if (percent < 100)
            return {DLK_ERR_NONE, Words({static_cast<std::uint32_t>(DLK_UPLOAD_RUNNING),
                                         static_cast<std::uint32_t>(percent)})};
        // Set by the poll that finds the upload complete, not by the passing of time. The value is
        // the file's size in bytes, so polling again writes the same number.
        m_counters["uploaded:" + std::to_string(job.fileKind)] =
            static_cast<int>(job.fileBytes);
        return {DLK_ERR_NONE, Words({job.endState, 100})};
    }
    case Op::EmailTestStop:
    case Op::UploadClose: {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_settingsJobs.find(arg);
        // The job's kind must match the call: EmailTestStop on an upload, or UploadClose on an
        // e-mail test, is refused and the job stays. A matching job is removed whether or not it
        // has finished.
        if (it == m_settingsJobs.end() || it->second.upload != (op == Op::UploadClose))
            return {DLK_ERR_HANDLE, {}};
        m_counters[op == Op::UploadClose ? "uploadclosed" : "emailteststopped"]++;
        m_settingsJobs.erase(it);
        return {DLK_ERR_NONE, {}};
    }
    default:
        return {DLK_ERR_NOT_SUPPORTED, {}};
    }
}

} // namespace devsim
