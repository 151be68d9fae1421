#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

class WinnerPlayerCell;

/// The result of a game: who finished in which order, who was left holding cards, and what comes next.
class WinUI : public Screen<WinUI> {
public:
    void OpenWinUI(const Json& data, int timer);
    void updatePlayAgain(const Json& data);
    void OnUIClick(std::string_view id);
    void closeWinUI();

    /// Seconds left. The countdown goes on from whatever is stored here.
    int _timer = 0;
    /// No server is involved, so "exit" only closes the popup.
    bool isPractice = false;

private:
    void onStart() override;
    void onDestroy() override;
    void onAction(std::string_view id) override { OnUIClick(id); }

    void showLastPlayer(const Json& user);
    void showLoser(const Json& data);
    /// Whether the local player is among them.
    bool showWinners(const Json& data);
    void addRow(const Node& parent, const Json& entry, int rank);
    static void showAd();
    void celebrate();
    void EmitCoins() const;
    Sequence TimerStart(int time);

    Group UI{this, "UI"};
    Node popUp{this, "popUp"};
    Label title{this, "title"};
    Node NormalWinner{this, "NormalWinner"};
    Node LeaveWinner{this, "LeaveWinner"};
    Node _parent{this, "_parent"};
    Attached<IMGLoader> zorvat{this, "zorvat"};
    Node ZorvatWaitingObj{this, "ZorvatWaitingObj"};
    Node playAgainBtn{this, "playAgainBtn"};
    Label countDownTxt{this, "countDownTxt"};
    Particles coinParticalSys{this, "coinParticalSys"};
    PopupMotion motion{UI, popUp, {playAgainBtn, Node(this, "exitBtn")}};

    std::vector<Ref<WinnerPlayerCell>> cells;
    int zorvatSeatIndex = -1;
};

} // namespace zorvat
