// Anchor of the image resource library; the resources themselves are object
// files that Qt links into every program using this library.
namespace Vantic {
int g_resourcesUiAnchor = 0;
}
