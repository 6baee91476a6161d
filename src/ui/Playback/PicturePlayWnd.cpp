#include "ui/Playback/PicturePlayWnd.h"

#include "module/Playback/PictureSearch/PictureSearch.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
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
    // Empty until the first picture has come.
    m_pUi->m_pPlayLabel->clear();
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

void CPicturePlayWnd::SetPictureSource(std::shared_ptr<CPictureSearch> pSource)
{
    m_pSource = std::move(pSource);
}

void CPicturePlayWnd::Fetch(int index, void (CPicturePlayWnd::*shown)())
{
    if (m_pSource == nullptr)
        return;
    struct tagFetched
    {
        bool ok = false;
        std::string localPath;
    };
    ++m_fetching;
    // The download waits for a search that runs: on the pool, not here. Inside a device's
    // configuration it goes under the device's login of the moment.
    CDeviceCallQueue::Of(this)
        .Call([pSource = m_pSource, index](const CDeviceCallToken& call) {
            tagFetched fetched;
            fetched.ok = pSource->DownloadPicture(fetched.localPath, index, call.Login());
            return fetched;
        })
        .Beside()
        .OnResult([this, index, shown](const tagFetched& fetched) {
            --m_fetching;
            // A picture stepped past meanwhile is not shown; a refused one keeps the picture.
            if (index != m_nCurrentIndex || !fetched.ok)
                return;
            ShowPicture(fetched.localPath);
            if (shown != nullptr)
                (this->*shown)();
        })
        // A device that did not answer: the picture area says so.
        .OnEnd([this, index](DeviceCallEnd end) {
            --m_fetching;
            if (index == m_nCurrentIndex)
                ShowUnanswered(end);
        })
        .Start();
}

bool CPicturePlayWnd::ShowPictureAt(int index)
{
    if (m_pSource == nullptr)
        return false;
    m_nPictureCount = m_pSource->GetPictureCount();
    if (index < 0 || index >= m_nPictureCount)
        return false;
    m_nCurrentIndex = index;
    Fetch(index, nullptr);
    return true;
}

void CPicturePlayWnd::Stepped(bool next)
{
    if (m_nPictureCount <= 0)
        return;
    if (next)
        m_nCurrentIndex = m_nCurrentIndex + 1 >= m_nPictureCount ? 0 : m_nCurrentIndex + 1;
    else
        m_nCurrentIndex = m_nCurrentIndex - 1 < 0 ? m_nPictureCount - 1 : m_nCurrentIndex - 1;
    // The opener's row follows only a picture that came.
    Fetch(m_nCurrentIndex, next ? &CPicturePlayWnd::EmitNext : &CPicturePlayWnd::EmitBefore);
}

void CPicturePlayWnd::OnNext()
{
    Stepped(true);
}

void CPicturePlayWnd::OnBefore()
{
    Stepped(false);
}

void CPicturePlayWnd::ShowUnanswered(DeviceCallEnd end)
{
    QLabel* pLabel = m_pUi->m_pPlayLabel;
    pLabel->setPixmap(QPixmap());
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setText(
        CDeviceCallQueue::WithEndText(tr("The picture could not be downloaded."), end));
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
    if (m_nPictureCount > 0)
        Fetch(m_nCurrentIndex, nullptr);
}

void CPicturePlayWnd::closeEvent(QCloseEvent* event)
{
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
