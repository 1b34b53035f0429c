# Orvalis::orvalis, the target a program written as a Windows GUI program
# (a WinMain) links:
#   - the library, Orvalis::library, and the Windows API under it;
#   - elsewhere than Windows, our layer's main() that calls WinMain
#     (Orvalis::entry; an archive, so a program with its own main() keeps it);
#   - elsewhere than Windows, include/orvalis/win32 on the include path, so
#     that the program's <windows.h>, <tchar.h>, <windowsx.h>, <commctrl.h>
#     and <mmsystem.h> are our layer's (on Windows they are the system's);
#   - with MinGW, the options the project's own programs link with
#     (-static -static-libgcc -static-libstdc++), so the executable needs no
#     MinGW DLLs beside it and starts under Wine or Windows as it is. A
#     program that wants the shared runtimes sets its target property
#     ORVALIS_SHARED_RUNTIME to ON.
#   - built with ORVALIS_NO_EXCEPTIONS, the compile options and the runtime
#     of a program without exceptions (cmake/orvalis_no_exceptions.cmake).
# Programs with a main() of their own may link Orvalis::library instead.
add_library(orvalis_program INTERFACE)
set_target_properties(orvalis_program PROPERTIES EXPORT_NAME orvalis)
add_library(Orvalis::orvalis ALIAS orvalis_program)
target_link_libraries(orvalis_program INTERFACE orvalis)
if(TARGET orvalis_entry)
  target_link_libraries(orvalis_program INTERFACE orvalis_entry)
endif()
if(TARGET orvalis_no_exceptions)
  target_compile_options(orvalis_program INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${ORVALIS_NO_EXCEPTIONS_OPTIONS}>")
  target_link_libraries(orvalis_program INTERFACE orvalis_no_exceptions)
endif()
if(NOT WIN32)
  target_include_directories(orvalis_program INTERFACE
    $<BUILD_INTERFACE:${ORVALIS_INCLUDE_DIR}/orvalis/win32>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/orvalis/win32>)
endif()
if(MINGW)
  target_link_options(orvalis_program INTERFACE
    "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:ORVALIS_SHARED_RUNTIME>>>:-static;-static-libgcc;-static-libstdc++>")
endif()
