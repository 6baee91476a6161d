#include "ui/Shell/StatusMoreWidget.h"

#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/UiCommon.h"

#include <QDateTime>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace Vantic;

namespace {

QString UserTypeToText(int type)
{
    switch (type) {
    case USER_DATA::SuperAdmin: return QObject::tr("Super User");
    case USER_DATA::Admin: return QObject::tr("Administrator");
    case USER_DATA::Operator: return QObject::tr("Operator");
    default: return QString();
    }
}

} // namespace

StatusMoreWidget::StatusMoreWidget(CUiContext& context, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_context(context)
{
    auto* pLayout = new QFormLayout(this);
    pLayout->setContentsMargins(5, 10, 5, 10);
    pLayout->setHorizontalSpacing(6);
    pLayout->setVerticalSpacing(8);
    setFont(QFont("Arial", 9));
    const auto addRow = [this, pLayout](const QString& caption, const QString& value) {
        auto* pCaption = new QLabel(caption, this);
        auto* pValue = new QLabel(value, this);
        pCaption->setFixedWidth(80);
        pValue->setFixedWidth(100);
        pLayout->addRow(pCaption, pValue);
        return pValue;
    };
    m_pUserValue = addRow(tr("User:"), QString());
    m_pTypeValue = addRow(tr("User Type:"), QString());
    m_pTimeValue = addRow(tr("Login Time:"), "08:00 2010-10-28");
}

void StatusMoreWidget::UpdateUserInfo()
{
    USER_DATA user;
    if (!m_context.Module<CUserMgr>()->GetCurrentUser(user))
        return;
    m_pUserValue->setText(UiToolkit::ToQString(user.Name));
    m_pTypeValue->setText(UserTypeToText(user.Type));
    m_pTimeValue->setText(
        QDateTime::fromSecsSinceEpoch(user.LastLoginTime).toString("hh:mm yyyy-MM-dd"));
}

QString StatusMoreWidget::UserText() const
{
    return m_pUserValue->text();
}

QString StatusMoreWidget::UserTypeText() const
{
    return m_pTypeValue->text();
}

QString StatusMoreWidget::LoginTimeText() const
{
    return m_pTimeValue->text();
}

bool StatusMoreWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter
            || key == Qt::Key_F4)
            hide();
    }
    return QFrame::event(event);
}

void StatusMoreWidget::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
}
