import QtQuick

FeedbackRow { mine: true }
