/*
 * Runs a small proxy form whose fields depend on the chosen version. The constructor builds the
 * widgets, fills the version list and attaches the validators; picking another entry later runs
 * OnVersionChanged, which shows or hides the user name and password fields. Confirm is wired
 * straight to accept.
 */
#include "SocksCfg.h"
#include "ui_CSocksCfg.h"

#include "ui/Public/PushButton.h"

#include "ui/Public/IntValidator.h"
#include "ui/Public/RegExpValidator.h"

#include <QKeyEvent>

CSocksCfg::CSocksCfg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_CSocksCfg>())
{
    Ui_CSocksCfg& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(360, 340);
    ShowCloseBtn(true);
    f.m_pcomboBox_Version->clear();
    // The item data, 4 or 5, is what OnVersionChanged reads back, so the entries can be reordered
    // or retranslated without touching the slot. They are added before the slot is connected, so
    // filling the list does not call it.
    f.m_pcomboBox_Version->addItem(tr("SOCKS Version 4"), 4);
    f.m_pcomboBox_Version->addItem(tr("SOCKS Version 5"), 5);
    // Confirm closes the form; there is nothing to store.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(f.m_pcomboBox_Version, &QComboBox::currentIndexChanged, this,
            &CSocksCfg::OnVersionChanged);
    f.m_plineEdit_Address->setValidator(new CRegExpValidator(63, f.m_plineEdit_Address));
    f.m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, f.m_plineEdit_Port));
    f.m_plineEdit_Port->setToolTip(tr("Port ranges from 1 to 65535."));
    f.m_plineEdit_Username->setValidator(new CRegExpValidator(63, f.m_plineEdit_Username));
    f.m_plineEdit_Password->setValidator(new CRegExpValidator(31, f.m_plineEdit_Password));
}

CSocksCfg::~CSocksCfg() = default;

void CSocksCfg::OnVersionChanged(int index)
{
    Ui_CSocksCfg& f = *m_pForm;
    const int version = f.m_pcomboBox_Version->itemData(index).toInt();
    // An index of -1, as an emptied list reports, has no item data and converts to 0, so the
    // fields stay as they are.
    if (version != 4 && version != 5)
        return;
    for (QWidget* w : {static_cast<QWidget*>(f.m_plabel_Username),
                       static_cast<QWidget*>(f.m_plineEdit_Username),
                       static_cast<QWidget*>(f.m_plabel_Password),
                       static_cast<QWidget*>(f.m_plineEdit_Password)})
        w->setVisible(version == 5);
}

void CSocksCfg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return; // the keys do not confirm this form
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
