// An Xvfb of the test program's own, for suites that need a real X server (native video
// windows, the pointer moved for real). Make it a global object of the suite: it starts
// before main builds the application, and points the application at itself (DISPLAY, the
// xcb platform). The server goes with the program, also when it crashes.
#pragma once

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VanticTest {

class COwnXServer
{
public:
    COwnXServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return;
        m_display = ":" + number;
        setenv("DISPLAY", m_display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    ~COwnXServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    COwnXServer(const COwnXServer&) = delete;
    COwnXServer& operator=(const COwnXServer&) = delete;

    bool Running() const { return !m_display.empty(); }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

} // namespace VanticTest
