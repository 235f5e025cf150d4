// The dice side of the Tài Xỉu table: the shake of the plate, the dice of the server's roll, the
// flashing winner, the player's own result on his seat and peek mode, in which the bowl covers the
// dice until the player drags it aside and the own result waits for the reveal.
#include "games/taixiu/ZQTaixiuGameScene.h"

#include "games/taixiu/ZQTaixiuDragButton.h"
#include "games/taixiu/ZQTaixiuFrameAnimation.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuViewParts.h"
#include "games/taixiu/ZQTaixiuPlayer.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "table/ZQPlayerView.h"
#include "util/ZQUtils.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Director.h"
#include "engine/scene/Actions.h"

namespace {

constexpr float kShakeFrameSeconds = 0.05f;
constexpr float kBlinkSeconds = 0.25f;

// A die's face as the roll names it, 1 to 6; 0 for anything else (the face names a picture, so
// nothing else may).
int64_t faceOf(const std::string& text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '6' ? text[0] - '0' : 0;
}

}  // namespace

void ZQTaixiuGameScene::switchViewDidChange(ZQSwitchView*, bool) { peekMode_ = !peekMode_; }

// The bowl shows only over the screen the player sees: a layer left under another screen keeps
// following the rounds without putting its bowl there.
void ZQTaixiuGameScene::showBowl() {
    if (!isRunning()) return;
    if (ZQTaixiuDragButton* bowl = ZQTaixiuDragButton::getInstance()) bowl->showBtn(engine::Director::getInstance()->getEventDispatcher());
}

void ZQTaixiuGameScene::updateDiceAnim(bool show) {
    if (!shakeSprite_) return;
    shakeSprite_->stopAllActions();
    shakeSprite_->setVisible(show);
    if (!show) {
        diceShown_ = false;
        return;
    }
    if (diceShown_) return;
    for (int i = 0; i < 3; ++i) {
        if (YWSprite* die = getDiceSprite(i)) die->setVisible(false);
    }
    diceShown_ = true;
    if (peekMode_) {
        showBowl();
        updateDiceResult();
        return;
    }
    ZQWidgetPictures::setNamedPicture(shakeSprite_, shakeFrames_.front());
    auto* shake = ZQTaixiuFrameAnimation::create(shakeFrames_, kShakeFrameSeconds);
    if (!shake) return;
    shakeSprite_->runAction(engine::Sequence::create(shake, engine::CallFunc::create([this] { updateDiceResult(); })));
}

void ZQTaixiuGameScene::updateDiceResult() {
    diceShown_ = true;
    if (shakeSprite_) shakeSprite_->setVisible(true);
    const std::vector<std::string> faces = ZQUtils::splitString(taixiuGame_->getBinaryRoll(), '_');
    for (size_t i = 0; i < faces.size(); ++i) {
        YWSprite* die = getDiceSprite(static_cast<int>(std::min<size_t>(i, 2)));
        const int64_t face = faceOf(faces[i]);
        if (!die) continue;
        die->setVisible(face != 0);
        if (face == 0) continue;
        ZQWidgetPictures::setNamedPicture(die, ZQTaixiuViewParts::diceFile(face));
    }
    if (peekMode_) return;
    const std::string& roll = taixiuGame_->getRoll();
    YWSprite* winner = roll == "tai" ? taiTextSprite_ : roll == "xiu" ? xiuTextSprite_ : nullptr;
    if (!winner) return;
    winner->stopAllActions();
    winner->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds))));
}

void ZQTaixiuGameScene::showOwnResult() {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    ZQTaixiuPlayer* record = me ? taixiuGame_->getPlayer(me->getIdObject()) : nullptr;
    if (!record || record->getResult().asString() == "draw" || resultShown_) return;
    resultShown_ = true;
    if (!peekMode_) {
        showSeatResult(false);
        return;
    }
    showBowl();
    stopActionByTag(kRevealActionTag);
    engine::Action* reveal =
        engine::Sequence::create(engine::DelayTime::create(kRevealDelay), engine::CallFunc::create([this] { updateNanResult(); }));
    reveal->setTag(kRevealActionTag);
    runAction(reveal);
}

void ZQTaixiuGameScene::showSeatResult(bool countBalance) {
    if (countBalance && balanceLbl_) balanceLbl_->runAnimation(ownMoney());
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    ZQTaixiuPlayer* record = me ? taixiuGame_->getPlayer(me->getIdObject()) : nullptr;
    if (!record || !seatView_) return;
    seatView_->displayResult(record->getResult(), record->getChange(), 0);
    seatView_->runChangeMoneyAnimation(record->getTotalGain(), "", this);
}

void ZQTaixiuGameScene::updateNanResult() {
    ZQTaixiuDragButton::hideIfMade();
    showSeatResult(true);
}
