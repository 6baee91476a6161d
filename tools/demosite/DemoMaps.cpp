/*
 * Creates an e-map for each requested group that has none, places the group's streams on it as hot
 * spots and then links the new maps into a walk through the site. The linking needs a second pass,
 * because a map can only point to one that already exists. The returned text reports the number
 * added or a missing drawing.
 */
#include "DemoMaps.h"

#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <vector>

namespace Vantic {

QString WriteDemoMaps(const QString& mapsFolder, const std::vector<int>& groupKeys)
{
    CGroupMgr* pGroups = CSingleton<CGroupMgr>::GetInstance();
    CEmapMgr* pEmaps = CSingleton<CEmapMgr>::GetInstance();
    std::vector<CHandle<CGroup>> groups;
    pGroups->GetAllGroups(groups);
    std::vector<int> newMaps;
    int planIndex = 0;
    for (const CHandle<CGroup>& hGroup : groups) {
        // Counts skipped groups too, so a group's drawing depends only on its place in the list:
        // the first four get 1, 2, 3 and 1.
        const int plan = planIndex++ % 3 + 1;
        if (std::find(groupKeys.begin(), groupKeys.end(), hGroup->GetGroupInfo()->LSH)
                == groupKeys.end()
            || !pEmaps->GetEmapByGroup(hGroup).Empty())
            continue;
        const QString picture =
            QDir(mapsFolder).absoluteFilePath(QStringLiteral("DemoPlan%1.png").arg(plan));
        // Ends the whole run; maps made for earlier groups stay, without links.
        if (!QFileInfo::exists(picture))
            return QStringLiteral("e-maps: no plan drawing in %1").arg(mapsFolder);
        const CHandle<CEmap> hEmap = pEmaps->CreateEmap(hGroup, picture.toStdString());
        if (hEmap.Empty())
            continue;
        hEmap->SetName(hGroup->GetGroupInfo()->Name);
        hEmap->SetLockScale(true);
        hEmap->SetScale(0.6);
        std::vector<CHandle<CStream>> streams;
        hGroup->GetStreams(streams);
        // Along the corridor, then the rooms above it.
        int slot = 0;
        for (const CHandle<CStream>& hStream : streams) {
            const CHandle<CHotSpot> hHotSpot = hEmap->AddHotSpot(hStream);
            if (hHotSpot.Empty())
                continue;
            hHotSpot->SetName(hStream->GetStreamInfo().Name);
            // Eight spots fill a row, and further rows go upwards: slot 9 is column 1, row 1, at
            // 300, 180.
            const int column = slot % 8;
            const int row = slot / 8;
            hHotSpot->SetPosition(120 + column * 180, 440 - row * 260);
            ++slot;
        }
        newMaps.push_back(hEmap->GetEmapInfo()->LSH);
    }
    // A link from every map to the next group's map, so the operator can walk the site.
    std::vector<CHandle<CEmap>> maps;
    // Maps from before this run are collected as well, since a new map may link to one.
    for (const CHandle<CGroup>& hGroup : groups) {
        const CHandle<CEmap> hEmap = pEmaps->GetEmapByGroup(hGroup);
        if (!hEmap.Empty())
            maps.push_back(hEmap);
    }
    for (size_t i = 0; maps.size() > 1 && i < maps.size(); ++i) {
        // Only new maps get a link, so a repeated run does not add a second one to an older map.
        if (std::find(newMaps.begin(), newMaps.end(), maps[i]->GetEmapInfo()->LSH)
            == newMaps.end())
            continue;
        // The last map wraps round to the first.
        const CHandle<CEmap>& hNext = maps[(i + 1) % maps.size()];
        const std::string name = std::string("To ") + hNext->GetEmapInfo()->Name;
        maps[i]->AddHotZone(name, 1340, 800, -1, 0, hNext->GetEmapInfo()->LSH);
    }
    return QStringLiteral("e-maps: %1 added").arg(newMaps.size());
}

} // namespace Vantic
