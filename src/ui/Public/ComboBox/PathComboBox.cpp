/*
 * Shows a path in a combo box and opens a file dialog wherever the standard list would drop down.
 * The path type selects the dialog in showPopup(), and an accepted result replaces the combo's
 * entries, while a cancelled dialog leaves them as they were. Painting shortens only the drawn
 * text, so currentText() keeps the full path.
 */
#include "ui/Public/ComboBox/PathComboBox.h"

#include "ui/Public/FileDialog.h"
#include "ui/Public/UiCommon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

CPathComboBox::CPathComboBox(QWidget* parent) : QComboBox(parent)
{
    // The whole path is always one hover away.
    connect(this, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { setToolTip(UiToolkit::PlainToolTip(text)); });
}

QString CPathComboBox::ShownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width() - 2);
}

void CPathComboBox::paintEvent(QPaintEvent* event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only this local option gets the shortened text; the stored item is untouched.
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void CPathComboBox::SetPathType(int type)
{
    m_pathType = type;
    setToolTip(UiToolkit::PlainToolTip(currentText()));
}

QString CPathComboBox::FilterExtension(const QString& filter)
{
    // The extension runs from after the first star to the next space, else to the next closing
    // bracket, else to the end. In "XML(*.xml)" the star is at 4 and the bracket at 9, so mid(5,
    // 4) gives ".xml". Without a star the result is empty.
    const int star = int(filter.indexOf('*'));
    if (star < 0)
        return QString();
    const int start = star + 1;
    int end = int(filter.indexOf(' ', start));
    if (end < 0)
        end = int(filter.indexOf(')', start));
    if (end < 0)
        end = int(filter.length());
    return filter.mid(start, end - start);
}

void CPathComboBox::showPopup()
{
    const QString start = currentText().isEmpty() ? QStringLiteral(".") : currentText();
    QString path;
    switch (m_pathType) {
    case SaveFile: {
        path = CFileDialog::GetSaveFileName(this, m_caption, start, m_filter);
        const QString extension = FilterExtension(m_filter);
        // With the filter "XML(*.xml)", "plan" becomes "plan.xml" and "plan.xml" stays as it is; a
        // cancelled dialog's empty path gets no extension.
        if (!path.isEmpty() && !extension.isEmpty() && !path.endsWith(extension))
            path += extension;
        break;
    }
    case OpenFile:
        path = CFileDialog::GetOpenFileName(this, m_caption, start, m_filter, nullptr,
                                            QFileDialog::DontUseNativeDialog);
        break;
    case Folder:
        if (m_caption.isEmpty())
            m_caption = tr("Select Directory");
        path = CFileDialog::GetExistingDirectory(this, m_caption, start,
                                                 QFileDialog::ShowDirsOnly);
        // A chosen folder always ends with a slash, and a root that already has one gets no
        // second.
        if (!path.isEmpty() && !path.endsWith('/'))
            path += '/';
        break;
    case OpenFiles: {
        const QStringList paths = CFileDialog::GetOpenFileNames(this, m_caption, start, m_filter);
        if (paths.isEmpty())
            return;
        // Several paths become several entries with the first one current, so this case returns
        // before the single-path code below.
        clear();
        addItems(paths);
        setCurrentIndex(0);
        return;
    }
    default:
        return;
    }
    if (path.isEmpty())
        return;
    clear();
    addItem(path);
    setToolTip(UiToolkit::PlainToolTip(path));
}

void CPathComboBox::mousePressEvent(QMouseEvent* event)
{
    // Only the rightmost 23 pixels react: in a field 200 wide, a press at x 177 or beyond. Presses
    // elsewhere are dropped and open no dialog.
    if (event->position().x() >= width() - 23)
        QComboBox::mousePressEvent(event);
}

void CPathComboBox::keyPressEvent(QKeyEvent* event)
{
    // Keeps spaces from being typed into an editable field; otherwise the key still reaches
    // QComboBox.
    if (isEditable() && event->key() == Qt::Key_Space)
        return;
    QComboBox::keyPressEvent(event);
}

#include "moc_PathComboBox.cpp"
