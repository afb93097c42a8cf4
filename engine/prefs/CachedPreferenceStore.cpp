/*
 * Keeps typed values in a map and tracks what has changed beside it, leaving the durable write to
 * a derived class. Setters go through Put, which updates the map and the dirty set together;
 * getters go through Find. Save passes both to Commit and forgets the changes only once that
 * succeeds.
 */
#include "engine/prefs/CachedPreferenceStore.h"

#include <utility>

namespace eng {

const CachedPreferenceStore::Value* CachedPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool CachedPreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int CachedPreferenceStore::GetInt(std::string_view key, int fallback) const {
    const Value* v = Find(key);
    // Types are not converted: after SetInt, GetFloat on the same key returns its fallback.
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : fallback;
}

float CachedPreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string CachedPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

void CachedPreferenceStore::Put(std::string_view key, Value v) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void CachedPreferenceStore::SetInt(std::string_view key, int v) {
    Put(key, v);
}
void CachedPreferenceStore::SetFloat(std::string_view key, float v) {
    Put(key, v);
}
void CachedPreferenceStore::SetString(std::string_view key, std::string_view v) {
    Put(key, std::string(v));
}

void CachedPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // A dirty key with no value tells Commit to delete it.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void CachedPreferenceStore::DeleteAll() {
    values_.clear();
    // The clear covers earlier changes; keys set afterwards become dirty again and are written
    // after it.
    dirty_.clear();
    clearAll_ = true;
}

bool CachedPreferenceStore::Save() {
    if (!HasUnsavedChanges()) return true;
    // Changes refers to the live set and map, so it is good only during this call. On failure both
    // stay, and the next Save offers everything again.
    lastSaveFailed_ = !Commit(Changes{clearAll_, dirty_, values_});
    if (lastSaveFailed_) return false;
    dirty_.clear();
    clearAll_ = false;
    return true;
}

void CachedPreferenceStore::Load(Values values) {
    values_ = std::move(values);
    dirty_.clear();
    clearAll_ = false;
}

}  // namespace eng
