#include "ui/Playback/PlayerForm.h"

#include "ui/PlayFrame/PlayWndFrame.h"
#include "ui/Playback/PlaySlider.h"
#include "ui/Public/VolumeButton.h"

#include <QCoreApplication>
#include <QIcon>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

namespace {

constexpr int kMaxSize = 16777215;

QFrame* NewFrame(QWidget* parent, const char* name)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(name);
    pFrame->setFrameShape(QFrame::StyledPanel);
    pFrame->setFrameShadow(QFrame::Raised);
    return pFrame;
}

QGridLayout* NewGrid(QWidget* parent, const char* name, int spacing)
{
    auto* pGrid = new QGridLayout(parent);
    pGrid->setObjectName(name);
    if (spacing >= 0)
        pGrid->setSpacing(spacing);
    pGrid->setContentsMargins(0, 0, 0, 0);
    return pGrid;
}

// The buttons' faces (and their hover faces) are in the style sheet, under their object
// names within the two player windows.
template <class Button>
Button* NewButton(QWidget* parent, const char* name)
{
    auto* pButton = new Button(parent);
    pButton->setObjectName(name);
    pButton->setMinimumSize(35, 24);
    pButton->setMaximumSize(35, 24);
    return pButton;
}

CVolumeButton* NewSoundButton(QWidget* parent, const char* name)
{
    auto* pButton = NewButton<CVolumeButton>(parent, name);
    pButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pButton->setFocusPolicy(Qt::TabFocus);
    return pButton;
}

} // namespace

const char* CPlayerForm::FormName() const
{
    return m_kind == Kind::Local ? "CBasePlayWndClass" : "CRemotePlayWndClass";
}

void CPlayerForm::SetupUi(QWidget* pRoot)
{
    const bool local = m_kind == Kind::Local;
    if (pRoot->objectName().isEmpty())
        pRoot->setObjectName(FormName());
    if (local) {
        pRoot->resize(444, 374);
        pRoot->setMaximumSize(kMaxSize, kMaxSize);
    } else {
        pRoot->resize(441, 364);
    }

    gridLayout = NewGrid(pRoot, "gridLayout", 0);
    frameContent = NewFrame(pRoot, "frameContent");
    gridLayout->addWidget(frameContent, local ? 0 : 1, 0);
    gridLayout_2 = NewGrid(frameContent, "gridLayout_2", 0);

    m_pFramePlayWnd = new CPlayWndFrame(frameContent);
    m_pFramePlayWnd->setObjectName("m_pFramePlayWnd");
    m_pFramePlayWnd->setMinimumSize(352, 288);
    m_pFramePlayWnd->setMaximumSize(kMaxSize, kMaxSize);
    m_pFramePlayWnd->setFrameShape(QFrame::StyledPanel);
    m_pFramePlayWnd->setFrameShadow(QFrame::Raised);
    gridLayout_2->addWidget(m_pFramePlayWnd, local ? 0 : 2, 0);
    m_pLabelSpeed = new QLabel(m_pFramePlayWnd);
    m_pLabelSpeed->setObjectName("m_pLabelSpeed");
    m_pLabelSpeed->setGeometry(310, 0, 41, 31);
    m_pLabelSpeed->setAlignment(Qt::AlignCenter);

    frameSlider = NewFrame(frameContent, "frameSlider");
    frameSlider->setMaximumHeight(20);
    gridLayout_2->addWidget(frameSlider, local ? 1 : 3, 0, 1, 2);
    gridLayout_4 = NewGrid(frameSlider, "gridLayout_4", local ? 6 : -1);
    frame = NewFrame(frameSlider, "frame");
    gridLayout_4->addWidget(frame, 1, 0);
    gridLayout_5 = NewGrid(frame, "gridLayout_5", local ? 6 : -1);
    if (!local)
        gridLayout_5->setHorizontalSpacing(6);
    gridLayout_5->setContentsMargins(7, 5, 10, 4);
    m_pSlider = new CPlaySlider(frame);
    m_pSlider->setObjectName("m_pSlider");
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setMinimumHeight(14);
    gridLayout_5->addWidget(m_pSlider, 0, 0);

    pBottomFrame = NewFrame(frameContent, "pBottomFrame");
    pBottomFrame->setMaximumHeight(40);
    gridLayout_2->addWidget(pBottomFrame, local ? 3 : 5, 0, 1, 2);
    gridLayout_3 = new QGridLayout(pBottomFrame);
    gridLayout_3->setObjectName("gridLayout_3");
    gridLayout_3->setHorizontalSpacing(1);
    gridLayout_3->setVerticalSpacing(5);
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    gridLayout_3->getContentsMargins(&left, &top, &right, &bottom);
    gridLayout_3->setContentsMargins(6, top, 6, 2);

    const auto button = [&](const char* name) -> QAbstractButton* {
        if (local)
            return NewButton<QToolButton>(pBottomFrame, name);
        return NewButton<QPushButton>(pBottomFrame, name);
    };
    m_pBtnPlay = button("m_pBtnPlay");
    m_pBtnNormal = button("m_pBtnNormal");
    m_pBtnPause = button("m_pBtnPause");
    m_pBtnStop = button("m_pBtnStop");
    m_pBtnSlow = button("m_pBtnSlow");
    m_pBtnFast = button("m_pBtnFast");
    m_pBtnFrame = button("m_pBtnFrame");
    m_pBtnZoom = NewButton<QToolButton>(pBottomFrame, "m_pBtnZoom");
    m_pBtnToOpenSound = NewSoundButton(pBottomFrame, "m_pBtnToOpenSound");
    m_pBtnToCloseSound = NewSoundButton(pBottomFrame, "m_pBtnToCloseSound");
    m_pBtnSnapshot = button("m_pBtnSnapshot");
    m_pBtnSnapshot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pBtnSnapshot->setFocusPolicy(Qt::TabFocus);
    if (local) {
        static_cast<QToolButton*>(m_pBtnPlay)->setIconSize(QSize(0, 0));
        static_cast<QToolButton*>(m_pBtnNormal)->setAutoRaise(false);
        static_cast<QToolButton*>(m_pBtnPause)->setIconSize(QSize(0, 0));
        m_pBtnPath = NewButton<QToolButton>(pBottomFrame, "m_pBtnPath");
        m_pBtnPath->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Columns 7 and 12 of the local bar stay empty; the remote bar has the zoom at 7.
    const int zoomColumn = local ? 8 : 7;
    const int spacerColumn = local ? 9 : 8;
    QAbstractButton* const leading[] = {m_pBtnPlay, m_pBtnNormal, m_pBtnPause, m_pBtnStop,
                                        m_pBtnSlow, m_pBtnFast, m_pBtnFrame};
    for (int column = 0; column < 7; ++column)
        gridLayout_3->addWidget(leading[column], 4, column);
    gridLayout_3->addWidget(m_pBtnZoom, 4, zoomColumn);
    gridLayout_3->addItem(new QSpacerItem(345, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                          4, spacerColumn);
    gridLayout_3->addWidget(m_pBtnToOpenSound, 4, spacerColumn + 1);
    gridLayout_3->addWidget(m_pBtnToCloseSound, 4, spacerColumn + 2);
    gridLayout_3->addWidget(m_pBtnSnapshot, 4, spacerColumn + 4);
    if (m_pBtnPath != nullptr)
        gridLayout_3->addWidget(m_pBtnPath, 4, spacerColumn + 5);

    m_pLabelState = new QLabel(pRoot);
    m_pLabelState->setObjectName("m_pLabelState");
    m_pLabelState->setMinimumHeight(21);
    gridLayout->addWidget(m_pLabelState, 2, 0);

    RetranslateUi(pRoot);
}

void CPlayerForm::RetranslateUi(QWidget* pRoot)
{
    // Literal contexts and texts, so that the catalogue tools see them.
    if (m_kind == Kind::Local) {
        pRoot->setWindowTitle(QCoreApplication::translate("CBasePlayWndClass", "CBasePlayWnd"));
        m_pLabelSpeed->setText(QCoreApplication::translate("CBasePlayWndClass", "speed"));
        m_pBtnNormal->setText(QCoreApplication::translate("CBasePlayWndClass", "..."));
        m_pBtnPause->setText(QCoreApplication::translate("CBasePlayWndClass", "..."));
        m_pLabelState->setText(QCoreApplication::translate("CBasePlayWndClass", "time/time"));
        return;
    }
    pRoot->setWindowTitle(QCoreApplication::translate("CRemotePlayWndClass", "Form"));
    m_pLabelSpeed->setText(QCoreApplication::translate("CRemotePlayWndClass", "speed"));
    m_pBtnNormal->setText(QCoreApplication::translate("CRemotePlayWndClass", "..."));
    m_pBtnPause->setText(QCoreApplication::translate("CRemotePlayWndClass", "..."));
    m_pLabelState->setText(QCoreApplication::translate("CRemotePlayWndClass", "time/time"));
}

void CPlayerForm::SetUpControls()
{
    m_pBtnPlay->setToolTip(tr("Play"));
    m_pBtnStop->setToolTip(tr("Stop"));
    m_pBtnFast->setToolTip(tr("Fast"));
    m_pBtnSlow->setToolTip(tr("Slow"));
    m_pBtnFrame->setToolTip(tr("Frame"));
    m_pBtnNormal->setToolTip(tr("Play"));
    m_pBtnPause->setToolTip(tr("Pause"));
    m_pBtnSnapshot->setToolTip(tr("Snapshot"));
    if (m_pBtnPath != nullptr)
        m_pBtnPath->setToolTip(tr("Open file"));
    m_pBtnToOpenSound->setToolTip(tr("Open Sound"));
    m_pBtnToCloseSound->setToolTip(tr("Close Sound"));
    m_pBtnToOpenSound->SetVoiceIcon(QIcon(":/images/public/Volume/CloseSound.png"));
    m_pBtnToOpenSound->SetEnabled(false);
    m_pBtnToCloseSound->SetVoiceIcon(QIcon(":/images/public/Volume/OpenSound.png"));
    m_pBtnToCloseSound->SetEnabled(true);
    m_pLabelSpeed->setParent(frameContent);
    m_pLabelSpeed->raise();
    m_pLabelSpeed->hide();
}
