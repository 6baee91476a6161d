#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QStringList>

class CPageInfo;
class CPicLabel;
class CPicLabelList;
class CTitleBar;

// One command button that every group title bar gets.
struct TitleButtonInfo
{
    int id = 0;
    QString text;
    QString toolTip;
    QIcon icon;
    bool enabled = true;
};

// Named, collapsible groups of picture tiles laid out over pages.
class CPicGroups : public QFrame
{
    Q_OBJECT
public:
    struct GroupSlot
    {
        bool showTitle = true;
        uint group = 0;
        int page = -1;
        int x = 0;
        int y = 0;
        int height = 0;
        QList<uint> serials;
        QStringList pictures;
    };

    explicit CPicGroups(QWidget* parent = nullptr);

    void SetMetrics(int titleHeight, int tileWidth, int tileHeight, int indent);
    void SetTitleButtons(const QList<TitleButtonInfo>* buttons);
    uint AddGroup(const QString& name, const QStringList& pictures);
    bool UpdateGroupItem(uint serial, const QString& name, const QStringList& pictures);
    void SetGroupPictures(uint serial, const QStringList& pictures);
    bool RemoveGroup(uint serial);
    void SetTitleButtonEnabled(int id, bool enabled, uint group);
    bool SetFilterGroup(uint group);
    void ExpandAll();
    void CollapseAll();
    void ShowCurrentPage();
    uint GetCurrentPage() const { return m_currentPage; }
    uint PageCount() const { return m_pageCount; }
    int GetPagerHeight() const;
    bool GetPicList(uint group, CPicLabelList** out) const;
    bool GetSelectedTiles(QList<CPicLabel*>* out) const;
    bool GetSelectedPictures(QMap<uint, QList<uint>>* out) const;
    const QList<GroupSlot>& Slots() const { return m_layoutSlots; }
    QList<CTitleBar*> Bars() const { return m_bars; }
    int LayoutCount() const { return m_layoutCount; }

signals:
    void SignalPicClicked();
    void SignalPicDbClicked(uint serial);
    void SignalTitleBtnClicked(int id, uint group);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    void SignalShowTitleExInfo(uint group, const QPoint& position, bool show);

public slots:
    void OnShowPage(uint page);
    void OnMoveToNext();
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint group);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Layout();
    void ShowPage(uint page);
    // Selects again what GetSelectedPictures gave, where those pictures are still shown.
    void RestoreSelection(const QMap<uint, QList<uint>>& selected);
    void ClearPage();
    int GroupIndex(uint serial) const { return int(m_groups.indexOf(serial)); }
    void ToggleCollapsed(uint group);

    QMap<uint, CPicLabelList*> m_lists;
    QMap<uint, QStringList> m_pictures;
    QMap<uint, QList<int>> m_disabledButtons;
    QList<CTitleBar*> m_bars;
    QList<TitleButtonInfo> m_titleButtons;
    QList<GroupSlot> m_layoutSlots;
    QList<uint> m_groups;
    QStringList m_names;
    QList<uint> m_collapsed;
    QFrame* m_pGroupBox = nullptr;
    CPageInfo* m_pPager = nullptr;
    uint m_pageCount = 0;
    int m_areaWidth = 0;
    int m_areaHeight = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    int m_titleHeight = 0;
    int m_indent = 8;
    uint m_currentPage = 1;
    uint m_filterGroup = 0;
    int m_layoutCount = 0;
};
