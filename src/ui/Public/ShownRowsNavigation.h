#pragma once

#include <QObject>

class QListWidget;

// Keeps the keyboard of a list whose hidden rows stand for what is not offered (a
// configuration screen's page list) on the rows shown: the arrows, Home, End, the page keys
// and typing an item's first letter move the current row only between the rows shown, as the
// mouse does. Qt's own moves can land on a hidden row. Installed on the list, as its child.
class CShownRowsNavigation : public QObject
{
    Q_OBJECT
public:
    static void Install(QListWidget& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CShownRowsNavigation(QListWidget& list);
    // The row the key moves to, or -1 when the key is not a move.
    int Target(int key, const QString& text) const;

    QListWidget& m_list;
};
