#pragma once

#include <QFrame>
#include <QStringList>

#include <cstdint>

// The local snapshot browser's frame. Here: the backup of the selected files to a
// place the operator chooses, copied on a worker behind a busy dialog.
class CDisplayPicture : public QFrame
{
    Q_OBJECT
public:
    explicit CDisplayPicture(QWidget* parent = nullptr);

    enum class FileKind { Picture, Clip };
    // What the copy does with a target that exists once the operator agreed to go on.
    enum class ExistingTarget { Replace, Keep };

    // True when the copy ran (its outcome arrives in OnSaveAsFinished); false when
    // the operator cancelled or a check refused it.
    bool CopyFiles(const QStringList& sources, FileKind kind, ExistingTarget existingTarget);
    bool ChooseSaveAsTargets(const QStringList& sources, QStringList& targets, FileKind kind);

    static int64_t GetTotalFileSize(const QStringList& paths);
    static bool CollectExistingFiles(const QStringList& paths, QStringList& existing);
    // "\n<file name>" for each path.
    static QString JoinFileNames(const QStringList& paths);
    // The targets of several sources in one folder; a file name that two sources
    // share gets " (2)", " (3)"... before its suffix so no copy replaces another.
    static QStringList FolderTargets(const QString& folder, const QStringList& sources);

signals:
    void StopSaveChase();

public slots:
    void OnSaveAsFinished(bool allCopied, const QStringList& failedSources);
};
