// The dock panels of the main window: the network list, the system log and every network's log window sit
// in dock panels at the left, right or bottom of the main window, or float. Where each panel stood is kept
// in the settings file, one section per panel, and the next start puts it back there.
#pragma once

#include "platform/Classes.h"

class QDockWidget;
class QMainWindow;
class QMdiArea;
class QWidget;
class TCustomIniFile;

// Where a panel docks.
enum TDockSite {
    dsNone = 0, // floating
    dsLeft = 1,
    dsRight = 2,
    dsBottom = 3,
};

// The remembered place of one dock panel.
class TOneDockedSettingsPersistent : public TPersistent
{
public:
    // 0 floating, 1 left, 2 right, 3 bottom, -1 anything else or not stored.
    Integer FDockedStateIndex = -1;
    bool FAutoHide = false;
    bool FVisible = false;
    Integer FTop = 0;
    Integer FLeft = 0;
    Integer FWidth = 0;
    Integer FHeight = 0;
    Integer FFloatTop = 0;
    Integer FFloatLeft = 0;

    // Copies the window's top, left, width and height (nothing without a window).
    void SetBoundsFromForm(const QWidget* aForm);
};

// Reads a panel section into the record; false (the record untouched) without a file, a section name or a
// record, or when the section is missing.
bool ReadDockPanelSettings(const TCustomIniFile* Ini, const QString& Section, TOneDockedSettingsPersistent* Record);
// Writes where the panel stands now; false without a file, a section name or a panel.
bool WriteDockPanelSettings(TCustomIniFile* Ini, const QString& Section, QMainWindow* MainWindow,
                            const QDockWidget* Panel);

// The panel's dock site now: 0 floating, 1 left, 2 right, 3 bottom, -1 otherwise.
Integer DockedStateIndexOf(QMainWindow* MainWindow, const QDockWidget* Panel);

// Puts a window into a new dock panel of the main window (nullptr without a window). With a record and not
// UseDefaults the site, bounds and visibility come from the record; otherwise Site and Visible are used. A
// site that holds a panel already gets the new one as a tab beside it. Every panel has a close box.
QDockWidget* CreateDockPanel(QMainWindow* MainWindow, QWidget* Form, TDockSite Site,
                             const TOneDockedSettingsPersistent* Record, bool UseDefaults, bool Visible);

// A panel the user floats takes at most two thirds of the work area each way (not the width of the dock site
// it left, which would put its buttons off the screen once moved), stands clear of the main window's menu bar and
// tool bars (below them where it would cover them) and stays on the screen.
void FitFloatingPanel(QDockWidget* Panel);
// Once the main window shows: its floating panels shown before it are shown again as its own windows (so
// that they stand over it) and put whole on the screen.
void ShowFloatingPanelsOverMainWindow(QMainWindow* MainWindow);

// In the tabbed area every child window fills the area, as a tab page does. Closing the active child makes
// the area activate another without filling it: this puts every child back and keeps the current one active.
void KeepSubWindowsTabbed(QMdiArea* Area);
