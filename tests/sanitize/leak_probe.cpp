// Leaks on purpose, so that the tests can tell what the sanitizer build's leak checker lets
// pass: `libdbus` leaks what libdbus allocates, as its connection under X does; `own`
// leaks one of this program's own. The checker fails the run only for the second.
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

// Volatile, so that the compiler keeps every store and the allocations stay real.
void* volatile kept = nullptr;

int leakInLibdbus() {
    void* library = dlopen("libdbus-1.so.3", RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "libdbus is not installed\n");
        return 2;
    }
    // A message built inside libdbus and never freed, as libdbus keeps its buffer.
    using NewSignal = void* (*)(const char*, const char*, const char*);
    const auto newSignal = reinterpret_cast<NewSignal>(dlsym(library, "dbus_message_new_signal"));
    if (newSignal == nullptr) {
        return 2;
    }
    kept = newSignal("/ua/kranvik", "ua.kranvik.Probe", "Leak");
    kept = nullptr; // nothing points at it any more: a leak with libdbus on its stack
    return 0;
}

int leakOurOwn() {
    kept = new char[1032];
    kept = nullptr;
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "libdbus") == 0) {
        return leakInLibdbus();
    }
    if (argc == 2 && std::strcmp(argv[1], "own") == 0) {
        return leakOurOwn();
    }
    std::fprintf(stderr, "usage: %s libdbus|own\n", argv[0]);
    return 2;
}
