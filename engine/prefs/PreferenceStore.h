#pragma once
// Int, float and string values under text keys: the player's saved progress and settings.
// Setters change the values at once for every reader; only Save() makes them durable.

#include <string>
#include <string_view>

namespace eng {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // The fallback when the key is absent or holds a value of another type.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;

    // Setting a key replaces its value whatever type it held.
    virtual void SetInt(std::string_view key, int v) = 0;
    virtual void SetFloat(std::string_view key, float v) = 0;
    virtual void SetString(std::string_view key, std::string_view v) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every change since the last save as one committed transaction: after a crash the
    // store holds either all of them or none. False (and the changes stay pending) on failure.
    virtual bool Save() = 0;
    // True while changes cannot be made durable: the last save failed, or the store knows it
    // cannot write for now. Saving goes on being tried; the player is told meanwhile.
    virtual bool SavesFailing() const { return false; }
};

}  // namespace eng
