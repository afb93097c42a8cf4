#pragma once
// Keeps a two-letter country code for the player under a preference key: a fallback from the
// device's language first, then the country found for the device's position.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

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

    // The fallback code at scene start and the location lookup come with the country
    // detection work: fields, OnStart and the location routine go here.
};

}  // namespace zd
