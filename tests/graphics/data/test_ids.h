// The numbered resources of test.rc, as a resource editor writes its resource.h.
#define IDB_NUMBERED 101
#define IDI_NUMBERED 0x66
#define IDC_NUMBERED (103)
#define IDB_SAME_AS_NUMBERED IDB_NUMBERED

#ifdef APSTUDIO_INVOKED
#define _APS_NEXT_RESOURCE_VALUE 104
#endif
