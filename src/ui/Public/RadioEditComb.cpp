#include "ui/Public/RadioEditComb.h"

#include "ui/Public/Repolish.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/UiCommon.h"
#include "ui/Public/ValidateLineEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace {
constexpr int kLeadingGap = 5;
} // namespace

CRadioEditComb::CRadioEditComb(QWidget* parent) : QFrame(parent)
{
    Build();
}

CRadioEditComb::CRadioEditComb(const QString& text, QWidget* parent) : QFrame(parent), m_text(text)
{
    Build();
}

void CRadioEditComb::Build()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addItem(new QSpacerItem(kLeadingGap, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pRadio = new QRadioButton(this);
    m_pRadio->setMinimumWidth(90);
    m_pLayout->addWidget(m_pRadio);
    m_pEdit = new CValidateLineEdit(this);
    m_pEdit->setFixedWidth(120);
    m_pEdit->installEventFilter(this);
    m_pLayout->addWidget(m_pEdit);
    m_pLabel = new QLabel(this);
    m_pLabel->setFixedWidth(120);
    // Template names are typed by the operator: show them as plain text.
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLayout->addWidget(m_pLabel);
    m_pLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setFixedSize(130, 30);
    connect(m_pRadio, &QRadioButton::clicked, this, [this]() {
        m_pRadio->setChecked(true);
        OnSetSelected();
    });
    connect(m_pEdit, &CLineEdit::SignalFocusIn, this, &CRadioEditComb::OnSetSelected);
    connect(m_pEdit, &CValidateLineEdit::SignalTextChanged, this, &CRadioEditComb::OnSetText);
}

void CRadioEditComb::SetMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    switch (mode) {
    case ModeRadio:
        m_pRadio->show();
        m_pEdit->hide();
        m_pLabel->hide();
        UiToolkit::SetStyleProperty(this, "look", "plain",
                                    UiToolkit::RepolishScope::WidgetAndChildren);
        m_pRadio->setToolTip(UiToolkit::PlainToolTip(m_text));
        break;
    case ModeEdit:
        m_pEdit->show();
        m_pRadio->hide();
        m_pLabel->hide();
        break;
    case ModeLabel:
        m_pLabel->show();
        m_pRadio->hide();
        m_pEdit->hide();
        break;
    default:
        break;
    }
}

void CRadioEditComb::SetText(const QString& text)
{
    m_text = text;
    if (m_pEdit->text() != text)
        m_pEdit->setText(text);
    m_pLabel->setText(text);
    ElideRadioText();
    m_pRadio->setToolTip(UiToolkit::PlainToolTip(text));
}

void CRadioEditComb::ElideRadioText()
{
    // The frame's fixed width less the gaps and layout spacing before and after the button,
    // the indicator and its spacing to the text. (The style's size hint of a radio button
    // adds slack on top, which the text need not fill.)
    m_pRadio->ensurePolished();
    const QStyle* pStyle = m_pRadio->style();
    const int indicator = pStyle->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, m_pRadio)
                          + pStyle->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr,
                                                m_pRadio);
    const int available =
        width() - 2 * kLeadingGap - 2 * std::max(0, m_pLayout->spacing()) - indicator;
    const QFontMetrics metrics(m_pRadio->font());
    m_pRadio->setText(metrics.elidedText(m_text, Qt::ElideRight, std::max(0, available),
                                         Qt::TextShowMnemonic));
}

void CRadioEditComb::OnSetText(const QString& text)
{
    if (text != m_text)
        SetText(text);
}

void CRadioEditComb::SetSelected(bool selected, bool restyle)
{
    m_selected = selected;
    m_pRadio->setChecked(selected);
    // The stylesheet gives a selected one the selection colour of the lists, under dark text.
    if (restyle)
        UiToolkit::SetStyleProperty(this, "look", selected ? "selected" : "plain",
                                    UiToolkit::RepolishScope::WidgetAndChildren);
}

void CRadioEditComb::OnSetSelected()
{
    emit SignalSelected(m_id);
}

void CRadioEditComb::SetValidator(QValidator* validator)
{
    m_pEdit->setValidator(validator);
    m_pValidator = validator;
}

void CRadioEditComb::ShowErrorTip(const QString& message)
{
    m_lastTip = message;
    m_pEdit->setFocus();
    CToolTip::showText(m_pEdit->mapToGlobal(QPoint(0, 0)), message);
}

bool CRadioEditComb::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
            OnSetText(edit->text());
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Escape drops the typing: the stored name comes back.
            edit->setText(m_text);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

#include "moc_RadioEditComb.cpp"
