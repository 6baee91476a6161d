#pragma once

#include <cstddef>

namespace Vantic {

// Blocks from this size up are mapped one by one and go back to the system when freed.
constexpr std::size_t kHeapMappedBlockBytes = 256 * 1024;

// Decoders and live streams hold frame-sized buffers (hundreds of kilobytes to megabytes)
// that each reconnection frees and allocates anew. The C library would raise its mapping
// threshold after the first such buffer is freed and serve the later ones from its heaps,
// which then keep the freed megabytes: the process grew with every link loss. Called once
// at the start of the process, before its threads.
void ConfigureProcessHeap();
// Gives the heaps' free pages back to the system (after the connections of a lost link
// have been torn down and built again).
void ReleaseFreeHeap();

} // namespace Vantic
