#pragma once
// Settings of the build: the score and missions server, and the key that binds saved values
// before the device's own key is known. Override at build time, e.g.
//   -DZD_SCORE_SERVER_BASE="\"http://scores.example.net\"" -DZD_INITIAL_CIPHER_KEY="\"Ab3;x-\""
// The key must be 6 characters of the cipher alphabet (see SaveLoadData.h).

#include <string>
#include <string_view>

#ifndef ZD_SCORE_SERVER_BASE
#define ZD_SCORE_SERVER_BASE "http://127.0.0.1:8631"
#endif
#ifndef ZD_REVERSE_GEOCODE_URL
#define ZD_REVERSE_GEOCODE_URL ""
#endif
#ifndef ZD_INITIAL_CIPHER_KEY
#define ZD_INITIAL_CIPHER_KEY "q7Zd;K"
#endif

namespace zd {

struct GameSettings {
    // Plain HTTP base address; the registry's link members append the script names.
    static constexpr std::string_view scoreServerBase = ZD_SCORE_SERVER_BASE;
    // Cipher key in use until LoadDataSave replaces it with the device's.
    static constexpr std::string_view initialCipherKey = ZD_INITIAL_CIPHER_KEY;
    // The reverse-geocoding service asked for the country at the player's position (an XML
    // answer); empty for none, so only the device's locale decides the country.
    static constexpr std::string_view reverseGeocodeUrl = ZD_REVERSE_GEOCODE_URL;

    // The server base address in use: the build's unless the command line names another
    // (`--server URL`). The registry's links take it when they are (re)set to their starting
    // values, so a change applies from the next Modules::ResetToInitialValues.
    static std::string& ServerBase() {
        static std::string base(scoreServerBase);
        return base;
    }
};

}  // namespace zd
