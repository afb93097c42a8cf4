#pragma once
// A store that lives in memory only. It keeps what the last Save() committed apart from the
// live values, so a test can stand for a restart (RevertToSaved) and see what would survive.

#include "engine/prefs/CachedPreferenceStore.h"

namespace eng {

class MemoryPreferenceStore : public CachedPreferenceStore {
public:
    // Throws away every change since the last save, as a crash and a restart would.
    void RevertToSaved();
    const Values& SavedValues() const { return saved_; }
    int SaveCount() const { return saveCount_; }
    // Makes the next saves fail (a full disk); changes then stay pending.
    void SetFailSaves(bool fail) { failSaves_ = fail; }

protected:
    bool Commit(const Changes& changes) override;

private:
    Values saved_;
    int saveCount_ = 0;
    bool failSaves_ = false;
};

}  // namespace eng
