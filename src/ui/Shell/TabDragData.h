#pragma once

#include <QByteArray>

class QMimeData;

// The drag formats of a tab moving between tab bars.
namespace TabDragData {

// Two numbers: the tab index in the source bar, then the tab's data.
inline constexpr const char* kDataFormat = "TabItemData";
// The tab's text in UTF-8.
inline constexpr const char* kTextFormat = "TabItemText";

// A token of this process: tabs are only taken from this client's own drags.
inline constexpr const char* kOwnerFormat = "TabItemOwner";
QByteArray OwnerToken();

QByteArray Pack(int sourceIndex, int data);
// Both -1 when the bytes hold no such value.
void Unpack(const QByteArray& bytes, int& sourceIndex, int& data);
// A tab dragged out of a tab bar of this process.
bool IsOwnTabDrag(const QMimeData* pMime);

} // namespace TabDragData
