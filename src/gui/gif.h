#pragma once
// Writing GIF files, which the toolkit reads but cannot write.

#include <QImage>
#include <QString>

namespace tormid {

/// Writes `imaxe` to `ruta` as a GIF: at most 256 colours, chosen for the picture; pixels less
/// than half opaque become the transparent colour. False when the file cannot be written.
bool gravargif(const QImage &imaxe, const QString &ruta);

}  // namespace tormid
