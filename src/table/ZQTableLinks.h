#pragma once

#include "engine/base/Types.h"

#include <functional>

namespace engine {
class Node;
}  // namespace engine

class YWNode;
class ZQGame;
class ZQMessage;
class ZQMinigame;
class ZQModalViewDelegate;
class ZQPlayer;
class ZQRoom;

// What the table and minigame frames, and the games on them, open of the areas beside or above them:
// the social panels, the shop, the games' own widgets. Only the app fills these in, at start-up
// (ZQAppHooks::install); an entry left empty does what its comment says.
struct ZQTableLinks {
    // The room chat panels. `create` makes a panel of the layer's size for the room (the Tài Xỉu chat
    // when `taixiu`); `update` hands an existing panel the room again before it is shown;
    // `closeForTurn` takes a panel (and its text dialog) off the screen when the player's turn comes.
    // Unset, a chat tap opens nothing.
    struct ChatPanel {
        std::function<engine::Node*(const engine::Size& size, ZQRoom* room, bool taixiu)> create;
        std::function<void(engine::Node* panel, ZQRoom* room, bool taixiu)> update;
        std::function<void(engine::Node* panel)> closeForTurn;
    };
    // The player panels that a seat opens. `openProfile` shows a player's profile of the given size
    // (a seat of the table, or of the grid of standing players); `openFriendList` shows the friend
    // list over the layer, of its size, to invite a friend to an empty seat. Unset, a seat opens
    // nothing.
    struct SeatPanels {
        std::function<void(const engine::Size& size, ZQPlayer* player)> openProfile;
        std::function<void(engine::Node* layer, const engine::Size& size)> openFriendList;
    };
    // The chat bubble over a seat: how it is made and filled. Unset, the seat keeps an empty node in
    // its place.
    struct MessageBubble {
        std::function<engine::Node*(const engine::Size& size)> create;
        std::function<void(engine::Node* bubble, ZQMessage* message)> show;
    };
    // The Ba Cây side-bet buttons of a card seat. Unset, the seat keeps plain hidden 40 x 40 nodes in
    // their places.
    struct SideBetButtons {
        std::function<YWNode*()> hitEdge;
        std::function<YWNode*()> coHit;
    };
    // The rules page of a room game or minigame, at the given size (the table and minigame menus'
    // help row, the Sic Bo wheel's help button). Unset, the help row only closes the menu.
    struct Help {
        std::function<void(const engine::Size& size, ZQGame* game)> forGame;
        std::function<void(const engine::Size& size, ZQMinigame* minigame)> forMinigame;
    };

    ChatPanel chatPanel;
    SeatPanels seats;
    MessageBubble messageBubble;
    SideBetButtons sideBetButtons;
    Help help;
    // The top-up panel on the running scene (the menus' top-up row, the slot top bar's money box and
    // top-up button); `opener` hears it leave the screen and may be null. Unset, those do nothing.
    std::function<void(ZQModalViewDelegate* opener)> openTopUp;
    // The minigame leaderboard (the slot top bar's leaderboard button). Unset, the button does nothing.
    std::function<void(ZQMinigame* minigame)> openMinigameLeaderboard;

    static ZQTableLinks& shared();
};
