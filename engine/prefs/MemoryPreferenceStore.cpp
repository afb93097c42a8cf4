/*
 * Commits changes by applying them to a second in-memory map, from which RevertToSaved reloads the
 * live values; a refused save leaves that map and the count untouched.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace eng {

bool MemoryPreferenceStore::Commit(const Changes& changes) {
    if (failSaves_) return false;
    if (changes.clearAll) saved_.clear();
    for (const auto& key : changes.dirty) {
        auto live = changes.values.find(key);
        if (live == changes.values.end())
            saved_.erase(key);
        else
            saved_.insert_or_assign(key, live->second);
    }
    ++saveCount_;
    return true;
}

void MemoryPreferenceStore::RevertToSaved() {
    Load(saved_);
}

}  // namespace eng
