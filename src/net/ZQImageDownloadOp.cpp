/*
 * Builds the records that ZQImageManager queues while a picture is fetched.
 */
#include "net/ZQImageDownloadOp.h"

#include "engine/scene/Creation.h"

ZQImageDownloadOp::~ZQImageDownloadOp() = default;

ZQImageDownloadOp* ZQImageDownloadOp::create() {
    return engine::createInitialised<ZQImageDownloadOp>();
}
