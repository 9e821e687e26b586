// The language sweep's cut check on what a user reads after an action: a wrapped line is cut only where its
// height does not hold its lines, a list cell narrower than its text or its number is cut (it shows elided), and a status
// bar's message is cut where the bar is narrower than it, and so is the choice a drop-down list shows where its
// box is narrower than it, and a one-line caption whose marks over a capital ("Ü") reach above the label. Each case is a small window of its own, measured as
// the sweep measures every window.
#include "support/LanguageSweep.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace LanguageSweepCutTestFile {

namespace {

const QString Outcome = QStringLiteral("The settings were not written into the device. Not written: P26, P27, P31.");

struct TCase
{
    const char* Name;
    // Builds the window's content on Window, sized by hand.
    std::function<void(QWidget* Window)> Build;
    bool Cut;
};

void WrappedLine(QWidget* Window, int Height)
{
    auto* line = new QLabel(Outcome, Window);
    line->setWordWrap(true);
    line->setGeometry(0, 0, 200, Height);
}

void ListCell(QWidget* Window, int Width, const QString& Text = QStringLiteral("Not reachable: the port is lost!"))
{
    auto* list = new QTreeWidget(Window);
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    new QTreeWidgetItem(list, {QStringLiteral("LN330"), Text});
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, 80);
    list->setColumnWidth(1, Width);
    list->setGeometry(0, 0, 600, 120);
}

// A drop-down list whose choice is a modem's long name, as a port box shows it.
void Choice(QWidget* Window, int Width)
{
    auto* box = new QComboBox(Window);
    box->addItem(QStringLiteral("COM1"));
    box->addItem(QStringLiteral("/dev/ttyUSB0 [Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS]"));
    box->setCurrentIndex(1);
    box->setGeometry(0, 0, Width, 28);
}

// A one-line caption of a field, as high as Lines of its font's lines, drawn as Alignment puts it.
void Caption(QWidget* Window, const QString& Text, double Lines, Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(Text, Window);
    label->setAlignment(Alignment);
    // Without the room the program's labels keep above their line: the line at the label's top.
    label->ensurePolished();
    label->setContentsMargins(0, 0, 0, 0);
    label->setGeometry(0, 0, 300, int(label->fontMetrics().height() * Lines));
}

void StatusMessage(QWidget* Window, int Width)
{
    auto* bar = new QStatusBar(Window);
    bar->setSizeGripEnabled(false);
    bar->setGeometry(0, 0, Width, 24);
    bar->showMessage(Outcome);
}

} // namespace

TEST(LanguageSweepCutTest, WhatAUserReadsAfterAnActionIsCutOnlyWhereItDoesNotShowWhole)
{
    const TCase cases[] = {
        {"a wrapped line with room for its lines", [](QWidget* w) { WrappedLine(w, 120); }, false},
        {"a wrapped line held to one line", [](QWidget* w) { WrappedLine(w, 14); }, true},
        {"a cell as wide as its text", [](QWidget* w) { ListCell(w, 400); }, false},
        {"a cell narrower than its text", [](QWidget* w) { ListCell(w, 60); }, true},
        // A number is read as much as a text: "10566..." is no value.
        {"a cell as wide as its number", [](QWidget* w) { ListCell(w, 200, QStringLiteral("10566.000")); }, false},
        {"a cell narrower than its number", [](QWidget* w) { ListCell(w, 50, QStringLiteral("10566.000")); }, true},
        {"a cell narrower than its unit", [](QWidget* w) { ListCell(w, 30, QStringLiteral("kg/dm3")); }, true},
        {"a status message in a wide bar", [](QWidget* w) { StatusMessage(w, 800); }, false},
        {"a status message in a narrow bar", [](QWidget* w) { StatusMessage(w, 150); }, true},
        {"a drop-down list's choice in a box as wide as it", [](QWidget* w) { Choice(w, 560); }, false},
        {"a drop-down list's choice in a narrower box", [](QWidget* w) { Choice(w, 260); }, true},
        // The marks over a capital reach above the font's ascent: a label one line high loses them.
        {"a capital with marks in a label of one line", [](QWidget* w) { Caption(w, QStringLiteral("Üzenet:"), 1); }, true},
        {"a capital with marks in a label with room above the line",
         [](QWidget* w) { Caption(w, QStringLiteral("Code der Übertragungsfunktion:"), 1.6); }, false},
        {"a capital with marks at the top of a label of one line",
         [](QWidget* w) { Caption(w, QStringLiteral("Üzenet:"), 1, Qt::AlignLeft | Qt::AlignTop); }, true},
        {"a text without marks in a label of one line", [](QWidget* w) { Caption(w, QStringLiteral("Message:"), 1); }, false},
        {"a descender at the foot of a label of one line, drawn at its bottom",
         [](QWidget* w) { Caption(w, QStringLiteral("Typ:"), 1, Qt::AlignLeft | Qt::AlignBottom); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto window = std::make_unique<QWidget>();
        window->resize(820, 200);
        c.Build(window.get());
        window->show();
        QApplication::processEvents();
        TLanguageSweep sweep{QStringLiteral(TAROX_SOURCE_DIR "/resources/translations")};
        sweep.Sweep(window.get());
        const QStringList cut = sweep.Faults().filter(QStringLiteral("cut:"));
        EXPECT_EQ(!cut.isEmpty(), c.Cut) << cut.join('\n').toStdString();
    }
}

} // namespace LanguageSweepCutTestFile
