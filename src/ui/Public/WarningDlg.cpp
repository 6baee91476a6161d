#include "ui/Public/WarningDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

CWarningDlg::CWarningDlg(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    m_pForm = GetContentFrame();
    m_pForm->resize(298, 151);
    m_pFormLayout = new QGridLayout(m_pForm);
    m_pFormLayout->setObjectName("gridLayout");
    m_pFormLayout->setSpacing(6);
    const QMargins defaults = m_pFormLayout->contentsMargins();
    m_pFormLayout->setContentsMargins(52, defaults.top(), 52, defaults.bottom());
    m_pIconLabel = new QLabel(m_pForm);
    m_pIconLabel->setObjectName("m_pIconLabel");
    m_pIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pIconLabel->setPixmap(QPixmap(":/images/Dialog/Info.png"));
    m_pFormLayout->addWidget(m_pIconLabel, 0, 0);
    m_pInfoLabel = new QLabel(m_pForm);
    m_pInfoLabel->setObjectName("m_pInfoLabel");
    // Messages carry device, camera and file names: never interpret them as markup.
    m_pInfoLabel->setTextFormat(Qt::PlainText);
    m_pFormLayout->addWidget(m_pInfoLabel, 0, 1);
}

void CWarningDlg::SetText(const QString& text)
{
    m_pInfoLabel->setText(text);
}

QString CWarningDlg::GetText() const
{
    return m_pInfoLabel->text();
}

// Sized before the base dialog centres it, so that a long message opens centred too.
void CWarningDlg::setVisible(bool visible)
{
    if (visible && !isVisible())
        FitToText();
    CBaseDialog::setVisible(visible);
}

void CWarningDlg::FitToText()
{
    const QMargins margins = MainLayout()->contentsMargins();
    m_pInfoLabel->setWordWrap(false);
    m_pFormLayout->activate();
    const int width = m_pFormLayout->totalMinimumSize().width() + margins.left() + margins.right();
    int height = m_pFormLayout->hasHeightForWidth() ? m_pFormLayout->totalHeightForWidth(width)
                                                    : m_pFormLayout->totalMinimumSize().height();
    height += margins.top() + margins.bottom();
    setFixedSize(qMax(width, 302), qMax(height, 227));
}

#include "moc_WarningDlg.cpp"
