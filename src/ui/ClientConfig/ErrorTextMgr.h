#pragma once

#include "module/Public/Noncopyable.h"

#include <QString>

#include <cstdint>

// Turns an error kind (module << 16 | library) and the library's number into the
// translated one-line message of error popups. Stateless; reached through the UI
// context (CUiContext::ErrorTexts()).
class CErrorTextMgr : private Vantic::CNoncopyable
{
public:
    // The current UI context's texts.
    static CErrorTextMgr* GetInstance();

    CErrorTextMgr() = default;
    ~CErrorTextMgr() = default;

    // "Error code is <number as unsigned>." followed directly by the table text.
    QString GetErrorText(uint32_t errorKind, int32_t errorNumber) const;
    // The user interface's own codes; empty for any other code.
    QString GetUIErrorText(uint32_t errorCode) const;
    // "Some errors occur in ... module", empty for a module without a name.
    QString GetModuleSummary(int module) const;

    // One lookup per table; empty when the number has no row. The outside
    // libraries' texts come in parentheses.
    QString GetDeviceLibErrorText(int32_t errorNumber) const;
    QString GetDiskReadErrorText(int32_t errorNumber) const;
    QString GetStreamMediaErrorText(int32_t errorNumber) const;
    QString GetDatabaseErrorText(int32_t errorNumber) const;
    QString GetStorageLibErrorText(int32_t errorNumber) const;
    QString GetInfoMgrErrorText(int32_t errorNumber) const;
    QString GetPreviewErrorText(int32_t errorNumber) const;
    QString GetPlaybackErrorText(int32_t errorNumber) const;
    QString GetEmailErrorText(int32_t errorNumber) const;
};
