/*
 * Turns the server's activity object into a room held by this activity. updateData looks up the
 * game by code and currency type, makes a fresh listed room for it, takes hold of it and then
 * fills it.
 */
#include "model/ZQCurrentActivity.h"

#include "engine/base/Log.h"
#include "engine/scene/Creation.h"
#include "model/ZQGameManager.h"
#include "model/ZQRoom.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQCurrentActivity* ZQCurrentActivity::create() {
    auto* activity = new ZQCurrentActivity();
    return engine::autoreleasedIf(activity, activity->init());
}

ZQCurrentActivity::~ZQCurrentActivity() {
    // Releases the room this activity still holds.
    setRoom(nullptr);
}

void ZQCurrentActivity::setRoom(ZQRoom* room) {
    if (room == room_) return;
    // The new room is retained before the old one is released, in case the old one holds the last
    // reference to it.
    if (room) room->retain();
    if (room_) room_->release();
    room_ = room;
}

void ZQCurrentActivity::updateData(const nlohmann::json& activity) {
    if (!activity.is_object() || activity.empty() || !ZQJson::has(activity, "room")) return;
    const nlohmann::json& roomData = ZQJson::getObject(activity, "room");
    ZQGame* game = ZQGameManager::getInstance()->getGame(ZQJson::getString(roomData, "game_code"),
                                                         ZQJson::getString(roomData, "currency_type"));
    if (!game) {
        engine::log("current activity in a room of an unknown game dropped");
        // The room from an earlier update stays in place.
        return;
    }
    // A listed room: a friend's table must not reach the player's own round state.
    ZQRoom* room = ZQRoom::createListed(game);
    setRoom(room);
    room->updateWithData(roomData);
}
