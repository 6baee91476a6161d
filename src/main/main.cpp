// The client process.
#include "ClientMain.h"

int main(int argc, char** argv)
{
    return RunClientProcess(argc, argv);
}
