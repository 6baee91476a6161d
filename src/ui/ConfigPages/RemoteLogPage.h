// The Log page of a configuration dialog: the query's filters (mode, major and minor type,
// times) and the search of the device's own log, whose rows reach the table batch by batch
// while the progress view runs. One search at a time; the searches' handles are closed on
// every path. Each kind of device brings its own table of log types.
#pragma once

#include "ui/ConfigPages/RemoteSearchPage.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QDateTimeEdit;
class RemoteLogSearchThread;

struct tagRemoteLogView
{
    QComboBox* pMode = nullptr;
    QComboBox* pMajor = nullptr;
    QComboBox* pMinor = nullptr;
    QDateTimeEdit* pStart = nullptr;
    QDateTimeEdit* pStop = nullptr;
    CTableView* pTable = nullptr;
};

// The log types of one kind of device: code and text, "All" first.
using LogTypes = std::vector<std::pair<int, QString>>;

struct tagRemoteLogTexts
{
    // The major types (code 1 to 4 after "All" 0) the device's type may keep.
    LogTypes majors;
    // The minor types of a major type; empty for one outside 0 to 4.
    std::function<LogTypes(int major)> minors;
    QString busy;
    QString startAfterStop;
    QString noneFound;
    // A search refused for the privilege: as a message box with this caption, or (caption
    // empty) as a failure after the device's name.
    QString privilegeCaption;
    QString privilege;
    // Any other refusal: said as this failure after the device's name, passed over in
    // silence, or searched with the refused handle (which finds nothing).
    enum class Refused { Say, Silent, SearchAnyway };
    Refused refused = Refused::Say;
    QString failed;
    // The failure when the device did not answer the opening, or kept searching past the
    // thread's limit; empty: none.
    QString unanswered;
};

class CRemoteLogPage : public CRemoteSearchPage
{
    Q_OBJECT
public:
    // Whether a query mode filters by type, and by time.
    static bool FiltersByType(int mode) { return mode != 0 && mode != 2; }
    static bool FiltersByTime(int mode) { return mode != 0 && mode != 1; }

    CRemoteLogPage(tagSearchPageHost host, tagRemoteLogView view, tagRemoteLogTexts texts);
    ~CRemoteLogPage() override;

    // The device type whose log texts the rows take (below 0: the thread's own). The
    // searches run under the login of the dialog's calls.
    void SetDeviceType(int deviceType);
    // The major types the device's type keeps; keeps(code) tells.
    void FillLogMajorTypes(const std::function<bool(int code)>& keeps);
    RemoteLogSearchThread* SearchThread() const;

public slots:
    void QueryModeChange();
    void MainTypeChange();
    void QueryRemoteLog();

private:
    tagRemoteLogView m_view;
    tagRemoteLogTexts m_texts;
    int m_deviceType = -1;
};
