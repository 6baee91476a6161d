// The records of a decoder's remote configuration and their reading: the device
// parameters, the alarm outputs and the IP-channel parameters when the dialog opens, every
// other page's records on the page's first visit, once. Reads run on the device-call pool
// (ReadOpening, ReadPage); the dialog adopts what they return on the GUI thread. Each
// record keeps a working copy and, where saving compares, the copy as read.
#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CDecoderConfigLogic
{
public:
    enum Page { PageStatus = 0, PageGeneral, PageNetwork, PageAlarm, PageUser, PageException,
                PageLog, PageOther, PageCount };

    static constexpr std::uint16_t kMultiInterfaceType = 201;

    struct Records
    {
        Vantic::ConfigBlock<180> device{};
        Vantic::ConfigBlock<1956> network{};
        Vantic::ConfigBlock<1900> ddns{};
        Vantic::ConfigBlock<80> ntp{};
        Vantic::AlarmPortBlocks alarmInputs;
        Vantic::AlarmPortBlocks alarmOutputs;
        Vantic::ConfigBlock<25348> users{};
        Vantic::ConfigBlock<3204> exceptions{};
        Vantic::ConfigBlock<492> rs232{};
        Vantic::ConfigBlock<10660> ipParameters{};
        // Which reads succeeded: a record never read is never written.
        bool deviceRead = false;
        bool networkRead = false;
        bool ddnsRead = false;
        bool ntpRead = false;
        bool alarmInputsRead = false;
        bool alarmOutputsRead = false;
        bool usersRead = false;
        bool exceptionsRead = false;
        bool rs232Read = false;
        bool ipParametersRead = false;
    };

    // Worker side. The opening read: false when the device parameters cannot be read (then
    // nothing else is asked of the decoder).
    static bool ReadOpening(int userId, Records& records);
    // The records of a page's first visit into records (the pages without records of their
    // own read nothing).
    static void ReadPage(int userId, Page page, Records& records);

    // GUI side.
    void AdoptOpening(const Records& records);
    void AdoptPage(Page page, const Records& records);
    // True until the page's records were read and shown once.
    bool IsPageNotLoaded(Page page) const { return m_notLoaded[page]; }
    const Records& Working() const { return m_working; }
    const Records& AsRead() const { return m_read; }

    // What the device parameters say.
    std::uint16_t DeviceType() const;
    bool IsMultiInterface() const { return DeviceType() == kMultiInterfaceType; }
    // Whether the decoder keeps a log to search.
    bool SupportsLogSearch() const;

    struct StatusTexts
    {
        QString deviceType;
        QString channels;
        QString alarmInputs;
        QString alarmOutputs;
        QString serial;
        QString version;
        QString encodeVersion;
        QString panelVersion;
        QString hardwareVersion;
    };
    StatusTexts Status() const;
    QString DeviceName() const;
    QString DeviceNumber() const;

    struct NetworkValues
    {
        int nicType = 0;
        QString address;
        bool obtainAutoOffered = true; // 255: the decoder has no such switch
        bool obtainAuto = false;
        QString port;
        QString mask;
        QString gateway;
        QString mac;
    };
    NetworkValues Network() const;

    // The serial port codes, as the lists' item data.
    struct SerialValues
    {
        int baudRate = 0;
        int dataBits = 0;
        int stopBits = 0;
        int parity = 0;
        int flowControl = 0;
        int workingMode = 0;
    };
    SerialValues Serial() const;

    // The user table as the User page lists it for the login user (the decoder's account):
    // an administrator sees every user, anybody else only the own entry.
    struct UserRow
    {
        int entry = -1;
        QString name;
        QString level;
        QString address;
        QString mac;
    };
    struct UserList
    {
        bool administrator = true;
        int ownEntry = -1;
        std::vector<UserRow> rows;
    };
    UserList Users(const QString& loginUser) const;

private:
    static void Adopt(Page page, const Records& from, Records& to);

    Records m_working;
    Records m_read;
    std::array<bool, PageCount> m_notLoaded{{false, true, true, true, true, true, true, true}};
};
