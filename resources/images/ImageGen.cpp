// Build-time generator of the client's images (":/images/...").
// Pictograms come from the installed Adwaita icon theme (recoloured and scaled);
// frames, bars, grooves and backgrounds have no counterpart there and are drawn here.
//
// Usage: vantic_imagegen <icon theme folder> <output folder>
#include "ImageGenKit.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace Vantic::ImageGen;

QImage Solid(int widthPx, int heightPx, const QColor& color)
{
    QImage image = NewImage(widthPx, heightPx);
    image.fill(color);
    return image;
}

QImage CheckBox(int state)
{
    QImage image = NewImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(1.5, 1.5, 13, 13));
    if (state == 2) {
        painter.setPen(QPen(QColor(30, 110, 200), 2));
        QPainterPath tick;
        tick.moveTo(4, 8);
        tick.lineTo(7, 11);
        tick.lineTo(12, 4.5);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else if (state == 1) {
        painter.fillRect(QRect(4, 4, 8, 8), QColor(30, 110, 200));
    }
    return image;
}

QImage Arrow(int sizePx, bool pointsUp, const QColor& color)
{
    QImage image = NewImage(sizePx, sizePx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal m = sizePx / 4.0;
    QPolygonF triangle;
    if (pointsUp)
        triangle << QPointF(m, sizePx - m) << QPointF(sizePx - m, sizePx - m)
                 << QPointF(sizePx / 2.0, m);
    else
        triangle << QPointF(m, m) << QPointF(sizePx - m, m) << QPointF(sizePx / 2.0, sizePx - m);
    painter.drawPolygon(triangle);
    return image;
}

// Eight frames of a ring of dots, the brightest dot moving on each frame.
QImage SpinnerFrame(int frame, int sizePx)
{
    QImage image = NewImage(sizePx, sizePx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(sizePx / 2.0, sizePx / 2.0);
    for (int i = 0; i < 8; ++i) {
        const int age = (i - frame + 8) % 8;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 120, 210, 255 - age * 28));
        painter.drawEllipse(QPointF(0, -sizePx * 0.32), sizePx * 0.09, sizePx * 0.09);
        painter.rotate(45);
    }
    return image;
}

QImage Composite(const QImage& background, const QImage& icon)
{
    QImage image = background;
    QPainter painter(&image);
    painter.drawImage((image.width() - icon.width()) / 2, (image.height() - icon.height()) / 2,
                      icon);
    return image;
}

void GenerateAll()
{
    const QColor dark(46, 52, 54);
    const QColor light(235, 235, 235);
    const QColor blue(40, 120, 210);
    const QString ui = "scalable/ui/";
    const QString actions = "scalable/actions/";
    const QString status = "scalable/status/";
    const QString devices = "scalable/devices/";

    // Dialog frames: a dark title strip over a light body.
    {
        QImage frame = Panel(120, 120, QColor(245, 245, 245), QColor(230, 230, 230),
                             QColor(70, 70, 70), 2);
        QPainter painter(&frame);
        painter.fillRect(QRect(1, 1, 118, 32), QColor(60, 63, 66));
        painter.end();
        Save("Dialog/dialog_bg.png", frame);
        Save("Dialog/dialog_bg2.png", frame);
    }
    Save("Dialog/Info.png", ThemeIcon(status + "dialog-information-symbolic.svg", 48, blue));
    // The start-up backgrounds of the language entries, and the PTZ preset list's buttons.
    for (const char* name : {"Loading_bg_English.png", "Loading_bg_English_Qov.png",
                             "Loading_bg_Chinese.png", "Loading_bg_Chinese_Qov.png"})
        Save(name, VerticalGradient(500, 300, QColor(236, 236, 236), QColor(176, 180, 186)));
    Save("eMap/edit.png", ThemeIcon(actions + "document-edit-symbolic.svg", 16, dark));
    Save("eMap/delete.png", ThemeIcon(actions + "edit-delete-symbolic.svg", 16, dark));
    Save("title/close.png", ThemeIcon(ui + "window-close-symbolic.svg", 20, light));
    Save("title/close_hover.png", ThemeIcon(ui + "window-close-symbolic.svg", 20,
                                            QColor(255, 110, 90)));

    Save("button/button.png", Panel(40, 24, QColor(250, 250, 250), QColor(220, 220, 220),
                                    QColor(150, 150, 150), 3));
    Save("button/button_hover.png", Panel(40, 24, QColor(255, 244, 200), QColor(250, 214, 120),
                                          QColor(200, 150, 60), 3));
    Save("button/Remove.png", ThemeIcon("scalable/places/user-trash-symbolic.svg", 20, dark));

    Save("public/CheckBox/checkbox.png", CheckBox(2));
    Save("public/CheckBox/PartiallyCheckBox.png", CheckBox(1));
    Save("public/CheckBox/uncheckbox.png", CheckBox(0));

    // Calendar cells 27 x 28, headers 28 x 28.
    Save("public/Calendar/CalendarNormal.png", Panel(27, 28, QColor(250, 250, 250),
                                                     QColor(236, 236, 236), QColor(200, 200, 200), 0));
    Save("public/Calendar/CalendarHover.png", Panel(27, 28, QColor(255, 250, 220, 200),
                                                    QColor(250, 230, 160, 200), QColor(), 0));
    Save("public/Calendar/CalendarFocus.png", Panel(27, 28, QColor(120, 180, 240),
                                                    QColor(70, 140, 220), QColor(40, 100, 180), 0));
    for (const char* name : {"WeekLeft", "WeekMiddle", "WeekRight"})
        Save(QString("public/Calendar/%1.png").arg(name),
             Panel(28, 28, QColor(130, 130, 130), QColor(100, 100, 100), QColor(), 0));
    Save("public/Calendar/CalendarPre.png", ThemeIcon(actions + "go-previous-symbolic.svg", 16, light));
    Save("public/Calendar/CalendarNext.png", ThemeIcon(actions + "go-next-symbolic.svg", 16, light));
    Save("public/Calendar/TimeSelectBg.png", Panel(30, 30, QColor(250, 250, 250),
                                                   QColor(235, 235, 235), QColor(120, 120, 120), 2));
    Save("public/Calendar/TimeSelectHover.png", Panel(20, 19, QColor(255, 244, 200),
                                                      QColor(250, 214, 120), QColor(), 2));
    {
        QImage label = Panel(81, 49, QColor(255, 255, 255), QColor(225, 225, 225),
                             QColor(120, 120, 120), 3);
        QPainter painter(&label);
        painter.fillRect(QRect(1, 1, 79, 8), QColor(200, 60, 50));
        painter.end();
        Save("public/calendar-background.png", label);
    }

    const QImage comboBack = Panel(18, 18, QColor(245, 245, 245), QColor(215, 215, 215),
                                   QColor(150, 150, 150), 2);
    const QImage comboBackOff = Panel(18, 18, QColor(225, 225, 225), QColor(210, 210, 210),
                                      QColor(180, 180, 180), 2);
    const QColor grey(150, 150, 150);
    // The date editors open a calendar, so their button shows one (not a clock).
    const QString calendar = "scalable/mimetypes/x-office-calendar-symbolic.svg";
    Save("public/ComboBox/dateBox.png", Composite(comboBack, ThemeIcon(calendar, 14, dark)));
    Save("public/ComboBox/dateBox_dis.png",
         Composite(comboBackOff, ThemeIcon(calendar, 14, grey)));
    Save("public/ComboBox/comboBoxPathBtn_normal.png",
         Composite(comboBack, ThemeIcon(actions + "document-open-symbolic.svg", 14, dark)));
    Save("public/ComboBox/comboBoxPathBtn_dis.png",
         Composite(comboBackOff, ThemeIcon(actions + "document-open-symbolic.svg", 14, grey)));
    Save("public/ComboBox/scheduleBox.png",
         Composite(comboBack, ThemeIcon(actions + "view-more-horizontal-symbolic.svg", 14, dark)));
    Save("public/ComboBox/scheduleBox_dis.png",
         Composite(comboBackOff, ThemeIcon(actions + "view-more-horizontal-symbolic.svg", 14, grey)));

    Save("public/PhotoBrowser/Photo-left-btn.png",
         Composite(Solid(27, 43, QColor(50, 50, 50)),
                   ThemeIcon(actions + "go-previous-symbolic.svg", 16, light)));
    Save("public/PhotoBrowser/Photo-left-btn_hover.png",
         Composite(Solid(27, 43, QColor(80, 80, 80)),
                   ThemeIcon(actions + "go-previous-symbolic.svg", 16, Qt::white)));
    Save("public/PhotoBrowser/Photo-right-btn.png",
         Composite(Solid(27, 43, QColor(50, 50, 50)),
                   ThemeIcon(actions + "go-next-symbolic.svg", 16, light)));
    Save("public/PhotoBrowser/Photo-right-btn_hover.png",
         Composite(Solid(27, 43, QColor(80, 80, 80)),
                   ThemeIcon(actions + "go-next-symbolic.svg", 16, Qt::white)));
    Save("public/PhotoBrowser/PhotoBrowser_bg_left.png", Solid(27, 43, QColor(40, 40, 40)));
    Save("public/PhotoBrowser/PhotoBrowser_bg_mid.png", Solid(8, 43, QColor(30, 30, 30)));
    Save("public/PhotoBrowser/PhotoBrowser_bg_right.png", Solid(27, 43, QColor(40, 40, 40)));

    // Progress bar: groove caps and middle, chunk ends and middle, all 16 high.
    const QImage groove = Panel(6, 16, QColor(200, 200, 200), QColor(235, 235, 235),
                                QColor(), 0);
    const QImage chunk = Panel(6, 16, QColor(110, 180, 250), QColor(40, 120, 210), QColor(), 0);
    Save("public/ProgressBar/ProgressBarLeft.png", groove.copy(0, 0, 4, 16));
    Save("public/ProgressBar/ProgressBar.png", groove);
    Save("public/ProgressBar/ProgressBarRight.png", groove.copy(0, 0, 4, 16));
    Save("public/ProgressBar/ProgressBarLeftChunk.png", chunk.copy(0, 0, 4, 16));
    Save("public/ProgressBar/ProgressBarChunk.png", chunk);
    Save("public/ProgressBar/ProgressBarRightChunk.png", chunk.copy(0, 0, 4, 16));

    // Schedule: type pictograms in the segment colours, row and frame backgrounds.
    struct TypeIcon { const char* name; QColor color; };
    const TypeIcon typeIcons[] = {
        {"Continuous", QColor(103, 121, 254)}, {"Event", QColor(255, 0, 0)},
        {"Command", QColor(141, 239, 41)}, {"Motion", QColor(243, 186, 112)},
        {"OtherEvent", QColor(155, 190, 255)}, {"Alarm", QColor(187, 63, 72)},
        {"EventCommand", QColor(245, 150, 125)}, {"IPCOtherEvent", QColor(170, 111, 254)},
    };
    for (const TypeIcon& type : typeIcons) {
        QImage image = NewImage(16, 16);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 40, 40), 1));
        painter.setBrush(type.color);
        painter.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 2, 2);
        painter.end();
        Save(QString("public/Schedule/%1.png").arg(type.name), image);
    }
    Save("public/Schedule/Remove.png", ThemeIcon(actions + "edit-delete-symbolic.svg", 20, dark));
    Save("public/Schedule/Copy.png", ThemeIcon(actions + "edit-copy-symbolic.svg", 20, dark));
    {
        // The day row: hour ticks over 576 pixels starting 10 pixels in, every second
        // hour numbered above its tick, scene below.
        QImage row = Solid(635, 44, QColor(245, 245, 245));
        QPainter painter(&row);
        painter.setPen(QColor(120, 120, 120));
        QFont scaleFont;
        scaleFont.setPixelSize(10);
        painter.setFont(scaleFont);
        for (int hour = 0; hour <= 24; ++hour) {
            const int x = 10 + hour * 24;
            painter.drawLine(x, hour % 6 == 0 ? 14 : 20, x, 25);
            if (hour % 2 == 0)
                painter.drawText(QRect(x - 12, 1, 24, 12), Qt::AlignCenter, QString::number(hour));
        }
        painter.end();
        Save("public/Schedule/ScheduleBackground.png", row);
        QImage scene = Solid(576, 14, QColor(225, 225, 225));
        QPainter scenePainter(&scene);
        scenePainter.setPen(QColor(200, 200, 200));
        for (int hour = 1; hour < 24; ++hour)
            scenePainter.drawLine(hour * 24, 0, hour * 24, 13);
        scenePainter.end();
        Save("public/Schedule/ScheduleBackgroundScene.png", scene);
        Save("public/Schedule/ScheduleFrameBackground.png",
             Panel(40, 40, QColor(250, 250, 250), QColor(238, 238, 238), QColor(160, 160, 160), 3));
    }

    Save("public/Slider/RadiobtnOff.png", [] {
        QImage image = NewImage(13, 10);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        painter.setBrush(QColor(250, 250, 250));
        painter.drawEllipse(QRectF(2, 0.5, 9, 9));
        return image;
    }());
    Save("public/Slider/LeftSlider.png", Solid(8, 4, QColor(40, 120, 210)));
    Save("public/Slider/RightSlider.png", Solid(8, 4, QColor(170, 170, 170)));

    Save("public/TreeView/TreeNormal.png", Panel(40, 24, QColor(240, 240, 240),
                                                 QColor(220, 220, 220), QColor(200, 200, 200), 0));
    Save("public/TreeView/TreeSelect.png", Panel(40, 24, QColor(200, 225, 250),
                                                 QColor(160, 200, 240), QColor(110, 160, 220), 0));
    Save("public/TreeView/TreeArrowUp.png", Arrow(16, true, dark));
    Save("public/TreeView/TreeArrowDown.png", Arrow(16, false, dark));
    {
        QImage hover = NewImage(16, 16);
        QPainter painter(&hover);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 160));
        painter.drawEllipse(QRectF(0, 0, 16, 16));
        painter.end();
        Save("public/TreeView/TreeArrowHover.png", hover);
    }
    Save("public/TreeView/tree_bg.png", Panel(20, 20, QColor(255, 255, 255),
                                              QColor(250, 250, 250), QColor(170, 170, 170), 0));

    Save("public/Volume/VolumeBg.png", Panel(27, 128, QColor(70, 70, 70), QColor(45, 45, 45),
                                             QColor(20, 20, 20), 3));
    Save("public/Volume/VolumeGroove.png", Panel(6, 40, QColor(30, 30, 30), QColor(90, 90, 90),
                                                 QColor(), 3));
    Save("public/Volume/VolumeThumb.png", Panel(16, 19, QColor(250, 250, 250),
                                                QColor(190, 190, 190), QColor(80, 80, 80), 4));
    Save("public/Volume/VolumeThumbPress.png", Panel(16, 19, QColor(255, 244, 200),
                                                     QColor(250, 214, 120), QColor(150, 110, 40), 4));

    Save("public/lineEdit/EditClear.png", ThemeIcon(actions + "edit-clear-symbolic.svg", 16, dark));
    Save("public/lineEdit/SearchEdit.png", Panel(20, 23, QColor(255, 255, 255),
                                                 QColor(248, 248, 248), QColor(150, 150, 150), 2));
    Save("public/lineEdit/SearchEditHover.png", Panel(20, 23, QColor(255, 255, 255),
                                                      QColor(248, 248, 248), QColor(40, 120, 210), 2));
    Save("public/lineEdit/SearchEditDisable.png", Panel(20, 23, QColor(235, 235, 235),
                                                        QColor(225, 225, 225), QColor(180, 180, 180), 2));
    Save("public/lineEdit/Search.png",
         Composite(Panel(23, 23, QColor(245, 245, 245), QColor(215, 215, 215), QColor(150, 150, 150), 2),
                   ThemeIcon(actions + "edit-find-symbolic.svg", 14, dark)));
    Save("public/lineEdit/SearchHover.png",
         Composite(Panel(23, 23, QColor(255, 244, 200), QColor(250, 214, 120), QColor(200, 150, 60), 2),
                   ThemeIcon(actions + "edit-find-symbolic.svg", 14, dark)));

    // Device management, camera import and the first-run wizard.
    {
        const QColor green(60, 160, 70);
        const QColor gold(230, 220, 99);
        const QColor lit(240, 240, 240);
        const QColor unlit(110, 110, 110);
        Save("button/tool_btn_add.png", ThemeIcon(actions + "list-add-symbolic.svg", 24, green));
        Save("button/Modify.png", ThemeIcon(actions + "document-edit-symbolic.svg", 24, blue));
        Save("button/ModifySmall.png", ThemeIcon(actions + "document-edit-symbolic.svg", 16, blue));
        Save("button/config.png", ThemeIcon("scalable/emblems/emblem-system-symbolic.svg", 24, dark));
        Save("button/Fresh.png", ThemeIcon(actions + "view-refresh-symbolic.svg", 16, blue));
        Save("button/tool_btn_gap.png", Solid(2, 24, QColor(170, 170, 170)));
        Save("public/background_gray.png", Solid(16, 16, QColor(226, 226, 226)));
        const struct {
            const char* name;
            const char* icon;
        } folds[] = {{"Expand", "scalable/ui/pan-down-symbolic.svg"},
                     {"Fold", "scalable/ui/pan-up-symbolic.svg"}};
        for (const auto& fold : folds) {
            const QString icon = fold.icon;
            Save(QString("Import/%1.png").arg(fold.name),
                 Composite(Panel(22, 22, QColor(250, 250, 250), QColor(220, 220, 220),
                                 QColor(150, 150, 150), 3), ThemeIcon(icon, 14, dark)));
            Save(QString("Import/%1_hover.png").arg(fold.name),
                 Composite(Panel(22, 22, QColor(255, 244, 200), QColor(250, 214, 120),
                                 QColor(200, 150, 60), 3), ThemeIcon(icon, 14, dark)));
            Save(QString("Import/%1_down.png").arg(fold.name),
                 Composite(Panel(22, 22, QColor(220, 220, 220), QColor(250, 250, 250),
                                 QColor(120, 120, 120), 3), ThemeIcon(icon, 14, dark)));
        }
        Save("Guide/GuideBg.png", VerticalGradient(16, 100, QColor(112, 120, 128), QColor(84, 90, 98)));
        Save("Guide/GuideDevice.png", ThemeIcon("scalable/devices/computer-symbolic.svg", 48, gold));
        Save("Guide/GuideGroup.png", ThemeIcon("scalable/places/folder-symbolic.svg", 48, gold));
        Save("Guide/GuideImport.png", ThemeIcon(devices + "camera-web-symbolic.svg", 48, gold));
        Save("Guide/GuideSuccess.png", ThemeIcon(actions + "object-select-symbolic.svg", 48, gold));
        Save("Guide/GuideArrow.png", ThemeIcon(actions + "go-next-symbolic.svg", 22, lit));
        Save("Guide/GuideArrowDis.png", ThemeIcon(actions + "go-next-symbolic.svg", 22, unlit));
        const char* const steps[] = {"GuideFir", "GuideSec", "GuideThr", "GuideFor"};
        for (int i = 0; i < 4; ++i) {
            for (bool on : {true, false}) {
                QImage badge = Panel(22, 22, on ? QColor(90, 170, 240) : QColor(90, 90, 90),
                                     on ? QColor(40, 120, 210) : QColor(60, 60, 60),
                                     QColor(20, 20, 20), 11);
                QPainter painter(&badge);
                painter.setPen(on ? Qt::white : QColor(150, 150, 150));
                QFont font = painter.font();
                font.setBold(true);
                font.setPixelSize(13);
                painter.setFont(font);
                painter.drawText(badge.rect(), Qt::AlignCenter, QString::number(i + 1));
                painter.end();
                Save(QString("Guide/%1%2.png").arg(steps[i]).arg(on ? "" : "Dis"), badge);
            }
        }
    }
    Save("Import/Status.png", ThemeIcon(status + "dialog-information-symbolic.svg", 24, blue));
    Save("Import/importStream.png",
         Composite(Solid(96, 72, QColor(30, 30, 30)),
                   ThemeIcon(devices + "camera-web-symbolic.svg", 40, QColor(150, 150, 150))));
    Save("MainView/Preview/Switchcamera.png",
         ThemeIcon(devices + "camera-web-symbolic.svg", 24, QColor(88, 166, 220)));
    Save("DeviceConfig/Digital_Channel_disable.png",
         ThemeIcon(devices + "camera-web-symbolic.svg", 16, grey));
    // The resource trees: groups, camera states, e-map marks, live-view menu entries
    // and the record types of the playback search.
    {
        const QColor green(60, 160, 70);
        const QColor red(200, 50, 40);
        const QColor orange(230, 140, 30);
        Save("Import/GroupList/group.png", ThemeIcon("scalable/places/folder-symbolic.svg", 16, orange));
        Save("public/TreeView/camera.png", ThemeIcon(devices + "camera-web-symbolic.svg", 16, blue));
        Save("public/TreeView/camera_dis.png", ThemeIcon(devices + "camera-web-symbolic.svg", 16,
                                                         QColor(160, 160, 160)));
        Save("public/TreeView/camera_playing.png", ThemeIcon(devices + "camera-web-symbolic.svg", 16, green));
        {
            // A camera that records: the camera with a red dot in its corner.
            QImage recording = ThemeIcon(devices + "camera-web-symbolic.svg", 16, blue);
            QPainter painter(&recording);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(red);
            painter.drawEllipse(QRectF(9.5, 9.5, 6, 6));
            painter.end();
            Save("public/TreeView/camera_recording.png", recording);
        }
        Save("public/TreeView/localClip.png", ThemeIcon("scalable/places/folder-videos-symbolic.svg", 16, dark));
        Save("public/TreeView/clip_snapshot.png",
             ThemeIcon("scalable/places/folder-pictures-symbolic.svg", 16, dark));
        Save("eMap/mark.png", ThemeIcon(actions + "mark-location-symbolic.svg", 16, red));
        Save("eMap/map.png", ThemeIcon("scalable/mimetypes/image-x-generic-symbolic.svg", 16, blue));
        Save("public/upgrade.png", ThemeIcon(status + "software-update-available-symbolic.svg", 16, green));
        Save("MainView/Preview/snapshot.png", ThemeIcon(devices + "camera-photo-symbolic.svg", 16, dark));
        Save("MainView/Preview/record.png", ThemeIcon(actions + "media-record-symbolic.svg", 16, dark));
        Save("MainView/Preview/Recording.png", ThemeIcon(actions + "media-record-symbolic.svg", 16, red));
        Save("MainView/Preview/speech.png", ThemeIcon(devices + "audio-input-microphone-symbolic.svg", 16, dark));
        Save("MainView/Preview/Talking.png", ThemeIcon(devices + "audio-input-microphone-symbolic.svg", 16, red));
        Save("MainView/Preview/StreamState.png",
             ThemeIcon(status + "network-transmit-receive-symbolic.svg", 16, dark));
        Save("MainView/Preview/stream_configure.png",
             ThemeIcon(actions + "document-properties-symbolic.svg", 16, dark));
        Save("MainView/Preview/Synchronization.png", ThemeIcon(actions + "view-refresh-symbolic.svg", 16, dark));
        Save("public/Timeslider/IconContinuous.png", Solid(12, 12, QColor(40, 160, 60)));
        Save("public/Timeslider/IconEvent.png", Solid(12, 12, QColor(220, 50, 40)));
        Save("public/Timeslider/IconCommand.png", Solid(12, 12, QColor(230, 170, 30)));
        Save("public/Timeslider/IconIPCOtherEvent.png", Solid(12, 12, QColor(150, 80, 200)));
    }
    // The alarm and event panel and its dialogs.
    {
        const QColor red(200, 50, 40);
        const QColor green(60, 160, 70);
        const QColor light(235, 235, 235);
        const QColor hover(255, 214, 120);
        Save("AlarmEvent/Email.png", ThemeIcon(actions + "mail-send-symbolic.svg", 16, dark));
        Save("AlarmEvent/TVWall.png", ThemeIcon(devices + "video-display-symbolic.svg", 16, dark));
        Save("AlarmEvent/Alarm.png", ThemeIcon(status + "dialog-warning-symbolic.svg", 16, red));
        Save("AlarmEvent/AlarmClean.png",
             ThemeIcon(status + "dialog-warning-symbolic.svg", 16, QColor(160, 160, 160)));
        Save("AlarmEvent/AlarmPreview.png", ThemeIcon(devices + "camera-web-symbolic.svg", 16, red));
        Save("AlarmEvent/ding.png", ThemeIcon(actions + "view-pin-symbolic.svg", 20, light));
        Save("AlarmEvent/ding_hover.png", ThemeIcon(actions + "view-pin-symbolic.svg", 20, hover));
        Save("AlarmEvent/ding_release.png",
             ThemeIcon(actions + "view-pin-symbolic.svg", 20, QColor(150, 150, 150)));
        Save("AlarmEvent/ding_release_hover.png",
             ThemeIcon(actions + "view-pin-symbolic.svg", 20, hover));
        Save("AlarmEvent/show.png", ThemeIcon(actions + "go-up-symbolic.svg", 20, light));
        Save("AlarmEvent/ShowOn.png", ThemeIcon(actions + "go-up-symbolic.svg", 20, hover));
        Save("AlarmEvent/hide.png", ThemeIcon(actions + "go-down-symbolic.svg", 20, light));
        Save("AlarmEvent/HideOn.png", ThemeIcon(actions + "go-down-symbolic.svg", 20, hover));
        Save("MainView/AlarmInfo.png", Solid(32, 30, QColor(64, 64, 64)));
        Save("public/Volume/OpenSound.png",
             ThemeIcon(status + "audio-volume-high-symbolic.svg", 16, light));
        Save("public/Volume/CloseSound.png",
             ThemeIcon(status + "audio-volume-muted-symbolic.svg", 16, light));
        Save("MainView/ButtonIcon/StartViewing.png",
             ThemeIcon(actions + "media-playback-start-symbolic.svg", 16, green));
        Save("MainView/PlayBack/play_background.png", Solid(32, 32, QColor(20, 20, 20)));
    }
    for (int frame = 1; frame <= 8; ++frame)
        Save(QString("Import/Animation%1.png").arg(frame), SpinnerFrame(frame, 44));
    for (int frame = 0; frame < 8; ++frame)
        Save(QString("LoadingFrames/frame%1.png").arg(frame), SpinnerFrame(frame, 64));
}

} // namespace

int main(int argc, char** argv)
{
    return Run(argc, argv, "imagegen", "vantic_imagegen <icon theme folder> <output folder>", 0,
               [](const QStringList&) { GenerateAll(); });
}
