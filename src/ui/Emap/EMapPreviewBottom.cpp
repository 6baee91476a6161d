/*
 * Builds the row of small tool buttons that a map preview window lays over its picture. The
 * constructor walks one table in order, makes a button for each entry, then hands the finished
 * list to the base class and has it laid out. Connecting the clicks is left to the window that
 * owns the bar.
 */
#include "EMapPreviewBottom.h"

#include <QToolButton>

namespace {

struct tagButtonInfo
{
    const char* toolTip;
    const char* icon;
};

// The order must match enum Button, because GetButton uses the enum value as a list index: PTZ is
// 4 and has to find the fifth entry.
const tagButtonInfo kButtons[] = {
    {QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Snapshot"), ":/images/MainView/Preview/snapshot.png"},
    {QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Record"), ":/images/MainView/Preview/record.png"},
    {QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Voice Talk"), ":/images/MainView/Preview/speech.png"},
    {QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Digital Zoom"), ":/images/MainView/Preview/eZoom.png"},
    {QT_TRANSLATE_NOOP("CEMapPreviewBottom", "PTZ"), ":/images/MainView/Preview/PTZ.png"},
    {QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Camera Configure"),
     ":/images/MainView/Preview/stream_configure.png"},
    {QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Voice"), ":/images/public/Volume/CloseSound.png"},
};

} // namespace

CEMapPreviewBottom::CEMapPreviewBottom(QWidget* parent)
    : CPlayWndBottom(parent)
{
    for (const tagButtonInfo& info : kButtons) {
        auto* pButton = new QToolButton(this);
        pButton->setObjectName("EMapPreviewButton");
        pButton->setMinimumSize(25, 25);
        pButton->setMaximumSize(25, 25);
        pButton->setIcon(QIcon(info.icon));
        pButton->setToolTip(tr(info.toolTip));
        pButton->hide();
        m_buttons.append(pButton);
    }
    SetButtons(QList<QToolButton*>(), m_buttons);
    RelayoutButtons();
    resize(44, 28);
}

CEMapPreviewBottom::~CEMapPreviewBottom() = default;
