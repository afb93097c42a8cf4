#include "game/localisation/GetCountryPlayer.h"

#include <pugixml.hpp>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "game/state/SaveLoadData.h"

namespace zd {

namespace {

constexpr int kLocationWaits = 20;
// Answers are bounded by the HTTP layer; an answer this large is not a geocoding answer.
constexpr size_t kMaxAnswer = 1 << 20;

std::string Degrees(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

}  // namespace

std::string GetCountryPlayer::ToCountryCode(std::string_view language) {
    auto it = COUTRY_CODES.find(language);
    return it != COUTRY_CODES.end() ? it->second : COUTRY_CODES.find("Unknown")->second;
}

std::string GetCountryPlayer::SavedCode() const {
    return SaveLoadData::LoadData(nameVarCodeCountry, true);
}

void GetCountryPlayer::OnStart() {
    const std::string saved = SavedCode();
    if (saved.empty() || saved == "Null") {
        // A desktop's locale names its country when it has one (fr_CA is Canada, not France);
        // the table of languages is for locales that do not.
        std::string code = eng::Device::Territory();
        if (code.empty()) code = ToCountryCode(eng::Device::Language());
        SaveLoadData::SaveData(nameVarCodeCountry, code, true);
    }
    if (eng::Device::LocationEnabled()) StartRoutine(FindLocation());
}

eng::Routine GetCountryPlayer::FindLocation() {
    eng::Device::StartLocationService();
    maximumWait = kLocationWaits;
    while (eng::Device::LocationServiceStatus() == eng::LocationStatus::initializing && maximumWait > 0) {
        co_await eng::WaitSeconds{1.0f};
        --maximumWait;
    }
    if (maximumWait <= 0 || eng::Device::LocationServiceStatus() == eng::LocationStatus::failed) {
        eng::Device::StopLocationService();
        co_return;
    }
    const auto where = eng::Device::Location();
    eng::Device::StopLocationService();
    if (!where || geocodeLink.empty()) co_return;
    latitude = static_cast<float>(where->first);
    longitude = static_cast<float>(where->second);
    link = geocodeLink + "?latlng=" + Degrees(latitude) + "," + Degrees(longitude) + "&sensor=true";
    // Where the player is stays on the device: the log names the service, not the position.
    eng::Log::Info("COUNTRY: asking " + geocodeLink + " for the country");
    request = eng::Http::Get(link);
    co_await request->Wait();
    if (request->Failed()) co_return;
    const std::optional<std::string> code = CountryOfAnswer(request->text);
    if (code) SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
}

std::optional<std::string> GetCountryPlayer::CountryOfAnswer(std::string_view xml) {
    if (xml.size() > kMaxAnswer) return std::nullopt;
    pugi::xml_document doc;
    // No entity expansion beyond the XML basics, no external anything: pugixml reads none.
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_escapes))
        return std::nullopt;
    const pugi::xml_node status = doc.select_node("//status").node();
    if (!status || std::string_view(status.child_value()) != "OK") return std::nullopt;
    const pugi::xml_node result = doc.select_node("//result").node();
    for (pugi::xml_node component = result.first_child(); component; component = component.next_sibling()) {
        if (std::string_view(component.name()) != "address_component") continue;
        std::optional<std::string> shortName;
        bool country = false;
        for (pugi::xml_node part = component.first_child(); part; part = part.next_sibling()) {
            const std::string_view name = part.name();
            if (name == "short_name") shortName = part.child_value();
            if (name == "type" && std::string_view(part.child_value()) == "country") country = true;
        }
        if (country) return shortName && !shortName->empty() ? shortName : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace zd
