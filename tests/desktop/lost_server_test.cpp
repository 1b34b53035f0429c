// An X server that goes away under a program on the desktop display: the
// program's message loop ends with a quit, its WinMain returns and the
// process ends the way it always does (here: GoogleTest reports the case
// passed and the process exits with 0), not through Xlib's exit(1).
//
// The program is this test executable started again on an X server of its
// own, which the test then ends; the program's half is the case
// LostServer.ProgramHalf, which runs only when ORVX_TEST_LOST_SERVER names
// the file it reports to.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "winapi.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Report(const char* path, const std::string& line) {
    std::FILE* f = std::fopen(path, "a");
    if (!f) return;
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
}

// Waits for a child for at most `ms`; its wait status, or -1 on time-out.
int WaitFor(pid_t pid, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        ::usleep(10000);
    }
    return -1;
}

// Starts an Xvfb of its own; its display number, or -1.
int StartServer(pid_t* server) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    *server = ::fork();
    if (*server == 0) {
        ::close(fds[0]);
        if (fds[1] != 3) {
            ::dup2(fds[1], 3);
            ::close(fds[1]);
        }
        std::freopen("/dev/null", "w", stderr);
        ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr);
        ::_exit(127);
    }
    ::close(fds[1]);
    char number[16] = {};
    ssize_t got = ::read(fds[0], number, sizeof(number) - 1);
    ::close(fds[0]);
    return got > 0 ? std::atoi(number) : -1;
}

}  // namespace

TEST(LostServer, ProgramHalf) {
    const char* report = std::getenv("ORVX_TEST_LOST_SERVER");
    if (!report) GTEST_SKIP() << "the program half of LostServer.TheProgramEndsAsForAQuit";
    HWND window = CreateWindowExA(0, "Static", "Lost server", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    UpdateWindow(window);
    Report(report, "shown");
    MSG message = {};
    int result;
    while ((result = GetMessageA(&message, nullptr, 0, 0)) > 0) DispatchMessageA(&message);
    Report(report, "quit " + std::to_string(result) + " " + std::to_string(message.wParam));
}

TEST(LostServer, TheProgramEndsAsForAQuit) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    pid_t server = 0;
    int display = StartServer(&server);
    ASSERT_GE(display, 0) << "Xvfb did not start";
    char report[] = "/tmp/orvalis-lost-XXXXXX";
    int fd = ::mkstemp(report);
    ASSERT_GE(fd, 0);
    ::close(fd);

    char self[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    pid_t program = ::fork();
    if (program == 0) {
        std::string where = ":" + std::to_string(display);
        ::setenv("DISPLAY", where.c_str(), 1);
        ::setenv("ORVX_DISPLAY", "windows", 1);
        ::setenv("ORVX_TEST_LOST_SERVER", report, 1);
        std::freopen("/dev/null", "w", stdout);
        ::execl(self, self, "--gtest_filter=LostServer.ProgramHalf", nullptr);
        ::_exit(127);
    }
    for (int waited = 0; waited < 20000 && ReadAll(report).find("shown") == std::string::npos; waited += 20)
        ::usleep(20000);
    EXPECT_NE(ReadAll(report).find("shown"), std::string::npos) << "the program never showed its window";
    ::usleep(300000);  // it is idle in GetMessageA, with the window on the X screen

    ::kill(server, SIGKILL);
    ::waitpid(server, nullptr, 0);
    int status = WaitFor(program, 20000);
    if (status == -1) {
        ::kill(program, SIGKILL);
        ::waitpid(program, nullptr, 0);
    }
    std::string said = ReadAll(report);
    std::remove(report);
    ASSERT_NE(status, -1) << "the program did not end once its X server was gone";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not the program's own end (Xlib ends it with 1)";
    EXPECT_NE(said.find("quit 0 1"), std::string::npos) << said;
}
