#pragma once

#include "module/Public/Observer.h"

#include <QObject>

#include <cstdint>

namespace Vantic {
class CSoundControler;
}

// Takes and gives back the one sound output for a decoder port and reports winning and
// losing it as SoundStateChangedSig.
class CVoiceCtrl : public QObject, public Vantic::CObserver
{
    Q_OBJECT
public:
    // sound is not owned and outlives the bridge.
    explicit CVoiceCtrl(Vantic::CSoundControler& sound);
    ~CVoiceCtrl() override;

    bool OpenSound(int port);
    bool CloseSound();
    bool IsSoundOpen();
    void SetVolume(uint16_t volume);
    uint16_t GetVolume();
    int GetPort() const { return m_nPort; }

    void Update() override;

signals:
    void SoundStateChangedSig(bool soundOpen);

private:
    Vantic::CSoundControler& m_sound; // not owned
    int m_nPort = -1;
};
