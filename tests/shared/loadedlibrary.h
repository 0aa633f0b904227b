// SPDX-License-Identifier: LGPL-2.1-or-later
// For the tests that load the library at run time, as the client's process does: its entry
// points by their exported names, whether its image is still in the process, and the process's
// resident memory. Linux (dlopen) and Windows (LoadLibrary, which QLibrary calls there).
#ifndef LOADEDLIBRARY_H
#define LOADEDLIBRARY_H

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QString>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#ifndef PSAPI_VERSION
#define PSAPI_VERSION 2 // GetProcessMemoryInfo from kernel32, without psapi.lib
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <psapi.h>
#endif

class TavSkin;

namespace LoadedLibrary {

using Instance = TavSkin *(*)();
// A member function called through a plain pointer: on x86-64 (and GCC's x86) "this" is the
// first argument of both.
using ApplyTheme = bool (*)(TavSkin *, const QString &, bool);

struct EntryPoints
{
    Instance instance = nullptr;
    ApplyTheme applyTheme = nullptr;
};

// TavSkin::instance() and TavSkin::applyTheme(), by the names the compiler's ABI gives them.
inline EntryPoints resolve(QLibrary &library)
{
#ifdef _MSC_VER
    const char instance[] = "?instance@TavSkin@@SAPEAV1@XZ";
    const char applyTheme[] = "?applyTheme@TavSkin@@QEAA_NAEBVQString@@_N@Z";
#else
    const char instance[] = "_ZN7TavSkin8instanceEv";
    const char applyTheme[] = "_ZN7TavSkin10applyThemeERK7QStringb";
#endif
    return {reinterpret_cast<Instance>(library.resolve(instance)),
            reinterpret_cast<ApplyTheme>(library.resolve(applyTheme))};
}

// Whether the library's image is still in the process (unloading may only drop a reference).
// True where the platform cannot tell.
inline bool isMapped(const char *path)
{
#if defined(Q_OS_LINUX)
    void *handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
#elif defined(Q_OS_WIN)
    // A module is found by its file name once loaded, whichever path loaded it.
    const QString name = QFileInfo(QString::fromUtf8(path)).fileName();
    return GetModuleHandleW(reinterpret_cast<const wchar_t *>(name.utf16())) != nullptr;
#else
    Q_UNUSED(path);
    return true;
#endif
}

// The process's resident memory (Windows: its working set) in bytes, or -1.
inline qint64 residentBytes()
{
#if defined(Q_OS_LINUX)
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
#elif defined(Q_OS_WIN)
    PROCESS_MEMORY_COUNTERS counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return qint64(counters.WorkingSetSize);
#else
    return -1;
#endif
}

} // namespace LoadedLibrary

#endif // LOADEDLIBRARY_H
