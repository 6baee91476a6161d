#pragma once

#include <QString>

#include <cstdint>

// What the backup dialogs decide without the device: the space a copy needs, what a polled
// state means, and how a refused start is told.
class CBackupEdit
{
public:
    // What a polled state means: a percentage, the end of the copy, or nothing new.
    enum class Poll { Percent, Complete, Abnormal, Unchanged };
    static Poll Classify(std::uint32_t state);

    // "Space required for backup:" with MB for files, or KB shown as MB (two decimals,
    // at least 0.01) for pictures.
    static QString RequiredText(bool files, std::int64_t required);
    // The required size in MB as the space test counts it.
    static std::int64_t RequiredMB(bool files, std::int64_t required);
    // A copy that does not fit below the free space asks first.
    static bool AsksFirst(bool files, std::int64_t required, std::int32_t freeMB)
    {
        return RequiredMB(files, required) >= freeMB;
    }

    // How a refused start is told: the text, and whether it is an event (record files and
    // pictures) or the caption of its message box (device log).
    struct Refusal {
        QString text;
        bool event = false;
        QString caption;
    };
    static Refusal FileStartRefusal(std::uint32_t error);
    static Refusal LogStartRefusal(std::uint32_t error);
};
