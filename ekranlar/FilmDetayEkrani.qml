pragma ComponentBehavior: Bound
import QtQuick
import Tovarin

// The details of one film: the shared details layout without a lower pane.
DetayIskeleti {
}
