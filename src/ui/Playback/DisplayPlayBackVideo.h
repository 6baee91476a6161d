/*
 * Declares the clip variant of the snapshot browser: it inherits the public operations and
 * replaces the protected hooks for queries, texts, rights and deletion, adding only a player for
 * the clip that is double-clicked.
 */
#pragma once

#include "ui/Playback/DisplayPicture.h"

class CBasePlayWnd;

// The same browser over the clips this client recorded; tiles show each clip's
// picture stored beside it.
class CDisplayPlayBackVideo : public CDisplayPicture
{
    Q_OBJECT
public:
    explicit CDisplayPlayBackVideo(CUiContext& context, QWidget* parent = nullptr);

    int SetStream(const Vantic::CHandle<Vantic::CGroup>& hGroup) override;

    // Null until a double click has found both the clip row and its stream's keys.
    CBasePlayWnd* Player() const { return m_pPlayer; }

public slots:
    // Replaces the base reaction to a double click: the clip opens in Player(), and Viewer() is
    // not touched.
    void OnLabelDbClicked(uint serial) override;

protected:
    std::vector<LocalFileRecord> QueryByStream(int64_t start, int64_t stop,
                                               int streamLSH) override;
    std::vector<LocalFileRecord> QueryByGroup(int64_t start, int64_t stop,
                                              const Vantic::CHandle<Vantic::CGroup>& g) override;
    QString Title() const override;
    QString SizeText(int64_t sizeBytes) const override;
    QString TilePath(const LocalFileRecord& record) const override;
    FileKind Kind() const override { return FileKind::Clip; }
    bool DeleteFile(int lsh) override;
    int BackupRight() const override { return 14; }
    QString NoBackupRightText() const override;
    QString NothingSelectedText() const override;
    void ShowEmailTooLarge() override;
    QString EmailSubject() const override;
    QString EmailBody() const override;

private:
    CBasePlayWnd* m_pPlayer = nullptr; // child, made on the first clip and kept
};
