// Tells ThreadSanitizer of an order it cannot see: work handed from one thread to another
// through Qt's own queues (a pool's job, a posted event), whose locks it does not watch as
// Qt is not built for it. The handing thread marks the object once it is complete, the
// taking thread before it reads any of it. Nothing in other builds.
#pragma once

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#define VANTIC_HAND_OFF(pObject) __tsan_release(const_cast<void*>(static_cast<const void*>(pObject)))
#define VANTIC_TAKE_OVER(pObject) __tsan_acquire(const_cast<void*>(static_cast<const void*>(pObject)))
#else
#define VANTIC_HAND_OFF(pObject) static_cast<void>(pObject)
#define VANTIC_TAKE_OVER(pObject) static_cast<void>(pObject)
#endif
