// A pool of equal-sized blocks: taking and giving back are O(1) under one mutex.
// It grows by chunks (the first of 32 blocks, each next one twice as large) and
// never shrinks; boost::object_pool's ordered free walks the free list instead.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "zrt/ZRT_Mutex.h"

namespace Vantic {

class CFixedBlockPool
{
public:
    explicit CFixedBlockPool(size_t blockBytes, size_t firstChunkBlocks = 32);
    CFixedBlockPool(const CFixedBlockPool&) = delete;
    CFixedBlockPool& operator=(const CFixedBlockPool&) = delete;

    // Null when no memory can be had.
    void* Take() noexcept;
    // Null is ignored.
    void GiveBack(void* pBlock) noexcept;

    size_t GetBlockBytes() const { return m_blockBytes; }
    size_t GetBlocksInUse();

private:
    struct FreeBlock
    {
        FreeBlock* pNext;
    };

    size_t m_blockBytes = 0;
    size_t m_nextChunkBlocks = 32;
    size_t m_blocksInUse = 0;
    FreeBlock* m_pFree = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    ZRT_Mutex m_mutex;
};

} // namespace Vantic
