// Anchor of the stylesheet resource library.
namespace Vantic {
int g_resourcesQssAnchor = 0;
}
