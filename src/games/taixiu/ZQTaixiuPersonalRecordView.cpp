/*
 * Builds a screen-sized panel from a title and a record list, but keeps the list outside the node
 * tree until onEnter first runs. After a successful init the panel holds its own reference to the
 * list.
 */
#include "games/taixiu/ZQTaixiuPersonalRecordView.h"

#include "games/taixiu/ZQTaixiuRecordView.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

ZQTaixiuPersonalRecordView* ZQTaixiuPersonalRecordView::create(ZQGame* game) {
    return engine::createInitialised<ZQTaixiuPersonalRecordView>(game);
}

ZQTaixiuPersonalRecordView::~ZQTaixiuPersonalRecordView() {
    if (recordView_) recordView_->release();
}

bool ZQTaixiuPersonalRecordView::init(ZQGame* game) {
    if (!ZQModalView::initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    game_ = game;
    titleLbl_ = ZQSicboLabels::title("LỊCH SỬ");
    recordView_ = ZQTaixiuRecordView::create(game);
    if (!titleLbl_ || !recordView_) return false;
    // The list has no parent yet, so this reference keeps it alive until onEnter adds it.
    recordView_->retain();
    titleLbl_->sizeToFit();
    getContentNode()->addChild(titleLbl_);
    ZQUtils::setHCenter(getContentNode(), titleLbl_);
    ZQUtils::setPaddingTop(getContentNode(), titleLbl_, ZQViewUtils::sizeForYSize(20));
    return true;
}

void ZQTaixiuPersonalRecordView::onEnter() {
    if (!recordView_->getParent()) {
        getContentNode()->addChild(recordView_);
        ZQUtils::setHCenter(getContentNode(), recordView_);
        ZQUtils::setY(recordView_, 0);
    }
    // The base call comes last, so the list is already a child when the panel itself enters.
    ZQModalView::onEnter();
}
