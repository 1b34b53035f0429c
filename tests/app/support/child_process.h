// Runs a program as a child process with extra environment variables and
// collects its exit status and everything it writes to stdout and stderr.
// The end-to-end tests use it to run scripted sessions of the demo and of
// the driver's own fixture program. A child that outlives the time limit is
// killed, so a session that hangs fails instead of blocking the test run.
#pragma once

#include <string>
#include <utility>
#include <vector>

#if defined(_WIN32)
#include "winapi.h"
#else
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
extern char** environ;
#endif

namespace apptest {

struct ChildResult {
    bool started = false;
    bool timedOut = false;
    int status = -1;
    std::string output;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// A path the child can open. The build describes files by their host
// paths; under Wine a Unix path is reached through drive Z:, which maps the
// Unix root.
inline std::string NativePath(const std::string& path) {
#if defined(_WIN32)
    if (!path.empty() && path[0] == '/') {
        std::string converted = "Z:" + path;
        for (char& c : converted) {
            if (c == '/') c = '\\';
        }
        return converted;
    }
#endif
    return path;
}

// The running test executable itself.
inline std::string SelfPath() {
#if defined(_WIN32)
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
#else
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
#endif
}

#if defined(_WIN32)

// A desktop of the children's own. Tests run in parallel on one desktop,
// and a scripted child activates windows and moves the mouse; on a desktop
// of their own neither the children nor the other tests disturb each other.
inline const char* ChildDesktop() {
    static std::string name;
    if (name.empty()) {
        std::string wanted = "orvx-app-" + std::to_string(GetCurrentProcessId());
        HDESK desktop = CreateDesktopA(wanted.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        name = desktop ? wanted : std::string("-");  // kept open for our lifetime
    }
    return name == "-" ? nullptr : name.c_str();
}

inline ChildResult RunChild(const std::string& program, const Environment& environment, unsigned timeoutMs) {
    ChildResult result;
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return result;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    // The child inherits our environment; set the extra variables around
    // the call and put the old values back afterwards.
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<bool> hadValue;
    for (const auto& [name, value] : environment) {
        char old[4096];
        DWORD length = GetEnvironmentVariableA(name.c_str(), old, sizeof(old));
        hadValue.push_back(length > 0 && length < sizeof(old));
        saved.emplace_back(name, hadValue.back() ? std::string(old, length) : std::string());
        SetEnvironmentVariableA(name.c_str(), value.c_str());
    }

    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.lpDesktop = const_cast<char*>(ChildDesktop());
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + program + "\"";
    BOOL created = CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &startup, &process);
    for (size_t i = 0; i < saved.size(); ++i)
        SetEnvironmentVariableA(saved[i].first.c_str(), hadValue[i] ? saved[i].second.c_str() : nullptr);
    CloseHandle(writeEnd);
    if (!created) {
        CloseHandle(readEnd);
        return result;
    }
    result.started = true;

    // Read until the child has ended and its output is drained. The end of
    // the pipe alone does not tell: a process the child starts (Wine starts
    // its desktop process from the first program that needs it) may
    // inherit the pipe and keep it open.
    const DWORD start = GetTickCount();
    for (;;) {
        const bool ended = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
        DWORD available = 0;
        if (!PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr))
            break;  // every writer has closed its end
        if (available > 0) {
            char buffer[4096];
            DWORD got = 0;
            if (!ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) || got == 0) break;
            result.output.append(buffer, got);
            continue;
        }
        if (ended) break;
        if (GetTickCount() - start > timeoutMs) {
            result.timedOut = true;
            TerminateProcess(process.hProcess, 255);
            break;
        }
        Sleep(5);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.status = static_cast<int>(code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(readEnd);
    return result;
}

#else

inline ChildResult RunChild(const std::string& program, const Environment& environment, unsigned timeoutMs) {
    ChildResult result;
    // The child's environment: ours with the extra variables replacing
    // any of the same name. Built before fork, so the child only execs.
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        bool replaced = false;
        for (const auto& [name, value] : environment)
            replaced = replaced || text.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced) entries.push_back(text);
    }
    for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& text : entries) envp.push_back(&text[0]);
    envp.push_back(nullptr);
    std::string programCopy = program;
    char* argv[] = {&programCopy[0], nullptr};

    int fds[2];
    if (pipe(fds) != 0) return result;
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (pid == 0) {
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    close(fds[1]);
    result.started = true;

    // Read until the child has ended and its output is drained (a process
    // the child starts may inherit the pipe and keep it open).
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    int status = 0;
    bool reaped = false;
    for (;;) {
        pollfd watch{fds[0], POLLIN, 0};
        int ready = poll(&watch, 1, reaped ? 0 : 50);
        if (ready < 0 && errno == EINTR) continue;
        if (ready > 0) {
            char buffer[4096];
            ssize_t got = read(fds[0], buffer, sizeof(buffer));
            if (got <= 0) break;
            result.output.append(buffer, static_cast<size_t>(got));
            continue;
        }
        if (reaped) break;
        reaped = waitpid(pid, &status, WNOHANG) == pid;
        if (reaped) continue;  // drain what is left
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        long long elapsed = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (elapsed > timeoutMs) {
            result.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
    }
    close(fds[0]);
    while (!reaped && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

#endif

// The lines of a child's output, without line ends.
inline std::vector<std::string> OutputLines(const std::string& output) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < output.size()) {
        size_t end = output.find('\n', pos);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

// Whether `expected` appear in `lines` in this order, each as a part of a
// line of its own.
inline bool ContainsInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    size_t next = 0;
    for (const std::string& line : lines) {
        if (next < expected.size() && line.find(expected[next]) != std::string::npos) ++next;
    }
    return next == expected.size();
}

}  // namespace apptest
