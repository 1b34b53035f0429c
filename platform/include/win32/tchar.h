// <tchar.h> for a program without _UNICODE: _TCHAR is char, _T("x") is
// "x", _tWinMain is WinMain, and the _tcs, _t and _ist names are the C
// library's char functions. _tcsicmp and _tcsnicmp compare without case
// through POSIX strcasecmp and strncasecmp, which do what _stricmp and
// _strnicmp do for ASCII text.
#pragma once

#if defined(_UNICODE) || defined(UNICODE)
#error \
    "Orvalis's Windows API layer has only the ANSI (A) functions: build the program without UNICODE and _UNICODE (TCHAR is char)."
#endif

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

typedef char _TCHAR;
typedef signed char _TSCHAR;
typedef unsigned char _TUCHAR;
typedef char _TXCHAR;
typedef int _TINT;
#define _TEOF EOF
#define _T(s) s
#define _TEXT(s) s
#define __T(s) s

// Entry points
#define _tWinMain WinMain
#define _tmain main

// Formatted input and output
#define _tprintf printf
#define _ftprintf fprintf
#define _stprintf sprintf
#define _sntprintf snprintf
#define _vtprintf vprintf
#define _vftprintf vfprintf
#define _vstprintf vsprintf
#define _vsntprintf vsnprintf
#define _tscanf scanf
#define _ftscanf fscanf
#define _stscanf sscanf

// Files and streams
#define _tfopen fopen
#define _tfreopen freopen
#define _tremove remove
#define _trename rename
#define _fgetts fgets
#define _fputts fputs
#define _fgettc fgetc
#define _fputtc fputc
#define _gettc getc
#define _puttc putc
#define _gettchar getchar
#define _puttchar putchar
#define _getts gets
#define _putts puts
#define _tgetenv getenv
#define _tsystem system

// Strings
#define _tcslen strlen
#define _tcsnlen strnlen
#define _tcscpy strcpy
#define _tcsncpy strncpy
#define _tcscat strcat
#define _tcsncat strncat
#define _tcscmp strcmp
#define _tcsncmp strncmp
#define _tcsicmp strcasecmp
#define _tcsnicmp strncasecmp
#define _tcscoll strcoll
#define _tcschr strchr
#define _tcsrchr strrchr
#define _tcsstr strstr
#define _tcsspn strspn
#define _tcscspn strcspn
#define _tcspbrk strpbrk
#define _tcstok strtok
#define _tcsdup strdup
#define _tcsftime strftime
#define _tcsxfrm strxfrm
#define _tcserror strerror

// Numbers
#define _ttoi atoi
#define _tstoi atoi
#define _ttol atol
#define _tstol atol
#define _ttof atof
#define _tstof atof
#define _tcstol strtol
#define _tcstoul strtoul
#define _tcstod strtod

// Characters
#define _istalnum isalnum
#define _istalpha isalpha
#define _istcntrl iscntrl
#define _istdigit isdigit
#define _istgraph isgraph
#define _istlower islower
#define _istprint isprint
#define _istpunct ispunct
#define _istspace isspace
#define _istupper isupper
#define _istxdigit isxdigit
#define _totupper toupper
#define _totlower tolower
