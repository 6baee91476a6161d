// Build-time generator of the TV wall's images (":/images/TvwallSence/..." and the few
// bars and buttons its page form names), drawn here.
//
// Usage: vantic_tvwall_imagegen <icon theme folder> <output folder>
#include "ImageGenKit.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

using namespace Vantic::ImageGen;

const QColor kInk(235, 235, 235);

QImage Drawn(int widthPx, int heightPx, const std::function<void(QPainter&)>& draw)
{
    QImage image = NewImage(widthPx, heightPx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// A window border for a border image with 3-pixel slices.
QImage WindowBorder(const QColor& edge)
{
    return Drawn(41, 43, [&](QPainter& p) {
        p.fillRect(0, 0, 41, 43, QColor(30, 30, 30));
        p.setPen(QPen(edge, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, 39, 41));
    });
}

// A screen split into n x n cells.
QImage SplitIcon(int cells)
{
    return Drawn(32, 32, [&](QPainter& p) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRect(QRectF(3.5, 5.5, 25, 21));
        for (int i = 1; i < cells; ++i) {
            const double x = 3.5 + 25.0 * i / cells;
            const double y = 5.5 + 21.0 * i / cells;
            p.drawLine(QPointF(x, 5.5), QPointF(x, 26.5));
            p.drawLine(QPointF(3.5, y), QPointF(28.5, y));
        }
    });
}

// Two bars against a guide line: the alignment pictograms.
QImage AlignIcon(Qt::Edge edge)
{
    return Drawn(32, 32, [&](QPainter& p) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(kInk);
        const bool vertical = edge == Qt::LeftEdge || edge == Qt::RightEdge;
        if (vertical) {
            const int guide = edge == Qt::LeftEdge ? 5 : 27;
            p.drawLine(guide, 3, guide, 29);
            const int sign = edge == Qt::LeftEdge ? 1 : -1;
            p.drawRect(QRectF(guide + sign * 3 - (sign < 0 ? 18 : 0), 7, 18, 6));
            p.drawRect(QRectF(guide + sign * 3 - (sign < 0 ? 11 : 0), 19, 11, 6));
        } else {
            const int guide = edge == Qt::TopEdge ? 5 : 27;
            p.drawLine(3, guide, 29, guide);
            const int sign = edge == Qt::TopEdge ? 1 : -1;
            p.drawRect(QRectF(7, guide + sign * 3 - (sign < 0 ? 18 : 0), 6, 18));
            p.drawRect(QRectF(19, guide + sign * 3 - (sign < 0 ? 11 : 0), 6, 11));
        }
    });
}

// Three bars at equal steps, or two bars of one size.
QImage SpacingIcon(bool vertical)
{
    return Drawn(32, 32, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (int i = 0; i < 3; ++i) {
            if (vertical)
                p.drawRect(QRectF(6, 4 + i * 10, 20, 4));
            else
                p.drawRect(QRectF(4 + i * 10, 6, 4, 20));
        }
    });
}

QImage SameSizeIcon(bool width)
{
    return Drawn(32, 32, [&](QPainter& p) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(255, 255, 255, 60));
        if (width) {
            p.drawRect(QRectF(5.5, 5.5, 21, 8));
            p.drawRect(QRectF(5.5, 18.5, 21, 8));
        } else {
            p.drawRect(QRectF(5.5, 5.5, 8, 21));
            p.drawRect(QRectF(18.5, 5.5, 8, 21));
        }
    });
}

QImage PlayIcon()
{
    return Drawn(32, 32, [](QPainter& p) {
        QPainterPath path;
        path.moveTo(10, 6);
        path.lineTo(26, 16);
        path.lineTo(10, 26);
        path.closeSubpath();
        p.fillPath(path, QColor(90, 200, 90));
    });
}

QImage StopIcon()
{
    return Drawn(32, 32, [](QPainter& p) { p.fillRect(QRectF(8, 8, 16, 16), QColor(220, 70, 60)); });
}

QImage CycleIcon(bool paused)
{
    return Drawn(32, 32, [&](QPainter& p) {
        p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(5, 5, 22, 22), 30 * 16, 300 * 16);
        QPainterPath head;
        head.moveTo(26, 6);
        head.lineTo(27, 14);
        head.lineTo(19, 12);
        head.closeSubpath();
        p.fillPath(head, kInk);
        if (paused) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 70, 60));
            p.drawRect(QRectF(12, 11, 3, 10));
            p.drawRect(QRectF(17, 11, 3, 10));
        }
    });
}

QImage MonitorIcon(const QColor& mark)
{
    return Drawn(32, 32, [&](QPainter& p) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(60, 60, 60));
        p.drawRoundedRect(QRectF(3.5, 5.5, 25, 17), 2, 2);
        p.drawLine(QPointF(16, 22.5), QPointF(16, 26.5));
        p.drawLine(QPointF(10, 26.5), QPointF(22, 26.5));
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawEllipse(QPointF(16, 14), 4, 4);
    });
}

QImage PtzIcon()
{
    return Drawn(32, 32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        const QPointF c(16, 16);
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(c);
            p.rotate(90 * i);
            QPainterPath head;
            head.moveTo(0, -13);
            head.lineTo(5, -7);
            head.lineTo(-5, -7);
            head.closeSubpath();
            p.drawPath(head);
            p.restore();
        }
        p.drawEllipse(c, 3.5, 3.5);
    });
}

QImage Button(const QColor& top, const QColor& bottom, const QColor& border)
{
    return Panel(90, 28, top, bottom, border, 4);
}

} // namespace

int main(int argc, char** argv)
{
    return Run(argc, argv, "vantic_tvwall_imagegen", "<icon theme folder> <output folder>", 0,
               [](const QStringList&) {
        const QString dir = "TvwallSence/";
        Save(dir + "MonitorArea.png", WindowBorder(QColor(120, 120, 120)));
        Save(dir + "MonitorAreaSelect.png", WindowBorder(QColor(255, 196, 0)));
        Save(dir + "MonitorClose.png", Drawn(16, 16, [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 60, 50));
            p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 5), QPointF(11, 11));
            p.drawLine(QPointF(11, 5), QPointF(5, 11));
        }));
        Save(dir + "AlarmArea.png", Drawn(22, 22, [](QPainter& p) {
            QPainterPath bell;
            bell.moveTo(11, 1);
            bell.lineTo(21, 20);
            bell.lineTo(1, 20);
            bell.closeSubpath();
            p.fillPath(bell, QColor(230, 40, 30));
            p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(11, 7), QPointF(11, 13));
            p.drawPoint(QPointF(11, 17));
        }));
        Save(dir + "ToolSep.png", VerticalGradient(5, 50, QColor(40, 40, 40), QColor(90, 90, 90)));
        Save(dir + "TvwallSplit1.png", SplitIcon(1));
        Save(dir + "TvwallSplit4.png", SplitIcon(2));
        Save(dir + "TvwallSplit9.png", SplitIcon(3));
        Save(dir + "TvwallSplit16.png", SplitIcon(4));
        Save(dir + "AlignLeft.png", AlignIcon(Qt::LeftEdge));
        Save(dir + "AlignRight.png", AlignIcon(Qt::RightEdge));
        Save(dir + "AlignTop.png", AlignIcon(Qt::TopEdge));
        Save(dir + "AlignBottom.png", AlignIcon(Qt::BottomEdge));
        Save(dir + "SameHSpace.png", SpacingIcon(false));
        Save(dir + "SameVSpace .png", SpacingIcon(true));
        Save(dir + "SameWidth.png", SameSizeIcon(true));
        Save(dir + "SameHeight.png", SameSizeIcon(false));
        Save(dir + "PreviewButton.png", MonitorIcon(QColor(90, 200, 90)));
        Save(dir + "AlarmButton.png", MonitorIcon(QColor(230, 40, 30)));
        Save(dir + "PTZ.png", PtzIcon());
        Save(dir + "Start.png", PlayIcon());
        Save(dir + "Stop.png", StopIcon());
        Save(dir + "Cycle.png", CycleIcon(false));
        Save(dir + "PauseCycle.png", CycleIcon(true));
        Save("MainView/frame_gap.png", VerticalGradient(10, 64, QColor(70, 70, 70), QColor(50, 50, 50)));
        Save("MainView/MainView_State_Background.png",
             VerticalGradient(64, 4, QColor(90, 90, 90), QColor(60, 60, 60)));
        // Also drawn by the playback screen's generator; one of the two copies is used.
        Save("MainView/MainView_Bottom_Background.png",
             VerticalGradient(64, 55, QColor(72, 72, 72), QColor(38, 38, 38)));
        // Mid grey: the mode buttons write white on it, Save and Cancel the default black.
        Save("eMap/Button.png",
             Button(QColor(162, 162, 162), QColor(122, 122, 122), QColor(80, 80, 80)));
        Save("eMap/ButtonSelected.png",
             Button(QColor(64, 128, 200), QColor(36, 86, 150), QColor(20, 50, 90)));
        Save("eMap/ButtonDisabled.png",
             Button(QColor(208, 208, 208), QColor(190, 190, 190), QColor(150, 150, 150)));
    });
}
