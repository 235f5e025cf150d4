#pragma once

#include "model/ZQLayer.h"

class ZQGame;
class ZQRoom;
class ZQScene;

// The base table layer of every room game: the game and the room it shows. Each game's table
// derives from it.
class ZQGameScene : public ZQLayer {
public:
    static ZQGameScene* create(ZQGame* game, ZQRoom* room);
    // A new scene whose main layer is a new base table for the game and room.
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQGameScene() override;

    virtual ZQRoom* getRoom() const { return room_; }
    virtual ZQGame* getGame() const { return game_; }

protected:
    ZQGameScene() = default;
    // Keeps a reference to the room: the table may still be on screen after the game manager has
    // dropped it as the current room.
    virtual bool init(ZQGame* game, ZQRoom* room);

    // The body of a table's create(): a new autoreleased Table for the game and room, or null.
    template <typename Table>
    static Table* createTable(ZQGame* game, ZQRoom* room) {
        auto* table = new Table();
        if (!table->init(game, room)) {
            delete table;
            return nullptr;
        }
        table->autorelease();
        return table;
    }
    // The body of a table's createScene(): a scene whose main layer is a new Table.
    template <typename Table>
    static ZQScene* createTableScene(ZQGame* game, ZQRoom* room) {
        return sceneWithLayer(createTable<Table>(game, room));
    }

private:
    static ZQScene* sceneWithLayer(ZQGameScene* layer);

    ZQGame* game_ = nullptr;
    ZQRoom* room_ = nullptr;
};
