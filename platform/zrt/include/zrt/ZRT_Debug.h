// Debugger output: a diagnostic channel apart from the log files.
#pragma once

// Where debug lines go; the default writes them to standard error.
typedef void (*ZRT_DebugOutputHandler)(const char* text);

// printf-style; a line end is added when the text has none.
void ZRT_OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Installs a receiver of the debug lines (nullptr restores standard error);
// returns the previous one.
ZRT_DebugOutputHandler ZRT_SetDebugOutputHandler(ZRT_DebugOutputHandler handler);
