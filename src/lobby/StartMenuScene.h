#pragma once

#include "model/ZQPlayerManagerObserver.h"
#include "screen/ZQLayer.h"
#include "screen/ZQProgressViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class ScrollView;
}  // namespace engine
class YWNode;
class ZQGame;
class ZQLobbyBottomBar;
class ZQLobbySlotPools;
class YWLabel;
class ZQGameOptionView;
class ZQLobbyTimeBonus;
class ZQLobbyTopBar;
class ZQScene;

// The lobby: the top bar, one tile per game that the feature list offers (the minigames' tiles come
// from the lobby entries, ZQLobbyEntries) and the bottom bar. A
// tile opens its game's room list (or bet-level tiles); the Tài Xỉu tile joins its room, which the
// game manager shows as an overlay. In Vietnam the game pictures are downloaded once, behind a
// progress panel, the first time the lobby opens. While on screen the lobby follows the poker
// machine's jackpot pools for the poker tile (ZQLobbyEntries::watchSlotPools).
class StartMenuScene : public ZQLayer, public ZQPlayerManagerObserver, public ZQProgressViewDelegate {
public:
    static constexpr const char* kBackgroundFile = "icon/lobby_bg.png";
    static constexpr const char* kCurrencyType = "money";

    static ZQScene* createScene();
    static StartMenuScene* create();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    ~StartMenuScene() override;

    void playerManagerNumberOfOnlinePlayersDidChange(int32_t count) override;
    void playerManagerNumberOfNotificationsDidChange() override;
    void didFinishDownloading(ZQProgressView* progressView) override;

    void gameTilePressed(ZQGame* game);

    // The pictures of the one-time download, relative to the server's HTTP base.
    static std::vector<std::string> mainPictureNames();

    ZQLobbyTopBar* getTopBar() const { return topBar_; }
    ZQLobbyBottomBar* getBottomBar() const { return bottomBar_; }
    const std::vector<ZQGameOptionView*>& getGameTiles() const { return gameTiles_; }
    // The game names under the tiles, in the tiles' order.
    const std::vector<YWLabel*>& getCaptions() const { return captions_; }
    // Null when the shop gives no time-bonus button.
    ZQLobbyTimeBonus* getTimeBonus() const { return timeBonus_; }
    // The minigames' tiles that the app's tile maker built, named by game code, after the grid.
    const std::vector<engine::Node*>& getMinigameTiles() const { return minigameTiles_; }
    engine::ScrollView* getTilesView() const { return tilesView_; }

private:
    // Where the tiles go: lower-left corners in the layer, design lengths converted.
    struct TileGrid {
        float side = 0;
        float left = 0;
        float top = 0;
        float columnGap = 0;
        float rowPitch = 0;
        float captionGap = 0;
        engine::Vec2 tileOrigin(int index) const;
    };

    bool addTilesView();
    void addGameTiles();
    void addMinigameTiles();
    float tileAreaTop() const;
    TileGrid tileGridFor(int count, float captionHeight) const;
    void addTimeBonus();
    void startMainPictureDownload();
    void pokerPoolsDidChange();

    ZQLobbyTopBar* topBar_ = nullptr;
    ZQLobbyBottomBar* bottomBar_ = nullptr;
    ZQLobbyTimeBonus* timeBonus_ = nullptr;
    std::vector<ZQGameOptionView*> gameTiles_;
    std::vector<YWLabel*> captions_;
    std::vector<engine::Node*> minigameTiles_;
    engine::ScrollView* tilesView_ = nullptr;
    YWNode* tilesContainer_ = nullptr;
    bool downloadChecked_ = false;
    // The poker machine's pools, followed while the lobby is on screen.
    std::unique_ptr<ZQLobbySlotPools> pokerPools_;
};
