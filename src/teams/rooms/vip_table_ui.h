#pragma once

#include "engine/engine.h"
#include "hub/json.h"

namespace zorvat {

class viptableCell;

/// The team-table lobby: the player's teams, and the chosen team's rooms as the server keeps them live.
class VipTableUI : public Screen<VipTableUI> {
public:
    /// Ends an open lobby at once, without telling the server.
    static void dismiss();

    void fillTeamItems(const Json& teams);
    void openVIPUI(bool show);
    /// Asks for the team's rooms, and clears the screen until they come.
    void chooseTeam(const std::string& id);
    void init(const Json& answer);
    void onBtnClick(std::string_view click);

    void pushCell(const Json& room);
    void updateCell(const Json& room);
    void popCell(const Json& room);
    void pullCell(const Json& room);
    void checkChild() const;

    std::string teamId;

private:
    void onCreate() override;
    void onAction(std::string_view id) override;
    void closeScreen() { destroy(); }

    void markTeam(std::string_view id) const;
    void addCell(const Json& room) const;
    Ref<viptableCell> cellOf(const Json& room) const;
    void hideRooms() const;
    void showRooms() const;
    void scaleCloseButton(double scale) const;

    Group _UI{this, "_UI"};
    Node _parent = ScrollView(this, "rooms").content();
    ScrollView scroll{this, "scroll"};
    Node _teamItemParent = scroll.content();
    Node error{this, "error"};
    Node TableBoxObj{this, "TableBoxObj"};
    Node tableOrginalRef{this, "tableOrginalRef"};
    Node hidePosRef{this, "hidePosRef"};
    Node closeBtn{this, "closeBtn"};
    Node createTable{this, "createTable"};
    Node joinTable{this, "joinTable"};
    Node createTableHideRef{this, "createTableHideRef"};
    Node joinTableHideRef{this, "joinTableHideRef"};
    PopupMotion motion{_UI, _UI};
};

} // namespace zorvat
