#pragma once

#include <QCoreApplication>

class CPlaySlider;
class CPlayWndFrame;
class CVolumeButton;
class QAbstractButton;
class QFrame;
class QGridLayout;
class QLabel;
class QToolButton;
class QWidget;

// The layout the file players share: the video frame with the speed label, the
// position slider, the control buttons and the time label. The local player's
// form has an open-file button; the remote player's uses push buttons and has none.
class CPlayerForm
{
    Q_DECLARE_TR_FUNCTIONS(CPlayerForm)
public:
    enum class Kind { Local, Remote };

    explicit CPlayerForm(Kind kind) : m_kind(kind) {}

    void SetupUi(QWidget* pRoot);
    void RetranslateUi(QWidget* pRoot);
    // The control buttons' tool tips and the sound buttons' icons (sound off, the close
    // button usable), and the speed label over the video, hidden.
    void SetUpControls();
    Kind GetKind() const { return m_kind; }
    // "CBasePlayWndClass" or "CRemotePlayWndClass".
    const char* FormName() const;

    QGridLayout* gridLayout = nullptr;
    QFrame* frameContent = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    CPlayWndFrame* m_pFramePlayWnd = nullptr;
    QLabel* m_pLabelSpeed = nullptr;
    QFrame* frameSlider = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    CPlaySlider* m_pSlider = nullptr;
    QFrame* pBottomFrame = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QAbstractButton* m_pBtnPlay = nullptr;
    QAbstractButton* m_pBtnNormal = nullptr;
    QAbstractButton* m_pBtnPause = nullptr;
    QAbstractButton* m_pBtnStop = nullptr;
    QAbstractButton* m_pBtnSlow = nullptr;
    QAbstractButton* m_pBtnFast = nullptr;
    QAbstractButton* m_pBtnFrame = nullptr;
    QToolButton* m_pBtnZoom = nullptr;
    CVolumeButton* m_pBtnToOpenSound = nullptr;
    CVolumeButton* m_pBtnToCloseSound = nullptr;
    QAbstractButton* m_pBtnSnapshot = nullptr;
    QToolButton* m_pBtnPath = nullptr; // local form only
    QLabel* m_pLabelState = nullptr;

private:
    Kind m_kind;
};
