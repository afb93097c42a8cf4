/*
 * Each function here returns at once, without reading or writing a member of Modules or the
 * preference store, so calling them in any order or number has no effect.
 */
#include "game/state/Modules.h"

// Bodies follow; these keep callers linking meanwhile.
namespace zd {

// Members keep the values they had before the call; nothing is read into them here.
void Modules::LoadDataSave() {
}
void Modules::SaveSettingValue() {
}
void Modules::SaveScore() {
}
void Modules::SaveCoin() {
}
void Modules::SaveKey() {
}
void Modules::SaveSkis() {
}
void Modules::SaveHeadStart() {
}
void Modules::SaveScoreBooster() {
}
void Modules::SaveBodyHero() {
}
void Modules::SaveSkisHero() {
}
void Modules::SaveLevelRocket() {
}
void Modules::SaveLevelPower() {
}
void Modules::SaveLevelMagnet() {
}
void Modules::SaveLevelXPoint() {
}
void Modules::SaveLevelCable() {
}
void Modules::SaveLevelSkis() {
}
void Modules::SaveListHeroUnlock() {
}
void Modules::SaveListSkisUnlock() {
}
void Modules::SaveBonusFacebook() {
}
void Modules::SaveCheckLanguage() {
}
void Modules::SaveRateGame() {
}
void Modules::SaveCheckInviteFB() {
}
void Modules::SaveIndexTypeTerrain() {
}
void Modules::SaveIndexRunTerrain() {
}
void Modules::SavePointRunTerrain() {
}
void Modules::SavePointHeroTerrain() {
}
void Modules::SaveCodeRunTerrain() {
}
void Modules::SaveGameGuide() {
}
void Modules::SaveDataMissions() {
}
void Modules::SaveDataChallenge() {
}
void Modules::SaveDataMissionsOld() {
}
void Modules::SaveDataChallengeOld() {
}
void Modules::SaveNetworkNameRoom() {
}
void Modules::SaveBonusWinFirst() {
}
// The text passed in is neither kept nor copied, so the caller's buffer need only last for the
// call.
void Modules::SaveNewDateTime(std::string_view) {
}

}  // namespace zd
