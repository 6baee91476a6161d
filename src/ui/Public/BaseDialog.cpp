#include "ui/Public/BaseDialog.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/TitleWidget.h"
#include "ui/Public/UiCommon.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

CBaseDialog::CBaseDialog(QWidget* parent, bool showBottomBar, bool showConfirm, bool showCancel,
                         bool showLeftBtn, bool keepDefaultTexts)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    BuildForm();
    ShowCloseBtn(false);
    ShowConfirmBtn(showConfirm);
    ShowCancelBtn(showCancel);
    ShowLeftBtn(showLeftBtn);
    ShowBottomBar(showBottomBar);
    if (!keepDefaultTexts) {
        m_pConfirmBtn->setText(tr("Yes"));
        m_pCancelBtn->setText(tr("No"));
    }
    connect(m_pLeftBtn, &QPushButton::clicked, this, &CBaseDialog::SignalLeftBtnClicked);
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &CBaseDialog::OnConfirmBtnClicked);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &CBaseDialog::OnCancleBtnClicked);
    m_pCifBtn->hide();
    m_p4CifBtn->hide();
    m_pTitleWidget->SetMargins(0, 0, 22, 0);
}

CBaseDialog::~CBaseDialog() = default;

QPoint CBaseDialog::CentredPosition(const QSize& size, const QWidget* pParent,
                                    const QRect& screenArea)
{
    const QWidget* pAnchor = pParent != nullptr ? pParent->window() : nullptr;
    const QRect area = pAnchor != nullptr && pAnchor->isVisible() ? pAnchor->frameGeometry()
                                                                   : screenArea;
    QPoint position(area.x() + (area.width() - size.width()) / 2,
                    area.y() + (area.height() - size.height()) / 2);
    // Whole on the screen where it fits.
    if (screenArea.isValid()) {
        position.setX(qMax(screenArea.left(),
                           qMin(position.x(), screenArea.right() + 1 - size.width())));
        position.setY(qMax(screenArea.top(),
                           qMin(position.y(), screenArea.bottom() + 1 - size.height())));
    }
    return position;
}

void CBaseDialog::setVisible(bool visible)
{
    // The window system lists a dialog under its caption (SetTitle); one without a caption
    // under the product's name rather than the form's placeholder "Dialog".
    if (visible && isWindow() && GetTitle().isEmpty()
        && windowTitle() == QCoreApplication::translate("CBaseDialogClass", "Dialog"))
        setWindowTitle(QCoreApplication::translate("CMainWindow", "Vantic"));
    if (visible && !isVisible() && !testAttribute(Qt::WA_Moved) && isWindow()) {
        ensurePolished();
        if (layout() != nullptr)
            layout()->activate();
        const QWidget* pParent = parentWidget();
        const QScreen* pScreen = pParent != nullptr ? pParent->window()->screen() : screen();
        const QRect screenArea = pScreen != nullptr ? pScreen->availableGeometry() : QRect();
        move(CentredPosition(size(), pParent, screenArea));
    }
    QDialog::setVisible(visible);
}

void CBaseDialog::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName("CBaseDialogClass");
    // The form's own texts, in the context its generated form would translate them in.
    setWindowTitle(QCoreApplication::translate("CBaseDialogClass", "Dialog"));
    resize(436, 327);
    setMinimumSize(0, 150);

    m_pgridBaseDialog = new QGridLayout(this);
    m_pgridBaseDialog->setObjectName("m_pgridBaseDialog");
    m_pgridBaseDialog->setVerticalSpacing(0);
    m_pgridBaseDialog->setContentsMargins(4, 3, 4, 4);

    m_pTitleWidget = new CTitleWidget(this);
    m_pTitleWidget->setObjectName("m_pTitleWidget");
    m_pTitleWidget->setMinimumHeight(30);
    auto* titleGrid = new QGridLayout(m_pTitleWidget);
    titleGrid->setObjectName("gridLayout");
    titleGrid->setSpacing(0);
    titleGrid->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout();
    titleRow->setObjectName("horizontalLayout");
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto makeTitleButton = [this](const char* name, QSize minimum, QSize maximum) {
        auto* button = new CPushButton(m_pTitleWidget);
        button->setObjectName(name);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumSize(minimum);
        button->setMaximumSize(maximum);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(20, 20));
        return button;
    };
    m_pCifBtn = makeTitleButton("m_pCifBtn", QSize(30, 20), QSize(34, 20));
    m_p4CifBtn = makeTitleButton("m_p4CifBtn", QSize(20, 20), QSize(34, 20));
    m_pCloseBtn = makeTitleButton("m_pCloseBtn", QSize(20, 20), QSize(20, 20));
    titleRow->addWidget(m_pCifBtn);
    titleRow->addWidget(m_p4CifBtn);
    titleRow->addWidget(m_pCloseBtn);
    titleGrid->addLayout(titleRow, 0, 0);
    m_pgridBaseDialog->addWidget(m_pTitleWidget, 0, 0);

    m_pContentFrame = new QFrame(this);
    m_pContentFrame->setObjectName("m_pContentFrame");
    m_pContentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pContentFrame->setMinimumWidth(100);
    m_pContentFrame->setFocusPolicy(Qt::NoFocus);
    m_pContentFrame->setFrameShape(QFrame::NoFrame);
    m_pContentFrame->setFrameShadow(QFrame::Plain);
    m_pgridBaseDialog->addWidget(m_pContentFrame, 1, 0);

    m_pBottomFrame = new QFrame(this);
    m_pBottomFrame->setObjectName("m_pBottomFrame");
    m_pBottomFrame->setMaximumHeight(52);
    m_pBottomFrame->setFrameShape(QFrame::StyledPanel);
    m_pBottomFrame->setFrameShadow(QFrame::Raised);
    auto* bottomGrid = new QGridLayout(m_pBottomFrame);
    bottomGrid->setObjectName("gridLayout_2");
    m_pLeftBtn = new CPushButton(
        QCoreApplication::translate("CBaseDialogClass", "Online Devices"), m_pBottomFrame);
    m_pLeftBtn->setObjectName("m_pLeftBtn");
    m_pLeftBtn->setMinimumSize(101, 24);
    bottomGrid->addWidget(m_pLeftBtn, 0, 0);
    bottomGrid->addItem(new QSpacerItem(10, 25, QSizePolicy::Expanding, QSizePolicy::Minimum),
                        0, 1);
    m_pConfirmBtn = new CPushButton(
        QCoreApplication::translate("CBaseDialogClass", "Confirm"), m_pBottomFrame);
    m_pConfirmBtn->setObjectName("m_pConfirmBtn");
    m_pConfirmBtn->setMinimumSize(80, 24);
    bottomGrid->addWidget(m_pConfirmBtn, 0, 2);
    m_pCancelBtn = new CPushButton(
        QCoreApplication::translate("CBaseDialogClass", "Cancel"), m_pBottomFrame);
    m_pCancelBtn->setObjectName("m_pCancelBtn");
    m_pCancelBtn->setMinimumSize(80, 24);
    bottomGrid->addWidget(m_pCancelBtn, 0, 3);
    m_pgridBaseDialog->addWidget(m_pBottomFrame, 2, 0);
}

void CBaseDialog::SetTitle(const QString& title)
{
    m_pTitleWidget->SetTitle(title);
    // The window system's title (task bar, window list) is the caption, not the form's.
    setWindowTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return m_pTitleWidget->GetTitle();
}

bool CBaseDialog::AddContentWidget(QWidget* widget)
{
    if (widget == nullptr)
        return false;
    if (m_pContentLayout == nullptr)
        m_pContentLayout = new QGridLayout(m_pContentFrame);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->addWidget(widget, m_pContentLayout->rowCount(), 0);
    return true;
}

QWidget* CBaseDialog::GetContentFrame() const
{
    return m_pContentFrame;
}

void CBaseDialog::ShowBottomBar(bool show)
{
    m_pBottomFrame->setVisible(show);
    setObjectName(show ? "CBaseDialogClass2" : "CBaseDialogClass1");
}

void CBaseDialog::ShowCloseBtn(bool show)
{
    m_pCloseBtn->setVisible(show);
}

void CBaseDialog::ShowConfirmBtn(bool show)
{
    m_pConfirmBtn->setVisible(show);
}

void CBaseDialog::ShowCancelBtn(bool show)
{
    m_pCancelBtn->setVisible(show);
}

void CBaseDialog::ShowLeftBtn(bool show)
{
    m_pLeftBtn->setVisible(show);
}

void CBaseDialog::SetConfirmBtnText(const QString& text)
{
    m_pConfirmBtn->setText(text);
}

void CBaseDialog::SetCancelBtnText(const QString& text)
{
    m_pCancelBtn->setText(text);
}

void CBaseDialog::SetLeftBtnText(const QString& text)
{
    m_pLeftBtn->setText(text);
}

void CBaseDialog::SetOkBtnEnable(bool enable)
{
    m_pConfirmBtn->setEnabled(enable);
}

void CBaseDialog::OnConfirmBtnClicked()
{
    if (m_confirmAccepts)
        accept();
    else
        emit ClickedOKBtnSig();
}

void CBaseDialog::OnCloseBtnClicked()
{
    if (m_closeCloses)
        close();
    else
        emit ClickedCloseBtnSig();
}

void CBaseDialog::OnCancleBtnClicked()
{
    if (m_cancelRejects)
        reject();
    else
        emit ClickedCancleBtnSig();
}

void CBaseDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->position().toPoint().y() <= kDragStripHeight)
        m_dragging = true;
    m_pressPosition = event->position().toPoint();
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    m_dragging = false;
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint anchor = UiToolkit::ClampToScreen(event->globalPosition().toPoint());
    move(anchor - m_pressPosition);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        m_pConfirmBtn->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CBaseDialog::resizeEvent(QResizeEvent* event)
{
    setMask(UiToolkit::GetRoundRectRegion(rect(), 2));
    QDialog::resizeEvent(event);
}

#include "moc_BaseDialog.cpp"
