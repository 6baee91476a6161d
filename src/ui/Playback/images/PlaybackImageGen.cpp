// Build-time generator of the file players' and the multi-channel time line's images
// (":/images/Player/...", ":/images/public/Timeslider/Multi...", "Menu.png"): simple
// pictograms of our own on the players' grey buttons.
//
// Usage: vantic_playback_imagegen <output folder>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QLinearGradient>
#include <QPainterPath>

#include <cstdio>
#include <functional>
#include <tuple>

namespace {

using Glyph = std::function<void(QPainter&, const QColor&)>;

// The output folder, counting the images it could not write.
class CImageFolder
{
public:
    explicit CImageFolder(const QString& path)
        : m_path(path)
    {
    }

    // The name is relative to the output folder and may hold sub-folders, as in "Player/Play.png".
    // A failed write is printed and counted but does not stop the run, so the images after it are
    // still written and main can report the failure at the end.
    void Save(const QString& name, const QImage& image)
    {
        const QString path = m_path + "/" + name;
        // QImage::save makes no folders, so the file's folder is made first; mkpath also succeeds
        // when it exists already. Its result is not looked at, since a folder that could not be
        // made shows up as a failed save right after.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "playback imagegen: cannot write %s\n", qPrintable(path));
            ++m_failures;
        }
    }
    int Failures() const { return m_failures; }

private:
    QString m_path;
    int m_failures = 0;
};

// Draws one image of the given pixel size: first the button face, if there is one, then the glyph
// over it in the ink colour. The glyph works in pixels from the upper left corner and gets the
// painter as the face left it, so a glyph with outlines sets its own pen.
QImage Draw(int widthPx, int heightPx, const QColor& background, const QColor& ink,
            const Glyph& glyph)
{
    QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this fill, garbage would show around the rounded
    // corners and behind glyphs without a face.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A fully transparent background means an icon without a face. The glyph then starts with
    // QPainter's default black pen and no brush.
    if (background.alpha() > 0) {
        painter.setPen(QColor(150, 150, 150));
        painter.setBrush(background);
        // The half pixel puts the one-pixel outline on pixel centres, which keeps it sharp under
        // antialiasing: at 35 x 24 it runs from 0.5 to 34.5 and from 0.5 to 23.5, so it fills the
        // outermost pixels and none is cut off.
        painter.drawRoundedRect(QRectF(0.5, 0.5, widthPx - 1, heightPx - 1), 3, 3);
    }
    glyph(painter, ink);
    return image;
}

// A triangle with an upright base and its tip at half height, pointing right or left. Triangle(13,
// 6, 10, 12, true) has its base at x 13 from y 6 to 18 and its tip at (23, 12), the middle height
// of a 24 pixel button.
QPainterPath Triangle(double left, double top, double widthPx, double heightPx, bool right)
{
    QPainterPath path;
    const double tip = right ? left + widthPx : left;
    const double base = right ? left : left + widthPx;
    path.moveTo(base, top);
    path.lineTo(tip, top + heightPx / 2);
    path.lineTo(base, top + heightPx);
    path.closeSubpath();
    return path;
}

// A 35 x 24 player button and its lighter hover form.
void Button(CImageFolder& out, const char* name, const Glyph& glyph)
{
    out.Save(QString("Player/%1.png").arg(name), Draw(35, 24, QColor(225, 225, 225), QColor(50, 50, 50), glyph));
    out.Save(QString("Player/%1Hover.png").arg(name),
         Draw(35, 24, QColor(245, 245, 245), QColor(20, 90, 170), glyph));
}

void Fill(QPainter& painter, const QColor& ink, const QPainterPath& path)
{
    painter.fillPath(path, ink);
}

// The coordinates are those of a 35 x 24 button, with the speaker's axis at y 12; PageImages fits
// the same drawing to its larger icons with a painter transform. Sound on adds two waves, sound
// off a cross.
void Speaker(QPainter& painter, const QColor& ink, bool on)
{
    QPainterPath path;
    path.moveTo(11, 10);
    path.lineTo(14, 10);
    path.lineTo(18, 6);
    path.lineTo(18, 18);
    path.lineTo(14, 14);
    path.lineTo(11, 14);
    path.closeSubpath();
    painter.fillPath(path, ink);
    painter.setPen(QPen(ink, 1.5));
    if (on) {
        // QPainter counts angles in sixteenths of a degree, counter-clockwise from three o'clock:
        // from -60 over a span of 120 degrees the arc opens to the right, evenly above and below
        // the axis. Both rectangles are centred on y 12.
        painter.drawArc(QRectF(17, 8, 5, 8), -60 * 16, 120 * 16);
        painter.drawArc(QRectF(17, 5, 9, 14), -60 * 16, 120 * 16);
    } else {
        painter.drawLine(QPointF(21, 9), QPointF(26, 15));
        painter.drawLine(QPointF(26, 9), QPointF(21, 15));
    }
}

void PlayerImages(CImageFolder& out)
{
    Button(out, "Play", [](QPainter& p, const QColor& ink) { Fill(p, ink, Triangle(13, 6, 10, 12, true)); });
    Button(out, "Pause", [](QPainter& p, const QColor& ink) {
        p.fillRect(QRectF(12, 6, 4, 12), ink);
        p.fillRect(QRectF(19, 6, 4, 12), ink);
    });
    Button(out, "Stop", [](QPainter& p, const QColor& ink) { p.fillRect(QRectF(12, 7, 11, 10), ink); });
    Button(out, "SlowlyForward", [](QPainter& p, const QColor& ink) {
        Fill(p, ink, Triangle(9, 7, 8, 10, false));
        Fill(p, ink, Triangle(17, 7, 8, 10, false));
    });
    Button(out, "NextForward", [](QPainter& p, const QColor& ink) {
        Fill(p, ink, Triangle(9, 7, 8, 10, true));
        Fill(p, ink, Triangle(17, 7, 8, 10, true));
    });
    Button(out, "Frame", [](QPainter& p, const QColor& ink) {
        Fill(p, ink, Triangle(11, 7, 9, 10, true));
        p.fillRect(QRectF(21, 7, 3, 10), ink);
    });
    Button(out, "Zoom", [](QPainter& p, const QColor& ink) {
        p.setPen(QPen(ink, 2));
        p.drawEllipse(QRectF(11, 5, 10, 10));
        // The lens has its centre at (16, 10) and radius 5, so the handle's start at (19.5, 13.5),
        // about 4.95 away, lies on its rim.
        p.drawLine(QPointF(19.5, 13.5), QPointF(24, 18));
    });
    Button(out, "Sound", [](QPainter& p, const QColor& ink) { Speaker(p, ink, true); });
    Button(out, "SoundClose", [](QPainter& p, const QColor& ink) { Speaker(p, ink, false); });
    Button(out, "Snapshot", [](QPainter& p, const QColor& ink) {
        p.setPen(QPen(ink, 1.5));
        p.drawRoundedRect(QRectF(10, 8, 15, 10), 2, 2);
        p.drawEllipse(QRectF(14.5, 9.5, 6, 6));
        p.fillRect(QRectF(13, 6, 4, 2), ink);
    });
    Button(out, "Video", [](QPainter& p, const QColor& ink) {
        p.setPen(QPen(ink, 1.5));
        p.drawRect(QRectF(10, 9, 15, 9));
        p.drawLine(QPointF(10, 9), QPointF(13, 6));
        p.drawLine(QPointF(13, 6), QPointF(18, 6));
        p.drawLine(QPointF(18, 6), QPointF(19, 9));
    });
    // Builds a glyph that writes the label. The inner lambda captures the label by value: it is a
    // temporary of the calling expression, and the copy keeps the glyph independent of how long
    // that lives.
    const auto text = [](const QString& label) {
        return [label](QPainter& p, const QColor& ink) {
            QFont font;
            font.setPixelSize(10);
            font.setBold(true);
            p.setFont(font);
            p.setPen(ink);
            p.drawText(QRectF(0, 0, 34, 20), Qt::AlignCenter, label);
        };
    };
    out.Save("Player/Cif.png", Draw(34, 20, QColor(70, 70, 70), QColor(230, 230, 230), text("CIF")));
    out.Save("Player/CifHover.png", Draw(34, 20, QColor(20, 90, 170), Qt::white, text("CIF")));
    out.Save("Player/4cif.png", Draw(34, 20, QColor(70, 70, 70), QColor(230, 230, 230), text("4CIF")));
    out.Save("Player/4cifHover.png", Draw(34, 20, QColor(20, 90, 170), Qt::white, text("4CIF")));
    out.Save("Player/Scrobar.png", Draw(20, 3, QColor(90, 90, 90), Qt::transparent,
                                    [](QPainter&, const QColor&) {}));
    const auto thumb = [](const QColor& color) {
        return Draw(9, 9, Qt::transparent, color, [](QPainter& p, const QColor& ink) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(QRectF(0.5, 0.5, 8, 8));
        });
    };
    out.Save("Player/Thumb.png", thumb(QColor(240, 240, 240)));
    out.Save("Player/ThumbDown.png", thumb(QColor(20, 90, 170)));
}

void TimeLineImages(CImageFolder& out)
{
    const QColor ink(200, 200, 200);
    const auto small = [&](const char* name, const Glyph& glyph) {
        out.Save(QString("public/Timeslider/%1.png").arg(name), Draw(19, 19, QColor(60, 60, 60), ink, glyph));
    };
    small("MultiMoveLeft", [](QPainter& p, const QColor& c) { Fill(p, c, Triangle(6, 5, 6, 9, false)); });
    // The mirror image of MultiMoveLeft in a 19 pixel width: the left arrow takes x 6 to 12, this
    // one 7 to 13, and both tips lie at y 9.5, the middle.
    small("MultiMoveRight", [](QPainter& p, const QColor& c) { Fill(p, c, Triangle(7, 5, 6, 9, true)); });
    small("MultiZoomin", [](QPainter& p, const QColor& c) {
        p.fillRect(QRectF(4, 8.5, 11, 2), c);
        p.fillRect(QRectF(8.5, 4, 2, 11), c);
    });
    small("MultiZoomout", [](QPainter& p, const QColor& c) { p.fillRect(QRectF(4, 8.5, 11, 2), c); });
    out.Save("public/Timeslider/Menu.png", Draw(14, 12, Qt::transparent, QColor(170, 170, 170),
                                            [](QPainter& p, const QColor& c) {
                                                for (int y : {1, 5, 9})
                                                    p.fillRect(QRectF(1, y, 12, 2), c);
                                            }));
}

// The remote playback page's tool bar, search button and time-line legend icons.
void PageImages(CImageFolder& out)
{
    const QColor white(240, 240, 240);
    // Four corner brackets that scale with the icon: at size 40 the pen is about 2.9 wide and the
    // legs are 10 long, at size 16 about 1.1 and 4. The inset is the distance from the edge to the
    // corner points.
    const auto corners = [](QPainter& p, const QColor& c, double size, double inset) {
        // The square cap reaches half a pen width past the corner point, which closes the outer
        // corner where the two separate lines meet.
        p.setPen(QPen(c, size / 14, Qt::SolidLine, Qt::SquareCap));
        const double a = inset;
        const double b = size - inset;
        const double leg = size / 4;
        // Each entry is a corner and the directions in which its legs run inward; the upper right
        // one goes left and down. The first entry names std::tuple because the type of the list is
        // deduced from it.
        for (const auto& [x, y, dx, dy] : {std::tuple{a, a, 1.0, 1.0}, {b, a, -1.0, 1.0},
                                           {a, b, 1.0, -1.0}, {b, b, -1.0, -1.0}}) {
            p.drawLine(QPointF(x, y), QPointF(x + dx * leg, y));
            p.drawLine(QPointF(x, y), QPointF(x, y + dy * leg));
        }
    };
    out.Save("MainView/ButtonIcon/FullScreen.png",
         Draw(40, 40, Qt::transparent, white,
              [&](QPainter& p, const QColor& c) { corners(p, c, 40, 9); }));
    out.Save("MenuBar/FullScreen.png", Draw(16, 16, Qt::transparent, QColor(60, 60, 60),
                                        [&](QPainter& p, const QColor& c) { corners(p, c, 16, 2); }));
    for (const bool on : {false, true}) {
        out.Save(on ? "public/Volume/BigOpenSound.png" : "public/Volume/BigCloseSound.png",
             Draw(40, 32, Qt::transparent, white, [on](QPainter& p, const QColor& c) {
                 // Fits Speaker's button coordinates to 40 x 32. The scale applies to a point
                 // before the translation does, so x becomes 1.5 x - 2 and y becomes 1.25 y + 1:
                 // the axis at y 12 lands on 16, the middle, and the cross's right end at x 26 on
                 // 37.
                 p.translate(-2, 1);
                 p.scale(1.5, 1.25);
                 Speaker(p, c, on);
             }));
    }
    out.Save("Playback/PlaybackSynchronize.png",
         Draw(40, 32, Qt::transparent, white, [](QPainter& p, const QColor& c) {
             p.setPen(QPen(c, 2));
             // Two arcs on the circle around (20, 16) with radius 10, from 30 to 180 and from 210
             // to 360 degrees. The two gaps of 30 degrees, at the right and the left, are where
             // the arrowheads below are put.
             p.drawArc(QRectF(10, 6, 20, 20), 30 * 16, 150 * 16);
             p.drawArc(QRectF(10, 6, 20, 20), 210 * 16, 150 * 16);
             Fill(p, c, Triangle(28, 10, 6, 6, true));
             Fill(p, c, Triangle(6, 16, 6, 6, false));
         }));
    out.Save("MainView/Preview/DownLoad.png",
         Draw(22, 22, Qt::transparent, white, [](QPainter& p, const QColor& c) {
             p.fillRect(QRectF(9, 3, 4, 8), c);
             QPainterPath head;
             head.moveTo(5, 10);
             head.lineTo(17, 10);
             head.lineTo(11, 16);
             head.closeSubpath();
             Fill(p, c, head);
             p.fillRect(QRectF(4, 17, 14, 2), c);
         }));
    // The tag tools: the list, the close cross, a pencil and a bin for its rows.
    out.Save("Playback/ShowTagToolBar.png",
         Draw(22, 22, Qt::transparent, QColor(255, 239, 11), [](QPainter& p, const QColor& c) {
             QPainterPath tag;
             tag.moveTo(3, 6);
             tag.lineTo(13, 6);
             tag.lineTo(19, 11);
             tag.lineTo(13, 16);
             tag.lineTo(3, 16);
             tag.closeSubpath();
             Fill(p, c, tag);
         }));
    out.Save("Playback/See.png", Draw(22, 22, Qt::transparent, white, [](QPainter& p, const QColor& c) {
             for (int y : {5, 10, 15})
                 p.fillRect(QRectF(4, y, 14, 2), c);
         }));
    // The smart-search tools: a pencil, a framed picture, an eraser, a magnifier, the two
    // jumps and the switch of the window's tool bar.
    const QColor red(255, 80, 80);
    out.Save("Playback/DynamicPainter.png",
         Draw(22, 22, Qt::transparent, white, [](QPainter& p, const QColor& c) {
             p.setPen(QPen(c, 2));
             p.drawLine(QPointF(5, 17), QPointF(16, 6));
             p.drawLine(QPointF(4, 18), QPointF(7, 18));
         }));
    out.Save("Playback/DynamicFullScreen.png",
         Draw(22, 22, Qt::transparent, red, [](QPainter& p, const QColor& c) {
             p.setPen(QPen(c, 1.5));
             p.drawRect(QRectF(3.5, 5.5, 15, 11));
             p.drawLine(QPointF(11, 5.5), QPointF(11, 16.5));
             p.drawLine(QPointF(3.5, 11), QPointF(18.5, 11));
         }));
    out.Save("Playback/DynamicClearScreen.png",
         Draw(22, 22, Qt::transparent, white, [](QPainter& p, const QColor& c) {
             QPainterPath eraser;
             eraser.moveTo(4, 14);
             eraser.lineTo(12, 6);
             eraser.lineTo(18, 12);
             eraser.lineTo(12, 18);
             eraser.lineTo(8, 18);
             eraser.closeSubpath();
             Fill(p, c, eraser);
         }));
    out.Save("Playback/DynamicAnalysis.png",
         Draw(22, 22, Qt::transparent, white, [](QPainter& p, const QColor& c) {
             p.setPen(QPen(c, 2));
             p.drawEllipse(QPointF(9, 9), 5, 5);
             p.drawLine(QPointF(13, 13), QPointF(18, 18));
         }));
    out.Save("Playback/DynamicPre.png",
         Draw(22, 22, Qt::transparent, white, [](QPainter& p, const QColor& c) {
             Fill(p, c, Triangle(5, 5, 10, 12, false));
             p.fillRect(QRectF(15, 5, 2, 12), c);
         }));
    out.Save("Playback/DynamicNext.png",
         Draw(22, 22, Qt::transparent, white, [](QPainter& p, const QColor& c) {
             Fill(p, c, Triangle(7, 5, 10, 12, true));
             p.fillRect(QRectF(5, 5, 2, 12), c);
         }));
    out.Save("Playback/SwitchDynamicAnalysis.png",
         Draw(22, 22, Qt::transparent, red, [](QPainter& p, const QColor& c) {
             p.setPen(QPen(c, 1.5));
             p.drawRect(QRectF(3.5, 4.5, 15, 13));
             p.setPen(QPen(c, 1, Qt::DashLine));
             p.drawRect(QRectF(7.5, 8.5, 7, 5));
         }));
    out.Save("Playback/CloseDynamicAnalysis.png",
         Draw(22, 22, Qt::transparent, white, [](QPainter& p, const QColor& c) {
             p.setPen(QPen(c, 2));
             p.drawLine(QPointF(6, 6), QPointF(16, 16));
             p.drawLine(QPointF(16, 6), QPointF(6, 16));
         }));
    out.Save("Playback/Edit.png", Draw(16, 16, Qt::transparent, QColor(60, 60, 60),
                                   [](QPainter& p, const QColor& c) {
                                       p.setPen(QPen(c, 2));
                                       p.drawLine(QPointF(3, 13), QPointF(13, 3));
                                       p.drawLine(QPointF(3, 14), QPointF(7, 14));
                                   }));
    out.Save("Playback/Delete.png", Draw(16, 16, Qt::transparent, QColor(170, 40, 40),
                                     [](QPainter& p, const QColor& c) {
                                         p.fillRect(QRectF(3, 3, 10, 2), c);
                                         p.fillRect(QRectF(4, 6, 8, 8), c);
                                     }));
    out.Save("DeviceConfig/search.png",
         Draw(20, 20, Qt::transparent, QColor(60, 60, 60), [](QPainter& p, const QColor& c) {
             p.setPen(QPen(c, 2));
             p.drawEllipse(QRectF(3, 3, 10, 10));
             p.drawLine(QPointF(12, 12), QPointF(17, 17));
         }));
    QImage bottom(8, 56, QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends the painter before the image is saved; a paint device should not be
        // read while a painter is still active on it.
        QPainter p(&bottom);
        // The colour changes from top to bottom over the full 56 pixels and all columns are equal,
        // so the strip can be repeated or stretched sideways without a visible seam.
        QLinearGradient gradient(0, 0, 0, 56);
        gradient.setColorAt(0, QColor(92, 96, 100));
        gradient.setColorAt(1, QColor(48, 50, 54));
        p.fillRect(bottom.rect(), gradient);
    }
    out.Save("MainView/MainView_Bottom_Background.png", bottom);
    const QImage tagIcon =
        Draw(16, 16, Qt::transparent, QColor(255, 239, 11), [](QPainter& p, const QColor& c) {
             QPainterPath path;
             path.moveTo(2, 3);
             path.lineTo(9, 3);
             path.lineTo(14, 8);
             path.lineTo(9, 13);
             path.lineTo(2, 13);
             path.closeSubpath();
             p.fillPath(path, c);
         });
    out.Save("public/Timeslider/IconTag.png", tagIcon);
    out.Save("public/Timeslider/Tag.png", tagIcon);
    out.Save("public/Timeslider/IconSmart.png",
         Draw(16, 16, Qt::transparent, Qt::red, [](QPainter& p, const QColor& c) {
             p.setPen(QPen(c, 1.5));
             p.drawRect(QRectF(2, 2, 12, 12));
             p.fillRect(QRectF(6, 6, 4, 4), c);
         }));
}

} // namespace

// Exit codes: 0 when all images were written, 1 when at least one could not be, 2 when the output
// folder is missing from the command line.
int main(int argc, char** argv)
{
    // Drawing text needs a QGuiApplication for its fonts, so it is created before any image. It
    // also takes Qt's own options out of argc and argv, which is why the arguments are counted
    // after it.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vantic_playback_imagegen <output folder>\n");
        return 2;
    }
    CImageFolder out(QString::fromLocal8Bit(argv[1]));
    PlayerImages(out);
    TimeLineImages(out);
    PageImages(out);
    return out.Failures() == 0 ? 0 : 1;
}
