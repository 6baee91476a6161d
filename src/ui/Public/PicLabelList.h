#pragma once

#include "ui/Public/Table/UserDataInterface.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QStringList>

class CPicLabel;
class QGridLayout;

// An ordered set of pictures shown as fixed-size tiles, one page at a time.
class CPicLabelList : public QFrame
{
    Q_OBJECT
public:
    struct PageRow
    {
        int page = 0;
        int tileCount = 0;
        int columns = 0;
        QList<uint> serials;
    };

    CPicLabelList(int tileWidth, int tileHeight, QWidget* parent = nullptr);
    ~CPicLabelList() override;

    QList<uint> AddPictures(const QStringList& paths);
    uint AddPicture(const QString& path);
    bool RemovePictures(const QList<uint>& serials);
    bool SetPicturePath(uint serial, const QString& path);
    void SetToolTips(const QStringList& toolTips);
    void SetUserDataMap(QMap<uint, CUserDataInterface*>* map) { m_pUserDataMap = map; }
    QList<uint> GetSelectedSerials(QMap<uint, CUserDataInterface*>* out);
    bool GetTiles(QList<CPicLabel*>* out) const;
    void ClearSelection();
    void SelectAll();
    void SelectSerial(uint serial);
    uint FirstSerial() const;
    uint NextSerial(uint serial) const;
    void ShowPage(uint page);
    void Refresh();
    uint PageCount() const { return m_pageCount; }
    uint CurrentPage() const { return m_currentPage; }
    const QList<PageRow>& Pages() const { return m_pages; }

signals:
    void SignalLabelDbClicked(uint serial);
    void SignalLabelClicked();
    void SignalSetPageInfo(uint pageCount, uint currentPage);

public slots:
    void OnShowPage(uint page);
    void OnPicLabelClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Repage();
    void ClearTiles();
    static bool CtrlOnly();

    QList<CPicLabel*> m_tiles;
    QList<uint> m_serials;
    QStringList m_paths;
    QStringList m_toolTips;
    QList<PageRow> m_pages;
    QList<CPicLabel*> m_pressSelection;
    uint m_pageCount = 0;
    uint m_currentPage = 1;
    int m_areaWidth = 0;
    int m_areaHeight = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    int m_pictureCount = 0;
    bool m_dragging = false;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    QGridLayout* m_pGrid = nullptr;
    QMap<uint, CUserDataInterface*>* m_pUserDataMap = nullptr;
    CPicLabel* m_pClickedTile = nullptr;
};
