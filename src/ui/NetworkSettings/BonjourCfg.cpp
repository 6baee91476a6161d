#include "BonjourCfg.h"
#include "ui_BonjourCfg.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QKeyEvent>
#include <QRegularExpression>

CBonjourCfg::CBonjourCfg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_CBonjourCfg>())
{
    Ui_CBonjourCfg& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(360, 340);
    ShowCloseBtn(true);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CBonjourCfg::OnSlotSettings);
    connect(f.m_pcheckBox_Bonjour, &QCheckBox::stateChanged, this,
            &CBonjourCfg::OnBonjourStateChanged);
    f.m_plineEdit_FriendlyName->setValidator(new CRegExpValidator(63, f.m_plineEdit_FriendlyName));
}

CBonjourCfg::~CBonjourCfg() = default;

bool CBonjourCfg::IsValidBonjourName(const QString& name)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z][-_0-9A-Za-z]+")));
    return pattern.match(name).hasMatch();
}

void CBonjourCfg::OnBonjourStateChanged(int state)
{
    if (state == Qt::Checked)
        m_pForm->m_plineEdit_FriendlyName->setEnabled(true);
    else if (state == Qt::Unchecked)
        m_pForm->m_plineEdit_FriendlyName->setEnabled(false);
}

// No record holds the announcement: a name is only checked, nothing is stored.
void CBonjourCfg::OnSlotSettings()
{
    Ui_CBonjourCfg& f = *m_pForm;
    const QString name = f.m_plineEdit_FriendlyName->text().trimmed();
    if (!f.m_pcheckBox_Bonjour->isChecked() || name.isEmpty() || IsValidBonjourName(name))
        return;
    f.m_plineEdit_FriendlyName->setFocus();
    CToolTip::showText(f.m_plineEdit_FriendlyName->mapToGlobal(QPoint(0, 0)),
                       tr("A friendly name begins with a letter and holds only letters, digits, "
                          "'-' and '_'."),
                       nullptr);
}

void CBonjourCfg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnSlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
