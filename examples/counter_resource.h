/* The ids of counter.rc, as a resource editor writes its resource.h. */
#define IDR_COUNTER 101
#define IDR_KEYS 102

#define IDM_COUNT 40001
#define IDM_RESET 40002
#define IDM_EXIT 40003
#define IDM_ABOUT 40004

#define IDS_APPNAME 1
#define IDS_CAPTION 2
#define IDS_ABOUT 3
#define IDS_CLICKS 4
