/*
 * Hands out equal-sized blocks from a linked list threaded through the free blocks themselves.
 * Take adds a chunk when the list is empty, and GiveBack puts a block at the head, so the block
 * returned last is reused first. One mutex guards the list, the chunks and the count.
 */
#include "module/Alarm/Core/FixedBlockPool.h"

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VANTIC_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define VANTIC_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define VANTIC_POISON(p, n) ((void)(p), (void)(n))
#define VANTIC_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Vantic {

namespace {

constexpr size_t kBlockAlignBytes = alignof(std::max_align_t);

size_t RoundUpBlock(size_t bytes)
{
    // A free block must hold the list pointer, and each block must start aligned. With 8-byte
    // pointers and 16-byte alignment, 3 becomes 16 and 40 becomes 48.
    const size_t atLeast = std::max(bytes, sizeof(void*));
    return (atLeast + kBlockAlignBytes - 1) / kBlockAlignBytes * kBlockAlignBytes;
}

} // namespace

CFixedBlockPool::CFixedBlockPool(size_t blockBytes, size_t firstChunkBlocks)
    : m_blockBytes(RoundUpBlock(blockBytes))
    , m_nextChunkBlocks(std::max<size_t>(firstChunkBlocks, 1))
{
}

void* CFixedBlockPool::Take() noexcept
{
    ZRT_Guard guard(m_mutex);
    if (m_pFree == nullptr) {
        const size_t chunkBlocks = m_nextChunkBlocks;
        std::unique_ptr<std::byte[]> pChunk(new (std::nothrow)
                                                std::byte[chunkBlocks * m_blockBytes]);
        if (!pChunk)
            return nullptr;
        try {
            m_chunks.push_back(std::move(pChunk));
        } catch (...) {
            // An exception must not leave a noexcept method; the unique_ptr still owns the chunk
            // and frees it.
            return nullptr;
        }
        std::byte* pFirst = m_chunks.back().get();
        // Linking from the last block down makes Take hand them out in ascending address order.
        for (size_t i = chunkBlocks; i > 0; --i) {
            auto* pBlock = reinterpret_cast<FreeBlock*>(pFirst + (i - 1) * m_blockBytes);
            pBlock->pNext = m_pFree;
            m_pFree = pBlock;
            // A block in the free list is poisoned, so a use after free shows.
            VANTIC_POISON(pBlock, m_blockBytes);
        }
        m_nextChunkBlocks = chunkBlocks * 2;
    }
    FreeBlock* pBlock = m_pFree;
    // Must precede the read of pNext, which lies inside the poisoned block.
    VANTIC_UNPOISON(pBlock, m_blockBytes);
    m_pFree = pBlock->pNext;
    ++m_blocksInUse;
    return pBlock;
}

void CFixedBlockPool::GiveBack(void* pBlock) noexcept
{
    if (pBlock == nullptr)
        return;
    ZRT_Guard guard(m_mutex);
    auto* pFree = static_cast<FreeBlock*>(pBlock);
    pFree->pNext = m_pFree;
    m_pFree = pFree;
    VANTIC_POISON(pFree, m_blockBytes);
    --m_blocksInUse;
}

size_t CFixedBlockPool::GetBlocksInUse()
{
    ZRT_Guard guard(m_mutex);
    return m_blocksInUse;
}

} // namespace Vantic
