// Address resolution and network adapters.
#pragma once

#include "zrt/ZRT_Types.h"

struct addrinfo;
typedef struct addrinfo ZRT_AddrInfo;

// Resolves a host name or address text (IPv4 and IPv6, any socket type).
// 0 with *ppResult set, to be released with ZRT_FreeAddressInfo; -1 on failure.
int ZRT_GetAddressInfo(const char* hostName, ZRT_AddrInfo** ppResult);
void ZRT_FreeAddressInfo(ZRT_AddrInfo* pHead);

struct ZRT_AdapterInfo
{
    char name[64] = {};
    char ipv4[16] = {};
    char netmask[16] = {};
    char mac[18] = {};  // "aa:bb:cc:dd:ee:ff", empty when unknown
    int isUp = 0;
    int isLoopback = 0;
};
// Fills at most maxCount adapters that carry an IPv4 address; returns the count, -1 on failure.
int ZRT_GetAdapterInfo(ZRT_AdapterInfo* pInfos, int maxCount);
