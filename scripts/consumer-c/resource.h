// The ids of hello.rc, as a resource editor writes them.
#define IDI_HELLO 101
