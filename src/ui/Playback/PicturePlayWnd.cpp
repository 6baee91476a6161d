#include "ui/Playback/PicturePlayWnd.h"

#include "module/Playback/PictureSearch/PictureSearch.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/Public/PushButton.h"

#include "ui_PicturePlayWnd.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPixmap>

using namespace Vantic;

namespace {

// Connects one of the viewer's signals to the opener's slot of that name, when it has one.
void ConnectToParent(QObject* pViewer, const char* signal, QObject* pParent, const char* slot)
{
    if (pParent == nullptr)
        return;
    const QByteArray signature = QMetaObject::normalizedSignature(slot + 1);
    if (pParent->metaObject()->indexOfSlot(signature.constData()) < 0)
        return;
    QObject::connect(pViewer, signal, pParent, slot);
}

} // namespace

CPicturePlayWnd::CPicturePlayWnd(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_pUi(std::make_unique<Ui::CPicturePlayWnd>())
{
    m_pUi->setupUi(GetContentFrame());
    SetTitle(tr("Picture Player"));
    CifButton()->show();
    FourCifButton()->show();
    connect(CifButton(), &QPushButton::clicked, this, &CPicturePlayWnd::OnCifBtnClicked);
    connect(FourCifButton(), &QPushButton::clicked, this, &CPicturePlayWnd::On4CifBtnClicked);
    ShowCloseBtn(true);
    connect(m_pUi->m_pBtnNext, &QPushButton::clicked, this, &CPicturePlayWnd::OnNext);
    connect(m_pUi->m_pBtnBefore, &QPushButton::clicked, this, &CPicturePlayWnd::OnBefore);
    ConnectToParent(this, SIGNAL(SignalNextPicture()), parent, SLOT(OnClickNextPicture()));
    ConnectToParent(this, SIGNAL(SignalBeforePicture()), parent, SLOT(OnClickBeforePicture()));
    OnCifBtnClicked();
}

CPicturePlayWnd::~CPicturePlayWnd() = default;

QLabel* CPicturePlayWnd::PictureLabel() const
{
    return m_pUi->m_pPlayLabel;
}

void CPicturePlayWnd::SetPictureSource(CPictureSearch* pSource)
{
    m_pSource = pSource;
}

bool CPicturePlayWnd::Fetch(int index, std::string& localPath)
{
    return m_pSource != nullptr && m_pSource->DownloadPicture(localPath, index);
}

bool CPicturePlayWnd::ShowPictureAt(int index)
{
    if (m_pSource == nullptr)
        return false;
    m_nPictureCount = m_pSource->GetPictureCount();
    if (index < 0 || index >= m_nPictureCount)
        return false;
    std::string localPath;
    if (!Fetch(index, localPath))
        return false;
    m_nCurrentIndex = index;
    ShowPicture(localPath);
    return true;
}

void CPicturePlayWnd::OnNext()
{
    if (m_nPictureCount <= 0)
        return;
    m_nCurrentIndex = m_nCurrentIndex + 1 >= m_nPictureCount ? 0 : m_nCurrentIndex + 1;
    std::string localPath;
    if (!Fetch(m_nCurrentIndex, localPath))
        return;
    ShowPicture(localPath);
    emit SignalNextPicture();
}

void CPicturePlayWnd::OnBefore()
{
    if (m_nPictureCount <= 0)
        return;
    m_nCurrentIndex = m_nCurrentIndex - 1 < 0 ? m_nPictureCount - 1 : m_nCurrentIndex - 1;
    std::string localPath;
    if (!Fetch(m_nCurrentIndex, localPath))
        return;
    ShowPicture(localPath);
    emit SignalBeforePicture();
}

void CPicturePlayWnd::ShowPicture(const std::string& localPath)
{
    const QPixmap picture(ToQString(localPath.c_str()));
    QLabel* pLabel = m_pUi->m_pPlayLabel;
    pLabel->setPixmap(
        picture.scaled(pLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The chosen size's button is disabled, which the style sheet shows lit.
void CPicturePlayWnd::OnCifBtnClicked()
{
    CifButton()->setEnabled(false);
    FourCifButton()->setEnabled(true);
    SetDisplaySize(0);
}

void CPicturePlayWnd::On4CifBtnClicked()
{
    CifButton()->setEnabled(true);
    FourCifButton()->setEnabled(false);
    SetDisplaySize(1);
}

void CPicturePlayWnd::SetDisplaySize(int size)
{
    if (size == 0) {
        m_pUi->framePlayWnd->setMinimumSize(352, 288);
        resize(360, 359);
    } else if (size == 1) {
        m_pUi->framePlayWnd->setMinimumSize(704, 576);
        resize(712, 667);
    } else {
        return;
    }
    // The label takes its new size now, so the picture is scaled to it.
    if (layout() != nullptr)
        layout()->activate();
    std::string localPath;
    if (Fetch(m_nCurrentIndex, localPath))
        ShowPicture(localPath);
}

void CPicturePlayWnd::closeEvent(QCloseEvent* event)
{
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
