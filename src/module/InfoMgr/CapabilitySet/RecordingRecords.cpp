/*
 * Converts the recording and picture capture blocks of a channel to plain value structs and back.
 * The setters change just the bytes of the fields they know, so they should be given a block read
 * from the device, whose other bytes then survive. The equality operators compare field by field,
 * which lets a caller tell whether an edit changed anything.
 */
#include "module/InfoMgr/CapabilitySet/RecordingRecords.h"

#include "module/InfoMgr/CapabilitySet/RecordFields.h"

namespace Vantic::CameraRecord {

using namespace ConfigRecord;

bool tagRecordAdvanced::operator==(const tagRecordAdvanced& other) const
{
    return preRecord == other.preRecord && postRecord == other.postRecord
           && duration == other.duration && redundant == other.redundant
           && audioRecord == other.audioRecord && cabac == other.cabac;
}

// The values come from two separate blocks: the CABAC byte is at offset 4 of advanced, the rest
// between 484 and 497 of record. Passing the blocks in the wrong order would still compile, as
// both are byte pointers.
tagRecordAdvanced RecordAdvancedOf(const std::uint8_t* record, const std::uint8_t* advanced)
{
    tagRecordAdvanced values;
    values.preRecord = U32(record, kPreRecord);
    values.postRecord = U32(record, kPostRecord);
    values.duration = U32(record, kDuration);
    values.redundant = U8(record, kRedundant);
    values.audioRecord = U8(record, kAudioRecord);
    values.cabac = U8(advanced, kCabac);
    return values;
}

void SetRecordAdvanced(std::uint8_t* record, std::uint8_t* advanced,
                       const tagRecordAdvanced& values)
{
    SetU32(record, kPreRecord, values.preRecord);
    SetU32(record, kPostRecord, values.postRecord);
    SetU32(record, kDuration, values.duration);
    SetU8(record, kRedundant, values.redundant);
    SetU8(record, kAudioRecord, values.audioRecord);
    SetU8(advanced, kCabac, values.cabac);
}

bool tagCaptureSettings::operator==(const tagCaptureSettings& other) const
{
    return resolution == other.resolution && quality == other.quality
           && interval == other.interval;
}

bool tagPictureCapture::operator==(const tagPictureCapture& other) const
{
    return timing == other.timing && event == other.event && eventCount == other.eventCount;
}

tagPictureCapture PictureCaptureOf(const std::uint8_t* capture)
{
    tagPictureCapture values;
    // The braces fill tagCaptureSettings in declaration order: resolution, quality, interval.
    // Reordering its members would silently swap values here.
    values.timing = {U16(capture, kTimingResolution), U16(capture, kTimingQuality),
                     U32(capture, kTimingInterval)};
    values.event = {U16(capture, kEventResolution), U16(capture, kEventQuality),
                    U32(capture, kEventInterval)};
    values.eventCount = U8(capture, kEventCount);
    return values;
}

void SetPictureCapture(std::uint8_t* capture, const tagPictureCapture& values)
{
    SetU16(capture, kTimingResolution, values.timing.resolution);
    SetU16(capture, kTimingQuality, values.timing.quality);
    SetU32(capture, kTimingInterval, values.timing.interval);
    SetU16(capture, kEventResolution, values.event.resolution);
    SetU16(capture, kEventQuality, values.event.quality);
    SetU32(capture, kEventInterval, values.event.interval);
    SetU8(capture, kEventCount, values.eventCount);
    // The size word, 1840, occupies the first four bytes, in front of the first setting at offset
    // 4.
    SetU32(capture, 0, std::uint32_t(kPictureCaptureBytes));
}

} // namespace Vantic::CameraRecord
