#include "ui/Public/PicLabelList.h"

#include "ui/Public/PicLabel.h"
#include "ui/Public/UiCommon.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

CPicLabelList::CPicLabelList(int tileWidth, int tileHeight, QWidget* parent)
    : QFrame(parent), m_tileWidth(tileWidth), m_tileHeight(tileHeight)
{
    setObjectName("CPicLabelList");
}

CPicLabelList::~CPicLabelList()
{
    ClearTiles();
}

QList<uint> CPicLabelList::AddPictures(const QStringList& paths)
{
    uint next = m_serials.isEmpty() ? 1 : m_serials.last() + 1;
    for (const QString& path : paths) {
        m_serials.append(next);
        m_paths.append(path);
        if (m_pUserDataMap != nullptr)
            m_pUserDataMap->insert(next, new CUserDataInterface());
        ++next;
    }
    m_pictureCount = int(m_serials.size());
    Repage();
    return m_serials;
}

uint CPicLabelList::AddPicture(const QString& path)
{
    const int existing = int(m_paths.indexOf(path));
    if (existing >= 0)
        return m_serials.at(existing);
    AddPictures({path});
    return m_serials.last();
}

bool CPicLabelList::RemovePictures(const QList<uint>& serials)
{
    if (serials.isEmpty())
        return true;
    for (uint serial : serials) {
        const int position = int(m_serials.indexOf(serial));
        if (position < 0) {
            qDebug() << "PicLsh " << serial << "is not existed.";
            continue;
        }
        m_serials.removeAt(position);
        m_paths.removeAt(position);
        if (position < m_toolTips.size())
            m_toolTips.removeAt(position);
        if (m_pUserDataMap != nullptr)
            m_pUserDataMap->remove(serial);
    }
    ClearTiles();
    m_pictureCount = int(m_serials.size());
    if (m_pictureCount == 0) {
        // Nothing left to page: a later ShowPage must not build removed pictures.
        m_pages.clear();
    }
    Repage();
    return true;
}

bool CPicLabelList::SetPicturePath(uint serial, const QString& path)
{
    const int position = int(m_serials.indexOf(serial));
    if (position < 0) {
        qDebug() << "PicLsh " << serial << "is not existed.";
        return false;
    }
    m_paths[position] = path;
    Repage();
    return true;
}

void CPicLabelList::SetToolTips(const QStringList& toolTips)
{
    m_toolTips = toolTips;
    for (CPicLabel* tile : m_tiles) {
        const int position = int(m_serials.indexOf(tile->GetSerial()));
        tile->setToolTip(UiToolkit::PlainToolTip(m_toolTips.value(position)));
    }
}

QList<uint> CPicLabelList::GetSelectedSerials(QMap<uint, CUserDataInterface*>* out)
{
    QList<uint> result;
    if (out != nullptr)
        out->clear();
    for (CPicLabel* tile : m_tiles) {
        if (!tile->IsSelected())
            continue;
        result.append(tile->GetSerial());
        if (out != nullptr && m_pUserDataMap != nullptr)
            out->insert(tile->GetSerial(), m_pUserDataMap->value(tile->GetSerial()));
    }
    return result;
}

bool CPicLabelList::GetTiles(QList<CPicLabel*>* out) const
{
    if (out == nullptr)
        return false;
    *out = m_tiles;
    return true;
}

void CPicLabelList::ClearSelection()
{
    for (CPicLabel* tile : m_tiles)
        tile->SetSelected(false);
}

void CPicLabelList::SelectAll()
{
    for (CPicLabel* tile : m_tiles)
        tile->SetSelected(true);
}

void CPicLabelList::SelectSerial(uint serial)
{
    if (!m_serials.contains(serial))
        return;
    for (CPicLabel* tile : m_tiles) {
        if (tile->GetSerial() == serial) {
            tile->SetSelected(true);
            return;
        }
    }
}

uint CPicLabelList::FirstSerial() const
{
    return m_serials.isEmpty() ? 0xFFFFFFFFu : m_serials.first();
}

uint CPicLabelList::NextSerial(uint serial) const
{
    const int position = int(m_serials.indexOf(serial));
    if (position < 0 || position + 1 >= m_serials.size())
        return 0xFFFFFFFFu;
    return m_serials.at(position + 1);
}

void CPicLabelList::Repage()
{
    if (m_pictureCount == 0)
        return;
    m_areaWidth = width();
    m_areaHeight = height();
    if (m_areaWidth < m_tileWidth + 10 || m_areaHeight < m_tileHeight + 5)
        return;
    const int columns = m_areaWidth / (m_tileWidth + 5);
    const int rows = m_areaHeight / (m_tileHeight + 5);
    const int pageSize = columns * rows;
    m_pages.clear();
    for (int start = 0, page = 1; start < m_serials.size(); start += pageSize, ++page) {
        PageRow row;
        row.page = page;
        row.columns = columns;
        row.serials = m_serials.mid(start, pageSize);
        row.tileCount = int(row.serials.size());
        m_pages.append(row);
    }
    m_pageCount = uint(m_pages.size());
    if (m_currentPage > m_pageCount)
        m_currentPage = m_pageCount;
    emit SignalSetPageInfo(m_pageCount, m_currentPage);
}

void CPicLabelList::ClearTiles()
{
    qDeleteAll(m_tiles);
    m_tiles.clear();
    m_pressSelection.clear();
    m_pClickedTile = nullptr;
    delete m_pGrid;
    m_pGrid = nullptr;
}

void CPicLabelList::ShowPage(uint page)
{
    if (page == 0 || page > m_pageCount || int(page) > m_pages.size())
        return;
    ClearTiles();
    m_currentPage = page;
    const PageRow& row = m_pages.at(int(page) - 1);
    auto* grid = new QGridLayout();
    grid->setSpacing(5);
    const int columns = qMax(1, row.columns);
    int index = 0;
    for (uint serial : row.serials) {
        const int position = int(m_serials.indexOf(serial));
        if (position < 0)
            continue;  // removed since the page table was built
        auto* tile = new CPicLabel(this);
        m_tiles.append(tile);
        connect(tile, &CPicLabel::SignalDoubleClicked, this, &CPicLabelList::SignalLabelDbClicked);
        connect(tile, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::SignalLabelClicked);
        connect(tile, &CPicLabel::SignalPicLabelClicked, this,
                [this, tile]() { m_pClickedTile = tile; });
        tile->SetPicture(serial, m_paths.at(position));
        tile->setFixedSize(m_tileWidth, m_tileHeight);
        grid->addWidget(tile, index / columns, index % columns, Qt::AlignLeft | Qt::AlignTop);
        if (!m_toolTips.isEmpty())
            tile->setToolTip(UiToolkit::PlainToolTip(m_toolTips.value(position)));
        const bool rowEnd = index % columns == columns - 1;
        const bool last = index == int(row.serials.size()) - 1;
        if (rowEnd || last)
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
                          index / columns, index % columns + 1);
        ++index;
    }
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  index / columns + 1, 0);
    m_pGrid = grid;
    setLayout(grid);
}

void CPicLabelList::Refresh()
{
    Repage();
    ShowPage(m_currentPage);
}

void CPicLabelList::OnShowPage(uint page)
{
    ShowPage(page);
}

void CPicLabelList::OnPicLabelClicked()
{
}

bool CPicLabelList::CtrlOnly()
{
    return QApplication::keyboardModifiers() == Qt::ControlModifier;
}

void CPicLabelList::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    m_pressPoint = m_currentPoint = event->position().toPoint();
    if (CtrlOnly()) {
        for (CPicLabel* tile : m_tiles) {
            if (tile == m_pClickedTile && tile->geometry().contains(m_pressPoint)) {
                if (!tile->IsSelected()) {
                    tile->SetSelected(true);
                    continue;
                }
                tile->SetSelected(false);
                m_pressSelection.append(tile);
                continue;
            }
            if (tile->IsSelected())
                m_pressSelection.append(tile);
        }
    } else if (m_pClickedTile != nullptr && m_pClickedTile->geometry().contains(m_pressPoint)) {
        m_pClickedTile->SetSelected(true);
    }
    QFrame::mousePressEvent(event);
}

void CPicLabelList::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const QPoint point = event->position().toPoint();
        const QRect band = QRect(m_pressPoint, point).normalized();
        const bool ctrl = CtrlOnly();
        for (CPicLabel* tile : m_tiles) {
            bool selected = band.intersects(tile->geometry());
            if (ctrl && m_pressSelection.contains(tile))
                selected = !selected;
            tile->SetSelected(selected);
        }
        m_currentPoint = QPoint(point.x() < 0 ? 0 : point.x() > width() ? width() - 2 : point.x(),
                                point.y() < 0     ? 0
                                : point.y() > height() ? height() - 2
                                                       : point.y());
        update();
    }
    QFrame::mouseMoveEvent(event);
}

void CPicLabelList::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    m_pressSelection.clear();
    update();
    QFrame::mouseReleaseEvent(event);
}

void CPicLabelList::paintEvent(QPaintEvent* event)
{
    if (m_dragging) {
        QPainter painter(this);
        painter.setPen(QPen(Qt::yellow, 1, Qt::SolidLine));
        painter.drawRect(QRect(m_pressPoint, m_currentPoint).normalized());
    }
    QFrame::paintEvent(event);
}

void CPicLabelList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Repage();
}

#include "moc_PicLabelList.cpp"
