#pragma once

#include <QListView>

// The plain list view of the client; the stylesheet gives it its border image.
class CListView : public QListView
{
    Q_OBJECT
public:
    explicit CListView(QWidget* parent = nullptr) : QListView(parent) {}
};
