#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace verbarium::drills {

// The drills' pictures, compiled into the program.
QString DeclensionBannerPath();
QString PronounBannerPath();

// A picture of `path` drawn to fit `geometry`, on `parent`; decorative, so hidden from
// screen readers.
QLabel* MakePicture(const QString& path, const QRect& geometry, QWidget* parent);

}  // namespace verbarium::drills
