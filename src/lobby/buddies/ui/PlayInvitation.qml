import QtQuick

BuddyQuestion {
    title: "Play Invitation"
    acceptText: "Play Now"
    acceptAction: "acceptinvitereq0"
    declineAction: "declineinvitereq"

    details: Item {
        width: stake.width + 48
        height: 68

        Pill {
            width: parent.width

            Row {
                id: stake

                anchors.centerIn: parent
                spacing: 12

                Caption { height: amount.height; text: "Boot amount" }

                ChipAmount { id: amount; labelName: "bootAmountTxt"; fontSize: Theme.fontBody }
            }
        }
    }
}
