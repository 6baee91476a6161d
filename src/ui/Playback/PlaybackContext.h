#pragma once

#include "ui/ClientConfig/PlaybackRemoteEvent.h"
#include "ui/Playback/Chart/DateTimePair.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/Async/PlayerControl.h"

#include "module/Playback/PlaybackFile/PlaybackFile.h"

#include <QList>
#include <QMap>
#include <QMutex>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantic {
class CChannel;
class CPlaybackRemote;
class SynPlaybackRemote;
struct tagDeviceData;
}
class CMultiTimeSlider;
class CPlaybackWnd;
class CPlayWndLayout;
class CVolumeButton;
class CSlider;
class CToolButton;
class QCheckBox;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;

// One window's found files and their time-line sections.
struct tagPlaybackResults
{
    Vantic::PlaybackFileList files; // not owned: the window's controller keeps them
    QList<CDateTimePair> segments;
};

// The shared record of the remote playback page: the last search's parameters, the
// windows with their controllers and results, the synchronous group, the floating tool
// bars and the selected window. GUI thread, except where a function says otherwise.
class CPlaybackContext
{
public:
    enum ResultKind { RecordResults = 0, SmartResults = 1, TagResults = 2 };

    // ui is not owned and outlives the page.
    explicit CPlaybackContext(CUiContext& ui);
    ~CPlaybackContext();
    CPlaybackContext(const CPlaybackContext&) = delete;
    CPlaybackContext& operator=(const CPlaybackContext&) = delete;

    // The UI context of the page and its windows.
    CUiContext& Ui() const { return m_ui; }

    void SelectWindow(int index);
    int GetSelectedIndex() const { return m_nSelectedIndex; }
    CPlaybackWnd* GetSelectedWindow() const;
    CPlaybackWnd* GetWindow(int index) const;
    int GetWindowCount() const { return static_cast<int>(m_windows.size()); }
    void AddWindow(CPlaybackWnd* pWindow) { m_windows.push_back(pWindow); }
    // The page deleted its windows.
    void ForgetWindows() { m_windows.clear(); }

    Vantic::CPlaybackRemote* GetSelectedRemote() const { return GetRemote(m_nSelectedIndex); }
    Vantic::CPlaybackRemote* GetRemote(int index) const;
    // Windows with a controller, ascending.
    QList<int> GetRemoteIndexes() const;
    // Takes ownership; the old controller is unbound here, then stopped and deleted
    // behind the calls already asked of it (on the page's player control, when there
    // is one).
    void SetRemote(int index, Vantic::CPlaybackRemote* pRemote);
    void ClearResults(int index);
    void Reset();

    // Any thread: the controller's state of window index as an event, empty without one.
    qVantic::CPlaybackRemoteEvent MakeRemoteEvent(int index, int groupKey, int streamKey);
    void ShowPlaybackError(int index);
    void SetConnectMode(int index, int mode);
    void SetSoundState(int index, bool on);
    void EnableSoundButton(int index, bool enabled);
    bool IsSynchronous() const;
    // On the caller's thread: for the player control's work.
    bool SyncPlayNormal();
    // Deletes a controller or group the page let go: behind the player control's calls.
    void Retire(Vantic::CPlaybackRemote* pRemote);
    // A call into the controllers on the player control; at once on a context that no
    // page owns (no control).
    template <class Work, class Then>
    void Run(Work work, Then then)
    {
        if (m_pControl != nullptr) {
            m_pControl->Run(std::move(work), std::move(then));
        } else if constexpr (std::is_void_v<decltype(work())>) {
            work();
            then();
        } else {
            then(work());
        }
    }
    template <class Work>
    void Run(Work work)
    {
        if (m_pControl != nullptr)
            m_pControl->Run(std::move(work));
        else
            work();
    }
    bool SupportsTag(int index) const;
    // Whether the window's camera leads to a device record (its type is known).
    bool HasDeviceInfo(int index) const;
    bool SupportsSmartSearch(int index) const;

    void SetSearchStart(int index) { m_nSearchStart = index; }
    int GetSearchStart() const { return m_nSearchStart; }

    // The result maps are written by the search thread and read by the page: guarded.
    void SetResults(ResultKind kind, int index, const tagPlaybackResults& results);
    bool HasResults(ResultKind kind, int index) const;
    tagPlaybackResults GetResults(ResultKind kind, int index) const;
    QMap<int, QList<CDateTimePair>> GetAllSegments(ResultKind kind) const;

    int GetToolBarMode(int index) const { return m_toolBarModes.value(index, 0); }
    void SetToolBarMode(int index, int mode) { m_toolBarModes[index] = mode; }

    // Search parameters of the last search.
    CUiContext& m_ui; // not owned
    int64_t m_searchBeginTime = 0;
    int64_t m_searchEndTime = 0;
    int32_t m_nRecordType = 255;
    int32_t m_nSecondType = 255;
    std::string m_strCardNumber;
    int32_t m_nSearchCount = 0;
    int32_t m_nSensitivity = 1;

    // Page widgets, not owned.
    QWidget* m_pPage = nullptr;
    // Every call into the controllers and the synchronous group goes through it; the
    // page's child.
    CPlayerControl* m_pControl = nullptr;
    CMultiTimeSlider* m_pTimeSlider = nullptr;
    Vantic::SynPlaybackRemote* m_pSynPlayback = nullptr; // owned by the page
    QLabel* m_pConnectLabel = nullptr;
    CVolumeButton* m_pSoundButton = nullptr;
    QToolButton* m_pFullScreenButton = nullptr;
    QCheckBox* m_pSynchronousCheckBox = nullptr;
    CPlayWndLayout* m_pLayout = nullptr; // owned by the page
    QFrame* m_pDynamicFrame = nullptr;
    QWidget* m_pTagToolBar = nullptr;
    QToolButton* m_pDrawAreaButton = nullptr;
    QToolButton* m_pWholeAreaButton = nullptr;
    QToolButton* m_pClearAreaButton = nullptr;
    CSlider* m_pLevelSlider = nullptr;
    QToolButton* m_pAnalysisButton = nullptr;
    CToolButton* m_pPreviousButton = nullptr;
    CToolButton* m_pNextButton = nullptr;
    QToolButton* m_pCloseAnalysisButton = nullptr;

private:
    std::shared_ptr<Vantic::CChannel> StreamChannel(int index) const;
    std::optional<Vantic::tagDeviceData> DeviceInfo(int index) const;

    std::vector<CPlaybackWnd*> m_windows; // Qt children of the play area
    QMap<int, Vantic::CPlaybackRemote*> m_remotes; // owned
    QMap<int, int> m_toolBarModes;
    QMap<int, tagPlaybackResults> m_results[3];
    int m_nSelectedIndex = -1;
    int m_nSearchStart = 0;
    mutable QMutex m_remoteLock;  // the controllers map against events being built
    mutable QMutex m_resultLock;  // the result maps
};
