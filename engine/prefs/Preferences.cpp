/*
 * Holds the one store that the static calls share, made in memory on first use, so Store has an
 * object to return even after Use(nullptr).
 */
#include "engine/prefs/Preferences.h"

#include "engine/prefs/MemoryPreferenceStore.h"

namespace eng {

namespace {
std::unique_ptr<PreferenceStore>& Slot() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}
}  // namespace

void Preferences::Use(std::unique_ptr<PreferenceStore> store) {
    Slot() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

PreferenceStore& Preferences::Store() {
    return *Slot();
}

}  // namespace eng
