/* A library preloaded (LD_PRELOAD) into the application that a whole-window test starts as a
   child process: a read-only open of a file whose name (the last component of the path) is
   listed in the environment variable VX7_SHIM_UNREADABLE (names separated by '|') fails with
   EACCES, and an open that writes or creates a file inside the folder named by the variable
   VX7_SHIM_READONLY_FOLDER (an absolute path) fails with EROFS, whoever runs the test, root
   included. Every other open goes to the real function. With VX7_SHIM_FLOCK_ERROR set to
   ENOLCK, EOPNOTSUPP or ENOSYS, every flock fails with that error, as on a file system that
   takes no locks.
   Plain C, no sanitizer: an instrumented application carries its sanitizer's runtime itself. */

/* The functions below are defined under their own names: no fortified inline wrappers and no
   redirection of open to open64. */
#undef _FORTIFY_SOURCE
#undef _FILE_OFFSET_BITS
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif

#include <dlfcn.h>
#include <sys/file.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define SHIM_EXPORT __attribute__ ((visibility ("default")))

/* Whether the path's file name is one of the names listed in the variable. */
static int isListed (const char* path)
{
    const char* names = getenv ("VX7_SHIM_UNREADABLE");
    if (path == NULL || names == NULL || *names == '\0')
        return 0;
    const char* slash = strrchr (path, '/');
    const char* name = slash != NULL ? slash + 1 : path;
    const size_t length = strlen (name);
    if (length == 0)
        return 0;
    for (const char* p = names;;)
    {
        const char* end = strchr (p, '|');
        const size_t n = end != NULL ? (size_t)(end - p) : strlen (p);
        if (n == length && memcmp (p, name, n) == 0)
            return 1;
        if (end == NULL)
            return 0;
        p = end + 1;
    }
}

/* Whether the path lies inside the read-only folder. */
static int isInReadOnlyFolder (const char* path)
{
    const char* folder = getenv ("VX7_SHIM_READONLY_FOLDER");
    if (path == NULL || folder == NULL || *folder == '\0')
        return 0;
    const size_t length = strlen (folder);
    return strncmp (path, folder, length) == 0 && path[length] == '/';
}

/* Whether the open is refused: a read-only open of a listed file (errno EACCES), an open that
   writes or creates inside the read-only folder (errno EROFS). */
static int refused (const char* path, int flags)
{
    if ((flags & O_ACCMODE) == O_RDONLY && isListed (path))
    {
        errno = EACCES;
        return 1;
    }
    if (((flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0) && isInReadOnlyFolder (path))
    {
        errno = EROFS;
        return 1;
    }
    return 0;
}

/* The next definition of the named function (the C library's), looked up once. */
static void* real (void** slot, const char* name)
{
    void* f = __atomic_load_n (slot, __ATOMIC_ACQUIRE);
    if (f == NULL)
    {
        f = dlsym (RTLD_NEXT, name);
        __atomic_store_n (slot, f, __ATOMIC_RELEASE);
    }
    return f;
}

#define SHIM_REAL(type, name)                                                                                          \
    static void* slot_##name;                                                                                          \
    const type next = (type)real (&slot_##name, #name)

/* The mode argument, which an open passes only where its flags create a file. */
#define SHIM_READ_MODE(mode, flags)                                                                                    \
    mode_t mode = 0;                                                                                                   \
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)                                                    \
    {                                                                                                                  \
        va_list args;                                                                                                  \
        va_start (args, flags);                                                                                        \
        mode = (mode_t)va_arg (args, int);                                                                             \
        va_end (args);                                                                                                 \
    }

typedef int (*OpenFn) (const char*, int, ...);
typedef int (*OpenAtFn) (int, const char*, int, ...);
typedef int (*Open2Fn) (const char*, int);
typedef int (*OpenAt2Fn) (int, const char*, int);
typedef FILE* (*FopenFn) (const char*, const char*);

#define SHIM_OPEN(name)                                                                                                \
    SHIM_EXPORT int name (const char* path, int flags, ...)                                                            \
    {                                                                                                                  \
        SHIM_READ_MODE (mode, flags)                                                                                   \
        SHIM_REAL (OpenFn, name);                                                                                      \
        return refused (path, flags) ? -1 : next (path, flags, mode);                                                  \
    }

#define SHIM_OPENAT(name)                                                                                              \
    SHIM_EXPORT int name (int dirfd, const char* path, int flags, ...)                                                 \
    {                                                                                                                  \
        SHIM_READ_MODE (mode, flags)                                                                                   \
        SHIM_REAL (OpenAtFn, name);                                                                                    \
        return refused (path, flags) ? -1 : next (dirfd, path, flags, mode);                                           \
    }

/* The fortified forms (_FORTIFY_SOURCE), which take no mode. */
#define SHIM_OPEN2(name)                                                                                               \
    SHIM_EXPORT int name (const char* path, int flags)                                                                 \
    {                                                                                                                  \
        SHIM_REAL (Open2Fn, name);                                                                                     \
        return refused (path, flags) ? -1 : next (path, flags);                                                        \
    }

#define SHIM_OPENAT2(name)                                                                                             \
    SHIM_EXPORT int name (int dirfd, const char* path, int flags)                                                      \
    {                                                                                                                  \
        SHIM_REAL (OpenAt2Fn, name);                                                                                   \
        return refused (path, flags) ? -1 : next (dirfd, path, flags);                                                 \
    }

/* A stream opened for reading only ("r", "rb", "rce" ..., not "r+"). */
#define SHIM_FOPEN(name)                                                                                               \
    SHIM_EXPORT FILE* name (const char* path, const char* mode)                                                        \
    {                                                                                                                  \
        SHIM_REAL (FopenFn, name);                                                                                     \
        const int flags = mode != NULL && mode[0] == 'r' && strchr (mode, '+') == NULL ? O_RDONLY : O_RDWR;            \
        return refused (path, flags) ? NULL : next (path, mode);                                                       \
    }

/* The error that every flock gives, from its name in VX7_SHIM_FLOCK_ERROR; 0 for none. */
static int flockError (void)
{
    const char* name = getenv ("VX7_SHIM_FLOCK_ERROR");
    if (name == NULL || *name == '\0')
        return 0;
    static const struct
    {
        const char* name;
        int error;
    } errors[] = {{"ENOLCK", ENOLCK}, {"EOPNOTSUPP", EOPNOTSUPP}, {"ENOSYS", ENOSYS}};
    for (size_t i = 0; i < sizeof errors / sizeof errors[0]; ++i)
        if (strcmp (errors[i].name, name) == 0)
            return errors[i].error;
    return EINVAL;
}

typedef int (*FlockFn) (int, int);

SHIM_EXPORT int flock (int fd, int operation)
{
    SHIM_REAL (FlockFn, flock);
    const int error = flockError();
    if (error != 0)
    {
        errno = error;
        return -1;
    }
    return next (fd, operation);
}

SHIM_OPEN (open)
SHIM_OPEN (open64)
SHIM_OPEN2 (__open_2)
SHIM_OPEN2 (__open64_2)
SHIM_OPENAT (openat)
SHIM_OPENAT (openat64)
SHIM_OPENAT2 (__openat_2)
SHIM_OPENAT2 (__openat64_2)
SHIM_FOPEN (fopen)
SHIM_FOPEN (fopen64)
