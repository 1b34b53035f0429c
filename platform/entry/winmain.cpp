// The process entry of programs written for the Windows GUI subsystem: the
// host starts main(), which hands over to the program's WinMain the way the
// Windows start-up code does (module handle, the command line after the
// program name, SW_SHOWDEFAULT), and returns its result as the exit status.
#include <string>

#include "winapi.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

int main(int argc, char** argv) {
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
