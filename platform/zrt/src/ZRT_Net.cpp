#include "zrt/ZRT_Net.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>

int ZRT_GetAddressInfo(const char* hostName, ZRT_AddrInfo** ppResult)
{
    if (hostName == nullptr || ppResult == nullptr)
        return -1;
    *ppResult = nullptr;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    return getaddrinfo(hostName, nullptr, &hints, ppResult) == 0 ? 0 : -1;
}

void ZRT_FreeAddressInfo(ZRT_AddrInfo* pHead)
{
    if (pHead != nullptr)
        freeaddrinfo(pHead);
}

namespace {

void FindMac(const ifaddrs* pList, const char* name, char* mac, size_t macSizeBytes)
{
    for (const ifaddrs* pEntry = pList; pEntry != nullptr; pEntry = pEntry->ifa_next) {
        if (pEntry->ifa_addr == nullptr || pEntry->ifa_addr->sa_family != AF_PACKET
            || std::strcmp(pEntry->ifa_name, name) != 0) {
            continue;
        }
        const auto* pLink = reinterpret_cast<const sockaddr_ll*>(pEntry->ifa_addr);
        if (pLink->sll_halen != 6)
            return;
        std::snprintf(mac, macSizeBytes, "%02x:%02x:%02x:%02x:%02x:%02x",
                      pLink->sll_addr[0], pLink->sll_addr[1], pLink->sll_addr[2],
                      pLink->sll_addr[3], pLink->sll_addr[4], pLink->sll_addr[5]);
        return;
    }
}

} // namespace

int ZRT_GetAdapterInfo(ZRT_AdapterInfo* pInfos, int maxCount)
{
    if (pInfos == nullptr || maxCount < 0)
        return -1;
    ifaddrs* pList = nullptr;
    if (getifaddrs(&pList) != 0)
        return -1;
    int count = 0;
    for (const ifaddrs* pEntry = pList; pEntry != nullptr && count < maxCount;
         pEntry = pEntry->ifa_next) {
        if (pEntry->ifa_addr == nullptr || pEntry->ifa_addr->sa_family != AF_INET)
            continue;
        ZRT_AdapterInfo& info = pInfos[count];
        info = ZRT_AdapterInfo();
        std::snprintf(info.name, sizeof(info.name), "%s", pEntry->ifa_name);
        const auto* pAddress = reinterpret_cast<const sockaddr_in*>(pEntry->ifa_addr);
        inet_ntop(AF_INET, &pAddress->sin_addr, info.ipv4, sizeof(info.ipv4));
        if (pEntry->ifa_netmask != nullptr) {
            const auto* pMask = reinterpret_cast<const sockaddr_in*>(pEntry->ifa_netmask);
            inet_ntop(AF_INET, &pMask->sin_addr, info.netmask, sizeof(info.netmask));
        }
        info.isUp = (pEntry->ifa_flags & IFF_UP) != 0 ? 1 : 0;
        info.isLoopback = (pEntry->ifa_flags & IFF_LOOPBACK) != 0 ? 1 : 0;
        FindMac(pList, pEntry->ifa_name, info.mac, sizeof(info.mac));
        ++count;
    }
    freeifaddrs(pList);
    return count;
}
