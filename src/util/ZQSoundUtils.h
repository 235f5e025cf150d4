#pragma once

#include <string>

// The player's stored choices and device facts, kept in the engine's settings store. The client plays
// no sound and no vibration: the switches are only stored.
class ZQSoundUtils {
public:
    static ZQSoundUtils* getInstance();
    // Tests: drop the instance; the next getInstance() loads from the settings store again.
    static void destroyInstance();

    bool getVibrationStatus() const { return vibration_; }
    void setVibrationStatus(bool isOn);
    bool getSoundEffectStatus() const { return soundEffect_; }
    void setSoundEffectStatus(bool isOn);
    bool getBackgroundMusicStatus() const { return backgroundMusic_; }
    void setBackgroundMusicStatus(bool isOn);
    // Off until the one-time download of the game pictures has completed.
    bool getMainLoadStatus() const { return mainLoadBefore_; }
    void setMainLoadStatus(bool loaded);
    bool getMainShowAds() const { return mainShowAds_; }
    void setMainShowAds(bool show);

    // The device's country code as the platform layer reported it ("" until then).
    const std::string& getGeoTarget() const { return geoTarget_; }
    void setGeoTarget(const std::string& countryCode);
    // True outside Vietnam: the stored code is neither "VN" nor "VNM", also while none is known.
    bool isGeoTarget() const;

    void startVibration() {}

private:
    ZQSoundUtils() = default;
    void initInstance();
    void saveSettings();

    bool vibration_ = true;
    bool soundEffect_ = true;
    bool backgroundMusic_ = true;
    bool mainLoadBefore_ = false;
    bool mainShowAds_ = false;
    std::string geoTarget_;
};
