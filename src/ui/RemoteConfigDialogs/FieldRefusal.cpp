#include "ui/RemoteConfigDialogs/FieldRefusal.h"

#include "ui/Public/ToolTip.h"

#include <QPoint>
#include <QString>
#include <QWidget>

void RefuseField(QWidget* field, const QString& reason)
{
    if (field == nullptr)
        return;
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), reason, nullptr);
}
