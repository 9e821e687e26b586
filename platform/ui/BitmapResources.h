// Pictures the program carries, found by name. Every file below resources/ui/ is compiled in at
// ":/ui/<path>"; its name is the file name without the extension (PNG or JPEG), matched exactly first and
// then without regard to case. Code names its pictures as string literals in the call
// (LoadBitmapResource("MySpinUP")), so that a test can check that every name used exists.
#pragma once

#include "platform/ui/Graphics.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The resource path of the picture, empty when there is none of that name.
QString BitmapResourcePath(const QString& Name);
bool BitmapResourceExists(const QString& Name);
// The names of all pictures.
QStringList BitmapResourceNames();

// The picture, or a null image/pixmap (with a warning in the log) when there is none of that name.
QImage LoadBitmapResourceImage(const QString& Name);
QPixmap LoadBitmapResource(const QString& Name);
// The picture with every pixel of TransparentColor made transparent (monochrome glyphs are drawn black on
// white, white being transparent).
QPixmap LoadBitmapResource(const QString& Name, TColor TransparentColor);
