#pragma once

#include <string>

class CVanticApplication;

// The client's life after the application object exists: the checks, the
// database step, log-in, the main window and the event loop, then the login
// threads and the main window taken down again. Returns main's result; an
// error that escapes the event loop leaves after the state dump is taken.
int RunClient(CVanticApplication& app, std::string& stateDump);

