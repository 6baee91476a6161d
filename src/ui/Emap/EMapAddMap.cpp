/*
 * Asks for a map's name and picture file and accepts once Check passes both. The OK button and the
 * Enter keys both lead to ClickedOKBtn, which turns a refusal into a tip at the field or a message
 * and leaves the dialog open. Check is static and works on its arguments alone, so it needs no
 * dialog.
 */
#include "EMapAddMap.h"

#include "ui_EMapAddMap.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>

namespace {
constexpr int kMapNameMaxBytes = 64;
constexpr int kMapPathExistingFile = 1;
// A picture of 8000 x 8000 is exactly at the limit and passes; only a larger product is refused.
constexpr qint64 kMapMaxPicturePixels = 64LL * 1000 * 1000;
} // namespace

CEMapAddMap::CEMapAddMap(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pUi(std::make_unique<Ui::CEMapInputInfo>())
{
    ShowCloseBtn(true);
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    AddContentWidget(pForm);
    m_pUi->m_pEditName->setValidator(new CRegExpValidator(kMapNameMaxBytes, m_pUi->m_pEditName));
    resize(400, 300);
    // Leaves closing to ClickedOKBtn, which calls accept() after the checks.
    SetConfirmAccepts(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddMap::ClickedOKBtn);
    SetTitle(tr("Map Information"));
    m_pUi->m_pComboPath->setEditable(false);
    m_pUi->m_pComboPath->SetPathType(kMapPathExistingFile);
    m_pUi->m_pComboPath->SetCaption(tr("Open Image File"));
    m_pUi->m_pComboPath->SetFilter(tr("Image Files (*.png *.jpg *.bmp)"));
    m_pUi->m_pEditName->setFocus();
}

CEMapAddMap::~CEMapAddMap() = default;

void CEMapAddMap::SetMapName(const QString& name)
{
    m_pUi->m_pEditName->setText(name);
}

void CEMapAddMap::SetMapPath(const QString& path)
{
    // With the old entries gone, the added path is the only one and becomes current, so GetMapPath
    // returns it at once.
    m_pUi->m_pComboPath->clear();
    m_pUi->m_pComboPath->addItem(path);
}

QString CEMapAddMap::GetMapName() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

QString CEMapAddMap::GetMapPath() const
{
    return m_pUi->m_pComboPath->currentText();
}

// The first failing check decides the answer, and the cheap ones on the texts come before the file
// is opened.
CEMapAddMap::Refusal CEMapAddMap::Check(const QString& name, const QString& path)
{
    if (name.trimmed().isEmpty())
        return Refusal::EmptyName;
    if (path.isEmpty())
        return Refusal::EmptyPath;
    // A folder fails here as well as a missing path.
    if (!QFileInfo(path).isFile())
        return Refusal::NoFile;
    // The size first: a huge picture is refused without decoding it.
    QImageReader reader(path);
    const QSize size = reader.size();
    // The product is taken in 64 bits: 50000 x 50000 is 2.5 billion, more than a 32-bit int holds.
    if (size.isValid() && qint64(size.width()) * size.height() > kMapMaxPicturePixels)
        return Refusal::TooLarge;
    // Without a readable size nothing is decoded; otherwise the full read catches a file whose
    // header is fine but whose picture data is damaged.
    if (!size.isValid() || reader.read().isNull())
        return Refusal::NoPicture;
    return Refusal::None;
}

void CEMapAddMap::ClickedOKBtn()
{
    auto tipAt = [](QWidget* pWidget, const QString& text) {
        CToolTip::showText(pWidget->mapToGlobal(QPoint(0, 0)), text, pWidget);
    };
    switch (Check(GetMapName(), GetMapPath())) {
    case Refusal::EmptyName:
        tipAt(m_pUi->m_pEditName, tr("Name cannot be empty."));
        return;
    case Refusal::EmptyPath:
        tipAt(m_pUi->m_pComboPath, tr("File path cannot be empty."));
        return;
    case Refusal::NoFile:
        tipAt(m_pUi->m_pComboPath, tr("This file is not exist."));
        return;
    case Refusal::NoPicture:
        m_context.Business()->ShowInformation(tr("Load map file failed."), nullptr);
        return;
    case Refusal::TooLarge:
        m_context.Business()->ShowInformation(tr("The map picture is too large."), nullptr);
        return;
    case Refusal::None:
        accept();
        return;
    }
}

void CEMapAddMap::keyPressEvent(QKeyEvent* event)
{
    // Enter takes the same checked way as the OK button; other keys keep the base dialog's
    // handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Select) {
        ClickedOKBtn();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
