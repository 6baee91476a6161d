// Measurements for benchmarks, beside the RNDR_ calls: the video units the ports' decoding
// threads decode and the ones they leave out (fast playback that fell behind its clock), the
// frames their windows show, and the loop filter a live port leaves out for a tile, so that a
// yardstick does the same work.
#pragma once

#include <cstddef>
#include <cstdint>

namespace framedeck {

// On a port's decoding thread, before the unit is decoded: the port, the unit's time (90 kHz
// units), whether it is decoded and its Annex B bytes.
using UnitProbe = void (*)(int port, std::uint64_t pts, bool decoded, const std::uint8_t* data,
                           std::size_t sizeBytes, void* user);

// One probe for every port; nullptr ends it. Once the call returns, the probe given before
// is not running and will not run again.
void SetUnitProbe(UnitProbe probe, void* user);

// After a port's window has shown a video frame: put into its native window on the decoding
// thread, or painted by Qt on the GUI thread. Unlike a draw callback, it leaves the frame on
// the path it takes without one. Must not call into the port.
using ShownProbe = void (*)(int port, void* user);

// One probe for every port; nullptr ends it. Once the call returns, the probe given before
// is not running and will not run again.
void SetShownProbe(ShownProbe probe, void* user);

enum class LoopFilterSkip {
    None,         // every frame filtered
    Unreferenced, // frames nothing refers to unfiltered
    All,          // no frame filtered
};

// What a live port's decoder leaves out of the loop filter, once settled on the stream, for
// pictures of that size shown in a tile of that size (nothing wanting the whole picture), on
// a stream whose groups of pictures are groupFrames long (0: not known).
LoopFilterSkip LiveLoopFilterSkip(int pictureWidth, int pictureHeight, int tileWidth,
                                  int tileHeight, int groupFrames);

} // namespace framedeck
