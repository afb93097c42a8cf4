#pragma once
// Class-level allocation that keeps the blocks of destroyed objects of one class for the next
// ones: a component added and removed over and over in play (a coin's magnet pull) costs the
// heap only until as many have lived at once as ever will. Derive a class from Recycled<Self>
// next to its other bases. Blocks of another size (a subclass) go to the heap as usual.

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstddef>
#include <new>

namespace eng {

template <class T, std::size_t Kept = 64>
class Recycled {
public:
    static void* operator new(std::size_t size) {
        if (size == sizeof(T))
            if (void* p = Shelf().Take()) return p;
        return ::operator new(size);
    }
    static void operator delete(void* p, std::size_t size) noexcept {
        if (size == sizeof(T) && Shelf().Keep(p)) return;
        ::operator delete(p);
    }

    // Blocks kept on this thread (for tests).
    static std::size_t KeptBlocks() { return Shelf().count; }

private:
    struct Blocks {
        std::array<void*, Kept> kept{};
        std::size_t count = 0;
        // A kept block is poisoned, so the address checker still reports a use after its
        // object was destroyed.
        void* Take() {
            if (count == 0) return nullptr;
            void* p = kept[--count];
            ASAN_UNPOISON_MEMORY_REGION(p, sizeof(T));
            return p;
        }
        bool Keep(void* p) {
            if (count == Kept) return false;
            ASAN_POISON_MEMORY_REGION(p, sizeof(T));
            kept[count++] = p;
            return true;
        }
        ~Blocks() {
            while (count > 0) {
                void* p = kept[--count];
                ASAN_UNPOISON_MEMORY_REGION(p, sizeof(T));
                ::operator delete(p);
            }
        }
    };
    // Per thread: simulations checked on server threads each keep their own.
    static Blocks& Shelf() {
        thread_local Blocks blocks;
        return blocks;
    }
};

}  // namespace eng
