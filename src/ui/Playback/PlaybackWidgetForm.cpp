#include "ui/Playback/PlaybackWidgetForm.h"

#include "ui/Playback/MultiTimeSlider.h"
#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/LocationViewWidget.h"
#include "ui/Public/PushButton.h"
#include "ui/Tree/PlaybackGroupView.h"
#include "ui/Public/VolumeButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kLargest = 16777215;

template <class T>
T* Named(T* pObject, const char* name)
{
    pObject->setObjectName(QString::fromLatin1(name));
    return pObject;
}

void StyledRaised(QFrame* pFrame)
{
    pFrame->setFrameShape(QFrame::StyledPanel);
    pFrame->setFrameShadow(QFrame::Raised);
}

QToolButton* ToolButton(QWidget* parent, const char* name, const char* icon, QSize iconSize)
{
    auto* pButton = Named(new QToolButton(parent), name);
    pButton->setIcon(QIcon(QString::fromLatin1(icon)));
    pButton->setIconSize(iconSize);
    return pButton;
}

} // namespace

void Ui_CPlaybackWidgetClass::setupUi(QWidget* top)
{
    if (top->objectName().isEmpty())
        top->setObjectName(QStringLiteral("CPlaybackWidgetClass"));
    top->resize(1095, 868);
    top->setStyleSheet(QStringLiteral(
        "QWidget#CPlaybackWidgetClass{background-color: rgb(204, 204, 204);}"));

    gridLayout_3 = Named(new QGridLayout(top), "gridLayout_3");
    gridLayout_3->setSpacing(0);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    verticalLayout = Named(new QVBoxLayout(), "verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(-1, 4, -1, -1);

    m_pFilterWidget = Named(new CLocationViewWidget(top), "m_pFilterWidget");
    m_pFilterWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pFilterWidget->setMinimumSize(208, 23);
    verticalLayout->addWidget(m_pFilterWidget);

    m_pPlayBackTreeView = Named(new CPlaybackGroupView(top), "m_pPlayBackTreeView");
    m_pPlayBackTreeView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pPlayBackTreeView->setMinimumSize(208, 0);
    verticalLayout->addWidget(m_pPlayBackTreeView);

    m_pBottomFrame = Named(new QFrame(top), "m_pBottomFrame");
    m_pBottomFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pBottomFrame->setMinimumSize(208, 0);
    m_pBottomFrame->setStyleSheet(QStringLiteral(
        "QFrame#m_pBottomFrame{border:none; background-color: rgb(204, 204, 204);}"));
    StyledRaised(m_pBottomFrame);
    gridLayout = Named(new QGridLayout(m_pBottomFrame), "gridLayout");
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    m_pCardCkBox = Named(new QCheckBox(m_pBottomFrame), "m_pCardCkBox");
    m_pCardCkBox->setEnabled(false);
    gridLayout->addWidget(m_pCardCkBox, 0, 0, 1, 2);
    m_pCardLEdit = Named(new QLineEdit(m_pBottomFrame), "m_pCardLEdit");
    m_pCardLEdit->setEnabled(false);
    m_pCardLEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pCardLEdit->setMinimumSize(190, 0);
    gridLayout->addWidget(m_pCardLEdit, 1, 0, 1, 2);
    label = Named(new QLabel(m_pBottomFrame), "label");
    gridLayout->addWidget(label, 2, 0, 1, 1);
    m_pRecordTypeComboBox = Named(new CComboBox(m_pBottomFrame), "m_pRecordTypeComboBox");
    m_pRecordTypeComboBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pRecordTypeComboBox->setMinimumSize(190, 0);
    m_pRecordTypeComboBox->setMaximumSize(190, kLargest);
    gridLayout->addWidget(m_pRecordTypeComboBox, 3, 0, 1, 1);
    m_pSynchronousChkBox = Named(new QCheckBox(m_pBottomFrame), "m_pSynchronousChkBox");
    gridLayout->addWidget(m_pSynchronousChkBox, 4, 0, 1, 2);
    m_pCalendarWidget = Named(new CCalendarWidget(m_pBottomFrame), "m_pCalendarWidget");
    gridLayout->addWidget(m_pCalendarWidget, 5, 0, 1, 2);
    m_pSearchBtn = Named(new CPushButton(m_pBottomFrame), "m_pSearchBtn");
    m_pSearchBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSearchBtn->setMinimumSize(190, 24);
    m_pSearchBtn->setMaximumSize(kLargest, 24);
    m_pSearchBtn->setIcon(QIcon(QStringLiteral(":/images/DeviceConfig/search.png")));
    m_pSearchBtn->setIconSize(QSize(20, 20));
    gridLayout->addWidget(m_pSearchBtn, 6, 0, 1, 2);
    verticalLayout->addWidget(m_pBottomFrame);
    gridLayout_3->addLayout(verticalLayout, 0, 0, 4, 1);

    m_pPlayAreaFrame = Named(new QFrame(top), "m_pPlayAreaFrame");
    m_pPlayAreaFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pPlayAreaFrame->setStyleSheet(QStringLiteral(
        "QFrame#m_pPlayAreaFrame{border-image: url(:/images/MainView/PlayArea_Background.png);\n}"));
    StyledRaised(m_pPlayAreaFrame);
    gridLayout_3->addWidget(m_pPlayAreaFrame, 0, 1, 1, 1);

    frame_4 = Named(new QFrame(top), "frame_4");
    frame_4->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    frame_4->setMinimumSize(0, 4);
    frame_4->setMaximumSize(kLargest, 4);
    frame_4->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    StyledRaised(frame_4);
    gridLayout_3->addWidget(frame_4, 1, 1, 1, 1);

    m_pFrameBottom = Named(new QFrame(top), "m_pFrameBottom");
    m_pFrameBottom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pFrameBottom->setMinimumSize(0, 56);
    m_pFrameBottom->setMaximumSize(kLargest, 56);
    StyledRaised(m_pFrameBottom);
    m_pFrameBottom->setStyleSheet(QStringLiteral(
        "QFrame{ \nbackground-image: url(:/images/MainView/MainView_Bottom_Background.png);\n"
        "border: none;\n}\nQToolButton\n{\n\tborder: transparent;\n\tcolor: rgb(255, 255, 255);"
        "\n}\nQToolButton:disabled\n{\n\tborder: transparent;\n    color:gray;\n}"));
    horizontalLayout = Named(new QHBoxLayout(m_pFrameBottom), "horizontalLayout");
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(11, 11, 11, 11);
    horizontalLayout->addItem(new QSpacerItem(279, 20, QSizePolicy::Expanding,
                                              QSizePolicy::Minimum));
    const QSize cutSize(40, 32);
    m_pOneCutBtn = ToolButton(m_pFrameBottom, "m_pOneCutBtn",
                              ":/images/MainView/CutWnd/Cut_1_1.png", cutSize);
    m_pFourCutBtn = ToolButton(m_pFrameBottom, "m_pFourCutBtn",
                               ":/images/MainView/CutWnd/Cut_2_4.png", cutSize);
    m_pNineBtn = ToolButton(m_pFrameBottom, "m_pNineBtn", ":/images/MainView/CutWnd/Cut_3_9.png",
                            cutSize);
    m_pMoreCutBtn = ToolButton(m_pFrameBottom, "m_pMoreCutBtn",
                               ":/images/MainView/CutWnd/Cut_4_16.png", cutSize);
    m_pStopAllBtn = ToolButton(m_pFrameBottom, "m_pStopAllBtn",
                               ":/images/MainView/ButtonIcon/StopViewing.png", cutSize);
    m_pSyncBtn = ToolButton(m_pFrameBottom, "m_pSyncBtn",
                            ":/images/Playback/PlaybackSynchronize.png", cutSize);
    m_pFullScreenBtn = ToolButton(m_pFrameBottom, "m_pFullScreenBtn",
                                  ":/images/MainView/ButtonIcon/FullScreen.png", QSize(40, 40));
    for (QToolButton* pButton : {m_pMoreCutBtn, m_pStopAllBtn, m_pSyncBtn}) {
        pButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        pButton->setAutoRaise(false);
    }
    m_pVolumeBtn = Named(new CVolumeButton(m_pFrameBottom), "m_pVolumeBtn");
    m_pVolumeBtn->setEnabled(false);
    m_pVolumeBtn->SetIcon(QIcon(QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
    m_pVolumeBtn->setIconSize(cutSize);
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pOneCutBtn), static_cast<QWidget*>(m_pFourCutBtn),
                             static_cast<QWidget*>(m_pNineBtn), static_cast<QWidget*>(m_pMoreCutBtn),
                             static_cast<QWidget*>(m_pStopAllBtn), static_cast<QWidget*>(m_pSyncBtn),
                             static_cast<QWidget*>(m_pFullScreenBtn),
                             static_cast<QWidget*>(m_pVolumeBtn)})
        horizontalLayout->addWidget(pWidget);
    horizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pLabelConnectMode = Named(new QLabel(m_pFrameBottom), "m_pLabelConnectMode");
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    m_pLabelConnectMode->setFont(font);
    m_pLabelConnectMode->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255)"));
    horizontalLayout->addWidget(m_pLabelConnectMode);
    horizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding,
                                              QSizePolicy::Minimum));
    gridLayout_3->addWidget(m_pFrameBottom, 2, 1, 1, 1);

    m_pMultiTimeSlider = Named(new CMultiTimeSlider(top), "m_pMultiTimeSlider");
    m_pMultiTimeSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pMultiTimeSlider->setMinimumSize(0, 126);
    m_pMultiTimeSlider->setMaximumSize(kLargest, 126);
    m_pMultiTimeSlider->setFrameShadow(QFrame::Raised);
    m_pMultiTimeSlider->setLineWidth(0);
    gridLayout_3->addWidget(m_pMultiTimeSlider, 3, 1, 1, 1);

    QWidget::setTabOrder(m_pPlayBackTreeView, m_pCardCkBox);
    QWidget::setTabOrder(m_pCardCkBox, m_pCardLEdit);
    QWidget::setTabOrder(m_pCardLEdit, m_pRecordTypeComboBox);
    QWidget::setTabOrder(m_pRecordTypeComboBox, m_pSynchronousChkBox);
    QWidget::setTabOrder(m_pSynchronousChkBox, m_pSearchBtn);
    QWidget::setTabOrder(m_pSearchBtn, m_pOneCutBtn);
    QWidget::setTabOrder(m_pOneCutBtn, m_pFourCutBtn);
    QWidget::setTabOrder(m_pFourCutBtn, m_pNineBtn);
    QWidget::setTabOrder(m_pNineBtn, m_pMoreCutBtn);
    QWidget::setTabOrder(m_pMoreCutBtn, m_pStopAllBtn);
    QWidget::setTabOrder(m_pStopAllBtn, m_pSyncBtn);
    QWidget::setTabOrder(m_pSyncBtn, m_pFullScreenBtn);

    retranslateUi(top);
    QObject::connect(m_pCardCkBox, &QCheckBox::toggled, m_pCardLEdit, &QLineEdit::setEnabled);
    QMetaObject::connectSlotsByName(top);
}

void Ui_CPlaybackWidgetClass::retranslateUi(QWidget* top)
{
    top->setWindowTitle(tr("CPlayBackWidget"));
    label->setText(tr("File Type:"));
    m_pSearchBtn->setText(tr("Search"));
    m_pSynchronousChkBox->setText(tr("Synchronous Playback"));
    m_pSynchronousChkBox->setToolTip(tr("Synchronous"));
    m_pCardCkBox->setText(tr("Query By Card No."));
    m_pOneCutBtn->setText(tr("..."));
    m_pFourCutBtn->setText(tr("..."));
    m_pNineBtn->setText(tr("..."));
    m_pStopAllBtn->setToolTip(tr("StopAll"));
    m_pSyncBtn->setText(QString());
    m_pSyncBtn->setToolTip(tr("Synchronous"));
    m_pFullScreenBtn->setText(QString());
    m_pFullScreenBtn->setToolTip(tr("Full Screen"));
    m_pVolumeBtn->setToolTip(tr("Volume"));
    m_pLabelConnectMode->setText(tr("P2P"));
}
