/*
 * Adds a signed-in player, a current room and an opened table scene to the view fixture. SetUp
 * prepares the room but not the scene, so a test calls open() first, and that fills the table
 * pointer on which moveSeats, seatOf and onZoom depend. The static builders produce room and
 * session data in the server's form. A test feeds these in through session or moveSeats, then
 * reads the outcome from the seat views or from the requests the peer received.
 */
#pragma once

#include "RouletteViewFixture.h"

#include "games/roulette/ZQRouletteGameScene.h"
#include "games/roulette/ZQRouletteTableView.h"
#include "games/roulette/ZQRouletteZoomTableView.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"

#include "engine/scene/Director.h"

#include "support/TouchInjection.h"

#include <map>
#include <string>
#include <vector>

// A Roulette room (id 60, bet level 1,000) in which the signed-in player 7 sits at seat 0, with the
// table scene pushed over the lobby.
class RouletteSceneTest : public RouletteViewTest {
protected:
    void SetUp() override {
        RouletteViewTest::SetUp();
        ZQPlayer* self = signIn(7);
        self->updateData({{"username", "lan"}, {"currency", {{"money", 250000}}}});
        room = ZQRoom::create(game);
        room->updateWithData(roomData({{0, 7}}));
        manager->setCurrentRoom(room.get());
    }

    // The manager lets go of the room and the fixture drops its own reference before the base
    // class takes the game manager down.
    void TearDown() override {
        manager->setCurrentRoom(nullptr);
        room = nullptr;
        RouletteViewTest::TearDown();
    }

    // Seat index to player id; the banker, when given, is one of them.
    static json roomData(const std::map<int, int32_t>& seats, int32_t banker = 0, bool bankerStops = false) {
        json players = json::object();
        for (const auto& [seat, id] : seats) {
            players[std::to_string(seat)] = {{"id", id}, {"username", "p" + std::to_string(id)}};
        }
        json data = {{"id", 60},          {"game_code", "roulette"}, {"currency_type", "money"},
                     {"requirement", 1000}, {"is_playing", true},      {"players", players},
                     {"will_not_be_owner_next_round", bankerStops}};
        if (banker) {
            data["owner_id"] = banker;
            data["owner"] = {{"id", banker}};
        }
        return data;
    }

    // A betting state for the listed players, none ready, with their chips in the server form.
    static json betting(const std::vector<int32_t>& ids, const json& chips = json::object(), double seconds = 15) {
        json ready = json::object();
        for (int32_t id : ids) ready[std::to_string(id)] = false;
        return {{"roll", ""},        {"duration_utils_end_game", seconds}, {"players_id", ids},
                {"chip_data", chips}, {"ready_data", ready},              {"last_rolls", json::array()}};
    }

    // Uses EXPECT with an explicit return, because ASSERT works only in functions that return
    // void. The result is null if the main layer is not a Roulette scene, so callers should check
    // it before going on.
    ZQRouletteGameScene* open() {
        ZQScene* scene = ZQRouletteGameScene::createScene(game, room.get());
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::Director::getInstance()->pushScene(scene);
        step();
        table = dynamic_cast<ZQRouletteGameScene*>(scene->getMainLayer());
        return table;
    }

    // The kind is the middle of the event name: "start" pushes roulette_money_start_game_session.
    void session(const char* kind, const json& data) {
        push(std::string("roulette_money_") + kind + "_game_session", data);
    }

    // The room is updated before the scene is told, because the scene is handed the same room
    // object and has to find the new seats in it.
    void moveSeats(const std::map<int, int32_t>& seats, int32_t banker = 0, bool bankerStops = false) {
        room->updateWithData(roomData(seats, banker, bankerStops));
        table->gameManagerRoomStateChange(game, room.get());
    }

    std::vector<json> sent(const std::string& name) {
        // Waits for the peer to go idle first, so that a request still on its way is counted.
        peer.waitIdle();
        return peer.getSentRequests(name);
    }

    // The seat view that shows the player, or null.
    ZQPlayerView* seatOf(int32_t id) const {
        for (ZQPlayerView* seat : table->getPlayerViews()) {
            if (seat->getPlayer() && seat->getPlayer()->getIdObject() == id) return seat;
        }
        return nullptr;
    }
    // A player without a seat gives -1 instead of a null access, so seatOf's result can be passed
    // straight in.
    int positionOf(ZQPlayerView* seat) const { return seat ? seat->getIndexPosition() : -1; }

    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A point of the zoom table's content area, on the screen.
    engine::Vec2 onZoom(float x, float y) const {
        return table->getZoomTableView()->getContentArea()->convertToWorldSpace(engine::Vec2(x, y));
    }

    engine::RefPtr<ZQRoom> room;
    // Null until open() has run, and a plain pointer that does not keep the scene alive.
    ZQRouletteGameScene* table = nullptr;
};
