// The ids of resources.rc, as a resource editor writes its resource.h.
#define IDR_MAIN 101
#define IDR_EXTENDED 102
#define IDR_KEYS 103
#define IDD_CLASSIC 104
#define IDD_EXTENDED 105
#define IDR_DATA 106
#define IDR_FILE_DATA 107

#define IDM_NEW 1001
#define IDM_OPEN 1002
#define IDM_EXIT 1003
#define IDM_GRAYED 1004
#define IDM_ABOUT 1005
#define IDM_BAR 1006
#define IDM_NOT_IN_MENU 1007

#define IDS_HELLO 1
#define IDS_SECOND_BLOCK 17
#define IDS_EMPTY_NEIGHBOUR 18
#define IDS_QUOTED 19
#define IDS_LATIN 20
#define IDS_GERMAN_ONLY 40

#define IDC_NAME 2001
#define IDC_CHECK 2002
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
