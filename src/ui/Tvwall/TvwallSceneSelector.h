#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QRect>

class Monitor;

namespace Vantic {
class MonitorInfo;
}

// The selected monitors of the wall, one of them current: the reference of the
// alignment, size and spacing operations. Walks in ascending monitor number.
class TvwallSceneSelector : public QObject
{
    Q_OBJECT
public:
    explicit TvwallSceneSelector(QObject* parent = nullptr);

    void AddMonitor(Monitor* monitor);
    void RemoveMonitor(Monitor* monitor);
    void Clear();
    void SetCurrent(Monitor* monitor);
    bool Contains(const Monitor* monitor) const;
    int GetCount() const { return int(m_selected.size()); }
    Monitor* GetCurrentMonitor() const;
    bool HasCurrent() const;
    void MoveBy(const QPoint& delta);
    void UpdateBounds();
    QRect GetBounds() const;

    void AlignLeft();
    void AlignRight();
    void AlignTop();
    void AlignBottom();
    void SameWidth();
    void SameHeight();
    void SameSize();
    void SameVSpace();
    void SameHSpace();
    void CenterVertical(const QRect& visible);
    void CenterHorizontal(const QRect& visible);

    static bool LessByLeft(const Monitor* a, const Monitor* b);
    static bool LessByTop(const Monitor* a, const Monitor* b);

signals:
    void SelectMonitor(Vantic::MonitorInfo* info);

private:
    static int NumberOf(const Monitor* monitor);
    void ResetBounds();
    void RebuildSortList();
    static void Place(Monitor* monitor, const QRect& geometry);
    // Gives each selected monitor but the current one the geometry that change makes of
    // its own and the current one's.
    template <typename Change>
    void ChangeOthers(Change change);
    void Spread(bool vertical);
    void Centre(const QRect& visible, bool vertical);

    int m_nCurrentNo = -1;
    QMap<int, Monitor*> m_selected; // not owned: the wall's
    QList<Monitor*> m_sortList;     // scratch
    QPoint m_topLeft;
    QPoint m_bottomRight;
};
