#include "IpStandardItem.h"

CIpStandardItem::CIpStandardItem(const QString& text) : QStandardItem(text) {}

bool CIpStandardItem::operator<(const QStandardItem& other) const
{
    return SortKey(text()) < SortKey(other.text());
}

QString CIpStandardItem::SortKey(const QString& text)
{
    const QStringList parts = text.split('.');
    QString key;
    for (int i = 0; i < 4; ++i) {
        int number = 0;
        if (i < parts.size()) {
            const QString& part = parts.at(i);
            int digits = 0;
            while (digits < part.size() && part.at(digits).isDigit())
                ++digits;
            number = part.left(qMin(digits, 9)).toInt();
        }
        key += QString::asprintf("%03d", number);
    }
    return key;
}
