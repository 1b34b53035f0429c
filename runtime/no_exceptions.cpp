// The C++ runtime of a program built without exceptions (ORVALIS_NO_EXCEPTIONS).
//
// Such a program can catch nothing, so whatever would throw ends it at
// once: the standard library's throw helpers (std::vector past its limit, a
// std::string too long, std::map::at of a missing key, ...) and a failed
// operator new call abort. Defining them here keeps the runtime's exception
// machinery, its unwinder and the verbose terminate handler (with its
// demangler) out of a statically linked executable; together they are most
// of a small program's size. The nothrow forms of new still answer null,
// which is how the library asks for large blocks it can do without.
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) Fail("out of memory");
    return p;
}

}  // namespace

// What libstdc++ calls where its containers and strings would throw. Every
// helper of the runtime's one object that defines them is here, so that
// object is never linked in beside these.
namespace std {
[[noreturn]] void __throw_bad_exception() { Fail("bad exception"); }
[[noreturn]] void __throw_bad_alloc() { Fail("out of memory"); }
[[noreturn]] void __throw_bad_array_new_length() { Fail("bad array new length"); }
[[noreturn]] void __throw_bad_cast() { Fail("bad cast"); }
[[noreturn]] void __throw_bad_typeid() { Fail("bad typeid"); }
[[noreturn]] void __throw_logic_error(const char* what) { Fail(what); }
[[noreturn]] void __throw_domain_error(const char* what) { Fail(what); }
[[noreturn]] void __throw_invalid_argument(const char* what) { Fail(what); }
[[noreturn]] void __throw_length_error(const char* what) { Fail(what); }
[[noreturn]] void __throw_out_of_range(const char* what) { Fail(what); }
[[noreturn]] void __throw_out_of_range_fmt(const char* what, ...) { Fail(what); }
[[noreturn]] void __throw_runtime_error(const char* what) { Fail(what); }
[[noreturn]] void __throw_range_error(const char* what) { Fail(what); }
[[noreturn]] void __throw_overflow_error(const char* what) { Fail(what); }
[[noreturn]] void __throw_underflow_error(const char* what) { Fail(what); }
}  // namespace std

// The handler std::terminate calls: the runtime's own prints the type of
// the exception, demangled.
namespace __gnu_cxx {
[[noreturn]] void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
