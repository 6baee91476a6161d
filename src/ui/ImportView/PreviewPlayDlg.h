// A small dialog that shows the live picture of one camera outside the live-view pages:
// a raw device channel (the import page's tiles) or a camera entry of a group. Closing
// it stops the preview; one dialog may be reused for many previews.
#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <cstdint>

#include <memory>

class CPreviewPlayFrame;
class QFrame;
class QGridLayout;

namespace Vantic {
class CPreviewChannel;
class CPreviewStream;
} // namespace Vantic

class CPreviewPlayDlg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CPreviewPlayDlg(CUiContext& context, QWidget* parent = nullptr);
    ~CPreviewPlayDlg() override;

    bool StartChannelPreview(const Vantic::CHandle<Vantic::CChannel>& hChannel);
    bool StartStreamPreview(const Vantic::CHandle<Vantic::CStream>& hStream);
    void StopPreview();
    void ShowDialog();

    Vantic::CPreviewChannel* ChannelPreview() const { return m_pChannelPreview.get(); }
    Vantic::CPreviewStream* StreamPreview() const { return m_pStreamPreview; }
    CPreviewPlayFrame* PlayFrame() const { return m_pPlayFrame; }
    QFrame* VideoArea() const { return m_pVideoArea; }

signals:
    void ClosedSignal();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool StartLoggedIn(const Vantic::CHandle<Vantic::CStream>& hStream);

    QFrame* m_pVideoArea = nullptr;              // the play frame's
    CPreviewPlayFrame* m_pPlayFrame = nullptr;   // child
    QGridLayout* m_pLayout = nullptr;            // on the content frame
    WId m_hVideoWnd = 0;
    Vantic::CPreviewStream* m_pStreamPreview = nullptr;  // the play frame's
    std::unique_ptr<Vantic::CPreviewChannel> m_pChannelPreview;
    std::uint64_t m_nStartSerial = 0; // drops a start still waiting for its login
    CUiContext& m_context;            // not owned
};
