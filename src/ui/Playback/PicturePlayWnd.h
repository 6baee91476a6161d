#pragma once

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/BaseDialog.h"

#include <memory>
#include <string>

class QLabel;

namespace Ui {
class CPicturePlayWnd;
}
namespace Vantic {
class CPictureSearch;
}

// The "Picture Player" dialog: one picture at a time of those a device's picture search
// found, fetched through the search (which keeps a local copy of each) on the device-call
// pool, with previous and next that wrap around and two sizes. The window never waits for a
// fetch: the current picture is shown when it arrives. Its steps are told to the opener's
// slots OnClickNextPicture() and OnClickBeforePicture() once shown; the opener's list takes
// GetCurrentIndex().
class CPicturePlayWnd : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CPicturePlayWnd(QWidget* parent);
    ~CPicturePlayWnd() override;

    // Shared with the opener: a fetch on its way keeps the search alive.
    void SetPictureSource(std::shared_ptr<Vantic::CPictureSearch> pSource);
    // Fetches and shows the picture at index of the search's list; false, showing what it
    // showed, when the index is not in the list. A picture that cannot be fetched leaves
    // the one shown.
    bool ShowPictureAt(int index);
    // Whether a fetch is on its way (tests wait for it).
    bool IsFetching() const { return m_fetching > 0; }
    // The size of the search's list as the last ShowPictureAt read it.
    int GetPictureCount() const { return m_nPictureCount; }
    int GetCurrentIndex() const { return m_nCurrentIndex; }
    QLabel* PictureLabel() const;

signals:
    void SignalNextPicture();
    void SignalBeforePicture();

private slots:
    void EmitNext() { emit SignalNextPicture(); }
    void EmitBefore() { emit SignalBeforePicture(); }

public slots:
    void OnNext();
    void OnBefore();
    void OnCifBtnClicked();
    void On4CifBtnClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowPicture(const std::string& localPath);
    // The picture area says why the wait for a picture ended without it.
    void ShowUnanswered(DeviceCallEnd end);
    void SetDisplaySize(int size);
    // Fetches the picture at index; shown runs after it was shown, unless the viewer
    // stepped to another picture meanwhile or the fetch failed.
    void Fetch(int index, void (CPicturePlayWnd::*shown)());
    void Stepped(bool next);

    std::unique_ptr<Ui::CPicturePlayWnd> m_pUi;
    std::shared_ptr<Vantic::CPictureSearch> m_pSource;
    int m_nCurrentIndex = 0;
    int m_nPictureCount = 0;
    int m_fetching = 0; // fetches on their way
};
