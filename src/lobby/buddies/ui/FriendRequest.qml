import QtQuick

BuddyQuestion {
    title: "Friend Request"
    acceptAction: "acceptbuddyreq"
    declineAction: "declinebuddyreq"
}
