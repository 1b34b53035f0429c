// The driver's start-up hook: when the environment variable ORVX_SCRIPT
// names a script file, it is read and parsed during static initialisation
// and its timer is registered before the program's entry code runs. The
// program itself knows nothing of it; its message loops run the script.
// ORVX_SCRIPT_IF_HEADLESS names a session for a program that meant to show
// itself on a desktop and has none (no display could be opened): nobody
// could use it there, so the session drives it instead.
#include "driver.h"
#include "script.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvx::script {
namespace {

bool ReadFile(const char* path, std::string& text) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

[[noreturn]] void BadScript(const std::string& why) {
    std::fputs(("script: " + why + "\n").c_str(), stdout);
    std::fflush(stdout);
    std::_Exit(kExitBadScript);
}

struct StartHook {
    StartHook() {
        const char* path = std::getenv("ORVX_SCRIPT");
        if (!path || !*path) {
            path = std::getenv("ORVX_SCRIPT_IF_HEADLESS");
            if (!path || !*path || driver::DisplayIsLive()) return;
            std::fputs("script: no desktop shows the program; the session ORVX_SCRIPT_IF_HEADLESS names runs\n",
                       stdout);
        }
        std::string text;
        if (!ReadFile(path, text)) BadScript(std::string("cannot read ") + path);
        std::vector<Step> steps;
        std::string error;
        if (!ParseScript(text, steps, error)) BadScript(std::string(path) + ", " + error);
        std::fputs(("script: " + std::string(path) + ", " + std::to_string(steps.size()) + " steps\n").c_str(), stdout);
        std::fflush(stdout);
        Start(std::move(steps));
    }
};

StartHook startHook;

}  // namespace
}  // namespace orvx::script
