/*
 * Builds one hook set on first use and shares it.
 */
#include "ui/VanticApplication/StartupHooks.h"

CStartupHooks& GetStartupHooks()
{
    static CStartupHooks s_hooks;
    return s_hooks;
}
