#include "ui/Shell/ControlPanelFrame.h"

#include "ui/Public/ListWidget.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/PageSwitchClickGuard.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QColor kNormalBackground(204, 204, 204);
const QColor kHoverBackground(171, 171, 171);

struct Description
{
    int pageType;
    const char* first;
    const char* second;
};

const Description kDescriptions[] = {
    {PAGE_MAIN_VIEW,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Main View: Live view and playback; realize video operations "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., picture capture, recording, PTZ control, etc.).")},
    {PAGE_EMAP,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Emap View: Manage and display Emap and hot spots; realize Emap operations "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).")},
    {PAGE_EVENT_SEARCH,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Event Search: Search and play back event record "
                                             "files; realize playback operation."),
     nullptr},
    {PAGE_PLAYBACK,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Playback: Search and play back remote record "
                                             "files; realize playback operation."),
     nullptr},
    {PAGE_TVWALL,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "TV Wall: Lay out the decoders' outputs on the "
                                             "wall; decode cameras and groups on them."),
     nullptr},
    {PAGE_CAMERA_IMPORT,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Camera Import: Add, modify and delete groups; import/export camera."),
     nullptr},
    {PAGE_LOCAL_LOG,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Local Log Search: Search, view and backup of local "
                                             "logs (alarm, operation, system logs)."),
     nullptr},
    {PAGE_USER_MANAGEMENT,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "User Management: Add, modify and delete the user."),
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Assign operating permission to each user.")},
    {PAGE_DEVICE_MANAGEMENT,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "DVR Management: Add, modify and delete the "
                                             "encoding device; configure parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., network, alarm input/output, HDD, etc.) of the added device.")},
    {PAGE_CAMERA_CONFIG,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Camera Config: Configure camera parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., image quality, record schedule, motion detection, etc.).")},
    {PAGE_SYSTEM_OPTION,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Configure the general parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., saving path of files, alarm sound, Email, etc.).")},
    {PAGE_NVR_MANAGEMENT,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "NVR Management: Add, modify and delete NVR "
                                             "servers; configure their parameters."),
     nullptr},
    {PAGE_SMS_MANAGEMENT,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Stream Media Server Management: Add, modify and "
                                             "delete stream media servers; "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "choose the cameras that stream through each server.")},
};

QString Paragraph(const QString& line)
{
    return QString("<p style=\" margin-top:12px; margin-bottom:12px; margin-left:0px; "
                   "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" "
                   "font-size:10pt; font-weight:600; color:#467735;\">%1</span></p><br />")
        .arg(line.toHtmlEscaped());
}

void SetUpList(CListWidget* pList, const char* name)
{
    pList->setObjectName(name);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pList->setSizePolicy(policy);
    pList->setMaximumSize(16777215, 130);
    pList->setMouseTracking(true);
    pList->setFrameShape(QFrame::NoFrame);
    pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pList->setIconSize(QSize(80, 70));
    pList->setResizeMode(QListView::Adjust);
    pList->setSpacing(13);
    pList->setGridSize(QSize(126, 116));
    pList->setViewMode(QListView::IconMode);
    pList->setWordWrap(true);
}

} // namespace

CControlPanelFrame::CControlPanelFrame(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
{
    SetUpForm();
    FillLists();
}

int CControlPanelFrame::GetPageType() const
{
    return PAGE_CONTROL_PANEL;
}

void CControlPanelFrame::SetUpForm()
{
    if (objectName().isEmpty())
        setObjectName("pControlPanelClass");
    resize(714, 704);
    auto* pGrid = new QGridLayout(this);
    pGrid->setObjectName("gridLayout");
    pGrid->setContentsMargins(40, 40, 40, 40);
    pGrid->setHorizontalSpacing(6);
    pGrid->setVerticalSpacing(8);
    auto* pLists = new QVBoxLayout;
    pLists->setObjectName("verticalLayout");
    pLists->setSpacing(0);
    m_pOperationList = new CListWidget(this);
    m_pManagementList = new CListWidget(this);
    m_pConfigList = new CListWidget(this);
    SetUpList(m_pOperationList, "pOperationLWidget");
    SetUpList(m_pManagementList, "pManagementLWidget");
    SetUpList(m_pConfigList, "pConfigLWidget");
    pLists->addWidget(m_pOperationList);
    pLists->addWidget(m_pManagementList);
    pLists->addWidget(m_pConfigList);
    pGrid->addLayout(pLists, 0, 0);
    pGrid->addItem(new QSpacerItem(368, 171, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    m_pTipLabel = new QLabel(this);
    m_pTipLabel->setObjectName("pTipLabel");
    m_pTipLabel->setMinimumSize(0, 70);
    m_pTipLabel->setMaximumSize(984, 70);
    pGrid->addWidget(m_pTipLabel, 2, 0);
    setWindowTitle(QCoreApplication::translate("pControlPanelClass", "ControlPanelFrame"));
}

void CControlPanelFrame::FillLists()
{
    for (const tagPageItem* pRow = CPageMgr::GetPageItems(); pRow->pageType != -1; ++pRow) {
        const int pageType = pRow->pageType;
        CListWidget* pList = nullptr;
        if (pageType >= PAGE_MAIN_VIEW && pageType <= PAGE_LOCAL_LOG)
            pList = m_pOperationList;
        else if ((pageType >= PAGE_USER_MANAGEMENT && pageType <= PAGE_SYSTEM_OPTION)
                 || pageType == PAGE_SCREEN_MANAGEMENT)
            pList = m_pManagementList;
        if (pList == nullptr)
            continue;
        const QString text = QCoreApplication::translate("Vantic", pRow->panelTitle);
        auto* pItem = new QListWidgetItem(
            QIcon(QString(":/images/ControlPanel/") + pRow->panelIcon), text, pList);
        pItem->setTextAlignment(Qt::AlignHCenter);
        // Pages of subsystems not in this build yet cannot be opened.
        Qt::ItemFlags flags = Qt::ItemIsSelectable;
        if (Context().Pages()->IsPageAvailable(pageType))
            flags |= Qt::ItemIsEnabled;
        else
            pItem->setForeground(QColor(96, 96, 96));  // readable on the grey panel
        pItem->setFlags(flags);
        pItem->setData(Qt::UserRole, pageType);
        pItem->setToolTip(text);
    }
    for (CListWidget* pList : {m_pOperationList, m_pManagementList, m_pConfigList}) {
        connect(pList, &QListWidget::itemClicked, this, &CControlPanelFrame::ItemClicked);
        connect(pList, &CListWidget::LeaveWidget, this, &CControlPanelFrame::OnLeveWidget);
        connect(pList, &QListWidget::itemEntered, this, &CControlPanelFrame::OnItemEntered);
    }
}

QStringList CControlPanelFrame::DescriptionOf(int pageType)
{
    for (const Description& description : kDescriptions) {
        if (description.pageType != pageType)
            continue;
        return {QCoreApplication::translate("CControlPanelFrame", description.first),
                description.second != nullptr
                    ? QCoreApplication::translate("CControlPanelFrame", description.second)
                    : QString()};
    }
    return {QString(), QString()};
}

QString CControlPanelFrame::DescriptionHtml(const QStringList& lines)
{
    QString html = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                   "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                   "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                   "p, li { white-space: pre-wrap; }\n"
                   "</style></head><body style=\" font-family:'Arial'; font-size:9pt; "
                   "font-weight:400; font-style:normal;\">\n";
    html += Paragraph(lines.value(0));
    if (!lines.value(1).isEmpty())
        html += Paragraph(lines.value(1));
    html += "</body></html>";
    return html;
}

void CControlPanelFrame::OnItemEntered(QListWidgetItem* pItem)
{
    if (m_pHoveredItem != nullptr)
        m_pHoveredItem->setBackground(kNormalBackground);
    m_pHoveredItem = pItem;
    if (pItem == nullptr)
        return;
    pItem->setBackground(kHoverBackground);
    m_pTipLabel->setTextFormat(Qt::RichText);
    m_pTipLabel->setText(DescriptionHtml(DescriptionOf(pItem->data(Qt::UserRole).toInt())));
}

void CControlPanelFrame::OnLeveWidget()
{
    // The last icon keeps its highlight and its description.
}

void CControlPanelFrame::ItemClicked(QListWidgetItem* pItem)
{
    if (pItem == nullptr)
        return;
    // The second click of a double click on the icon would land on the page opened now.
    CPageSwitchClickGuard::Guard(
        Context().Pages()->RequestPage(pItem->data(Qt::UserRole).toInt(), this));
}
