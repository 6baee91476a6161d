/*
 * Shows Qt's own widget file dialog inside the application's dialog frame. The getters all go
 * through Run, which sets up the inner dialog, ties its accept and reject to the frame and returns
 * the chosen paths, or an empty list on cancel. A getter for a single path takes the first entry.
 * The icon lookup at the top is independent of the dialog.
 */
#include "ui/Public/FileDialog.h"

#include "ui/Public/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Tries the resource folders in the order listed and takes the first hit, so a name found under
// both public and Tab gives the public one. The name needs its file extension, and an unknown name
// gives a null icon.
QIcon g_GetIcon(const QString& name)
{
    const char* folders[] = {":/images/",         ":/images/public/", ":/images/ControlPanel/",
                             ":/images/MenuBar/", ":/images/AlarmEvent/", ":/images/Tab/"};
    for (const char* folder : folders) {
        const QString path = QString::fromLatin1(folder) + name;
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon();
}

CFileDialog::CFileDialog(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true)
{
    ShowCloseBtn(true);
    resize(600, 400);
}

// Gives the folder to start in: path itself if it is a folder, else its parent, else the current
// directory. With /data present, /data/out.zip gives /data, but /data/new/out.zip without
// /data/new gives the current directory, as only one level up is tried. Relative paths count from
// the current directory.
QString CFileDialog::WorkingDirectory(const QString& path)
{
    if (!path.isEmpty()) {
        const QFileInfo info(QDir::current(), path);
        if (info.exists() && info.isDir())
            return QDir::cleanPath(info.absoluteFilePath());
        const QFileInfo parent(info.absolutePath());
        if (parent.exists() && parent.isDir())
            return parent.absoluteFilePath();
    }
    return QDir::currentPath();
}

QStringList CFileDialog::Run(QWidget* parent, const QString& caption, const QString& dir,
                             const QString* filter, const QString* fileName,
                             QString* selectedFilter, QFileDialog::Options options,
                             QFileDialog::FileMode mode, QFileDialog::AcceptMode acceptMode)
{
    CFileDialog frame(parent);
    auto* dialog = new QFileDialog(nullptr, QString(), QString(), QString());
    // Our own widget dialog inside our frame.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    frame.SetTitle(caption);
    frame.AddContentWidget(dialog);
    dialog->setDirectory(WorkingDirectory(dir));
    if (filter != nullptr)
        dialog->setNameFilter(*filter);
    if (fileName != nullptr)
        dialog->selectFile(*fileName);
    // setOptions replaces the whole set, so DontUseNativeDialog has to be repeated here.
    dialog->setOptions(options | QFileDialog::DontConfirmOverwrite | QFileDialog::ReadOnly
                       | QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(mode);
    dialog->setAcceptMode(acceptMode);
    // The inner dialog's own buttons must end the frame, or exec below would keep running after a
    // choice.
    QObject::connect(dialog, &QFileDialog::accepted, &frame, &QDialog::accept);
    QObject::connect(dialog, &QFileDialog::rejected, &frame, &QDialog::reject);
    // Picks among the filters set by setNameFilter above, so it has to come later and needs both
    // pointers.
    if (selectedFilter != nullptr && filter != nullptr)
        dialog->selectNameFilter(*selectedFilter);
    if (frame.exec() != QDialog::Accepted)
        return QStringList();
    // Written only on acceptance; a cancelled dialog leaves the caller's value as it was.
    if (selectedFilter != nullptr && filter != nullptr)
        *selectedFilter = dialog->selectedNameFilter();
    return dialog->selectedFiles();
}

QString CFileDialog::GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                     const QString& filter, QString* selectedFilter,
                                     QFileDialog::Options options)
{
    // For the empty list of a cancelled dialog value(0) gives an empty string, where at(0) would
    // be out of range.
    return Run(parent, caption, dir, &filter, nullptr, selectedFilter, options,
               QFileDialog::ExistingFile, QFileDialog::AcceptOpen)
        .value(0);
}

QString CFileDialog::GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                     const QString& filter, const QString& fileName,
                                     QString* selectedFilter, QFileDialog::Options options,
                                     OverwritePolicy overwrite)
{
    // A declined overwrite opens the dialog again with the same folder and name; a filter picked
    // before is kept if selectedFilter is given. An empty path means cancel and ends the loop.
    while (true) {
        const QString path = Run(parent, caption, dir, &filter,
                                 fileName.isEmpty() ? nullptr : &fileName, selectedFilter, options,
                                 QFileDialog::AnyFile, QFileDialog::AcceptSave)
                                 .value(0);
        if (path.isEmpty() || overwrite == OverwritePolicy::DontAsk || !QFileInfo::exists(path))
            return path;
        // Our own question replaces the file dialog's, which is switched off above.
        if (ShowQuestionBox(QObject::tr("Information"),
                            QObject::tr("%1 already exists.\nDo you want to replace it?")
                                .arg(QFileInfo(path).fileName()),
                            parent)
            == QDialog::Accepted)
            return path;
    }
}

QString CFileDialog::GetExistingDirectory(QWidget* parent, const QString& caption,
                                          const QString& dir, QFileDialog::Options options)
{
    // Qt 6 has no DirectoryOnly mode; Directory with ShowDirsOnly shows folders only.
    return Run(parent, caption, dir, nullptr, nullptr, nullptr, options, QFileDialog::Directory,
               QFileDialog::AcceptOpen)
        .value(0);
}

QStringList CFileDialog::GetOpenFileNames(QWidget* parent, const QString& caption,
                                          const QString& dir, const QString& filter,
                                          QString* selectedFilter, QFileDialog::Options options)
{
    return Run(parent, caption, dir, &filter, nullptr, selectedFilter, options,
               QFileDialog::ExistingFiles, QFileDialog::AcceptOpen);
}

#include "moc_FileDialog.cpp"
