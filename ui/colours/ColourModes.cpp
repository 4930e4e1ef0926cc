#include "ui/colours/ColourModes.h"

#include <QAction>
#include <QWidget>

#include "ui/colours/ColourInputWindow.h"
#include "ui/colours/FaceColourDialog.h"

namespace tavio::ui {

namespace {

// The item opens its window unless the program is closing or a mode runs: a
// run that awaits the window, so the click returns at once.
template <typename Open>
void openFromItem(ModeSetup& setup, const char* objectName, Open open) {
    ModeHost& host = setup.host();
    QObject::connect(&setup.menuItem(objectName), &QAction::triggered, &host.mainWidget(), [&host, open] {
        if (!host.closing() && !host.locked(Control::ModeMenus)) host.start(open(host));
    });
}

}  // namespace

void setUpFaceColourMode(ModeSetup& setup) { openFromItem(setup, "mnuCOLOR", &openFaceColours); }

void setUpColourInputMode(ModeSetup& setup) { openFromItem(setup, "mnuMENSHITEI", &openColourInput); }

}  // namespace tavio::ui
