// What a screen says when work that wrote to a device ended before its answer came (Cancel,
// the screen's time-out): built from the notes of the call's gate, against a survey of what
// the work would write, by the sections the caller names (pages, records, cameras). It names
// what was written, what the device refused (in the screen's own words), what was still with
// the device ("The change may still take effect.") and what never left ("Not sent: ..."); a
// section counts as not sent when any of its writes never left, the one in flight included.
// An end like this is never a failure of the device: it says no failure text but the
// device's own refusals.
#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include "module/Public/DeviceWriteGate.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CDeviceWriteEnd
{
    Q_DECLARE_TR_FUNCTIONS(CDeviceWriteEnd)

public:
    // Where the work stood, by section, in the order of the survey (or of the notes).
    struct tagState
    {
        std::vector<int> written; // every write of it answered (refused ones too)
        std::vector<int> refused; // among them, those the device refused a write of
        std::vector<int> held;    // a write of it was with the device at the end
        std::vector<int> notSent; // a write of it never left (held ones included)
        bool anySent = false;     // a write left the client
    };
    static tagState StateOf(const Vantic::CDeviceWriteGate& gate,
                            const Vantic::CDeviceWriteGate* survey);

    struct tagTexts
    {
        QString written; // said after the sections written whole: "Save successful."
        QString refused; // the screen's refusal, before the sections refused
        // The name of a section; null for work of one section, which is not named.
        std::function<QString(int)> sectionName;
    };
    // What the screen says at the end of work that wrote (call: its token, whose gate noted
    // the writes; survey: what it would write, or null).
    static QString Text(DeviceCallEnd end, const CDeviceCallToken& call,
                        const Vantic::CDeviceWriteGate* survey, const tagTexts& texts);
    // The same for work that ran to its end (its result path): gate is the one its work ran
    // under (CDeviceWriteGate::BoundShared() taken in the work); a write still held is one the
    // library gave up waiting for.
    static QString Text(const Vantic::CDeviceWriteGate& gate,
                        const Vantic::CDeviceWriteGate* survey, const tagTexts& texts);
    // What became of one action (a single write or command) at its end: Answered or Refused
    // when the device's answer came before the end (only its delivery came too late), Held
    // when the write was with the device (or the library gave up waiting), NotSent when
    // nothing left. A screen runs its answer's path for the first two: the answer is the
    // answer.
    static Vantic::DeviceWriteFate ActionFate(const CDeviceCallToken& call);
    // Whether the device answered (took or refused) a write of that fate.
    static bool IsAnswer(Vantic::DeviceWriteFate fate)
    {
        return fate == Vantic::DeviceWriteFate::Answered
               || fate == Vantic::DeviceWriteFate::Refused;
    }
    // The words for one action's end: done or refused (the screen's own) when the device had
    // answered, else that it may still take effect or that nothing was sent.
    static QString ActionText(DeviceCallEnd end, const CDeviceCallToken& call,
                              const QString& done, const QString& refused);

    // "Not sent: %1." with the names.
    static QString NotSentLine(const QStringList& names);
    // Names as a list, and sentences one after another, punctuated by the catalogue.
    static QString List(const QStringList& names);
    static QString Sentences(const QStringList& sentences);

private:
    static QString TextOf(DeviceCallEnd end, bool workBegan, const Vantic::CDeviceWriteGate& gate,
                          const Vantic::CDeviceWriteGate* survey, const tagTexts& texts);

public:

    // Runs work on this thread with a survey gate bound: every write it asks is noted, none
    // is sent. work must not wait on a device: a survey passes no login (-1).
    template <class Work>
    static std::shared_ptr<Vantic::CDeviceWriteGate> Survey(Work work)
    {
        auto pGate =
            std::make_shared<Vantic::CDeviceWriteGate>(Vantic::CDeviceWriteGate::Mode::Survey);
        const Vantic::CDeviceWriteGate::CBinding binding(pGate);
        work();
        return pGate;
    }
};
