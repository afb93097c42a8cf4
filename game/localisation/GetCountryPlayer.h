#pragma once
// Keeps a two-letter country code for the player under a preference key: a fallback from the
// device's language first, then the country found for the device's position.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/state/GameSettings.h"

namespace eng {
class HttpRequest;
}

namespace zd {

class GetCountryPlayer : public eng::Behaviour<GetCountryPlayer> {
public:
    // Device language (its English name, as eng::Device::Language gives it) to a code. Some
    // codes are not the language's usual country on purpose: saved codes and the score
    // server's country boards use these.
    static inline const std::map<std::string, std::string, std::less<>> COUTRY_CODES = {
        {"Afrikaans", "ZA"},
        {"Arabic", "SA"},
        {"Basque", "US"},
        {"Belarusian", "BY"},
        {"Bulgarian", "BJ"},
        {"Catalan", "ES"},
        {"Chinese", "CN"},
        {"Czech", "HK"},
        {"Danish", "DK"},
        {"Dutch", "BE"},
        {"English", "US"},
        {"Estonian", "EE"},
        {"Faroese", "FU"},
        {"Finnish", "FI"},
        {"French", "FR"},
        {"German", "DE"},
        {"Greek", "JR"},
        {"Hebrew", "IL"},
        {"Hungarian", "HU"},
        {"Icelandic", "IS"},
        {"Indonesian", "ID"},
        {"Italian", "IT"},
        {"Japanese", "JP"},
        {"Korean", "KR"},
        {"Latvian", "LV"},
        {"Lithuanian", "LT"},
        {"Norwegian", "NO"},
        {"Polish", "PL"},
        {"Portuguese", "PT"},
        {"Romanian", "RO"},
        {"Russian", "RU"},
        {"Serbo-Croatian", "SP"},
        {"Slovak", "SK"},
        {"Slovenian", "SI"},
        {"Spanish", "ES"},
        {"Swedish", "SE"},
        {"Thai", "TH"},
        {"Turkish", "TR"},
        {"Ukrainian", "UA"},
        {"Vietnamese", "VN"},
        {"Chinese (simplified)", "CN"},
        {"Chinese (traditional)", "CN"},
        {"Unknown", "Null"},
    };

    // The code for a device language; "Null" for a language the table does not hold.
    static std::string ToCountryCode(std::string_view language);

    // Answers the country code of a reverse-geocoding XML answer: the "short_name" of the
    // first "address_component" of the first "result" that has a "type" "country", when the
    // first "status" says "OK".
    static std::optional<std::string> CountryOfAnswer(std::string_view xml);

    std::string nameVarCodeCountry = "CodeCountry";
    // The reverse-geocoding service (a setting of the build); empty leaves the fallback.
    std::string geocodeLink = std::string(GameSettings::reverseGeocodeUrl);
    int maximumWait = 0;
    float latitude = 0, longitude = 0;

    // Before the first frame: a fallback code when none is saved, then the location lookup
    // when the player allows the location service.
    void OnStart() override;
    // The saved code, as the score server's requests read it ("" when none).
    std::string SavedCode() const;

private:
    eng::Routine FindLocation();
    std::string link;
    std::shared_ptr<eng::HttpRequest> request;
};

}  // namespace zd
