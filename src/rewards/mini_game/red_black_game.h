#pragma once

#include "engine/engine.h"
#include "hub/json.h"

namespace zorvat {

/// A bet on the colour of one card. The server draws it and decides what is won.
class RedBlackGame : public Screen<RedBlackGame> {
public:
    enum Choice { Red, Black };

    void OnFooterButtonClick(std::string_view id);
    void onBetAmount() const;
    void BetSelectedSuccess(const Json& data);
    void OnChooseSelect(Choice choice);
    void OnPlayGame(const Json& data);
    void onCloseScreen();

private:
    void onCreate() override;
    void onAction(std::string_view id) override;

    void selectBet(int index);
    void showChips() const;
    void enableFooter(bool enable) const;

    Sequence shuffle();
    void flipTo(Sprite face, Seconds wait, std::function<void()> then = {});
    void Declare();
    void celebrate();
    void takeOverTotal();
    void OnContinue();
    void CloseScreen();

    Group _blurBG{this, "_blurBG"};
    Label _betlbl{this, "_betlbl"};
    Label _betAmount{this, "_betAmount"};
    Label userChipsText{this, "userChipsText"};
    Picture _targetImg{this, "_targetImg"};
    Picture _tmpCell{this, "_tmpCell"};
    std::vector<Picture> cardsPos = fields<Picture>("cardsPos");
    std::vector<Button> FooterButtons = fields<Button>("FooterButtons");
    Node _btnOption{this, "_btnOption"};
    Node _cardsOption{this, "_cardsOption"};
    Node HandAnimation{this, "HandAnimation"};
    Particles chipsBlast{this, "chipsBlast"};
    const Sprite backCard = _targetImg.sprite();

    int _lastIndex = 0;
    std::int64_t betAmount = 0;
    /// A colour has been sent and not answered yet.
    Task awaitedReply;
    /// From the answer until the next stake can be chosen.
    bool isBusy = false;
    bool isClosing = false;
    bool isWin = false;
    Sprite _resultSpr;
    std::int64_t winAmount = 0;
    /// The server's total after a win, until the player's record takes it over.
    std::optional<std::int64_t> totalChips;
    /// Wins in a row.
    int winnerX = 0;
};

} // namespace zorvat
