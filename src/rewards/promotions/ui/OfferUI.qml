import QtQuick

BannerPopup { action: "offer" }
