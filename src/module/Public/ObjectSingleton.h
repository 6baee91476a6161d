#pragma once

class QObject;

namespace Vantic {

// A Qt object that the application creates once with a parent (which owns it);
// the getter only hands it out. Created on the GUI thread during start-up. Unlike
// CSingleton it belongs to no module context: its Qt parent decides its life.
template <class T>
class CObjectSingleton
{
public:
    static T* CreateInstance(QObject* pParent)
    {
        s_pInstance = new T(pParent);
        return s_pInstance;
    }

    // nullptr before CreateInstance.
    static T* GetInstance() { return s_pInstance; }

private:
    static inline T* s_pInstance = nullptr;
};

} // namespace Vantic
