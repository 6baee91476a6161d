#include "ui/Tree/RecordFileTypeModel.h"

#include <QCoreApplication>

namespace {

enum IconKind { IconNone, IconContinuous, IconEvent, IconCommand, IconOtherEvent };

struct RecordType
{
    int code;
    const char* text;
    IconKind icon;
    const char* cardText;
    IconKind cardIcon;
};

const char* const kAlarmOrMotion = QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm | Motion");
const char* const kAllEvents =
    QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion | Alarm Input | PIR | Wireless | Emergency Record");

// Code 5 is never offered; a null text is not listed.
const RecordType kRecordTypes[] = {
    {255, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "All"), IconNone,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "All"), IconNone},
    {0, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Schedule"), IconContinuous,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Schedule"), IconContinuous},
    {1, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion Detection"), IconEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion Detection"), IconEvent},
    {2, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm"), IconEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Approach Alarm"), IconEvent},
    {3, kAlarmOrMotion, IconEvent, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "CashOut Alarm"),
     IconEvent},
    {4, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm & Motion"), IconEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "CashIn Alarm"), IconEvent},
    {6, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Manual Record"), IconContinuous,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Manual Record"), IconContinuous},
    {7, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Intelligent Record"), IconCommand,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Vibration Alarm"), IconEvent},
    {8, nullptr, IconNone, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Environment Alarm"),
     IconEvent},
    {9, nullptr, IconNone, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Intelligent Alarm"),
     IconCommand},
    {10, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "PIR Record"), IconOtherEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "PIR Record"), IconOtherEvent},
    {11, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Wireless Record"), IconOtherEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Wireless Record"), IconOtherEvent},
    {12, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Emergency Record"), IconOtherEvent,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Emergency Record"), IconOtherEvent},
    {13, kAllEvents, IconOtherEvent, kAllEvents, IconOtherEvent},
};

const RecordType* Find(int code)
{
    for (const RecordType& type : kRecordTypes) {
        if (type.code == code)
            return &type;
    }
    return nullptr;
}

QString Translate(const char* text)
{
    return text == nullptr ? QString() : QCoreApplication::translate("CRecordFileTypeModel", text);
}

QIcon IconOf(IconKind kind)
{
    switch (kind) {
    case IconContinuous:
        return QIcon(":images/public/Timeslider/IconContinuous.png");
    case IconEvent:
        return QIcon(":images/public/Timeslider/IconEvent.png");
    case IconCommand:
        return QIcon(":images/public/Timeslider/IconCommand.png");
    case IconOtherEvent:
        return QIcon(":images/public/Timeslider/IconIPCOtherEvent.png");
    default:
        return QIcon();
    }
}

} // namespace

CRecordFileTypeModel::CRecordFileTypeModel(QObject* parent)
    : QStandardItemModel(parent)
{
    OnEnableCard(false);
}

QString CRecordFileTypeModel::GetRecordTypeText(int code)
{
    const RecordType* pType = Find(code);
    return pType == nullptr ? QString() : Translate(pType->text);
}

QString CRecordFileTypeModel::GetCardRecordTypeText(int code)
{
    const RecordType* pType = Find(code);
    return pType == nullptr ? QString() : Translate(pType->cardText);
}

QIcon CRecordFileTypeModel::GetRecordTypeIcon(int code)
{
    const RecordType* pType = Find(code);
    return pType == nullptr ? QIcon() : IconOf(pType->icon);
}

QIcon CRecordFileTypeModel::GetCardRecordTypeIcon(int code)
{
    const RecordType* pType = Find(code);
    return pType == nullptr ? QIcon() : IconOf(pType->cardIcon);
}

void CRecordFileTypeModel::OnEnableCard(bool card)
{
    removeRows(0, rowCount());
    for (int i = -1; i < 20; ++i) {
        const int code = i < 0 ? AllTypes : i;
        if (code == 5)
            continue;
        const QString text = card ? GetCardRecordTypeText(code) : GetRecordTypeText(code);
        if (text.isEmpty())
            continue;
        auto* pItem = new QStandardItem(card ? GetCardRecordTypeIcon(code) : GetRecordTypeIcon(code),
                                        text);
        pItem->setData(code, Qt::UserRole);
        pItem->setData(text, Qt::ToolTipRole);
        appendRow(pItem);
    }
}
