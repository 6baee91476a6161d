#pragma once

#include <QIcon>
#include <QStandardItemModel>

// The record types of the playback search, with their icon and the code the
// device search takes (Qt::UserRole); a normal and a card-number variant.
class CRecordFileTypeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum { AllTypes = 255 };

    explicit CRecordFileTypeModel(QObject* parent = nullptr);

    static QString GetRecordTypeText(int code);
    static QString GetCardRecordTypeText(int code);
    static QIcon GetRecordTypeIcon(int code);
    static QIcon GetCardRecordTypeIcon(int code);

public slots:
    void OnEnableCard(bool card);
};
