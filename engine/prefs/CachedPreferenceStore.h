#pragma once
// The part every store shares: values live in memory, reads never touch the disk, and each
// change marks its key dirty until the next save hands the dirty keys to Commit().

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace eng {

class CachedPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    void SetInt(std::string_view key, int v) override;
    void SetFloat(std::string_view key, float v) override;
    void SetString(std::string_view key, std::string_view v) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    bool SavesFailing() const override { return lastSaveFailed_; }

    bool HasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }
    const Values& AllValues() const { return values_; }

protected:
    // What a save has to write: when clearAll is set, every stored key goes first; then each
    // dirty key is written with its value, or deleted when `values` no longer holds it.
    struct Changes {
        bool clearAll = false;
        const std::set<std::string, std::less<>>& dirty;
        const Values& values;
    };
    virtual bool Commit(const Changes& changes) = 0;
    // Fills the cache when the store is opened; marks nothing dirty.
    void Load(Values values);

private:
    void Put(std::string_view key, Value v);
    const Value* Find(std::string_view key) const;

    Values values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    bool lastSaveFailed_ = false;
};

}  // namespace eng
