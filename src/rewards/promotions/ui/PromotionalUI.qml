import QtQuick

BannerPopup { action: "redirect" }
