// Build-time generator of the shell's images (tab bar, title bar, control
// panel, menu bar). Pictograms come from the installed Adwaita icon theme,
// recoloured and scaled; backgrounds and frames are drawn here.
//
// Usage: vantic_shell_imagegen <icon theme folder> <output folder>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

namespace {

QString g_themeDir;
QString g_outDir;
int g_failures = 0;

QImage NewImage(int widthPx, int heightPx)
{
    QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Save(const QString& name, const QImage& image)
{
    const QString path = g_outDir + "/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "shell imagegen: cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

QImage ThemeIcon(const QString& relPath, int sizePx, const QColor& color)
{
    QImageReader reader(g_themeDir + "/scalable/" + relPath);
    reader.setScaledSize(QSize(sizePx, sizePx));
    QImage source = reader.read();
    if (source.isNull()) {
        std::fprintf(stderr, "shell imagegen: cannot read %s\n", qPrintable(relPath));
        ++g_failures;
        return NewImage(sizePx, sizePx);
    }
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QImage Gradient(int widthPx, int heightPx, const QColor& top, const QColor& bottom,
                const QColor& border = QColor(), int radiusPx = 0)
{
    QImage image = NewImage(widthPx, heightPx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, heightPx);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    if (!border.isValid() && radiusPx == 0) {
        // Backgrounds are stretched or tiled: every pixel opaque, edges included.
        painter.fillRect(image.rect(), gradient);
        return image;
    }
    painter.setBrush(gradient);
    painter.setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
    painter.drawRoundedRect(QRectF(0.5, 0.5, widthPx - 1, heightPx - 1), radiusPx, radiusPx);
    return image;
}

// A pictogram centred on a rounded tile of the given size.
QImage Tile(const QString& icon, int widthPx, int heightPx, int iconPx, const QColor& tileColor,
            const QColor& iconColor)
{
    QImage image = NewImage(widthPx, heightPx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(widthPx, heightPx) - 2;
    const QRectF tile((widthPx - side) / 2.0, (heightPx - side) / 2.0, side, side);
    QLinearGradient gradient(tile.topLeft(), tile.bottomLeft());
    gradient.setColorAt(0, tileColor.lighter(125));
    gradient.setColorAt(1, tileColor);
    painter.setBrush(gradient);
    painter.setPen(QPen(tileColor.darker(130), 1));
    painter.drawRoundedRect(tile, side / 6.0, side / 6.0);
    const QImage glyph = ThemeIcon(icon, iconPx, iconColor);
    painter.drawImage(QPointF((widthPx - iconPx) / 2.0, (heightPx - iconPx) / 2.0), glyph);
    return image;
}

struct PageIcon
{
    const char* panelName;
    const char* tabName;
    const char* icon;
    QColor color;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantic_shell_imagegen <icon theme folder> <output folder>\n");
        return 2;
    }
    g_themeDir = QString::fromLocal8Bit(argv[1]);
    g_outDir = QString::fromLocal8Bit(argv[2]);
    const QColor white(255, 255, 255);
    const QColor light(235, 235, 235);
    const QColor hover(120, 190, 255);

    // Tab bar.
    Save("Tab/tab_bg.png", Gradient(8, 42, QColor(74, 78, 84), QColor(46, 49, 53)));
    Save("Tab/TabSelect.png",
         Gradient(160, 39, QColor(104, 140, 92), QColor(70, 119, 53), QColor(40, 70, 30), 4));
    Save("Tab/TabUnselect.png",
         Gradient(160, 39, QColor(96, 100, 106), QColor(66, 70, 76), QColor(36, 38, 42), 4));
    Save("Tab/TabClose.png", ThemeIcon("ui/window-close-symbolic.svg", 20, light));
    Save("Tab/TabCloseHover.png", ThemeIcon("ui/window-close-symbolic.svg", 20, hover));
    Save("Tab/DetailBtn.png", ThemeIcon("actions/go-down-symbolic.svg", 13, light));
    Save("Tab/StatusBk.png",
         Gradient(186, 36, QColor(58, 62, 68), QColor(30, 32, 36), QColor(20, 20, 20), 6));

    // Title bar.
    Save("title/title_bg.png", Gradient(8, 30, QColor(70, 74, 80), QColor(44, 47, 51)));
    {
        QImage eye = NewImage(33, 30);
        QPainter painter(&eye);
        painter.drawImage(QPoint(7, 4), ThemeIcon("devices/camera-web-symbolic.svg", 22, light));
        painter.end();
        Save("title/Eye.png", eye);
    }
    Save("title/Unlock.png", ThemeIcon("status/changes-allow-symbolic.svg", 20, light));
    Save("title/Unlock_hover.png", ThemeIcon("status/changes-allow-symbolic.svg", 20, hover));
    const QColor locked(240, 90, 80);
    Save("title/lock.png", ThemeIcon("status/changes-prevent-symbolic.svg", 20, locked));
    Save("title/lock_hover.png", ThemeIcon("status/changes-prevent-symbolic.svg", 20, hover));
    Save("title/mini.png", ThemeIcon("ui/window-minimize-symbolic.svg", 20, light));
    Save("title/mini_hover.png", ThemeIcon("ui/window-minimize-symbolic.svg", 20, hover));
    Save("title/back.png", ThemeIcon("ui/window-restore-symbolic.svg", 20, light));
    Save("title/back_hover.png", ThemeIcon("ui/window-restore-symbolic.svg", 20, hover));
    Save("title/full-screen.png", ThemeIcon("ui/window-maximize-symbolic.svg", 20, light));
    Save("title/full-screen_hover.png", ThemeIcon("ui/window-maximize-symbolic.svg", 20, hover));

    // Pages: control-panel tiles and tab icons.
    const PageIcon pages[] = {
        {"Control-Panel", "ico_Control-Panel", "categories/preferences-system-symbolic.svg",
         QColor(70, 119, 53)},
        {"Main-View", "ico_Main-View", "devices/camera-video-symbolic.svg", QColor(48, 110, 170)},
        {"Map-View", "ico_Map-View", "actions/mark-location-symbolic.svg", QColor(40, 140, 120)},
        {"Event-Search", "ico_Event-Search", "actions/system-search-symbolic.svg",
         QColor(190, 120, 40)},
        {"PlayBack", "PlayBackTab", "actions/media-playback-start-symbolic.svg",
         QColor(60, 90, 170)},
        {"Stream-Import", "ico_Stream-Import", "actions/document-open-symbolic.svg",
         QColor(110, 80, 160)},
        {"Local-log-search", "ico_Local-log-search", "mimetypes/x-office-document-symbolic.svg",
         QColor(120, 120, 40)},
        {"User-Management", "ico_User-Management", "legacy/system-users-symbolic.svg",
         QColor(160, 70, 90)},
        {"DVR-Management", "ico_DVR-Management", "devices/video-display-symbolic.svg",
         QColor(50, 120, 150)},
        {"Stream-Config", "ico_Stream-Config", "actions/document-properties-symbolic.svg",
         QColor(150, 90, 50)},
        {"System-Option", "ico_System-Option", "emblems/emblem-system-symbolic.svg",
         QColor(90, 100, 110)},
        {"AlarmEvent", "ico_AlarmEvent", "status/dialog-warning-symbolic.svg",
         QColor(190, 60, 50)},
    };
    for (const PageIcon& page : pages) {
        Save(QString("ControlPanel/%1.png").arg(page.panelName),
             Tile(page.icon, 80, 70, 40, page.color, white));
        Save(QString("Tab/%1.png").arg(page.tabName),
             Tile(page.icon, 32, 32, 20, page.color, white));
    }

    // Menu bar.
    const QColor menu(60, 63, 66);
    const struct
    {
        const char* name;
        const char* icon;
    } menuIcons[] = {
        {"SnapShot", "devices/camera-photo-symbolic.svg"},
        {"Video", "devices/camera-video-symbolic.svg"},
        {"Log", "mimetypes/x-office-document-symbolic.svg"},
        {"Exit", "actions/application-exit-symbolic.svg"},
        {"LockUser", "status/changes-prevent-symbolic.svg"},
        {"SwitchUser", "legacy/system-users-symbolic.svg"},
        {"ImportSql", "actions/document-open-symbolic.svg"},
        {"ExportSql", "actions/document-save-as-symbolic.svg"},
        {"BroadCast", "devices/audio-input-microphone-symbolic.svg"},
        {"Alarm", "status/dialog-warning-symbolic.svg"},
        {"Guide", "actions/help-about-symbolic.svg"},
        {"Help", "legacy/help-browser-symbolic.svg"},
        {"About", "actions/help-about-symbolic.svg"},
    };
    for (const auto& entry : menuIcons)
        Save(QString("MenuBar/%1.png").arg(entry.name), ThemeIcon(entry.icon, 16, menu));
    return g_failures == 0 ? 0 : 1;
}
