/*
 * Keeps the player's switches and device facts in memory and mirrors them to the engine's settings
 * store. The first getInstance() fills the fields through initInstance, the getters answer from
 * them, and each setter changes one field and has saveSettings write the whole set. A flag in the
 * store tells a first run, where the defaults are written out, from later runs, where stored
 * values replace them.
 */
#include "util/ZQSoundUtils.h"

#include "engine/platform/UserDefault.h"

#include <memory>

namespace {

// These names are the storage format: after a rename the value saved under the old name is no
// longer found, and the default is read.
const char* const kVibrationKey = "vibration";
const char* const kSoundEffectKey = "sound_effect";
const char* const kBackgroundMusicKey = "background_music";
const char* const kAlreadyLoadedKey = "already_load_settings_before";
const char* const kMainLoadKey = "main_load_before";
const char* const kMainShowAdsKey = "main_show_ads";
const char* const kGeoTargetKey = "geo_target";

std::unique_ptr<ZQSoundUtils>& instanceSlot() {
    static std::unique_ptr<ZQSoundUtils> instance;
    return instance;
}

}  // namespace

ZQSoundUtils* ZQSoundUtils::getInstance() {
    std::unique_ptr<ZQSoundUtils>& slot = instanceSlot();
    if (!slot) {
        slot.reset(new ZQSoundUtils());
        slot->initInstance();
    }
    return slot.get();
}

void ZQSoundUtils::destroyInstance() {
    instanceSlot().reset();
}

void ZQSoundUtils::initInstance() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Nothing has been saved yet, so the field initializers serve as the settings and are stored
    // together with the flag.
    if (!store->getBoolForKey(kAlreadyLoadedKey, false)) {
        saveSettings();
        return;
    }
    vibration_ = store->getBoolForKey(kVibrationKey, true);
    soundEffect_ = store->getBoolForKey(kSoundEffectKey, true);
    backgroundMusic_ = store->getBoolForKey(kBackgroundMusicKey, true);
    mainLoadBefore_ = store->getBoolForKey(kMainLoadKey, false);
    mainShowAds_ = store->getBoolForKey(kMainShowAdsKey, false);
    geoTarget_ = store->getStringForKey(kGeoTargetKey, "");
}

void ZQSoundUtils::saveSettings() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kVibrationKey, vibration_);
    store->setBoolForKey(kSoundEffectKey, soundEffect_);
    store->setBoolForKey(kBackgroundMusicKey, backgroundMusic_);
    store->setBoolForKey(kMainLoadKey, mainLoadBefore_);
    store->setBoolForKey(kMainShowAdsKey, mainShowAds_);
    store->setStringForKey(kGeoTargetKey, geoTarget_);
    // Set after the six values, so the flag stands for a complete set.
    store->setBoolForKey(kAlreadyLoadedKey, true);
}

void ZQSoundUtils::setVibrationStatus(bool isOn) {
    vibration_ = isOn;
    saveSettings();
}

void ZQSoundUtils::setSoundEffectStatus(bool isOn) {
    soundEffect_ = isOn;
    saveSettings();
}

void ZQSoundUtils::setBackgroundMusicStatus(bool isOn) {
    backgroundMusic_ = isOn;
    saveSettings();
}

void ZQSoundUtils::setMainLoadStatus(bool loaded) {
    mainLoadBefore_ = loaded;
    saveSettings();
}

void ZQSoundUtils::setMainShowAds(bool show) {
    mainShowAds_ = show;
    saveSettings();
}

void ZQSoundUtils::setGeoTarget(const std::string& countryCode) {
    geoTarget_ = countryCode;
    saveSettings();
    // Of the setters, only this one also asks for a flush at once.
    engine::UserDefault::getInstance()->flush();
}

bool ZQSoundUtils::isGeoTarget() const {
    return geoTarget_ != "VN" && geoTarget_ != "VNM";
}
