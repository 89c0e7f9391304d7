#pragma once
// What a picture file brings with it: its kind and its natural size, read
// from the file's own header (PNG, JPEG, GIF), so a picture can be placed at
// the size it brings without decoding it.

#include <QByteArray>
#include <QString>

namespace docx {

struct ImageInfo {
    QString extension;   // "png", "jpeg", "gif"
    QString contentType; // "image/png", ...
    int width = 0;       // pixels
    int height = 0;
    double dpiX = 96.0;  // the resolution the file states, else 96
    double dpiY = 96.0;

    // The natural size in EMU (914 400 a inch).
    long long widthEmu() const { return static_cast<long long>(width * 914400.0 / dpiX + 0.5); }
    long long heightEmu() const { return static_cast<long long>(height * 914400.0 / dpiY + 0.5); }
};

// False when bytes are no picture of a kind a document takes.
bool readImageInfo(const QByteArray& bytes, ImageInfo& info);

} // namespace docx
