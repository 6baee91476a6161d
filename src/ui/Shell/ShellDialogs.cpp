#include "ui/Shell/ShellDialogs.h"

CShellDialogs& GetShellDialogs()
{
    static CShellDialogs s_dialogs;
    return s_dialogs;
}
