#pragma once

#include "core/checked_int.h"

#include <QString>

namespace rivod {

// The main window's own fields and the state of its controls, kept apart from the widgets so
// the game's rules can read and change them without a window. The window shows this state.
struct MainFormState
{
    bool loaded = false;      // Form_Load has run
    bool PrpMainForm = false; // True from loading until the closing save has succeeded
    Int16 PrpWindowMode;      // the layout the next Window_Mode applies: 0, 1 or 2
    int currentLayout = 0;    // the layout on screen now
    Int16 ActivityType;       // the current activity code
    Int16 ShownImageNo;       // the picture number Image1/Image2 hold
    bool FrameToggle = false; // which frame Picture1 shows next
    Int32 MoveBounces;        // edge bounces of the swim since the last course change

    // Window geometry in twips and state.
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 0;
    qint32 height = 0;
    bool normalState = true; // neither minimised nor maximised
    bool visible = false;

    // Timers.
    bool CountTime = false;
    bool Timer1 = false;
    bool TimeTimer = false;
    bool move_timer = false;

    // Picture files held by the hidden image controls and the one on screen.
    QString Image1;
    QString Image2;
    QString Picture1;

    int selectedActivity = 4; // index of the selected fldMENU option
    bool topmost = false;     // fldFrontBack ticked

    // The title-gated buttons.
    bool btnKOTOBAVisible = false;
    bool btnFLYVisible = false;
    bool btnWINDOWNVisible = false;

    QString Label2; // the clock's time of day, shown instead of the picture while TimeTimer runs
    // The look of the message label over the picture, cycled from the pop-up menu.
    bool textWindowVisible = true;
    bool textWindowOpaque = true;
    bool textWindowBlack = false; // black text instead of dark blue

    QString TextWindow;
    QString TextWindow2;
    QString fldCondition;
    QString petHP, petHARA, petHAPPY;
    // Bar fills in twips of the full bar's length.
    int hpBar = 0;
    int haraBar = 0;
    int happyBar = 0;
};

} // namespace rivod
