#pragma once

#include <QString>
#include <functional>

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

// Makes a small window that announces something an alert: its accessible name is its
// accessible name if set, else the text of its first label, and assistive technology
// announces it when it is shown.
void MarkAsAlert(QWidget& window);

// Sets the accessible name and description, and tells assistive technology when the
// name changes. An empty description leaves the description as it is.
void SetAccessibleText(QWidget& widget, const QString& name, const QString& description = {});

}  // namespace verbarium::ui
