#pragma once

#include "ui/Public/BaseDialog.h"

#include <QFileDialog>
#include <QIcon>

#include <functional>

// An icon by its bare file name from the client's image folders; null when none has it.
QIcon g_GetIcon(const QString& name);

// The client's file dialog: a QFileDialog inside the frameless base dialog.
class CFileDialog : public CBaseDialog
{
    Q_OBJECT
public:
    // Whether the save chooser asks before it overwrites an existing file.
    enum class OverwritePolicy { Ask, DontAsk };

    explicit CFileDialog(QWidget* parent = nullptr);

    static QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter, QString* selectedFilter = nullptr,
                                   QFileDialog::Options options = {});
    static QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter, const QString& fileName = QString(),
                                   QString* selectedFilter = nullptr,
                                   QFileDialog::Options options = {},
                                   OverwritePolicy overwrite = OverwritePolicy::Ask);
    static QString GetExistingDirectory(QWidget* parent, const QString& caption,
                                        const QString& dir, QFileDialog::Options options = {});
    static QStringList GetOpenFileNames(QWidget* parent, const QString& caption,
                                        const QString& dir, const QString& filter,
                                        QString* selectedFilter = nullptr,
                                        QFileDialog::Options options = {});

    // The folder a start path opens in.
    static QString WorkingDirectory(const QString& path);

private:
    static QStringList Run(QWidget* parent, const QString& caption, const QString& dir,
                           const QString* filter, const QString* fileName, QString* selectedFilter,
                           QFileDialog::Options options, QFileDialog::FileMode mode,
                           QFileDialog::AcceptMode acceptMode);
};
