#include "module/Public/Registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Vantic;

namespace {

struct CItem : public CObservable
{
    CItem(int key, std::string name)
        : m_nKey(key)
        , m_strName(std::move(name))
    {
        if (m_nKey < 0)
            throw std::runtime_error("bad row");
    }
    int m_nKey = 0;
    std::string m_strName;
};

struct tagRow
{
    int key = 0;
};

struct CRowItem
{
    CRowItem(const tagRow& row, int bias)
        : m_nKey(row.key + bias)
    {
        if (row.key < 0)
            throw std::runtime_error("bad row");
    }
    int m_nKey = 0;
};

} // namespace

TEST(RegistryTest, CreatesFindsAndRemovesItsObjects)
{
    CRegistry<CItem> registry;
    const CHandle<CItem> hFirst = registry.Create(1, "first");
    const CHandle<CItem> hSecond = registry.Edit([](CRegistry<CItem>::CEditor& items) {
        EXPECT_TRUE(items.AnyOf([](const CItem& item) { return item.m_strName == "first"; }));
        return items.Create(2, "second");
    });
    EXPECT_EQ(registry.Count(), 2);
    EXPECT_TRUE(registry.FindIf([](const CItem& item) { return item.m_nKey == 2; }) == hSecond);
    EXPECT_TRUE(registry.FindIf([](const CItem& item) { return item.m_nKey == 3; }).Empty());
    EXPECT_TRUE(registry.At(0) == hFirst);
    EXPECT_TRUE(registry.At(2).Empty());
    EXPECT_EQ(registry.IndexOf(hSecond), 1);

    int seenKey = 0;
    CHandle<CItem> hTaken =
        registry.TakeAt(0, [&seenKey](CItem& item) { seenKey = item.m_nKey; });
    EXPECT_EQ(seenKey, 1) << "the row is deleted while the object is still listed";
    EXPECT_FALSE(hFirst.Empty()) << "taken, not yet released";
    CRegistry<CItem>::Release(hTaken);
    EXPECT_TRUE(hFirst.Empty());
    EXPECT_TRUE(registry.TakeAt(5).Empty());

    EXPECT_TRUE(registry.Remove(hSecond));
    EXPECT_FALSE(registry.Remove(hSecond));
    EXPECT_TRUE(hSecond.Empty());
    EXPECT_EQ(registry.Count(), 0);
}

TEST(RegistryTest, ALoadWithABadRowLeavesTheListAsItWas)
{
    CRegistry<CRowItem> registry;
    registry.Load(std::vector<tagRow>{{1}, {2}}, 10);
    ASSERT_EQ(registry.Count(), 2);
    EXPECT_EQ(registry.At(1)->m_nKey, 12);

    EXPECT_THROW(registry.Load(std::vector<tagRow>{{3}, {-1}}, 0), std::runtime_error);
    EXPECT_EQ(registry.Count(), 2);
}

TEST(RegistryTest, ClearEmptiesEveryCopyAndAPinOutlivesIt)
{
    CRegistry<CItem> registry;
    const CHandle<CItem> hItem = registry.Create(1, "kept");
    const CHandle<CItem> hOther = registry.Create(2, "dropped");
    std::shared_ptr<CItem> pPinned = hItem.Lock();
    std::weak_ptr<CItem> watchOther = hOther.Lock();

    registry.Clear();
    EXPECT_TRUE(hItem.Empty());
    EXPECT_TRUE(hOther.Empty());
    EXPECT_TRUE(watchOther.expired()) << "nobody pinned it: gone with the list";
    EXPECT_EQ(pPinned->m_strName, "kept");
    EXPECT_THROW(hItem->m_nKey, CGeneralHandleException<CItem>);
}

TEST(RegistryTest, RemovalOnOneThreadWhileAnotherCallsThroughAHandle)
{
    // Run under the sanitizer presets too: no race, no use after free.
    for (int round = 0; round < 50; ++round) {
        CRegistry<CItem> registry;
        const CHandle<CItem> hItem = registry.Create(round, "busy");
        std::atomic<int> calls{0};
        std::atomic<bool> wrongData{false};
        std::thread caller([hCopy = hItem, round, &calls, &wrongData] {
            while (const std::shared_ptr<CItem> pItem = hCopy.Lock()) {
                if (pItem->m_nKey != round || pItem->m_strName != "busy")
                    wrongData = true;
                ++calls;
            }
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (calls.load() < 10 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        EXPECT_GE(calls.load(), 10);
        EXPECT_TRUE(registry.Remove(hItem));
        caller.join();
        EXPECT_FALSE(wrongData.load());
        EXPECT_TRUE(hItem.Empty());
    }
}

TEST(RegistryTest, OrderedListsInsertAndTakeAtPositions)
{
    CRegistry<CItem> registry;
    const CHandle<CItem> hMade = CRegistry<CItem>::Make(9, "made");
    EXPECT_EQ(registry.Count(), 0) << "a made object is not listed until inserted";
    auto keys = [&registry] {
        std::vector<int> result;
        registry.ForEach([&result](const CItem& item) { result.push_back(item.m_nKey); });
        return result;
    };
    registry.Edit([&](CRegistry<CItem>::CEditor& items) {
        items.Insert(0, {CRegistry<CItem>::Make(1, "a"), CRegistry<CItem>::Make(4, "d")});
        items.Insert(1, {CRegistry<CItem>::Make(2, "b"), CRegistry<CItem>::Make(3, "c")});
        items.Insert(-1, {hMade}); // out of range appends
    });
    EXPECT_EQ(keys(), (std::vector<int>{1, 2, 3, 4, 9}));

    CRegistry<CItem>::Handles taken = registry.Edit(
        [](CRegistry<CItem>::CEditor& items) { return items.Take(1, 3); });
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_FALSE(taken[0].Empty()) << "taken handles stay filled until released";
    EXPECT_EQ(keys(), (std::vector<int>{1, 4, 9}));
    const CHandle<CItem> hTakenCopy = taken[1];
    CRegistry<CItem>::Release(taken);
    EXPECT_TRUE(hTakenCopy.Empty());

    // Ranges past the ends are cut to the list.
    taken = registry.Edit([](CRegistry<CItem>::CEditor& items) { return items.Take(2, 10); });
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_TRUE(taken[0] == hMade);
    EXPECT_EQ(keys(), (std::vector<int>{1, 4}));
    CRegistry<CItem>::Release(taken);
}
