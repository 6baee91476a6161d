#pragma once

#include <QCoreApplication>

class CCalendarWidget;
class CComboBox;
class CLocationViewWidget;
class CMultiTimeSlider;
class CPlaybackGroupView;
class CPushButton;
class CVolumeButton;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widgets of the remote playback page: the search column on the left, the play area,
// the tool bar and the multi-channel time line on the right. All are Qt children of the
// top widget given to setupUi.
class Ui_CPlaybackWidgetClass
{
    Q_DECLARE_TR_FUNCTIONS(CPlaybackWidgetClass)
public:
    QGridLayout* gridLayout_3 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    CLocationViewWidget* m_pFilterWidget = nullptr;
    CPlaybackGroupView* m_pPlayBackTreeView = nullptr;
    QFrame* m_pBottomFrame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    CCalendarWidget* m_pCalendarWidget = nullptr;
    CPushButton* m_pSearchBtn = nullptr;
    QCheckBox* m_pSynchronousChkBox = nullptr;
    QCheckBox* m_pCardCkBox = nullptr;
    QLineEdit* m_pCardLEdit = nullptr;
    CComboBox* m_pRecordTypeComboBox = nullptr;
    QFrame* m_pPlayAreaFrame = nullptr;
    QFrame* frame_4 = nullptr;
    CMultiTimeSlider* m_pMultiTimeSlider = nullptr;
    QFrame* m_pFrameBottom = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* m_pOneCutBtn = nullptr;
    QToolButton* m_pFourCutBtn = nullptr;
    QToolButton* m_pNineBtn = nullptr;
    QToolButton* m_pMoreCutBtn = nullptr;
    QToolButton* m_pStopAllBtn = nullptr;
    QToolButton* m_pSyncBtn = nullptr;
    QToolButton* m_pFullScreenBtn = nullptr;
    CVolumeButton* m_pVolumeBtn = nullptr;
    QLabel* m_pLabelConnectMode = nullptr;

    void setupUi(QWidget* top);
    void retranslateUi(QWidget* top);
};
