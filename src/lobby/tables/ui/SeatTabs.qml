// The choice of 3, 4, 5 or 6 seats.
import QtQuick

Row {
    id: root

    // What each tab passes, from 3 seats up.
    property var actions: ["0", "1", "2", "3"]

    height: Theme.controlHeight
    spacing: 12

    SeatTab { seats: 3; action: root.actions[0] }
    SeatTab { seats: 4; action: root.actions[1] }
    SeatTab { seats: 5; action: root.actions[2] }
    SeatTab { seats: 6; action: root.actions[3] }
}
