#pragma once

#include "module/Playback/StreamPlayer/StreamPlayer.h"

namespace Vantic {

// Plays a device's list (with its NAS files) and an NVR's list of one camera together,
// picking at every file change the list that holds the time, or the earlier next file;
// where both hold it, the system parameter PlaybackPriority decides (1: the NVR).
class CMixStreamPlayerEx : public CStreamPlayer
{
public:
    explicit CMixStreamPlayerEx(bool registerFiles);
    ~CMixStreamPlayerEx() override;

    bool SetFileLists(const PlaybackFileList& deviceFiles, const PlaybackFileList& nvrFiles);
    bool IsPlaying() const override;
    std::shared_ptr<CPlaybackFile> GetCurrentFile() override;
    // Whether the file playing comes from the NVR list.
    bool IsPlayingNvrFile();

protected:
    bool LocateFileAndPlay(int64_t time) override;
    bool StartSource(const std::shared_ptr<CPlaybackFile>& file) override;
    void ClearIndexes() override;
    void BeforeLocate(bool starting) override;
    bool MoveToNextFile() override;
    std::shared_ptr<CPlaybackFile> CurrentFileNow() override { return m_pCurrentFile; }

private:
    PlaybackFileList m_nvrFiles; // not owned
    std::atomic<int> m_nNvrIndex{-1};
    bool m_bNvrPriority = false;
    bool m_bPlayingNvr = false;
};

} // namespace Vantic
