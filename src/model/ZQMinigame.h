#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

// The model object of one minigame (Sic Bo, the slot machines) in one currency; one per game code
// and currency type, held by the game manager. Concrete minigames derive from it first (and from
// ZQSocketClientObserver second).
class ZQMinigame : public engine::Ref {
public:
    ~ZQMinigame() override;

    virtual const std::string& getCurrencyType() const { return currencyType_; }
    virtual void setCurrencyType(const std::string& value) { currencyType_ = value; }
    virtual const engine::Value& getGameCode() const { return gameCode_; }
    virtual void setGameCode(const engine::Value& value) { gameCode_ = value; }
    virtual const engine::Value& getName() const { return name_; }
    virtual void setName(const engine::Value& value) { name_ = value; }
    virtual const engine::Value& getMiniIconFile() const { return miniIconFile_; }
    virtual void setMiniIconFile(const engine::Value& value) { miniIconFile_ = value; }
    // The batch download of the minigame's pictures, or null; retained. Typed as the engine object
    // so that the model does not depend on the download code.
    virtual engine::Ref* getBatchDownload() const { return batchDownload_; }
    virtual void setBatchDownload(engine::Ref* download);
    // The minigame's own members of its game description; nothing in the base.
    virtual void updateData(const nlohmann::json& game);
    // The display text of one of the game's bet codes, for the lists that several minigames share;
    // a minigame without bet codes of its own shows the code as it is.
    virtual std::string translatedBetCode(const std::string& code) const { return code; }

protected:
    ZQMinigame() = default;
    virtual bool init();

private:
    std::string currencyType_;
    engine::Value gameCode_;
    engine::Value name_;
    engine::Value miniIconFile_;
    engine::Ref* batchDownload_ = nullptr;
};
