#include "GuideDialog.h"

#include "DeviceManage.h"

#include "ui/ImportView/ImportGroupWidget.h"
#include "ui/ImportView/ImportStream.h"
#include "ui/Public/PushButton.h"
#include "ui/Tree/ModelMgr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

QString FormText(const char* text)
{
    return QCoreApplication::translate("CGuideDialogClass", text);
}

QLabel* BackgroundLabel(QWidget* parent, const QString& image, int width, int height)
{
    auto* pLabel = new QLabel(parent);
    pLabel->setMinimumSize(width, height);
    pLabel->setStyleSheet(QString("background-image: url(%1); background-repeat: no-repeat;")
                              .arg(image));
    return pLabel;
}

struct StepInfo
{
    const char* icon;
    const char* title;
    const char* description;
};

const StepInfo kSteps[] = {
    {":/images/Guide/GuideDevice.png", "Add Device",
     "Device management or import camera all can add device"},
    {":/images/Guide/GuideGroup.png", "Add Group",
     "This software is a packet based on control camera management"},
    {":/images/Guide/GuideImport.png", "Import",
     "Please choose to import into group of monitoring camera are introduced"},
    {":/images/Guide/GuideSuccess.png", "Add Success", nullptr},
};

// The step bar of the page of step `step` (1 to 4): steps up to it are lit.
QHBoxLayout* StepBar(QWidget* parent, int step)
{
    static const char* const kLit[] = {"GuideFir", "GuideSec", "GuideThr", "GuideFor"};
    auto* pBar = new QHBoxLayout();
    pBar->setSpacing(10);
    for (int i = 1; i <= 4; ++i) {
        const bool lit = i <= step;
        if (i > 1) {
            QLabel* pArrow = BackgroundLabel(
                parent, lit ? ":/images/Guide/GuideArrow.png" : ":/images/Guide/GuideArrowDis.png",
                22, 22);
            pArrow->setFixedHeight(22);
            pBar->addWidget(pArrow);
        }
        const QString icon = QString(":/images/Guide/%1%2.png")
                                 .arg(kLit[i - 1])
                                 .arg(lit || i == 1 ? "" : "Dis");
        QLabel* pIcon = BackgroundLabel(parent, icon, 22, 22);
        pIcon->setFixedSize(22, 22);
        pBar->addWidget(pIcon);
        auto* pCaption = new QLabel(FormText(kSteps[i - 1].title), parent);
        pCaption->setStyleSheet(lit ? "color: rgb(188, 188, 188);" : "color: rgb(62, 62, 62);");
        pBar->addWidget(pCaption);
    }
    pBar->addStretch();
    return pBar;
}

} // namespace

CGuideDialog::CGuideDialog(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
{
    BuildForm();
    SetTitle(tr("Guide"));
    ShowCloseBtn(true);
    setFixedSize(920, 690);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CGuideDialog::OnNextGuide);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CGuideDialog::OnPreGuide);
    SetConfirmBtnText(tr("Entering Guide"));
    for (int number : {MODEL_DEVICE, MODEL_GROUP}) {
        QStandardItemModel* pModel = CModelMgr::GetInstance()->GetModel(number);
        if (pModel == nullptr)
            continue;
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CGuideDialog::OnUpdateSate);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CGuideDialog::OnUpdateSate);
    }
    m_pStack->setCurrentIndex(PageWelcome);
}

CGuideDialog::~CGuideDialog() = default;

void CGuideDialog::BuildForm()
{
    auto* pForm = new QWidget(GetContentFrame());
    pForm->setObjectName("CGuideDialogClass");
    pForm->resize(876, 432);
    pForm->setMinimumHeight(100);
    auto* pGrid = new QGridLayout(pForm);
    pGrid->setObjectName("gridLayout");
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(0, 0, 0, 0);
    m_pStack = new QStackedWidget(pForm);
    m_pStack->setObjectName("GuideStackedWidget");
    pGrid->addWidget(m_pStack, 0, 0);

    auto* pWelcome = new QWidget();
    pWelcome->setObjectName("page");
    pWelcome->setStyleSheet("background-color: rgb(226, 226, 226);");
    auto* pHeadline = new QLabel(FormText("Welcome to the Vantic monitoring camera add Wizard"),
                                 pWelcome);
    pHeadline->setObjectName("label");
    pHeadline->setGeometry(30, 30, 641, 41);
    QFont headlineFont = pHeadline->font();
    headlineFont.setPointSize(12);
    headlineFont.setBold(true);
    pHeadline->setFont(headlineFont);
    auto* pText = new QLabel(FormText("This wizard helps you configure Vantic needed to run the "
                                      "monitoring camera are added,to ensure the normal "
                                      "operation of."),
                             pWelcome);
    pText->setObjectName("m_pWelCLabel");
    pText->setGeometry(30, 90, 621, 91);
    QFont textFont = pText->font();
    textFont.setPointSize(10);
    textFont.setBold(true);
    pText->setFont(textFont);
    pText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pText->setWordWrap(true);
    pText->setOpenExternalLinks(true);
    m_pStack->addWidget(pWelcome);

    auto* pDeviceContent = new QFrame();
    pDeviceContent->setFrameShape(QFrame::StyledPanel);
    pDeviceContent->setFrameShadow(QFrame::Raised);
    auto* pDeviceLayout = new QVBoxLayout(pDeviceContent);
    pDeviceLayout->setContentsMargins(0, 0, 0, 0);
    m_pDeviceFrame = new CDeviceManage(pDeviceContent);
    m_pDeviceFrame->setObjectName("m_pDeviceFrame");
    m_pDeviceFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pDeviceLayout->addWidget(m_pDeviceFrame);
    m_pStack->addWidget(BuildStepPage(1, "page_4", "frame_2", pDeviceContent));

    auto* pGroupContent = new QWidget();
    auto* pGroupLayout = new QHBoxLayout(pGroupContent);
    pGroupLayout->setContentsMargins(0, 0, 0, 9);
    pGroupLayout->setSpacing(0);
    pGroupLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pImportGroupWidget = new CImportGroupWidget(pGroupContent);
    m_pImportGroupWidget->setObjectName("m_pImportGroupWidget");
    pGroupLayout->addWidget(m_pImportGroupWidget);
    pGroupLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pStack->addWidget(BuildStepPage(2, "page_5", "frame_5", pGroupContent));

    auto* pImportContent = new QFrame();
    pImportContent->setObjectName("frame");
    pImportContent->setFrameShape(QFrame::StyledPanel);
    pImportContent->setFrameShadow(QFrame::Raised);
    pImportContent->setStyleSheet("QFrame#frame{background-color: rgb(226, 226, 226);}");
    auto* pImportLayout = new QVBoxLayout(pImportContent);
    pImportLayout->setContentsMargins(0, 0, 0, 0);
    m_pImportFrame = new CImportStream(pImportContent);
    pImportLayout->addWidget(m_pImportFrame);
    m_pStack->addWidget(BuildStepPage(3, "page_2", "frame_3", pImportContent));

    auto* pSuccess = new QFrame();
    pSuccess->setObjectName("m_pSuccessFrame");
    pSuccess->setFrameShape(QFrame::StyledPanel);
    pSuccess->setFrameShadow(QFrame::Raised);
    pSuccess->setStyleSheet("background-color: rgb(226, 226, 226);");
    auto* pSuccessLayout = new QVBoxLayout(pSuccess);
    auto* pDone = new QLabel(FormText("Add camera success!"), pSuccess);
    pDone->setObjectName("label_5");
    pDone->setStyleSheet("color: rgb(73, 73, 73);");
    pDone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pDone->setWordWrap(true);
    pDone->setOpenExternalLinks(true);
    pSuccessLayout->addWidget(pDone);
    m_pStack->addWidget(BuildStepPage(4, "page_3", "frame_6", pSuccess));
    AddContentWidget(pForm);
}

QWidget* CGuideDialog::BuildStepPage(int step, const char* pageName, const char* headerName,
                                     QWidget* content)
{
    auto* pPage = new QWidget();
    pPage->setObjectName(pageName);
    auto* pGrid = new QGridLayout(pPage);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setVerticalSpacing(0);
    auto* pHeader = new QFrame(pPage);
    pHeader->setObjectName(headerName);
    pHeader->setMinimumHeight(100);
    // The content takes the height; the header keeps its own.
    pHeader->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pHeader->setStyleSheet(
        QString("QFrame#%1\n{\n\tbackground-image: url(:/images/Guide/GuideBg.png);\n}")
            .arg(headerName));
    auto* pHeaderLayout = new QVBoxLayout(pHeader);
    if (step == 4) {
        pHeaderLayout->setSpacing(4);
        pHeaderLayout->setContentsMargins(9, 8, 9, 4);
    }
    pHeaderLayout->addLayout(StepBar(pHeader, step));
    auto* pTitleRow = new QHBoxLayout();
    const StepInfo& info = kSteps[step - 1];
    pTitleRow->addWidget(BackgroundLabel(pHeader, info.icon, 60, 53));
    auto* pTitleColumn = new QVBoxLayout();
    pTitleColumn->setSpacing(0);
    pTitleColumn->setContentsMargins(0, 3, 0, 0);
    auto* pTitle = new QLabel(FormText(info.title), pHeader);
    QFont titleFont = pTitle->font();
    titleFont.setPointSize(11);
    titleFont.setBold(true);
    pTitle->setFont(titleFont);
    pTitle->setStyleSheet("color: rgb(230, 220, 99);");
    pTitleColumn->addWidget(pTitle);
    if (info.description != nullptr) {
        auto* pDescription = new QLabel(FormText(info.description), pHeader);
        pDescription->setStyleSheet("color: rgb(188, 188, 188);");
        pTitleColumn->addWidget(pDescription);
    }
    pTitleRow->addLayout(pTitleColumn);
    pTitleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pHeaderLayout->addLayout(pTitleRow);
    pGrid->addWidget(pHeader, 0, 0);
    content->setParent(pPage);
    pGrid->addWidget(content, 1, 0);
    pGrid->setRowStretch(1, 1);
    return pPage;
}

int CGuideDialog::CurrentPage() const
{
    return m_pStack->currentIndex();
}

void CGuideDialog::OnNextGuide()
{
    if (CurrentPage() == PageSuccess) {
        accept();
        return;
    }
    m_pStack->setCurrentIndex(CurrentPage() + 1);
    OnUpdateSate();
}

void CGuideDialog::OnPreGuide()
{
    m_pStack->setCurrentIndex(CurrentPage() - 1);
    OnUpdateSate();
}

void CGuideDialog::OnUpdateSate()
{
    CModelMgr* pModels = CModelMgr::GetInstance();
    QStandardItemModel* pDevices = pModels->GetModel(MODEL_DEVICE);
    QStandardItemModel* pGroups = pModels->GetModel(MODEL_GROUP);
    switch (CurrentPage()) {
    case PageDevices:
        ShowLeftBtn(false);
        SetConfirmBtnText(tr("Next"));
        SetOkBtnEnable(pDevices != nullptr && pDevices->rowCount() > 0);
        break;
    case PageGroups:
        ShowLeftBtn(true);
        SetLeftBtnText(tr("Previous"));
        SetOkBtnEnable(pGroups != nullptr && pGroups->rowCount() > 0);
        break;
    case PageImport: {
        bool anyCamera = false;
        for (int row = 0; pGroups != nullptr && row < pGroups->rowCount() && !anyCamera; ++row)
            anyCamera = pGroups->index(0, 0, pGroups->index(row, 0)).isValid();
        SetOkBtnEnable(anyCamera);
        break;
    }
    case PageSuccess:
        ShowLeftBtn(false);
        SetConfirmBtnText(tr("Finished"));
        ShowCancelBtn(false);
        break;
    default:
        break;
    }
}
