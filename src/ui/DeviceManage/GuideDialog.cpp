/*
 * Moves through the pages of a stacked widget that hosts the device, group import and stream
 * import screens. The next and previous handlers change the page index and then call OnUpdateSate,
 * which sets the buttons for the page now shown. The same slot listens to rows coming and going in
 * the device and group models, so work done in an embedded screen enables the forward button at
 * once.
 */
#include "GuideDialog.h"

#include "DeviceManage.h"

#include "ui/ImportView/ImportGroupWidget.h"
#include "ui/ImportView/ImportStream.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/PushButton.h"
#include "ui/Tree/ModelMgr.h"

#include "ui_GuideDialog.h"

#include <QStandardItemModel>

CGuideDialog::CGuideDialog(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CGuideDialogClass>())
{
    // Comes first because the stacked widget used at the end of the constructor is created in
    // here.
    BuildForm();
    SetTitle(tr("Guide"));
    ShowCloseBtn(true);
    setFixedSize(920, 690);
    SetConfirmAccepts(false);
    // Drops whatever was connected to the button's click, so a press moves one page on and doesn't
    // close the dialog. OnNextGuide calls accept itself on the last page.
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CGuideDialog::OnNextGuide);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CGuideDialog::OnPreGuide);
    SetConfirmBtnText(tr("Entering Guide"));
    for (int number : {MODEL_DEVICE, MODEL_GROUP}) {
        QStandardItemModel* pModel = m_context.Models()->GetModel(number);
        if (pModel == nullptr)
            continue;
        // These signals also come for child rows, so a camera added below a group updates the
        // import page.
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CGuideDialog::OnUpdateSate);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CGuideDialog::OnUpdateSate);
    }
    m_pForm->GuideStackedWidget->setCurrentIndex(PageWelcome);
}

CGuideDialog::~CGuideDialog() = default;

void CGuideDialog::BuildForm()
{
    auto* pForm = new QWidget(GetContentFrame());
    Ui::CGuideDialogClass& ui = *m_pForm;
    ui.setupUi(pForm);
    m_pDeviceFrame = new CDeviceManage(m_context, ui.frame_4);
    m_pDeviceFrame->setObjectName("m_pDeviceFrame");
    m_pDeviceFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui.deviceLayout->addWidget(m_pDeviceFrame);
    m_pImportGroupWidget = new CImportGroupWidget(m_context, ui.page_5);
    m_pImportGroupWidget->setObjectName("m_pImportGroupWidget");
    ui.pageLayout_2->addWidget(m_pImportGroupWidget, 1, 1);
    m_pImportFrame = new CImportStream(m_context, ui.frame);
    ui.importLayout->addWidget(m_pImportFrame);
    AddContentWidget(pForm);
}

int CGuideDialog::CurrentPage() const
{
    return m_pForm->GuideStackedWidget->currentIndex();
}

void CGuideDialog::OnNextGuide()
{
    // Returning here keeps the index from going past the last page.
    if (CurrentPage() == PageSuccess) {
        accept();
        return;
    }
    m_pForm->GuideStackedWidget->setCurrentIndex(CurrentPage() + 1);
    OnUpdateSate();
}

void CGuideDialog::OnPreGuide()
{
    m_pForm->GuideStackedWidget->setCurrentIndex(CurrentPage() - 1);
    OnUpdateSate();
}

void CGuideDialog::OnUpdateSate()
{
    CModelMgr* pModels = m_context.Models();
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
    // Leaves the back button and the texts as the group page set them, since this page is reached
    // from there.
    case PageImport: {
        bool anyCamera = false;
        // A group with a valid first child holds a camera. For groups with 0, 0 and 2 cameras the
        // loop stops after the third.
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
    // The welcome page ignores model changes and keeps the text and buttons from the constructor.
    default:
        break;
    }
}
