#pragma once

#include <QStandardItem>

// A table cell holding a dotted IPv4 address that sorts by its numbers.
class CIpStandardItem : public QStandardItem
{
public:
    explicit CIpStandardItem(const QString& text);
    bool operator<(const QStandardItem& other) const override;

    // "%03d" of each of the first four dot-separated numbers (leading digits, 0 if none).
    static QString SortKey(const QString& text);
};
