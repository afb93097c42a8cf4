/*
 * Puts a thin layer between SQLite and its default file layer, steered by one process-wide
 * settings object. Install has to run first, since it finds the real layer that the forwarding
 * calls use; the folder, quota and read-only flag can then change at will. Open lays the real
 * file's handle right behind the wrapper's own and picks a method table that passes calls on, with
 * checks before those that grow or alter a watched file. Space used is measured from the folder on
 * each check instead of being counted, so deleted or shortened files give their room back without
 * bookkeeping.
 */
#pragma once
// A small file system where none can be mounted: SQLite's own file layer, wrapped so that
// the files under one folder share a byte quota (a write or a shared-index page past it fails
// as on a full disk) and can be made read-only (files open read-only, none is made, deleted
// or written, and the shared index cannot be made). Installed as SQLite's default file layer,
// so the store under test runs unchanged. Only SQLite's own files are held to it.

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace prefs_test {

class QuotaVfs {
public:
    // Turns quota checks off; Room then answers without walking the folder.
    static constexpr size_t kNoLimit = SIZE_MAX;

    // Installed once per process (children forked later keep it).
    static void Install() {
        // The static initialiser makes later calls do nothing. A second run would find this
        // wrapper as the default layer and store it in Real(), so Open would forward to itself
        // without end.
        static bool installed = [] {
            sqlite3_initialize();
            Real() = sqlite3_vfs_find(nullptr);
            // A copy, so the entries not replaced below keep the real layer's functions and data.
            // It is static because SQLite keeps the pointer after registration.
            static sqlite3_vfs vfs = *Real();
            vfs.zName = "zd-quota";
            // SQLite allocates this many bytes per open file: the wrapper's File first, then the
            // space the real layer needs for its own handle.
            vfs.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
            vfs.pNext = nullptr;
            vfs.xOpen = Open;
            vfs.xDelete = Delete;
            // The 1 makes this the default layer, used by connections that are opened later
            // without naming one.
            return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
        }();
        (void)installed;
    }
    // The trailing slash keeps sibling folders out: "/tmp/a/" does not match "/tmp/ab/prefs.db".
    // Files already open keep the answer they got when opened.
    static void Watch(const std::filesystem::path& dir) { State().dir = dir.string() + "/"; }
    static void Limit(size_t bytes) { State().quota = bytes; }
    static void SetReadOnly(bool readOnly) { State().readOnly = readOnly; }

    // Bytes held by the files under the folder.
    static size_t Usage() {
        // Adds up file lengths, SQLite's or not. A missing folder gives 0, and an error while
        // walking ends the sum at what was reached.
        size_t total = 0;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(State().dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // Kept apart from `ec`, so a file that vanishes between listing and measuring is
            // skipped without ending the walk.
            std::error_code sizeError;
            if (it->is_regular_file(sizeError)) {
                auto size = it->file_size(sizeError);
                if (!sizeError) total += static_cast<size_t>(size);
            }
        }
        return total;
    }
    static size_t Free() {
        const size_t used = Usage();
        // The quota may be set below what is already used; with 1000 allowed and 1200 used this
        // gives 0, where a plain unsigned subtraction would wrap to a huge number.
        return State().quota == kNoLimit ? kNoLimit : State().quota > used ? State().quota - used : 0;
    }

private:
    struct Settings {
        std::string dir = "/nonexistent/";
        size_t quota = kNoLimit;
        bool readOnly = false;
    };
    // `base` must stay first: SQLite holds a pointer to it, and Q casts that pointer back to the
    // whole File.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool watched;
        char path[1024];
    };

    static Settings& State() {
        static Settings s;
        return s;
    }
    static sqlite3_vfs*& Real() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    // SQLite passes a null name for temporary files, which are therefore not watched.
    static bool Watched(const char* path) { return path && std::string(path).rfind(State().dir, 0) == 0; }
    static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static File* Q(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    // Room for `growth` more bytes under the quota.
    static bool Room(size_t growth) { return growth == 0 || State().quota == kNoLimit || growth <= Free(); }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        File* q = Q(f);
        q->real = reinterpret_cast<sqlite3_file*>(q + 1);
        q->watched = Watched(name);
        q->path[0] = '\0';
        if (name) std::snprintf(q->path, sizeof q->path, "%s", name);
        // SQLite calls xClose only when pMethods is set, so it stays null until the real layer has
        // supplied methods.
        f->pMethods = nullptr;
        // While read-only, a missing file is refused and an existing one is opened with write and
        // create rights removed.
        if (q->watched && State().readOnly && (flags & SQLITE_OPEN_READWRITE)) {
            std::error_code ec;
            if (!std::filesystem::exists(name, ec)) return SQLITE_CANTOPEN;
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = Real()->xOpen(Real(), name, q->real, flags, outFlags);
        if (q->real->pMethods) f->pMethods = Methods(q->real->pMethods->iVersion);
        return rc;
    }
    static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
        if (Watched(name) && State().readOnly) return SQLITE_IOERR_DELETE;
        return Real()->xDelete(Real(), name, syncDir);
    }

    // Tables are filled on the first call and indexed by version, leaving slot 0 unused. A file
    // gets the version its real methods have, so SQLite does not call shared-memory or mapping
    // functions the real layer lacks.
    static const sqlite3_io_methods* Methods(int version) {
        static sqlite3_io_methods m[4];
        static bool made = false;
        if (!made) {
            for (int v = 1; v <= 3; ++v) {
                sqlite3_io_methods& x = m[v];
                x.iVersion = v;
                x.xClose = [](sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); };
                x.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
                    return R(f)->pMethods->xRead(R(f), p, n, o);
                };
                x.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
                    if (Q(f)->watched) {
                        if (State().readOnly) return SQLITE_READONLY;
                        // Only growth past the current end counts: 4096 bytes at offset 8192 of a
                        // 10000-byte file need 2288 more, and rewriting existing bytes needs none,
                        // so it passes even on a full quota.
                        sqlite3_int64 size = 0;
                        R(f)->pMethods->xFileSize(R(f), &size);
                        if (!Room(static_cast<size_t>(std::max<sqlite3_int64>(0, o + n - size))))
                            return SQLITE_FULL;
                    }
                    return R(f)->pMethods->xWrite(R(f), p, n, o);
                };
                x.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                    if (Q(f)->watched && State().readOnly) return SQLITE_READONLY;
                    return R(f)->pMethods->xTruncate(R(f), size);
                };
                x.xSync = [](sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); };
                x.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
                    return R(f)->pMethods->xFileSize(R(f), s);
                };
                x.xLock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); };
                x.xUnlock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); };
                x.xCheckReservedLock = [](sqlite3_file* f, int* r) {
                    return R(f)->pMethods->xCheckReservedLock(R(f), r);
                };
                x.xFileControl = [](sqlite3_file* f, int op, void* a) {
                    return R(f)->pMethods->xFileControl(R(f), op, a);
                };
                x.xSectorSize = [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); };
                x.xDeviceCharacteristics = [](sqlite3_file* f) {
                    return R(f)->pMethods->xDeviceCharacteristics(R(f));
                };
                if (v >= 2) {
                    x.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** p) {
                        if (Q(f)->watched) {
                            if (State().readOnly) return SQLITE_READONLY_CANTINIT;
                            std::error_code ec;
                            auto had = std::filesystem::file_size(std::string(Q(f)->path) + "-shm", ec);
                            // Regions count from 0, so region 1 of 32768 bytes needs an index file
                            // of 65536. Only the part beyond the present length is charged, and a
                            // missing file counts as length 0.
                            const size_t want = static_cast<size_t>(page + 1) * static_cast<size_t>(size);
                            if (extend && (ec || had < want) && !Room(want - (ec ? 0 : had)))
                                return SQLITE_IOERR_SHMSIZE;
                        }
                        return R(f)->pMethods->xShmMap(R(f), page, size, extend, p);
                    };
                    x.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
                        return R(f)->pMethods->xShmLock(R(f), o, n, fl);
                    };
                    x.xShmBarrier = [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); };
                    x.xShmUnmap = [](sqlite3_file* f, int d) { return R(f)->pMethods->xShmUnmap(R(f), d); };
                }
                if (v >= 3) {
                    x.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
                        return R(f)->pMethods->xFetch(R(f), o, n, p);
                    };
                    x.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
                        return R(f)->pMethods->xUnfetch(R(f), o, p);
                    };
                }
            }
            made = true;
        }
        return &m[std::clamp(version, 1, 3)];
    }
};

}  // namespace prefs_test
