/*
 * Turns the notes of a write gate into per-section lists and then into the words a screen shows.
 * StateOf does the tally, and both ActionFate and TextOf decide from its lists, so a change to its
 * rules changes the fate and the wording together. The public Text overloads and ActionText only
 * prepare arguments for TextOf. Nothing is kept between calls: each one reads the gate's notes
 * anew.
 */
#include "ui/Public/Async/DeviceWriteEnd.h"

#include "ui/Public/Async/DeviceCallQueue.h"

#include <algorithm>
#include <map>

using Vantic::CDeviceWriteGate;
using Vantic::DeviceWriteFate;

namespace {

// Tally of one section's notes. refused and held are parts of sent, while notSent stands apart:
// three notes Answered, Refused and NotSent give sent 2, refused 1, notSent 1.
struct SectionCount
{
    int sent = 0;     // left the client: answered, refused, in flight or held
    int refused = 0;
    int held = 0;
    int notSent = 0;
};

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps first-appearance order, which the maps in StateOf would lose by sorting on the section
// number.
void AddInOrder(std::vector<int>& order, int section)
{
    if (!Contains(order, section))
        order.push_back(section);
}

} // namespace

// Without a survey the sections come from the gate's own notes, and none can fall short. With one,
// only surveyed sections reach the lists, though any write that left sets anySent.
CDeviceWriteEnd::tagState CDeviceWriteEnd::StateOf(const CDeviceWriteGate& gate,
                                                   const CDeviceWriteGate* survey)
{
    std::vector<int> order;
    std::map<int, int> wanted;
    if (survey != nullptr) {
        for (const CDeviceWriteGate::tagNote& note : survey->Notes()) {
            AddInOrder(order, note.section);
            ++wanted[note.section];
        }
    }
    std::map<int, SectionCount> counts;
    tagState state;
    for (const CDeviceWriteGate::tagNote& note : gate.Notes()) {
        if (survey == nullptr)
            AddInOrder(order, note.section);
        SectionCount& count = counts[note.section];
        switch (note.fate) {
        case DeviceWriteFate::NotSent:
            ++count.notSent;
            // Goes on to the next note, past the sent count below; a break here would count this
            // write as sent.
            continue;
        case DeviceWriteFate::Refused:
            ++count.refused;
            break;
        case DeviceWriteFate::Held:
        case DeviceWriteFate::InFlight:
            ++count.held;
            break;
        case DeviceWriteFate::Answered:
            break;
        }
        ++count.sent;
        state.anySent = true;
    }
    for (int section : order) {
        // A surveyed section without notes gets a zero tally here, so it ends up as not sent.
        const SectionCount& count = counts[section];
        // A section the work had not reached yet has fewer writes than the survey found.
        const bool short_ = survey != nullptr && count.sent < wanted[section];
        if (count.held > 0)
            state.held.push_back(section);
        // Comes after the held check so that a section can be in both lists. Survey 3 writes, gate
        // notes Answered and InFlight: sent 2, held 1, and 2 < 3, so it is held and not sent, but
        // not written.
        if (count.sent == 0 || count.notSent > 0 || short_) {
            state.notSent.push_back(section);
            continue;
        }
        if (count.held > 0)
            continue;
        state.written.push_back(section);
        if (count.refused > 0)
            state.refused.push_back(section);
    }
    return state;
}

QString CDeviceWriteEnd::NotSentLine(const QStringList& names)
{
    return tr("Not sent: %1.").arg(List(names));
}

QString CDeviceWriteEnd::List(const QStringList& names)
{
    // The catalogue's list separator (Chinese: an enumeration comma).
    return names.join(tr(", "));
}

// Both texts go into one arg call, so a "%1" or "%2" inside a name or sentence is not replaced in
// turn.
QString CDeviceWriteEnd::Sentences(const QStringList& sentences)
{
    QString text;
    // Chinese puts no space after its full stop.
    for (const QString& sentence : sentences)
        text = text.isEmpty() ? sentence : tr("%1 %2").arg(text, sentence);
    return text;
}

// The order of the checks ranks mixed outcomes: Held wins over NotSent, and NotSent over Refused
// and Answered. One write answered and one never sent gives NotSent.
Vantic::DeviceWriteFate CDeviceWriteEnd::ActionFate(const CDeviceCallToken& call)
{
    if (!call.WorkBegan())
        return DeviceWriteFate::NotSent;
    const tagState state = StateOf(*call.Gate(), nullptr);
    if (!state.anySent)
        return DeviceWriteFate::NotSent;
    if (!state.held.empty())
        return DeviceWriteFate::Held;
    if (!state.notSent.empty())
        return DeviceWriteFate::NotSent;
    return state.refused.empty() ? DeviceWriteFate::Answered : DeviceWriteFate::Refused;
}

// Leaves sectionName empty, which makes TextOf take its single-action branch.
QString CDeviceWriteEnd::ActionText(DeviceCallEnd end, const CDeviceCallToken& call,
                                    const QString& done, const QString& refused)
{
    tagTexts texts;
    texts.written = done;
    texts.refused = refused;
    return Text(end, call, nullptr, texts);
}

QString CDeviceWriteEnd::Text(DeviceCallEnd end, const CDeviceCallToken& call,
                              const CDeviceWriteGate* survey, const tagTexts& texts)
{
    return TextOf(end, call.WorkBegan(), *call.Gate(), survey, texts);
}

QString CDeviceWriteEnd::Text(const CDeviceWriteGate& gate, const CDeviceWriteGate* survey,
                              const tagTexts& texts)
{
    // Held at the end of work that returned: the library gave up waiting, as at a time-out.
    return TextOf(DeviceCallEnd::TimedOut, true, gate, survey, texts);
}

QString CDeviceWriteEnd::TextOf(DeviceCallEnd end, bool workBegan, const CDeviceWriteGate& gate,
                                const CDeviceWriteGate* survey, const tagTexts& texts)
{
    const auto names = [&texts](const std::vector<int>& sections) {
        QStringList list;
        for (int section : sections)
            list << texts.sectionName(section);
        return list;
    };
    const tagState state = StateOf(gate, survey);
    // sectionName is tested before names() is used, since calling an empty std::function throws.
    if (!workBegan || !state.anySent) {
        QString text = !workBegan || end == DeviceCallEnd::Cancelled
                           ? CDeviceCallQueue::NotSentText(end)
                           : tr("The device did not answer. Nothing was sent to the device.");
        if (texts.sectionName && !state.notSent.empty())
            text = Sentences({text, NotSentLine(names(state.notSent))});
        return text;
    }
    // Some write has left by now, so even an unsent remainder reads as unconfirmed, not as nothing
    // sent.
    if (!texts.sectionName) {
        // One action: what became of its write.
        if (!state.held.empty() || !state.notSent.empty())
            return CDeviceCallQueue::UnconfirmedText(end);
        return !state.refused.empty() ? texts.refused : texts.written;
    }
    QStringList parts;
    // written includes refused sections; taking them out keeps a section from being reported as
    // both saved and refused.
    std::vector<int> accepted;
    for (int section : state.written) {
        if (!Contains(state.refused, section))
            accepted.push_back(section);
    }
    // The catalogue punctuates (French: " : ", Chinese: full-width): sections, then what
    // became of them.
    const auto what = [](const QStringList& sections, const QString& became) {
        return tr("%1: %2").arg(List(sections), became);
    };
    if (!accepted.empty())
        parts << what(names(accepted), texts.written);
    if (!state.refused.empty()) {
        // The refusal's words, then the sections refused.
        parts << tr("%1%2.").arg(texts.refused, List(names(state.refused)));
    }
    // The section in flight is named beside others (as not sent too when some of its writes
    // never left).
    const bool alone = state.written.empty() && state.held.size() == 1 && state.notSent.empty();
    if (alone) {
        parts << CDeviceCallQueue::UnconfirmedText(end);
    } else if (!state.held.empty()) {
        parts << what(names(state.held), CDeviceCallQueue::UnconfirmedText(end));
    }
    if (!state.notSent.empty())
        parts << NotSentLine(names(state.notSent));
    return Sentences(parts);
}
