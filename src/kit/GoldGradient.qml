// The gold of whatever is chosen or filled.
import QtQuick

Gradient {
    GradientStop { position: 0; color: Theme.goldLight }
    GradientStop { position: 1; color: Theme.goldDark }
}
