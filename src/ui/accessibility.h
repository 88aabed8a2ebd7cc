#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QWidget;

namespace verbarium::ui {

// What assistive technology (a screen reader, through the accessibility bus) sees of
// the program's controls beyond what Qt gives them by itself. The program's
// accessibility factory is installed on first use of any of these.

// Keeps `widget` and what it holds out of the accessibility tree: a spare focus holder,
// a decorative picture. Its parent no longer lists it.
void HideFromAccessibility(QWidget& widget);
bool IsHiddenFromAccessibility(const QWidget& widget);

// From now on, plain frames (the windows' panels and their sub-panels) no longer list
// labels that show a picture and have neither text nor an accessible name: a window's
// banner needs nothing of its own.
void PassOverBarePictures();

// Makes a label that is clicked like a button a button for assistive technology: its
// press action runs `press`.
void MakePressable(QLabel& label, std::function<void()> press);

// Makes a small window that announces something a notification: its accessible name is
// its accessible name if set, else the text of its first label, and a screen reader
// speaks it, with its description, as it is shown. (Orca speaks a newly shown object
// only when it is a notification; an alert it leaves silent.)
void MarkAsNotification(QWidget& window);

// A notification on `window` that shows nothing on the screen: Announce through it says
// a text as it shows, for texts that appear where the focus is not (a question, an
// answer put on show).
QWidget* MakeAnnouncer(QWidget& window);
void Announce(QWidget& announcer, const QString& text);

// Labels `widget` for assistive technology with `text` through a label that is never
// shown, for a control whose name a screen reader takes from its label (a combo box,
// whose own name is its current entry).
void LabelForAccessibility(QWidget& widget, const QString& text);

// Makes a list's current entry its accessible description, kept as the entry changes: a
// screen reader then says the entry as the list gets the focus, and again as it changes
// (Qt tells of a combo box's new entry in a way Orca takes as redundant).
void DescribeByCurrentEntry(QComboBox& list);

// Sets the accessible name and description, and tells assistive technology when the
// name changes. An empty description leaves the description as it is.
void SetAccessibleText(QWidget& widget, const QString& name, const QString& description = {});

}  // namespace verbarium::ui
